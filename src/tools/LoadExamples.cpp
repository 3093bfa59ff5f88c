/*
 * Hands the level name unchanged to the scene manager.
 */
#include "tools/LoadExamples.h"

#include "engine/scene/SceneSystem.h"

void LoadExamples::LoadExample(std::string_view level) { engine::SceneManager::loadScene(level); }

/*
 * Ties four optional buttons to handlers that ask for a scene load by name. start() and
 * onDestroy() walk the same table of button and member function, so a pair added to that table is
 * both subscribed and unsubscribed without a second list to keep in step.
 */
#include "core/TestLoadGame.h"

#include "engine/scene/SceneSystem.h"
#include "engine/ui/Button.h"

#include <array>
#include <utility>

std::array<std::pair<engine::Ref<engine::Button>, void (TestLoadGame::*)()>, 4> TestLoadGame::bindings() const {
    return {{{btn1, &TestLoadGame::btn1Click},
             {btn2, &TestLoadGame::btn2Click},
             {btn3, &TestLoadGame::btn3Click},
             {btn4, &TestLoadGame::btn4Click}}};
}

void TestLoadGame::start() {
    for (auto& [button, handler] : bindings()) {
        // A button left unassigned is skipped.
        if (button) {
            button->onClick.add(this, handler);
        }
    }
}

void TestLoadGame::onDestroy() {
    for (auto& [button, handler] : bindings()) {
        if (button) {
            button->onClick.remove(this, handler);
        }
    }
}

void TestLoadGame::btn1Click() { engine::SceneManager::loadSceneAsync("Game3"); }
void TestLoadGame::btn2Click() { engine::SceneManager::loadSceneAsync("Game2"); }
void TestLoadGame::btn3Click() { engine::SceneManager::loadSceneAsync("Game5"); }
void TestLoadGame::btn4Click() { engine::SceneManager::loadSceneAsync("Game4"); }

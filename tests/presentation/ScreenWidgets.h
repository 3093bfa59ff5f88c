#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/GameOverScreen.h"

#include <string>

// Bare widgets for the tests of any game's screens: named rectangles under a parent, with the
// widget a screen's field names and nothing drawn.
namespace testing_support {

inline engine::GameObject* group(const std::string& name, engine::Transform& parent) {
    auto* object = engine::GameObject::createWith<engine::RectTransform>(name);
    object->transform()->setParent(&parent, false);
    return object;
}

template <class Widget> Widget* widget(const std::string& name, engine::Transform& parent) {
    return group(name, parent)->template addComponent<Widget>();
}

// The result screen's canvas group on its own object, and its win and lose panels with their
// texts and buttons.
inline void fillResultScreen(GameOverScreen& result) {
    engine::Transform& root = *result.transform();
    result.cg = result.gameObject()->addComponent<engine::CanvasGroup>();
    result.winPanel = group("WinPanel", root);
    result.losePanel = group("LosePanel", root);
    engine::Transform& win = *result.winPanel->transform();
    engine::Transform& lose = *result.losePanel->transform();
    result.sceneLevelText_WIN = widget<engine::Text>("WinLevel", win);
    result.describeText_WIN = widget<engine::Text>("WinDescribe", win);
    result.enemyCountText = widget<engine::Text>("EnemyCount", win);
    result.awardCoinText = widget<engine::Text>("AwardCoin", win);
    result.nextBtn = widget<engine::Button>("NextBtn", win);
    result.sceneLevelText_LOSE = widget<engine::Text>("LoseLevel", lose);
    result.describeText_LOSE = widget<engine::Text>("LoseDescribe", lose);
    result.restartBtn = widget<engine::Button>("RestartBtn", lose);
}

} // namespace testing_support

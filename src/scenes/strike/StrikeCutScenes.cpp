/*
 * Makes the fight's opening as a timeline in code and sets up a director to play it.
 * addStrikeCutScenes registers the maker under a resource path and buildStrikeTimeLine loads by
 * that same path, so the registration has to come first. The tracks hold no pointer to the banner:
 * they look it up by name under the bound canvas each time they apply a value.
 */
#include "scenes/strike/StrikeCutScenes.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/timeline/Binding.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Text.h"
#include "strike/Kelvane4/TimeLineCtrl.h"

#include <memory>

namespace scenes::strike {
namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::TimelineAsset;

constexpr double OpeningSeconds = 1.6;

// Null if the binding gives no GameObject, if it has no child "FightBanner" or if that child has
// no Text; the tracks then change nothing and return false.
engine::Text* fightBannerUnder(engine::Object& bound) {
    auto* canvas = engine::bindingAs<GameObject>(&bound);
    engine::Transform* banner = canvas ? canvas->transform()->find("FightBanner") : nullptr;
    return banner ? banner->gameObject()->getComponent<engine::Text>() : nullptr;
}

std::shared_ptr<TimelineAsset> opening() {
    auto asset = std::make_shared<TimelineAsset>("StartGame");
    // Full by 0.2 s, held to 1.1 s and gone at 1.5 s, so the banner is already invisible when the
    // timeline ends at 1.6 s.
    asset->addFloatTrack("UI", AnimationCurve{{0.0f, 0.0f}, {0.2f, 1.0f}, {1.1f, 1.0f}, {1.5f, 0.0f}},
                         [](engine::Object& bound, float alpha) {
                             engine::Text* banner = fightBannerUnder(bound);
                             if (banner) {
                                 banner->setAlpha(alpha);
                             }
                             return banner != nullptr;
                         });
    asset->addFloatTrack("UI", AnimationCurve{{0.0f, 1.6f}, {0.2f, 1.0f}, {1.5f, 1.1f}},
                         [](engine::Object& bound, float scale) {
                             engine::Text* banner = fightBannerUnder(bound);
                             if (banner) {
                                 banner->transform()->setLocalScale(engine::Vector3::one() * scale);
                             }
                             return banner != nullptr;
                         });
    asset->setDuration(OpeningSeconds);
    return asset;
}

} // namespace

void addStrikeCutScenes(engine::ResourceStore& resources) {
    resources.addAsset<TimelineAsset>("CutScenes/Strike/StartGame", opening);
}

void buildStrikeTimeLine(GameObject& canvas, GameObject& mainCamera) {
    GameObject* object = GameObject::create("TimeLineCtrl");
    GameObject* player = GameObject::create("StartGame");
    player->transform()->setParent(object->transform(), false);
    auto* director = player->addComponent<engine::PlayableDirector>();
    director->setPlayableAsset(engine::Resources::load<TimelineAsset>("CutScenes/Strike/StartGame"));
    director->setTimeUpdateMode(engine::DirectorUpdateMode::UnscaledGameTime);
    // The key must equal the stream name in opening(); both of its tracks reach the banner through
    // this one binding.
    director->setGenericBinding("UI", &canvas);
    director->setGenericBinding("Camera", &mainCamera);
    director->setGenericBinding("TimeLineManager", object);
    object->addComponent<Kelvane4::TimeLineCtrl>()->playable_StartGame = director;
}

} // namespace scenes::strike

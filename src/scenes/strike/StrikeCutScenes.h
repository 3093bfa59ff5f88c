#pragma once

namespace engine {
class GameObject;
class ResourceStore;
} // namespace engine

namespace scenes::strike {

// "CutScenes/Strike/StartGame": the opening of a strike fight, "FIGHT!" popping up and fading.
void addStrikeCutScenes(engine::ResourceStore& resources);

// The object "TimeLineCtrl": the strike cut-scene controller and the opening's player, its
// streams "UI" bound to `canvas`, "Camera" to `mainCamera` and "TimeLineManager" to the
// controller's own object. The opening plays as the scene is created, on real time, so the slow
// motion of the fight does not hold it up.
void buildStrikeTimeLine(engine::GameObject& canvas, engine::GameObject& mainCamera);

} // namespace scenes::strike

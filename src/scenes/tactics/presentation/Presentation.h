#pragma once

class TimeLineCtrl;

namespace engine {
class GameObject;
class ResourceStore;
class Transform;
} // namespace engine

// The screens and cut-scenes of a tactics level.
namespace scenes {

// The cut-scene assets, under "CutScenes/" followed by the cut-scene's name: "StartGame",
// "Slow0" to "Slow2", "EndGame_WIN", "EndGame_LOSE" and "JumpKick".
void addTacticsCutScenes(engine::ResourceStore& resources);

// The HUD, the tip line, the settings panel and the result screen, built under `canvas` (the
// screen's overlay canvas) in that order and wired to GameUICtrl, TipUICtrl, SettingUI and
// GameoverUICtrl. Build the hand row first, so the card description is drawn above the cards.
void buildTacticsHud(engine::Transform& canvas);

// What the board shows beyond the rules: the enemies' coming turn (IntentView) and the preview of
// a held card (OutcomeView), with their arrows and rings on the board and their labels on a
// canvas of their own under the HUD, and the tooltip over fighters (BoardTooltip) on `canvas`.
void buildBoardAids(engine::Transform& canvas);

// The click and key play (CardPicker, TacticsInput), the pace settings and the hint that a
// slow-motion clip can be skipped (TacticsPace), the first-step hints (FirstSteps) and the
// question before ending a turn (EndTurnCheck), the panels on `canvas`, above the HUD: build it
// after buildTacticsHud.
void buildPlayAids(engine::Transform& canvas);

// The object "TimeLineCtrl": the cut-scene controller, its time-scale driver and one cut-scene
// player per clip on its children, with the streams "UI" bound to `canvas`, "Camera" to
// `mainCamera` and "TimeLineManager" to the controller's own object. The controller plays the
// opening as soon as the scene is created.
TimeLineCtrl* buildTacticsTimeLine(engine::GameObject& canvas, engine::GameObject& mainCamera);

} // namespace scenes

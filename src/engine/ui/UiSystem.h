#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/UiDrawItem.h"

#include <unordered_map>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class GridLayoutGroup;
class Transform;

// The UI of the running runtime: its canvases and layout groups, hit tests and the draw list.
// Layout (canvases following the screen, grid layouts placing their children) is brought up to
// date at the start of the frame's input phase, before pointer events, in the drawing phase and
// whenever the draw list is built; `Canvas::forceUpdateCanvases` does it at once.
class UiSystem {
public:
    UiSystem();

    static UiSystem& current();

    void addCanvas(Canvas& canvas);
    void removeCanvas(const Canvas& canvas);
    void addLayout(GridLayoutGroup& layout);
    void removeLayout(const GridLayoutGroup& layout);
    // Graphics and canvas groups are listed by object while they are enabled, so the walks of
    // the UI tree look them up instead of testing every component's type.
    void addGraphic(Graphic& graphic);
    void removeGraphic(const Graphic& graphic);
    void addGroup(CanvasGroup& group);
    void removeGroup(const CanvasGroup& group);
    // The enabled canvas groups on one object.
    const std::vector<CanvasGroup*>& groupsOn(const GameObject& object) const;

    void updateLayout();
    // The topmost raycast target of the overlay canvases under a screen point (last drawn wins),
    // or null. Inactive objects and subtrees of canvas groups that let raycasts through are passed
    // over; world-space canvases are never hit.
    Graphic* raycast(Vector2 screenPoint) const;
    // Everything to draw over the scene, in drawing order: overlay canvases by sorting order (then
    // in the order they were enabled), each in hierarchy order; the immediate labels of this frame
    // last.
    void buildDrawList(std::vector<UiDrawItem>& out);
    // The widgets of every world-space canvas, one entry per canvas in the same order as above.
    // Entries are reused from call to call, so a caller keeping the list keeps its buffers.
    void buildWorldDrawList(std::vector<WorldCanvasItems>& out);

    // Immediate labels: collected during a frame, drawn on top, dropped when the next frame begins.
    void addImmediateLabel(std::vector<TextRun> runs, UiDrawItem item);

private:
    struct ImmediateLabel {
        std::vector<TextRun> runs;
        UiDrawItem item;
    };

    template <class T> using ByObject = std::unordered_map<const GameObject*, std::vector<T*>>;

    void sortCanvases(std::vector<Canvas*>& out, bool worldSpace) const;
    const std::vector<Graphic*>& graphicsOn(const GameObject& object) const;
    float groupAlpha(const GameObject& object) const;
    bool blocksRaycasts(const GameObject& object) const;
    void drawNode(const Transform& node, Vector2 parentSize, float groupAlpha,
                  std::vector<UiDrawItem>& out) const;
    Graphic* hitNode(const Transform& node, Vector2 parentSize, Vector2 point) const;

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<GridLayoutGroup>> layouts_;
    ByObject<Graphic> graphics_;
    ByObject<CanvasGroup> groups_;
    std::vector<ImmediateLabel> immediate_;
    // Reused by every hit test, which runs often and calls nothing that could hit-test again.
    mutable std::vector<Canvas*> hitCanvases_;
    // Reused by the layout, twice a frame.
    std::vector<Canvas*> layoutCanvases_;
    std::vector<GridLayoutGroup*> layoutGroups_;
};

} // namespace engine

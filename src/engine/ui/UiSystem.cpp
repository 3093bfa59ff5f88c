#include "engine/ui/UiSystem.h"

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside or on the edge of the (convex) quad; a quad seen edge-on contains nothing.
bool quadContains(const std::array<Vector3, 4>& corners, Vector2 point) {
    if (std::abs(cross(corners[1].xy() - corners[0].xy(), corners[3].xy() - corners[0].xy())) < 1e-6f) {
        return false;
    }
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vector2 from = corners[i].xy();
        Vector2 to = corners[(i + 1) % corners.size()].xy();
        float side = cross(to - from, point - from);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
    }
    return !(anyPositive && anyNegative);
}

bool visible(const GameObject& object) {
    return object.activeInHierarchy() && !object.isDestroying();
}

template <class T> void eraseRef(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& ref) { return !ref || ref.get() == &item; });
}

int depthOf(const Transform& node) {
    int depth = 0;
    for (const Transform* t = node.parent(); t; t = t->parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

UiSystem::UiSystem() {
    Runtime& runtime = Runtime::current();
    runtime.addFrameHook(FramePhase::Input, [this] {
        immediate_.clear();
        updateLayout();
    });
    runtime.addFrameHook(FramePhase::Draw, [this] { updateLayout(); });
}

UiSystem& UiSystem::current() {
    return Runtime::current().service<UiSystem>();
}

void UiSystem::addCanvas(Canvas& canvas) {
    eraseRef(canvases_, canvas);
    canvases_.emplace_back(&canvas);
}

void UiSystem::removeCanvas(const Canvas& canvas) {
    eraseRef(canvases_, canvas);
}

void UiSystem::addLayout(GridLayoutGroup& layout) {
    eraseRef(layouts_, layout);
    layouts_.emplace_back(&layout);
}

void UiSystem::removeLayout(const GridLayoutGroup& layout) {
    eraseRef(layouts_, layout);
}

void UiSystem::updateLayout() {
    for (Canvas* canvas : sortedCanvases()) {
        canvas->fitScreen();
    }
    std::vector<GridLayoutGroup*> layouts;
    for (const Ref<GridLayoutGroup>& layout : layouts_) {
        if (layout && layout->isActiveAndEnabled()) {
            layouts.push_back(layout.get());
        }
    }
    // Outer layouts first: they size the cells that inner layouts fill.
    std::stable_sort(layouts.begin(), layouts.end(), [](GridLayoutGroup* a, GridLayoutGroup* b) {
        return depthOf(*a->transform()) < depthOf(*b->transform());
    });
    for (GridLayoutGroup* layout : layouts) {
        layout->applyLayout();
    }
}

std::vector<Canvas*> UiSystem::sortedCanvases() const {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && canvas->isActiveAndEnabled() && canvas->rectTransform()) {
            canvases.push_back(canvas.get());
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

void UiSystem::drawNode(const Transform& node, Vector2 parentSize, float groupAlpha,
                        std::vector<UiDrawItem>& out) const {
    const GameObject& object = *node.gameObject();
    if (!visible(object)) {
        return;
    }
    auto* rect = dynamic_cast<const RectTransform*>(&node);
    Rect localRect = rect ? rect->rectIn(parentSize) : Rect{};
    groupAlpha *= CanvasGroup::alphaOn(object);
    if (rect) {
        for (const auto& component : object.components()) {
            if (auto* graphic = dynamic_cast<const Graphic*>(component.get());
                graphic && graphic->isActiveAndEnabled()) {
                graphic->appendDrawItems(*rect, localRect, groupAlpha, out);
            }
        }
    }
    for (const Transform* child : node.children()) {
        drawNode(*child, localRect.size(), groupAlpha, out);
    }
}

void UiSystem::buildDrawList(std::vector<UiDrawItem>& out) {
    updateLayout();
    out.clear();
    for (Canvas* canvas : sortedCanvases()) {
        drawNode(*canvas->transform(), Vector2::zero(), 1.0f, out);
    }
    for (const ImmediateLabel& label : immediate_) {
        out.push_back(label.item);
        out.back().runs = label.runs;
    }
}

Graphic* UiSystem::hitNode(const Transform& node, Vector2 parentSize, Vector2 point) const {
    const GameObject& object = *node.gameObject();
    if (!visible(object) || !CanvasGroup::blocksOn(object)) {
        return nullptr;
    }
    auto* rect = dynamic_cast<const RectTransform*>(&node);
    Rect localRect = rect ? rect->rectIn(parentSize) : Rect{};
    const auto& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Graphic* hit = hitNode(**child, localRect.size(), point)) {
            return hit;
        }
    }
    if (!rect) {
        return nullptr;
    }
    const auto& components = object.components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        auto* graphic = dynamic_cast<Graphic*>(component->get());
        if (graphic && graphic->raycastTarget() && graphic->isActiveAndEnabled() &&
            quadContains(rect->worldCornersOf(localRect), point)) {
            return graphic;
        }
    }
    return nullptr;
}

Graphic* UiSystem::raycast(Vector2 screenPoint) const {
    std::vector<Canvas*> canvases = sortedCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Graphic* hit = hitNode(*(*canvas)->transform(), Vector2::zero(), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

void UiSystem::addImmediateLabel(std::vector<TextRun> runs, UiDrawItem item) {
    immediate_.push_back({std::move(runs), item});
}

} // namespace engine

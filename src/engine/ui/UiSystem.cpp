/*
 * Turns the registered canvases and their widget trees into draw lists, and finds the graphic
 * under a screen point. Layout comes first: overlay canvases are fitted to the screen, then grid
 * layouts run from the outermost inwards, and the draw lists are built on the result. Drawing and
 * hit testing walk the same trees in opposite orders, so what is drawn last is found first; a
 * change to the order of one walk must be mirrored in the other. Both walks hand each rectangle's
 * size down to its children and look up graphics and groups by object in shared maps.
 */
#include "engine/ui/UiSystem.h"

#include "engine/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace engine {
namespace {

// Positive when b points counter-clockwise of a, negative when clockwise, zero when they are
// parallel.
float cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside or on the edge of the (convex) quad; a quad seen edge-on contains nothing.
bool quadContains(const std::array<Vector3, 4>& corners, Vector2 point) {
    // The two edges leaving the first corner span almost no area when the quad is edge-on. The
    // side tests below would then be near zero everywhere along its line and accept points far
    // beyond its ends.
    if (std::abs(cross(corners[1].xy() - corners[0].xy(), corners[3].xy() - corners[0].xy())) < 1e-6f) {
        return false;
    }
    bool anyPositive = false;
    bool anyNegative = false;
    // A point is inside when it lies on the same side of all four edges. For the unit square,
    // (0.5, 0.5) gives -0.5 four times; (2, 0.5) gives -2 at the left edge but +1 at the right
    // one, so it is outside.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vector2 from = corners[i].xy();
        Vector2 to = corners[(i + 1) % corners.size()].xy();
        float side = cross(to - from, point - from);
        anyPositive = anyPositive || side > 0.0f;
        anyNegative = anyNegative || side < 0.0f;
    }
    // A zero counts for neither sign, which keeps the edges inside. Testing for mixed signs rather
    // than one fixed sign also accepts a mirrored quad, whose corners run the other way round.
    return !(anyPositive && anyNegative);
}

bool visible(const GameObject& object) {
    return object.activeInHierarchy() && !object.isDestroying();
}

// Rectangle transforms are final: comparing types is much cheaper than a dynamic cast.
const RectTransform* asRect(const Transform& node) {
    return typeid(node) == typeid(RectTransform) ? static_cast<const RectTransform*>(&node) : nullptr;
}

// Adding an item twice keeps one entry, so a widget is not drawn twice.
template <class Map, class T> void addTo(Map& map, T& item) {
    std::vector<T*>& list = map[item.gameObject()];
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

// Looks the item up by its object, so it must still be attached to the one it was added under.
// Empty lists are dropped with their key, which keeps destroyed objects' addresses out of the map.
template <class Map, class T> void removeFrom(Map& map, const T& item) {
    auto found = map.find(item.gameObject());
    if (found == map.end()) {
        return;
    }
    std::erase(found->second, &item);
    if (found->second.empty()) {
        map.erase(found);
    }
}

// Also drops references whose target is gone, so stale entries go at the next add or remove.
template <class T> void eraseRef(std::vector<Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const Ref<T>& ref) { return !ref || ref.get() == &item; });
}

// Stable and allocation-free (std::stable_sort takes a buffer): the lists are a few entries long.
template <class T, class Less> void sortStably(std::vector<T*>& items, Less less) {
    // Insertion sort: an item moves left only past strictly greater ones, so equals keep their
    // order. Orders 2, 1a, 1b become 1a, 2, 1b and then 1a, 1b, 2.
    for (std::size_t i = 1; i < items.size(); ++i) {
        for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) {
            std::swap(items[j], items[j - 1]);
        }
    }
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
    // Labels of the last frame are dropped here, before game code of the new frame can add its
    // own.
    runtime.addFrameHook(FramePhase::Input, [this] {
        immediate_.clear();
        updateLayout();
    });
    runtime.addFrameHook(FramePhase::Draw, [this] { updateLayout(); });
}

UiSystem& UiSystem::current() {
    return Runtime::current().service<UiSystem>();
}

// Erasing first means a canvas added again moves to the end, and so is drawn above others of equal
// sorting order.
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

void UiSystem::addGraphic(Graphic& graphic) {
    addTo(graphics_, graphic);
}

void UiSystem::removeGraphic(const Graphic& graphic) {
    removeFrom(graphics_, graphic);
}

void UiSystem::addGroup(CanvasGroup& group) {
    addTo(groups_, group);
}

void UiSystem::removeGroup(const CanvasGroup& group) {
    removeFrom(groups_, group);
}

// Returns a shared empty list when the object has none, so callers can loop without a test. The
// reference holds only until a graphic is added to or removed from this object.
const std::vector<Graphic*>& UiSystem::graphicsOn(const GameObject& object) const {
    static const std::vector<Graphic*> none;
    auto found = graphics_.find(&object);
    return found == graphics_.end() ? none : found->second;
}

const std::vector<CanvasGroup*>& UiSystem::groupsOn(const GameObject& object) const {
    static const std::vector<CanvasGroup*> none;
    if (groups_.empty()) {
        return none;
    }
    auto found = groups_.find(&object);
    return found == groups_.end() ? none : found->second;
}

float UiSystem::groupAlpha(const GameObject& object) const {
    float alpha = 1.0f;
    for (const CanvasGroup* group : groupsOn(object)) {
        alpha *= group->alpha();
    }
    return alpha;
}

// One group that lets raycasts through is enough to open the object, whatever its other groups
// say.
bool UiSystem::blocksRaycasts(const GameObject& object) const {
    for (const CanvasGroup* group : groupsOn(object)) {
        if (!group->blocksRaycasts()) {
            return false;
        }
    }
    return true;
}

void UiSystem::updateLayout() {
    // The buffers are taken, not borrowed, so a layout that brings the layout up to date again
    // from inside this one gets fresh ones.
    std::vector<Canvas*> canvases = std::move(layoutCanvases_);
    std::vector<GridLayoutGroup*> layouts = std::move(layoutGroups_);
    // Canvases are fitted before the grids run, since a grid may take its size from the canvas
    // above it. World-space canvases are left out: they do not follow the screen.
    sortCanvases(canvases, false);
    for (Canvas* canvas : canvases) {
        canvas->fitScreen();
    }
    // The buffer still holds the pointers of the previous layout; only its capacity is wanted.
    layouts.clear();
    for (const Ref<GridLayoutGroup>& layout : layouts_) {
        if (layout && layout->isActiveAndEnabled()) {
            layouts.push_back(layout.get());
        }
    }
    // Outer layouts first: they size the cells that inner layouts fill.
    sortStably(layouts, [](GridLayoutGroup* a, GridLayoutGroup* b) {
        return depthOf(*a->transform()) < depthOf(*b->transform());
    });
    for (GridLayoutGroup* layout : layouts) {
        layout->applyLayout();
    }
    // Hands the buffers back so the next layout can reuse their capacity.
    layoutCanvases_ = std::move(canvases);
    layoutGroups_ = std::move(layouts);
}

void UiSystem::sortCanvases(std::vector<Canvas*>& out, bool worldSpace) const {
    out.clear();
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && canvas->isActiveAndEnabled() && canvas->rectTransform() &&
            canvas->isWorldSpace() == worldSpace) {
            out.push_back(canvas.get());
        }
    }
    sortStably(out, [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
}

// Appends the node's own graphics before its children's, so children cover their parent. A hidden
// node ends the walk for its whole subtree.
void UiSystem::drawNode(const Transform& node, Vector2 parentSize, float groupAlpha,
                        std::vector<UiDrawItem>& out) const {
    const GameObject& object = *node.gameObject();
    if (!visible(object)) {
        return;
    }
    const RectTransform* rect = asRect(node);
    // A node without a rectangle passes a zero size on to its children, but they are still
    // visited.
    Rect localRect = rect ? rect->rectIn(parentSize) : Rect{};
    // Alphas multiply down the tree: a group at 0.5 inside another at 0.5 draws its widgets at
    // 0.25.
    groupAlpha *= this->groupAlpha(object);
    if (rect) {
        for (const Graphic* graphic : graphicsOn(object)) {
            if (graphic->isActiveAndEnabled()) {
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
    std::vector<Canvas*> canvases;
    sortCanvases(canvases, false);
    for (Canvas* canvas : canvases) {
        drawNode(*canvas->transform(), Vector2::zero(), 1.0f, out);
    }
    for (const ImmediateLabel& label : immediate_) {
        out.push_back(label.item);
        // The copied item's span is pointed at the runs stored in the label itself. It stays valid
        // until the labels change, so the list must be drawn before then.
        out.back().runs = label.runs;
    }
}

void UiSystem::buildWorldDrawList(std::vector<WorldCanvasItems>& out) {
    updateLayout();
    std::vector<Canvas*> canvases;
    sortCanvases(canvases, true);
    // Resizing keeps the existing entries, and clearing their items below keeps each one's
    // capacity.
    out.resize(canvases.size());
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        const RectTransform& rect = *canvases[i]->rectTransform();
        std::array<Vector3, 4> corners = rect.worldCorners();
        // Corners 0 and 2 are diagonal, so their midpoint is the middle of the rectangle even when
        // it is turned.
        out[i].center = (corners[0] + corners[2]) * 0.5f;
        out[i].items.clear();
        drawNode(rect, Vector2::zero(), 1.0f, out[i].items);
    }
}

// Goes through children from last to first and only then the node's own graphics, the reverse of
// drawing. A child is tested even when the point misses its parent, so widgets reaching outside
// their parent can be hit.
Graphic* UiSystem::hitNode(const Transform& node, Vector2 parentSize, Vector2 point) const {
    const GameObject& object = *node.gameObject();
    // Leaving here skips the children too: a nested group cannot turn raycasts back on.
    if (!visible(object) || !blocksRaycasts(object)) {
        return nullptr;
    }
    const RectTransform* rect = asRect(node);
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
    const std::vector<Graphic*>& graphics = graphicsOn(object);
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) {
        if ((*graphic)->raycastTarget() && (*graphic)->isActiveAndEnabled() &&
            quadContains(rect->worldCornersOf(localRect), point)) {
            return *graphic;
        }
    }
    return nullptr;
}

// Uses the rectangles as the last layout left them; it does not update the layout itself.
Graphic* UiSystem::raycast(Vector2 screenPoint) const {
    sortCanvases(hitCanvases_, false);
    for (auto canvas = hitCanvases_.rbegin(); canvas != hitCanvases_.rend(); ++canvas) {
        if (Graphic* hit = hitNode(*(*canvas)->transform(), Vector2::zero(), screenPoint)) {
            return hit;
        }
    }
    return nullptr;
}

// Any runs already set in the item are replaced when the draw list is built.
void UiSystem::addImmediateLabel(std::vector<TextRun> runs, UiDrawItem item) {
    immediate_.push_back({std::move(runs), item});
}

} // namespace engine

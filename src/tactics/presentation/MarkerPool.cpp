/*
 * Hands out markers by index and reuses them: used_ counts those taken since begin(), next() makes
 * a new one only when the list runs out, and end() hides the rest.
 */
#include "tactics/presentation/MarkerPool.h"

#include "engine/scene/Instantiate.h"

engine::GameObject* MarkerPool::next() {
    // Erasing shifts the following marker into the same index, so used_ stays put until a live one
    // or the end is reached.
    while (used_ < markers_.size() && !markers_[used_]) {
        markers_.erase(markers_.begin() + static_cast<std::ptrdiff_t>(used_)); // destroyed with its parent
    }
    if (used_ == markers_.size()) {
        if (!prefab) {
            return nullptr;
        }
        markers_.emplace_back(engine::instantiate(prefab, parent.get()));
    }
    engine::GameObject* marker = markers_[used_++].get();
    if (!marker->activeSelf()) {
        marker->setActive(true);
    }
    return marker;
}

void MarkerPool::end() {
    for (std::size_t i = used_; i < markers_.size(); ++i) {
        if (markers_[i] && markers_[i]->activeSelf()) {
            markers_[i]->setActive(false);
        }
    }
}

std::vector<engine::GameObject*> MarkerPool::shown() const {
    std::vector<engine::GameObject*> markers;
    for (std::size_t i = 0; i < used_ && i < markers_.size(); ++i) {
        if (markers_[i]) {
            markers.push_back(markers_[i].get());
        }
    }
    return markers;
}

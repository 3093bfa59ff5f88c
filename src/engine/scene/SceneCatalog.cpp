/*
 * Maps scene names to their builder functions; adding a name again replaces its builder.
 */
#include "engine/scene/SceneCatalog.h"

namespace engine {

void SceneCatalog::add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneCatalog::contains(std::string_view name) const { return builders_.find(name) != builders_.end(); }

// Null for an unknown name. The map has no removal, so the pointer stays valid while the catalog
// lives.
const SceneCatalog::Builder* SceneCatalog::find(std::string_view name) const {
    auto found = builders_.find(name);
    return found != builders_.end() ? &found->second : nullptr;
}

std::vector<std::string> SceneCatalog::names() const {
    std::vector<std::string> result;
    for (const auto& [name, builder] : builders_) {
        result.push_back(name);
    }
    return result;
}

} // namespace engine

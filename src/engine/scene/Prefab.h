#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;

// An object template: a factory that builds a fresh object tree each time it is instantiated.
class Prefab {
public:
    using Build = std::function<GameObject*()>;

    Prefab() = default;
    Prefab(std::string name, Build build)
        : definition_(std::make_shared<const Definition>(Definition{std::move(name), std::move(build)})) {}

    explicit operator bool() const { return definition_ != nullptr; }
    const std::string& name() const { return definition_->name; }
    // Builds the tree in the scene that receives new objects; use instantiate() in game code.
    GameObject* build() const { return definition_->build(); }

private:
    struct Definition {
        std::string name;
        Build build;
    };
    std::shared_ptr<const Definition> definition_;
};

} // namespace engine

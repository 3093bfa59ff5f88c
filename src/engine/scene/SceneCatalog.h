#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The scenes a runtime can load, each a builder function registered under the scene's name. A
// builder creates the scene's objects, adds their components and sets their authored fields.
class SceneCatalog {
public:
    using Builder = std::function<void()>;

    void add(std::string name, Builder builder);
    bool contains(std::string_view name) const;
    const Builder* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

} // namespace engine

#pragma once
// Scenes are registered by name with a builder that fills the scene's root node.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace twinless {

class Node;

using SceneBuilder = std::function<void(Node& root)>;

class SceneRegistry {
  public:
    // Registering a name twice replaces the builder.
    void Register(const std::string& name, SceneBuilder builder) {
        builders[name] = std::move(builder);
    }
    bool Has(const std::string& name) const { return builders.count(name) > 0; }
    const SceneBuilder* Find(const std::string& name) const {
        auto it = builders.find(name);
        return it == builders.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : builders) names.push_back(entry.first);
        return names;
    }

  private:
    std::map<std::string, SceneBuilder> builders;
};

}  // namespace twinless

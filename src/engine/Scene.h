#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ovandrel {

class GameObject;

/// A loaded scene: it owns the objects at the top of its trees, and through them everything beneath.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    /// The index under which the scene was registered; -1 for one made at run time.
    int buildIndex() const { return buildIndex_; }

    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_.at(index); }

    /// The first object of that name, searched from the top of each tree down; a path "a/b" goes down by name.
    GameObject* find(std::string_view path) const;

private:
    friend class SceneManager;
    friend class Transform;

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace ovandrel

#pragma once

#include <string>
#include <vector>

namespace engine {

namespace detail {
struct Lifecycle;
}

class GameObject;

/// A loaded scene: a name and its root objects in order.
class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's name.
    const std::string& name() const { return name_; }
    /// A number unique to this load of the scene.
    int handle() const { return handle_; }
    /// Whether the scene is loaded and activated.
    bool isLoaded() const { return loaded_; }
    /// The root objects in order (destroyed ones drop out at the end of the frame).
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    /// The number of root objects.
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Engine;
    friend struct detail::Lifecycle;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace engine

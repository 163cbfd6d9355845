#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace engine {

class Scene;

/// Whether a load replaces the loaded scenes or adds to them.
enum class LoadSceneMode { Single = 0, Additive = 1 };

/// A scene load in progress. Loading advances once a frame up to 0.9; the scene is then activated
/// when allowSceneActivation holds and every earlier request has been activated.
class SceneLoadOperation : public AsyncOperation {
public:
    bool isDone() const override { return done_; }
    float progress() const override { return progress_; }
    /// Whether the operation may activate the scene once it is loaded.
    bool allowSceneActivation = true;
    /// The scene's name.
    const std::string& sceneName() const { return name_; }
    /// The scene once activated, else null.
    Scene* scene() const { return scene_; }
    /// Whether the load failed (an unknown scene, a scene file that does not read, a builder that failed).
    bool failed() const { return failed_; }

private:
    friend class SceneManager;
    std::string name_;
    LoadSceneMode mode_ = LoadSceneMode::Additive;
    int framesLeft_ = 0;
    int framesTotal_ = 1;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    Scene* scene_ = nullptr;
};

/// Loads and unloads scenes. A scene is made by a builder registered under its name; a name without a
/// builder is read from the scene file "Scenes/<name>" in the resources when there is one.
class SceneManager {
public:
    /// Builds a scene's objects; returns false (having logged why) when the scene cannot be built,
    /// which fails the load.
    using Builder = std::function<bool(Scene&)>;

    /// Registers (or replaces) the builder of scene `name`; `loadFrames` is how many frames an
    /// asynchronous load takes before activation.
    static void RegisterScene(std::string name, Builder builder, int loadFrames = 3);
    /// Registers a builder that cannot fail (one that returns nothing).
    template <class F>
    requires std::is_void_v<std::invoke_result_t<F&, Scene&>>
    static void RegisterScene(std::string name, F builder, int loadFrames = 3) {
        RegisterScene(std::move(name), Builder([build = std::move(builder)](Scene& scene) mutable {
                          build(scene);
                          return true;
                      }),
                      loadFrames);
    }
    /// Whether a builder is registered under `name`.
    static bool IsRegistered(std::string_view name);
    /// Loads a scene now (builder, else scene file); returns it, or null (logged) when neither exists,
    /// the scene file does not read or the builder fails, in which case nothing was unloaded.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts an asynchronous load; an unknown scene gives an operation that is done and failed, and a
    /// scene file that does not read or a builder that fails fails the operation when it would activate.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                              LoadSceneMode mode = LoadSceneMode::Additive);
    /// Unloads a loaded scene now (its objects are destroyed); returns whether one was found.
    static bool UnloadScene(std::string_view name);
    /// Unloads a loaded scene; the returned operation is done at once.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    /// The scene new objects go to.
    static Scene* GetActiveScene();
    /// Makes a loaded scene the active one.
    static bool SetActiveScene(Scene* scene);
    /// A loaded scene by name, or null.
    static Scene* GetSceneByName(std::string_view name);
    /// The number of loaded scenes (the keep-alive scene not counted).
    static int sceneCount();
    /// The loaded scene at `index`, in load order.
    static Scene* GetSceneAt(int index);
    /// The scene of objects kept across loads.
    static Scene* DontDestroyOnLoadScene();

    /// Fired after a scene is loaded and its objects are awake.
    static Event<Scene*, LoadSceneMode>& sceneLoaded();
    /// Fired after a scene is unloaded.
    static Event<const std::string&>& sceneUnloaded();

    /// Advances the asynchronous loads by one frame (called by the frame loop).
    static void UpdateAsyncLoads();
    /// Frees scenes whose objects are all gone and fires sceneUnloaded (end of frame).
    static void ReleaseUnloadedScenes();
    /// Drops every scene and registration (tests).
    static void Reset();
    /// Every loaded scene including the keep-alive scene, for searches.
    static const std::vector<std::unique_ptr<Scene>>& AllScenes();

private:
    static Scene* BuildScene(std::string_view name, LoadSceneMode mode);
};

}  // namespace engine

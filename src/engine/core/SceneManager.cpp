/*
 * Keeps the list of scenes and carries each one from request to release. Immediate and
 * asynchronous loads both end in BuildScene, which builds the new scene with activation suspended,
 * retires the replaced ones, then wakes the new objects and raises the loaded event. Unloading
 * only marks a scene and queues its objects for destruction; ReleaseUnloadedScenes later frees the
 * emptied scenes and raises the unloaded events. UpdateAsyncLoads has to be called repeatedly for
 * asynchronous loads to advance.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneFile.h"

namespace engine {

namespace {

struct Registration {
    SceneManager::Builder builder;
    int loadFrames = 3;
    std::string file;  // the scene file that stands in for a builder, else empty
};

// The state behind all the static methods. Scenes are held by unique_ptr, so a Scene pointer stays
// valid while the vector grows, until that scene is erased.
struct SceneState {
    std::map<std::string, Registration, std::less<>> registry;
    std::vector<std::unique_ptr<Scene>> scenes;  // [0] is the keep-alive scene
    std::vector<std::shared_ptr<SceneLoadOperation>> loads;
    std::vector<std::string> unloadedThisFrame;
    Scene* active = nullptr;
    int nextHandle = 1;
    Event<Scene*, LoadSceneMode> loaded;
    Event<const std::string&> unloaded;
};

// Recreates the keep-alive scene whenever the list is empty, so index 0 can be relied on after any
// call. That scene is marked loaded, which keeps ReleaseUnloadedScenes from erasing it.
SceneState& S() {
    static SceneState state;
    if (state.scenes.empty()) {
        state.scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", state.nextHandle++));
        detail::Lifecycle::SetLoaded(state.scenes[0].get(), true);
    }
    return state;
}

// The builder of a scene: the registered one, else one that reads the scene file "Scenes/<name>".
std::optional<Registration> FindRegistration(std::string_view name) {
    SceneState& s = S();
    auto it = s.registry.find(name);
    if (it != s.registry.end()) return it->second;
    if (!SceneFile::SceneExists(name)) return std::nullopt;
    // The builder stays empty here; BuildScene tells the two kinds apart by whether the file path
    // is set.
    return Registration{{}, 3, SceneFile::ScenePath(name)};
}

void DestroyScene(Scene* scene) {
    // Objects go through the ordinary deferred destroy, so callbacks of the scene's own objects that
    // unload it do not pull the ground from under themselves.
    for (GameObject* root : scene->GetRootGameObjects())
        Object::Destroy(root);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder, int loadFrames) {
    // At least one frame, since UpdateAsyncLoads divides by this count. Registering a name again
    // replaces its earlier entry.
    S().registry[std::move(name)] = Registration{std::move(builder), loadFrames < 1 ? 1 : loadFrames, {}};
}

bool SceneManager::IsRegistered(std::string_view name) {
    return S().registry.contains(name);
}

// Returns the new scene, or null after logging an error. The order matters: look up, read the
// file, build, retire old scenes, activate, notify. A failure in the first three steps leaves the
// earlier scenes loaded.
Scene* SceneManager::BuildScene(std::string_view name, LoadSceneMode mode) {
    SceneState& s = S();
    const std::optional<Registration> registration = FindRegistration(name);
    if (!registration) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded: it is not registered and has no scene file");
        return nullptr;
    }
    // A scene file is read before anything is unloaded: one that does not read fails the load and
    // leaves the loaded scenes as they are.
    std::optional<SceneJson> document;
    if (!registration->file.empty()) {
        document = SceneFile::ReadScene(registration->file);
        if (!document) {
            Debug::LogError("Scene '" + std::string(name) +
                            "' couldn't be loaded: its scene file does not read");
            return nullptr;
        }
    }
    // The scenes a single load replaces are those loaded before it; they go only once the new scene
    // is built, so a builder that fails leaves them as they are too.
    std::vector<Scene*> replaced;
    if (mode == LoadSceneMode::Single) {
        // Starts at 1 so that the keep-alive scene is never replaced.
        for (size_t i = 1; i < s.scenes.size(); ++i)
            if (s.scenes[i]->loaded_) replaced.push_back(s.scenes[i].get());
    }
    s.scenes.push_back(std::make_unique<Scene>(std::string(name), s.nextHandle++));
    Scene* scene = s.scenes.back().get();
    detail::EngineState& es = detail::State();
    // The previous build target is put back afterwards, and activation is suspended by a counter,
    // not a flag, so a load made from inside a builder does not end the outer build's suspension.
    Scene* previousBuild = es.buildScene;
    es.buildScene = scene;
    ++es.suspendActivation;
    bool built = true;
    if (document) {
        SceneFile::BuildScene(*document, registration->file, *scene);
    } else {
        // A copy: the builder may register scenes.
        Builder builder = registration->builder;
        built = builder(*scene);
    }
    --es.suspendActivation;
    es.buildScene = previousBuild;
    if (!built) {
        // What the builder made before it failed never wakes up.
        const std::vector<GameObject*> roots = scene->GetRootGameObjects();
        // These objects are destroyed at once, not deferred, because the scene that holds them is
        // erased just below.
        for (GameObject* root : roots) {
            if (Object::Lookup(root->Slot(), root->Generation()) != nullptr)
                detail::Lifecycle::DestroyGameObjectNow(root);
        }
        std::erase_if(s.scenes, [scene](const std::unique_ptr<Scene>& p) { return p.get() == scene; });
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: its builder failed");
        return nullptr;
    }
    for (Scene* old : replaced) {
        // The builder may itself have unloaded this scene; skipping it avoids a second destroy and
        // a second unloaded event.
        if (!old->loaded_) continue;
        old->loaded_ = false;
        DestroyScene(old);
        s.unloadedThisFrame.push_back(old->name());
        if (s.active == old) s.active = nullptr;
    }
    scene->loaded_ = true;
    // An additive load therefore leaves the current active scene in place, while a single load
    // takes over once the old active scene has been retired.
    if (s.active == nullptr) s.active = scene;
    if (es.suspendActivation == 0) {
        // Iterates over a copy, as waking objects can change the scene's root list.
        const std::vector<GameObject*> roots = scene->GetRootGameObjects();
        for (GameObject* root : roots) {
            if (Object::Lookup(root->Slot(), root->Generation()) != nullptr)
                detail::Lifecycle::ActivateTree(root);
        }
    }
    s.loaded.Invoke(scene, mode);
    return scene;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return BuildScene(name, mode);
}

// An unknown name gives back an operation already failed and done, which is never queued.
// Otherwise nothing is built here; BuildScene looks the name up again when the operation's turn
// comes, so the load can still fail then.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    SceneState& s = S();
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = std::string(name);
    op->mode_ = mode;
    const std::optional<Registration> registration = FindRegistration(name);
    if (!registration) {
        Debug::LogError("Scene '" + std::string(name) +
                        "' couldn't be loaded: it is not registered and has no scene file");
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    op->framesTotal_ = registration->loadFrames;
    op->framesLeft_ = op->framesTotal_;
    s.loads.push_back(op);
    return op;
}

void SceneManager::UpdateAsyncLoads() {
    SceneState& s = S();
    if (s.loads.empty()) return;
    bool earlierPending = false;
    for (size_t i = 0; i < s.loads.size(); ++i) {
        std::shared_ptr<SceneLoadOperation> op = s.loads[i];
        if (op->framesLeft_ > 0) {
            --op->framesLeft_;
            // Progress stops at 0.9 until activation: with 3 frames it goes 0.3, 0.6, 0.9. If
            // activation is allowed and no earlier load is pending, the third update also builds
            // the scene and sets 1.0.
            op->progress_ = 0.9f * static_cast<float>(op->framesTotal_ - op->framesLeft_) /
                            static_cast<float>(op->framesTotal_);
        }
        // Scenes activate in the order they were requested.
        if (!earlierPending && op->framesLeft_ == 0 && op->allowSceneActivation) {
            op->scene_ = BuildScene(op->name_, op->mode_);
            op->failed_ = op->scene_ == nullptr;
            op->progress_ = 1.0f;
            op->done_ = true;
        } else {
            // Later loads keep counting down but cannot activate, so one that disallows activation
            // holds back those queued behind it.
            earlierPending = true;
        }
    }
    std::erase_if(s.loads, [](const auto& op) { return op->done_; });
}

// Unloads the first loaded scene of that name and returns false if there is none. The Scene itself
// stays in the list until its roots are gone.
bool SceneManager::UnloadScene(std::string_view name) {
    SceneState& s = S();
    for (size_t i = 1; i < s.scenes.size(); ++i) {
        Scene* scene = s.scenes[i].get();
        if (scene->loaded_ && scene->name() == name) {
            scene->loaded_ = false;
            DestroyScene(scene);
            s.unloadedThisFrame.push_back(scene->name());
            if (s.active == scene) {
                s.active = nullptr;
                // The earliest loaded scene left becomes active. If none is left, active stays
                // null and GetActiveScene makes a default scene on demand.
                for (size_t j = 1; j < s.scenes.size(); ++j) {
                    if (s.scenes[j]->loaded_) {
                        s.active = s.scenes[j].get();
                        break;
                    }
                }
            }
            return true;
        }
    }
    return false;
}

namespace {
class DoneOperation : public AsyncOperation {
public:
    bool isDone() const override { return true; }
    float progress() const override { return 1.0f; }
};
}  // namespace

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // The unload is carried out within this call, so the operation returned is done from the
    // start.
    UnloadScene(name);
    return std::make_shared<DoneOperation>();
}

Scene* SceneManager::GetActiveScene() {
    SceneState& s = S();
    if (s.active == nullptr) {
        // Objects made outside any load (tests, tools) go to a default scene.
        s.scenes.push_back(std::make_unique<Scene>("Default", s.nextHandle++));
        s.active = s.scenes.back().get();
        detail::Lifecycle::SetLoaded(s.active, true);
    }
    return s.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    SceneState& s = S();
    if (scene == nullptr || !scene->loaded_ || scene == s.scenes[0].get()) return false;
    s.active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (size_t i = 1; i < S().scenes.size(); ++i) {
        Scene* scene = S().scenes[i].get();
        if (scene->loaded_ && scene->name() == name) return scene;
    }
    return nullptr;
}

int SceneManager::sceneCount() {
    int n = 0;
    for (size_t i = 1; i < S().scenes.size(); ++i)
        n += S().scenes[i]->loaded_ ? 1 : 0;
    return n;
}

// The index counts loaded scenes only, leaving out the keep-alive one. An index out of range gives
// null.
Scene* SceneManager::GetSceneAt(int index) {
    for (size_t i = 1; i < S().scenes.size(); ++i) {
        if (!S().scenes[i]->loaded_) continue;
        if (index-- == 0) return S().scenes[i].get();
    }
    return nullptr;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    return S().scenes[0].get();
}

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return S().loaded;
}
Event<const std::string&>& SceneManager::sceneUnloaded() {
    return S().unloaded;
}

// Unlike sceneCount and GetSceneAt, this includes the keep-alive scene and unloaded scenes not yet
// released.
const std::vector<std::unique_ptr<Scene>>& SceneManager::AllScenes() {
    return S().scenes;
}

void SceneManager::ReleaseUnloadedScenes() {
    SceneState& s = S();
    // An unloaded scene is kept while it still has roots, so objects awaiting destruction do not
    // outlive it.
    std::erase_if(s.scenes, [](const std::unique_ptr<Scene>& scene) {
        return !scene->loaded_ && scene->roots_.empty();
    });
    if (s.unloadedThisFrame.empty()) return;
    std::vector<std::string> names;
    // Swapped out first, so a handler that unloads another scene queues its name for the next call
    // instead of changing the list being walked.
    names.swap(s.unloadedThisFrame);
    for (const std::string& name : names)
        s.unloaded.Invoke(name);
}

// Drops scenes, pending loads, registrations and event handlers. The handle counter carries on, so
// handles from before the reset are not reused.
void SceneManager::Reset() {
    SceneState& s = S();
    s.loads.clear();
    s.unloadedThisFrame.clear();
    s.registry.clear();
    s.active = nullptr;
    s.loaded.Clear();
    s.unloaded.Clear();
    s.scenes.clear();
    S();  // recreate the keep-alive scene
}

}  // namespace engine

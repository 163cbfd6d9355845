/*
 * Builds each object template once from its file and keeps it in a process-wide state that the
 * first Load creates. Load answers from the map when it can; otherwise it builds through
 * SceneFile::BuildTemplate inside InTemplateScene, which sends new objects to a hidden scene and
 * holds back activation. A template may load others while it is being built, so Load is re-entrant
 * and the loading chain stops cycles. IsLoaded and Count never create the state, and Clear drops
 * it whole.
 */
#include "engine/scene/TemplateCache.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Singletons.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/SceneFile.h"

namespace engine {

namespace {

struct CacheState {
    std::unique_ptr<Scene> scene;  // not among the scene manager's scenes
    GameObject* holder = nullptr;
    struct Entry {
        Ref<GameObject> root;
        bool failed = false;  // reported once; not tried again
    };
    std::map<std::string, Entry, std::less<>> templates;
    std::vector<std::string> loading;  // the chain being built
};

CacheState*& Instance() {
    static CacheState* state = nullptr;
    return state;
}

// Lower-cases the path and turns backslashes into slashes, so "Prefabs\Coin" and "prefabs/coin"
// share one entry; lookups in both the map and the loading chain depend on this form.
std::string Key(std::string_view path) {
    std::string k(path);
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    std::replace(k.begin(), k.end(), '\\', '/');
    return k;
}

CacheState& S() {
    CacheState*& s = Instance();
    if (s == nullptr) {
        s = new CacheState();
        Singletons::Register([] { TemplateCache::Clear(); });
    }
    return *s;
}

// Runs `fn` with new objects going to the hidden template scene and nothing waking up.
template <class F>
auto InTemplateScene(CacheState& s, F&& fn) {
    detail::EngineState& es = detail::State();
    if (!s.scene) {
        s.scene = std::make_unique<Scene>("Templates", -1);
        detail::Lifecycle::SetLoaded(s.scene.get(), true);
    }
    // Saved and put back rather than cleared, because a template nested in another runs this again
    // inside the outer build; the suspend count nests the same way.
    Scene* previous = es.buildScene;
    es.buildScene = s.scene.get();
    ++es.suspendActivation;
    // Made only after buildScene is switched, so the holder itself lands in the hidden scene.
    if (s.holder == nullptr) {
        s.holder = GameObject::Create("Templates");
        s.holder->SetActive(false);
    }
    auto result = fn();
    --es.suspendActivation;
    es.buildScene = previous;
    return result;
}

}  // namespace

GameObject* TemplateCache::Load(std::string_view path, LoadContext* from) {
    CacheState& s = S();
    const std::string key = Key(path);
    if (auto it = s.templates.find(key); it != s.templates.end()) {
        if (it->second.failed) {
            if (from != nullptr) from->Error("template '" + std::string(path) + "' is not usable");
            return nullptr;
        }
        // A template destroyed by its user is built again.
        if (GameObject* root = it->second.root.Get()) return root;
    }
    if (std::find(s.loading.begin(), s.loading.end(), key) != s.loading.end()) {
        const std::string message = "template '" + std::string(path) + "' includes itself";
        if (from != nullptr) {
            from->Error(message);
        } else {
            Debug::LogError(message);
        }
        return nullptr;
    }
    // Pushed before building so that a nested Load sees it: if "a" includes "b" and "b" includes
    // "a", the chain is "a", "b" when "a" is asked for again, and that inner call returns null.
    s.loading.push_back(key);
    GameObject* built =
        InTemplateScene(s, [&] { return SceneFile::BuildTemplate(path, s.holder->transform(), from); });
    s.loading.pop_back();
    // Overwrites the entry of a destroyed template as well. A null result is stored as failed,
    // which keeps later calls from reading the file again.
    s.templates[key] = CacheState::Entry{built, built == nullptr};
    return built;
}

bool TemplateCache::IsLoaded(std::string_view path) {
    CacheState* s = Instance();
    if (s == nullptr) return false;
    auto it = s->templates.find(Key(path));
    return it != s->templates.end() && it->second.root.Get() != nullptr;
}

int TemplateCache::Count() {
    CacheState* s = Instance();
    if (s == nullptr) return 0;
    return static_cast<int>(std::count_if(s->templates.begin(), s->templates.end(),
                                          [](const auto& e) { return e.second.root.Get() != nullptr; }));
}

void TemplateCache::Clear() {
    CacheState*& s = Instance();
    if (s == nullptr) return;
    CacheState* state = s;
    // Detached before anything is destroyed, so a call made during the teardown finds no cache
    // rather than one half gone.
    s = nullptr;
    if (state->holder != nullptr &&
        Object::Lookup(state->holder->Slot(), state->holder->Generation()) != nullptr)
        detail::Lifecycle::DestroyGameObjectNow(state->holder);
    // Anything a template made at its root (it never should) goes with the scene.
    if (state->scene) {
        const std::vector<GameObject*> roots = state->scene->GetRootGameObjects();
        for (GameObject* root : roots)
            if (Object::Lookup(root->Slot(), root->Generation()) != nullptr)
                detail::Lifecycle::DestroyGameObjectNow(root);
    }
    delete state;
}

}  // namespace engine

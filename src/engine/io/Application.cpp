/*
 * Holds the application's folders, platform facts and settings in one state object that is built
 * on first use. The getters and setters work directly on it, so a change is seen by the next read.
 * Running and quitting are the exception: those calls are passed on to the engine.
 */
#include "engine/io/Application.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Takes the first variable that is set and not empty; an empty one counts as unset. With none of
// them, the result is a relative folder, so it depends on the working directory.
std::string DefaultPersistentPath() {
    if (const char* p = std::getenv("TUBRAIL_DATA"); p != nullptr && *p != '\0') return p;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x != nullptr && *x != '\0')
        return std::string(x) + "/tubrail";
    if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
        return std::string(h) + "/.local/share/tubrail";
    return "tubrail-data";
}

// Without the variable, falls back to a folder fixed when the program was built.
std::string DefaultDataPath() {
    if (const char* p = std::getenv("TUBRAIL_ROOT"); p != nullptr && *p != '\0') return p;
    return TUBRAIL_SOURCE_DIR;
}

// Members are initialized in the order declared, so `data` must stay above `streaming`, which is
// built from it: "/opt/game" gives "/opt/game/StreamingAssets".
struct AppState {
    std::string persistent = DefaultPersistentPath();
    std::string data = DefaultDataPath();
    std::string streaming = data + "/StreamingAssets";
    std::string version = TUBRAIL_VERSION;
    RuntimePlatform platform = RuntimePlatform::Android;
    int targetFrameRate = -1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    SystemLanguage language = SystemLanguage::English;
    std::vector<std::string> openedURLs;
};

// The state is built at the first call, so the environment is read once; changing a variable later
// has no effect.
AppState& S() {
    static AppState state;
    return state;
}

}  // namespace

const std::string& Application::persistentDataPath() {
    return S().persistent;
}
void Application::SetPersistentDataPath(std::string path) {
    S().persistent = std::move(path);
}
const std::string& Application::streamingAssetsPath() {
    return S().streaming;
}
void Application::SetStreamingAssetsPath(std::string path) {
    S().streaming = std::move(path);
}
const std::string& Application::dataPath() {
    return S().data;
}
// Leaves the streaming folder as it was, since that was derived only once; SetStreamingAssetsPath
// moves it.
void Application::SetDataPath(std::string path) {
    S().data = std::move(path);
}
RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}
const std::string& Application::version() {
    return S().version;
}
int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
NetworkReachability Application::internetReachability() {
    return S().reachability;
}
void Application::SetInternetReachability(NetworkReachability value) {
    S().reachability = value;
}
SystemLanguage Application::systemLanguage() {
    return S().language;
}
void Application::SetSystemLanguage(SystemLanguage value) {
    S().language = value;
}
bool Application::isPlaying() {
    return !Engine::IsQuitting();
}
void Application::Quit() {
    Engine::Quit();
}

void Application::OpenURL(const std::string& url) {
    Debug::Log("Application.OpenURL: " + url);
    S().openedURLs.push_back(url);
}

// Refers to the live list: later OpenURL calls add to it and Reset empties it.
const std::vector<std::string>& Application::openedURLs() {
    return S().openedURLs;
}

void Application::Reset() {
    // Paths survive a reset: tests set them per case, and the running game keeps its folders.
    AppState& s = S();
    // These values repeat the initializers in AppState, so a default has to be changed in both
    // places.
    s.platform = RuntimePlatform::Android;
    s.targetFrameRate = -1;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.language = SystemLanguage::English;
    s.openedURLs.clear();
}

}  // namespace engine

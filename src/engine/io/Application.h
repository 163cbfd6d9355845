#pragma once

#include <string>
#include <vector>

namespace engine {

/// The platforms common engines name; the game runs as an Android build on the simulated phone.
enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8 };

/// Whether and how the device reaches the network.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

/// The device's language, as the system reports it.
enum class SystemLanguage {
    Arabic = 1,
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Japanese = 22,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

/// The application's folders and facts.
class Application {
public:
    /// Where player data lives: $TUBRAIL_DATA, else $XDG_DATA_HOME/tubrail, else ~/.local/share/tubrail.
    static const std::string& persistentDataPath();
    /// Overrides the persistent folder (tests, --data).
    static void SetPersistentDataPath(std::string path);
    /// The read-only shipped files (StreamingAssets).
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);
    /// The folder holding Resources and StreamingAssets.
    static const std::string& dataPath();
    static void SetDataPath(std::string path);
    /// The platform the game believes it runs on.
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    /// The game's version text.
    static const std::string& version();
    /// The frame rate the game asks for (the headless loop does not sleep).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// The network state (set by the simulated phone).
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability value);
    /// The device's language (set by the simulated phone; English by default).
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage value);
    /// Whether the application is running (false after Quit).
    static bool isPlaying();
    /// Asks the application to quit (Engine::Quit).
    static void Quit();
    /// Opens a web page in the device's browser; headless, the address is recorded (and logged).
    static void OpenURL(const std::string& url);
    /// The addresses opened since the last reset, oldest first.
    static const std::vector<std::string>& openedURLs();
    /// Restores every default (tests).
    static void Reset();
};

}  // namespace engine

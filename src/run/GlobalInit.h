#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/io/Application.h"

class City;
class GameDataInfo;

/// The start-up object of the first scene. It brings the game up once per process in a fixed order
/// (frame rate, SDK bridge, data tables, profile, language, one-time migration, seed races, cities,
/// daily counters), survives every later scene load, and then holds the scene names and city
/// descriptions the scene loader and the track generator read.
class GlobalInit : public engine::Behaviour {
public:
    /// Read by the server protocol to pick its test variant.
    bool IsTestNet = false;
    /// Set once start-up has run in this process.
    static inline bool hasExcuted = false;
    /// Seed files handled so far, and of those the ones copied.
    int copyCount = 0;
    int copyRight = 0;
    /// Deletes the race folder at each start (development).
    bool deleteRaceData = false;
    /// Development mode: only the debug city scene is loaded.
    bool debug = false;
    /// The city scene of the development mode.
    std::string citySceneName_Debug;
    /// The city scenes loaded at start.
    std::vector<std::string> citySceneNames;
    /// The race scene.
    std::string raceSceneName = "Race";
    /// The number of seed race tracks (the race city's sub-scene count once it is loaded).
    int raceCount = 3;
    /// The language the settings screen's reset chooses.
    std::string defaultLanguage = "English";
    /// The languages the localisation knows.
    std::vector<std::string> languages;
    /// The city descriptions "City/City" and "City/Race".
    std::shared_ptr<City> firstCity;
    std::shared_ptr<City> race;
    /// Set by the network code.
    bool internetReachability = true;

    /// The persistent folder of the ghost race files, and the marker of a completed seed copy in it.
    static constexpr const char* kRaceFolder = "Races";
    static constexpr const char* kCopyMarker = "0000";
    /// Seed recordings per race track.
    static constexpr int kSeedsPerRace = 10;

    /// The start-up object, or null.
    static GlobalInit* Instance();
    /// Whether the SDK bridge reports a network connection.
    static bool CheckNetwork();

    /// Runs start-up (or destroys a second copy).
    void Awake() override;
    /// Before the first frame: starts the seed copy when due, the double-coin counters and this use's clock.
    void Start() override;
    /// Going to the background stores the length of this use.
    void OnApplicationPause(bool paused) override;
    /// Forgets the registered instance when it is the one going away.
    void OnDestroy() override;

    /// The seed copy: one copy routine per race track, then the marker when every file was copied.
    engine::Routine CopyStreamingAssetsToPersistent();
    /// Copies the ten seed recordings of race track `raceId` (from 1).
    engine::Routine CopyRaceFiles(int raceId);

    /// The language for a device language with no stored choice.
    static std::string LanguageForDevice(engine::SystemLanguage language);
    /// The analytics event of the length of one use, in milliseconds.
    static const char* UseLengthEvent(int playOnceMilliseconds);
    /// The analytics event of a day's play time, in milliseconds.
    static const char* DailyUsageEvent(int playDailyMilliseconds);
    /// Classifies the player by yesterday's opens and play time; returns the events to send, in order.
    static std::vector<std::string> ClassifyByOpens(GameDataInfo& profile);
    /// Classifies the player by double-coin videos; returns the events to send, in order.
    static std::vector<std::string> ClassifyByDoubleCoinVideos(GameDataInfo& profile);
    /// The decoration-level milestones reached for the first time; each is flagged as sent.
    static std::vector<std::string> DecorationMilestones(double daysSinceInstall, int decorationLevel);

private:
    void ChooseLanguage();
    static void ClearRaceData();
    static void MoveOlderSettings(GameDataInfo& profile);
    void LoadCities();
    void UpdateDailyCounters(GameDataInfo& profile);
    static void Send(const std::string& name);
    bool _copyPending = false;
};

/*
 * Start-up is split between two engine callbacks. Awake does the synchronous work in a fixed order
 * and only decides whether the seed races need copying; Start launches that copy as routines,
 * which run on over later frames. The length of a use travels between processes: a pause stores it
 * in the profile, the next Awake reports it and may add it to the day's total, and Start then
 * clears it. The daily counters feed small classifiers that raise a stored player level and return
 * event names for their caller to send.
 */
#include "run/GlobalInit.h"

#include <cstdio>

#include "core/catalogue/CharacterThemes.h"
#include "core/catalogue/Characters.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "core/text/Localization.h"
#include "decoration/DataBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/ComponentRegistration.h"
#include "meta/Achievements.h"
#include "meta/Chest.h"
#include "meta/RewardsData.h"
#include "online/OlmoCloud.h"
#include "online/SecondManager.h"
#include "online/ServeTimeUpdate.h"
#include "run/SingleRaceHandleData.h"
#include "sdk/VellSdk.h"
#include "shop/Helmets.h"
#include "shop/InAppManager.h"
#include "track/City.h"
#include "track/Upgrades.h"
#include "ui/framework/NotificationsObserver.h"

using namespace engine;

namespace {

// Awake or the first Instance call fills this, and OnDestroy clears it. Start and
// OnApplicationPause compare themselves with it, so that an object which is not the registered one
// does nothing there.
engine::Ref<GlobalInit> registered;

const bool registration = [] {
    engine::ComponentRegistry::Register<GlobalInit>("GlobalInit")
        .Field("IsTestNet", &GlobalInit::IsTestNet)
        .Field("deleteRaceData", &GlobalInit::deleteRaceData)
        .Field("debug", &GlobalInit::debug)
        .Field("citySceneName_Debug", &GlobalInit::citySceneName_Debug)
        .Field("citySceneNames", &GlobalInit::citySceneNames)
        .Field("raceSceneName", &GlobalInit::raceSceneName)
        .Field("raceCount", &GlobalInit::raceCount)
        .Field("defaultLanguage", &GlobalInit::defaultLanguage);
    return true;
}();

std::string RaceFolder() {
    return FileSystem::Join(Application::persistentDataPath(), GlobalInit::kRaceFolder);
}

// The seed number is padded to two digits and follows the race id directly: race 2, seed 7 gives
// "time207".
std::string SeedName(int raceId, int i) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "time%d%02d", raceId, i);
    return buf;
}

// The time is padded to seven digits, so that the names of one race sort by time: race 2 with time
// 83450 gives "time2_0083450". Two recordings of one race with equal times share a name.
std::string RecordingName(int raceId, int time) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "time%d_%07d", raceId, time);
    return buf;
}

// Deletes files at every depth but leaves the folders standing. A file that cannot be deleted is
// logged and the walk goes on.
void RemoveFilesBelow(const std::string& folder) {
    for (const std::string& name : FileSystem::List(folder)) {
        const std::string path = FileSystem::Join(folder, name);
        if (FileSystem::IsDirectory(path))
            RemoveFilesBelow(path);
        else if (!FileSystem::Remove(path))
            Debug::LogWarning("could not delete the race file " + path);
    }
}

constexpr const char* kInitLanguage = "InitLanguage";

}  // namespace

// Works before Awake has run too, by searching for the object; what it finds stays registered for
// later calls.
GlobalInit* GlobalInit::Instance() {
    if (!registered) registered = engine::Object::FindObjectOfType<GlobalInit>(true);
    return registered.Get();
}

bool GlobalInit::CheckNetwork() {
    return VellSdk::Instance().IsNetworkConnected();
}

void GlobalInit::Awake() {
    // A second copy leaves before it touches the SDK, the profile or the registration, and takes
    // its whole game object with it.
    if (hasExcuted) {
        Destroy(gameObject());
        return;
    }
    if (!registered) registered = this;
    Application::SetTargetFrameRate(60);
    DontDestroyOnLoad(gameObject());

    VellSdk::Instance().Init();

    // Making the profile reads every one of these catalogues, so they all come first.
    // Reading the decoration XML comes with XMLFurnitureDataReader, the tasks with TasksData, the side
    // missions with SideMissions and the reward templates with RewardsData.LoadRewardTemplates.
    Achievements::LoadFile();
    Upgrades::LoadFile();
    Characters::LoadFile();
    Chest::LoadFile();
    CharacterThemes::LoadFile();
    RewardsData::LoadDailyLandingAwards();
    Helmets::Load();
    InAppManager::Init();

    GameDataInfo& profile = GameDataInfo::Instance();
    profile.Init();
    NotificationsObserver::instance().InitNotificationData();

    ChooseLanguage();

    // The flag is set after both steps, so a start cut short between them runs them again; the
    // settings already moved have lost their old key and are passed over. This has to come before
    // the copy check below, because clearing the race data removes the marker which that check
    // looks for.
    if (!profile.ExchangePlayerPref()) {
        ClearRaceData();
        MoveOlderSettings(profile);
        profile.SetExchangePlayerPref(true);
    }

    // The race city is read before the seed copy so that the copy covers every race track.
    LoadCities();

    // Removal comes before the check, so that a deleted folder is seen as missing and the copy
    // becomes due in this same start.
    const std::string folder = RaceFolder();
    if (deleteRaceData) FileSystem::RemoveAll(folder);
    // A folder without the marker holds a copy cut short, or seeds deleted by an upgrade: copy again.
    // The engine hosts routines from the first enable on, so the copy itself starts in Start.
    _copyPending =
        !FileSystem::IsDirectory(folder) || !FileSystem::Exists(FileSystem::Join(folder, kCopyMarker));

    // The login and the server clock run for the whole process; the profile's type table carries the
    // server time stamp, 0 until the clock is known.
    DontDestroyOnLoad(Network::ServeTimeUpdate::Instance()->gameObject());
    DontDestroyOnLoad(Network::SecondManager::Instance()->gameObject());
    PlayerPrefsDict::SetStampSource([] {
        const int64_t stamp = Network::ServeTimeUpdate::KnownServerTime();
        return stamp < 0 ? int64_t{0} : stamp;
    });

    hasExcuted = true;
    // Start-up runs once per process; an engine reset (a test) starts a new one.
    Singletons::Register([] {
        hasExcuted = false;
        registered = nullptr;
    });

    OlmoCloud::Instance().Statistics("", "", "app_game_startup", 0, 0, nullptr);
    // The stored length is still that of the previous use. It has to be reported here and used by
    // UpdateDailyCounters before Start sets it to 0.
    OlmoCloud::Instance().Statistics("", "", UseLengthEvent(profile.playOnceTimes()), 0, 0, nullptr);
    UpdateDailyCounters(profile);
}

void GlobalInit::Start() {
    if (registered.Get() != this) return;
    // The flag is lowered before the routine starts, so one decision in Awake leads to one copy.
    if (_copyPending) {
        _copyPending = false;
        StartRoutine(CopyStreamingAssetsToPersistent());
    }
    GameDataInfo& profile = GameDataInfo::Instance();
    profile.UpdateGameOverDoubleCoinsShowCount();
    // Clears the previous use's length now that Awake has read it. If this process ends without a
    // pause, the next start finds 0 and reports the shortest range.
    profile.SetPlayOnceTimes(0);
}

// The time counts from the start of the process, so a later pause overwrites the stored length
// with a longer one and nothing is added up. As an int, the milliseconds reach about 24.8 days.
// Coming back to the foreground changes nothing.
void GlobalInit::OnApplicationPause(bool paused) {
    if (!paused || registered.Get() != this) return;
    GameDataInfo::Instance().SetPlayOnceTimes(
        static_cast<int>(Time::realtimeSinceStartupAsDouble() * 1000.0));
}

void GlobalInit::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

// A stored language wins. Without one, the device language is mapped and stored at once, so a
// later change of the device language has no effect here.
void GlobalInit::ChooseLanguage() {
    languages = Localization::knownLanguages();
    std::string language;
    if (PlayerPrefs::HasKey(kInitLanguage)) {
        language = PlayerPrefs::GetString(kInitLanguage);
    } else {
        language = LanguageForDevice(Application::systemLanguage());
        PlayerPrefs::SetString(kInitLanguage, language);
    }
    Localization::SetLanguage(language);
}

// Chinese without a stated script counts as simplified, and a device language not listed here gets
// English.
std::string GlobalInit::LanguageForDevice(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Indonesian:
            return "Indonesian";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Turkish:
            return "Turkish";
        default:
            return "English";
    }
}

// The marker goes with the recordings while the folder stays, so it is the missing marker that
// makes Awake copy the seeds again.
void GlobalInit::ClearRaceData() {
    PlayerPrefsDict::DeleteKey("CopyStreamingToPersistent");
    const std::string folder = RaceFolder();
    if (FileSystem::IsDirectory(folder)) RemoveFilesBelow(folder);
}

// A value is moved only if its old key exists, so an absent key cannot overwrite the profile with
// a default. The key is deleted afterwards even if its date could not be read, so that the warning
// is not repeated at later starts.
void GlobalInit::MoveOlderSettings(GameDataInfo& profile) {
    auto parseDate = [](const char* key, DateTime& out) {
        const std::string text = PlayerPrefs::GetString(key);
        if (DateTime::TryParse(text, out)) return true;
        Debug::LogWarning(std::string("the old setting ") + key + " is not a date: \"" + text +
                          "\"; dropped");
        return false;
    };
    if (PlayerPrefs::HasKey("Option_Sound")) {
        profile.SetOptionSound(PlayerPrefs::GetInt("Option_Sound", 1) == 1);
        PlayerPrefs::DeleteKey("Option_Sound");
    }
    if (PlayerPrefs::HasKey("DayFreeVideoGetCoinAmount")) {
        profile.SetDayFreeVideoGetCoinAmount(PlayerPrefs::GetInt("DayFreeVideoGetCoinAmount"));
        PlayerPrefs::DeleteKey("DayFreeVideoGetCoinAmount");
    }
    // This date becomes the profile's last play date, from which UpdateDailyCounters counts the
    // days later in the same start.
    if (PlayerPrefs::HasKey("lastShowSubscribedDate")) {
        DateTime date;
        if (parseDate("lastShowSubscribedDate", date)) profile.SetLastPlayDate(date);
        PlayerPrefs::DeleteKey("lastShowSubscribedDate");
    }
    if (PlayerPrefs::HasKey("watchLockCharNum")) {
        profile.SetWatchLockCharNum(PlayerPrefs::GetInt("watchLockCharNum"));
        PlayerPrefs::DeleteKey("watchLockCharNum");
    }
    // The spelling of the key must stay as it is, since it has to match what is already stored on
    // the device.
    if (PlayerPrefs::HasKey("TodyNumClickFreeCoisn")) {
        profile.SetTodyNumClickFreeCoins(PlayerPrefs::GetInt("TodyNumClickFreeCoisn"));
        PlayerPrefs::DeleteKey("TodyNumClickFreeCoisn");
    }
    if (PlayerPrefs::HasKey("IsTodyBoxVideo")) {
        DateTime date;
        if (parseDate("IsTodyBoxVideo", date)) profile.SetIsTodyBoxVideo(date);
        PlayerPrefs::DeleteKey("IsTodyBoxVideo");
    }
}

// Without the race description, raceCount keeps its earlier value, from the scene or the default
// of 3, and the seed copy still runs with it.
void GlobalInit::LoadCities() {
    firstCity = City::Load("City/City");
    race = City::Load("City/Race");
    if (race)
        raceCount = static_cast<int>(race->subScenes.size());
    else
        Debug::LogWarning("no race city description; the seed copy covers " + std::to_string(raceCount) +
                          " tracks");
}

Routine GlobalInit::CopyStreamingAssetsToPersistent() {
    copyCount = 0;
    copyRight = 0;
    // Taken once, because raceCount is public and could change while the routine waits; the number
    // awaited must match the number of routines started.
    const int tracks = raceCount;
    for (int id = 1; id <= tracks; ++id)
        StartRoutine(CopyRaceFiles(id));
    // copyCount includes failed files, so the wait ends even when some cannot be read. With 3
    // tracks it ends at 30.
    while (copyCount < tracks * kSeedsPerRace)
        co_await NextFrame();
    const std::string marker = FileSystem::Join(RaceFolder(), kCopyMarker);
    // The marker needs every file: 29 of 30 leaves it unwritten, and the next start copies all of
    // them again.
    if (copyRight == tracks * kSeedsPerRace && !FileSystem::Exists(marker)) {
        if (!FileSystem::WriteAtomic(marker, "")) Debug::LogWarning("could not write the race copy marker");
    } else if (copyRight != tracks * kSeedsPerRace) {
        Debug::LogWarning("seed races copied " + std::to_string(copyRight) + " of " +
                          std::to_string(tracks * kSeedsPerRace) + "; the copy is tried again next start");
    }
}

// The files of one race are read one after another, while the races run side by side. A failure is
// logged and the next file is tried.
Routine GlobalInit::CopyRaceFiles(int raceId) {
    const std::string folder = RaceFolder();
    if (!FileSystem::IsDirectory(folder)) FileSystem::CreateDirectories(folder);
    for (int i = 0; i < kSeedsPerRace; ++i) {
        const std::string source = FileSystem::Join(Application::streamingAssetsPath(), SeedName(raceId, i));
        auto request = WebRequest::Get(source);
        co_await request->SendWebRequest();
        if (request->result() == WebRequest::Result::Success) {
            // Parsed only for the time that goes into the target name; the bytes are written
            // unchanged.
            SingleRaceHandleData record;
            record.Parse(request->text(), source);
            const std::string target = FileSystem::Join(folder, RecordingName(raceId, record.time));
            const std::vector<uint8_t>& bytes = request->data();
            if (FileSystem::WriteAtomic(
                    target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
                ++copyRight;
            else
                Debug::LogWarning("could not write the race file " + target);
        } else {
            Debug::LogWarning("seed race " + source + " could not be read: " + request->error());
        }
        // Reached on success and on failure alike. A path that skipped it would leave
        // CopyStreamingAssetsToPersistent waiting forever.
        ++copyCount;
    }
}

// Upper bounds are exclusive: 29999 ms is still in the first range, 30000 ms is in the second.
const char* GlobalInit::UseLengthEvent(int playOnceMilliseconds) {
    const double s = playOnceMilliseconds / 1000.0;
    if (s < 30) return "average_use_time_single_0_30s";
    if (s < 60) return "average_use_time_single_30_60s";
    if (s < 120) return "average_use_time_single_1_2min";
    if (s < 180) return "average_use_time_single_2_3min";
    if (s < 300) return "average_use_time_single_3_5min";
    if (s < 360) return "average_use_time_single_5_6min";
    if (s < 420) return "average_use_time_single_6_7min";
    return "average_use_time_single_7_min";
}

const char* GlobalInit::DailyUsageEvent(int playDailyMilliseconds) {
    const double s = playDailyMilliseconds / 1000.0;
    if (s < 60) return "average_use_time_per_day_0_1min";
    if (s < 180) return "average_use_time_per_day_1_3min";
    if (s < 600) return "average_use_time_per_day_3_10min";
    if (s < 1800) return "average_use_time_per_day_10_30min";
    return "average_use_time_per_day_30_min";
}

// Levels run from 0 to 3 and only rise here. The average step starts from the level the opens step
// has just set, so one call can return two events: level 0 with one open of 200 seconds returns
// "loath_players", then "normal_players", and stores 2.
std::vector<std::string> GlobalInit::ClassifyByOpens(GameDataInfo& profile) {
    std::vector<std::string> sent;
    int level = profile.playerLevel();
    const int opens = profile.openAppCountLastDaily();
    // The top level is final: its event is returned on each call and the profile is left as it is.
    if (level == 3) return {"loyal_players"};
    if ((opens == 2 || opens == 3) && level <= 1) {
        sent.push_back("normal_players");
        level = 2;
    } else if (opens == 1 && level == 0) {
        sent.push_back("loath_players");
        level = 1;
    } else if (opens >= 4) {
        sent.push_back("loyal_players");
        level = 3;
    }
    // A day without a counted open has no average use length to classify by.
    if (level != 3 && opens > 0) {
        // Average seconds per open: 900000 ms over 3 opens gives 300.
        const double average = profile.playDailyTimes() / 1000.0 / opens;
        if (average < 180 && level == 0) {
            sent.push_back("loath_players");
            level = 1;
        } else if (average <= 360 && level <= 1) {
            sent.push_back("normal_players");
            level = 2;
        } else {
            sent.push_back("loyal_players");
            level = 3;
        }
    }
    profile.SetPlayerLevel(level);
    return sent;
}

std::vector<std::string> GlobalInit::ClassifyByDoubleCoinVideos(GameDataInfo& profile) {
    // Indexed by level. Entry 0 is null and must not be pushed, as a std::string cannot be made
    // from it; each push below happens with a level of at least 1.
    static const char* const kLevelEvent[] = {nullptr, "watch_double_1_4_players", "watch_double_5_9_players",
                                              "watch_double_10_players"};
    std::vector<std::string> sent;
    int level = profile.watchDoublePlayerLevel();
    if (level == 3) return {kLevelEvent[3]};
    const int days = profile.UpdateSpanDays();
    if (days == 0) return sent;
    profile.CheckGameOverDoubleCoinsSpanDays();
    const int yesterday = profile.gameOverDoubleCoinsShowCountLastDay();
    bool fired = true;
    if ((yesterday == 2 || yesterday == 3) && level <= 1)
        level = 2;
    else if (yesterday == 1 && level == 0)
        level = 1;
    else if (yesterday >= 4)
        level = 3;
    else
        fired = false;
    if (fired) sent.push_back(kLevelEvent[level]);
    // The three-day count is consulted only from a span of 4 days. Before that, a day which
    // decided nothing repeats the event of level 1 or 2. For example, level 0, a span of 5 days,
    // none yesterday and 3 in three days gives level 1 and "watch_double_1_4_players".
    bool byThreeDays = false;
    if (fired)
        byThreeDays = days > 3;
    else if (days < 4) {
        if (level == 1 || level == 2) sent.push_back(kLevelEvent[level]);
    } else {
        byThreeDays = true;
    }
    if (byThreeDays && level != 3) {
        const int threeDays = profile.LastThreeDaysGameOverDoubleCoinsCount();
        if (threeDays >= 1 && threeDays <= 4 && level == 0)
            level = 1;
        else if (threeDays >= 10)
            level = 3;
        else if (level < 2)
            level = 2;
        else
            level = 3;
        sent.push_back(kLevelEvent[level]);
    }
    profile.SetWatchDoublePlayerLevel(level);
    return sent;
}

// The windows do not overlap, so a call returns at most one milestone, and one missed in its
// window is not made up later: level 12 on day 4 returns nothing, level 15 returns the second.
std::vector<std::string> GlobalInit::DecorationMilestones(double daysSinceInstall, int decorationLevel) {
    std::vector<std::string> sent;
    const char* name = nullptr;
    if (daysSinceInstall <= 3 && decorationLevel > 9)
        name = "multiple_up_10_in_3_days";
    else if (daysSinceInstall > 3 && daysSinceInstall <= 5 && decorationLevel > 14)
        name = "multiple_up_15_in_5_days";
    else if (daysSinceInstall > 5 && daysSinceInstall <= 7 && decorationLevel > 17)
        name = "multiple_up_18_in_7_days";
    // The event name is also the settings key that marks it as sent, so renaming an event would
    // let it be sent once more.
    if (name != nullptr && PlayerPrefs::GetInt(name) != 1) {
        PlayerPrefs::SetInt(name, 1);
        sent.push_back(name);
    }
    return sent;
}

void GlobalInit::UpdateDailyCounters(GameDataInfo& profile) {
    // Counts UTC calendar dates, not spans of 24 hours: from 23:50 to 00:10 is one day.
    const int days = (Clock::UtcNow().Date() - profile.lastPlayDate().Date()).Days();
    // After a gap, or with the clock set back, the stored totals do not describe yesterday, so
    // they are dropped without an event.
    if (days > 1 || days < 0) {
        profile.SetPlayDailyTimes(0);
        profile.SetOpenAppCountLastDaily(0);
    } else if (days == 1) {
        OlmoCloud::Instance().Statistics("", "", DailyUsageEvent(profile.playDailyTimes()), 0, 0, nullptr);
        for (const std::string& e : ClassifyByOpens(profile))
            Send(e);
        for (const std::string& e : ClassifyByDoubleCoinVideos(profile))
            Send(e);
        const double sinceInstall = (Clock::UtcNow() - profile.firstInstallDate()).TotalDays();
        // Milestones go to the SDK alone, whereas Send also reports to OlmoCloud.
        for (const std::string& e :
             DecorationMilestones(sinceInstall, Cultivate::DataBase::Instance().Level()))
            VellSdk::Instance().TrackEvent(e, "default,default");
        // Cleared only after DailyUsageEvent and ClassifyByOpens have read it.
        profile.SetPlayDailyTimes(0);
    } else {
        // On the same day the previous use joins the day's total, and this start counts as one
        // more open.
        profile.SetPlayDailyTimes(
            GameDataInfo::AddSaturated(profile.playDailyTimes(), profile.playOnceTimes()));
        profile.SetOpenAppCountLastDaily(GameDataInfo::AddSaturated(profile.openAppCountLastDaily(), 1));
    }
}

void GlobalInit::Send(const std::string& name) {
    VellSdk::Instance().TrackEvent(name, "default,default");
    OlmoCloud::Instance().Statistics("", "", name, 0, 0, nullptr);
}

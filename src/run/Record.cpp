/*
 * Runs the data side of a race from track choice to finishing order. InitCurrentRaceData must come
 * first: it picks the track, empties the player's recording and sets rankTag, by which recordings
 * are found and named. GetRaceHandleDataFromFile then filters that track's files and loads up to
 * two opponents, while AddHandle collects the player's inputs. SetRaceTime ends the race by
 * writing those inputs to a file under a random identity, so that a later search can offer them as
 * an opponent. Places ranks the player and the loaded opponents by time.
 */
#include "run/Record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "core/catalogue/CharacterThemes.h"
#include "core/profile/GameDataInfo.h"
#include "core/store/PlayerPrefsDict.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/ComponentRegistration.h"
#include "online/CountryCode.h"
#include "online/PlayerName.h"
#include "online/ServerManager.h"
#include "run/GlobalInit.h"

using namespace engine;

namespace {

Ref<Record> registered;

const bool registration = [] {
    ComponentRegistry::Register<Record>("Record")
        .Field("race_CityInto", &Record::race_CityInto)
        .Field("race_TribeInto", &Record::race_TribeInto)
        .Field("maxNumber", &Record::maxNumber)
        .Field("energyMax", &Record::energyMax)
        .Field("energyPerSecond", &Record::energyPerSecond)
        .Field("raceLength", &Record::raceLength)
        .Field("raceDataDifference", &Record::raceDataDifference)
        .Field("tagScore", &Record::tagScore)
        .Field("tagRaceCount", &Record::tagRaceCount);
    return true;
}();

std::string RaceFolder() {
    return FileSystem::Join(Application::persistentDataPath(), GlobalInit::kRaceFolder);
}

// The format "/{0}_{1:D7}" of a recording's name.
std::string RecordingFileName(const std::string& tag, int time) {
    char digits[16];
    // Seven digits are a minimum, so longer times are not cut, and an int's eleven characters at
    // most fit the buffer. "time2" and 74300 give "/time2_0074300"; the padding makes name order
    // the same as time order for one track, up to seven digits.
    std::snprintf(digits, sizeof digits, "%07d", time);
    return "/" + tag + "_" + digits;
}

// A recording as its log lines name it: the file in quotes, so that each damaged file is a line of its
// own and not a repeat of the last one that differs only in its digits.
std::string Named(const std::string& file) {
    return "race recording \"" + file + "\"";
}

// One readable recording of the listing, with the time its name carries.
struct Listed {
    std::string path;
    int time = 0;
};

}  // namespace

Record* Record::Instance() {
    if (!registered) registered = Object::FindObjectOfType<Record>(true);
    return registered.Get();
}

void Record::Awake() {
    if (!registered) registered = this;
    _mine = std::make_shared<SingleRaceHandleData>();
    raceRunCount = 0;
}

void Record::OnDestroy() {
    if (registered.Get() == this) registered = nullptr;
}

std::string Record::OnlinePlayerName() {
    Network::PlayerName* name = Network::ServerManager::Instance().PlayerName();
    return name != nullptr ? name->Value() : "player";
}

std::string Record::OnlineCountryCode() {
    Network::CountryCode* code = Network::ServerManager::Instance().CountryCode();
    return code != nullptr ? code->Value() : "CN";
}

std::string Record::InitCurrentRaceData() {
    const GlobalInit* init = GlobalInit::Instance();
    int count = init != nullptr ? init->raceCount : 1;
    if (count < 1) count = 1;
    // While the preference is 1 and fewer than 3 races are finished, the last track is held back:
    // with 3 tracks the draw is from 0 and 1. The first call after that sets it to 2 and draws
    // from them all.
    if (PlayerPrefsDict::GetInt("IsNewPlayGame", 0) == 1) {
        if (raceRunNum < 3) {
            if (count > 1) --count;
        } else {
            PlayerPrefsDict::SetInt("IsNewPlayGame", 2);
        }
    }
    currentRaceIndex = Random::Range(0, count);
    const bool tribe = currentRaceIndex == 2;
    if (race_TribeInto != nullptr) race_TribeInto->SetActive(tribe);
    if (race_CityInto != nullptr) race_CityInto->SetActive(!tribe);

    GameDataInfo& profile = GameDataInfo::Instance();
    SingleRaceHandleData& mine = Mine();
    mine.Init();
    mine.nodes.reserve(kReservedNodes);
    mine.character = static_cast<Characters::CharacterType>(profile.currentCharacter());
    mine.themeId = profile.currentThemeIndex();
    mine.playerName = OnlinePlayerName();
    mine.coutryCode = OnlineCountryCode();
    // Stays 0 until the race is stored; until then Places puts the player ahead of opponents read
    // from files, whose times are positive.
    mine.time = 0;
    _raceTime = 0.0f;
    // Lets SaveRaceData store again; without it, this record would write its first race only.
    _stored = false;
    rankTag = "time" + std::to_string(currentRaceIndex + 1);
    return rankTag;
}

// Takes digits alone after the last "_": "time2_0074300" gives 74300, while "time2_" and
// "time2_0074300.txt" give -1. All zeros give 0, which the caller must refuse itself.
int Record::TimeOfFileName(const std::string& name) {
    const size_t bar = name.rfind('_');
    if (bar == std::string::npos || bar + 1 >= name.size()) return -1;
    int64_t value = 0;
    for (size_t i = bar + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the name is.
        if (value > INT32_MAX) return -1;
    }
    return static_cast<int>(value);
}

bool Record::ReadRecording(const std::string& path, SingleRaceHandleData& out) {
    // The size is checked before the text is read, so an oversized file is not loaded into memory.
    const int64_t size = FileSystem::Size(path);
    if (size < 0) {
        Debug::LogWarning(Named(path) + " cannot be read; skipped");
        return false;
    }
    if (size > kMaxFileBytes) {
        Debug::LogWarning(Named(path) + " is " + std::to_string(size) + " bytes, over " +
                          std::to_string(kMaxFileBytes) + "; skipped");
        return false;
    }
    const std::optional<std::string> text = FileSystem::ReadText(path);
    if (!text) {
        Debug::LogWarning(Named(path) + " cannot be read; skipped");
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so bad JSON and a bare array or number are refused alike.
    if (!nlohmann::ordered_json::parse(*text, nullptr, false).is_object()) {
        Debug::LogWarning(Named(path) + " is not a JSON object; skipped");
        return false;
    }
    // Filled apart from out, which is thus left as it was when a check below fails.
    SingleRaceHandleData record;
    record.Parse(*text, path);
    if (Characters::Find(record.character) == nullptr) {
        Debug::LogWarning(Named(path) + " is of the unknown character " +
                          std::to_string(static_cast<int>(record.character)) + "; skipped");
        return false;
    }
    if (record.time <= 0) {
        Debug::LogWarning(Named(path) + " has no positive time; skipped");
        return false;
    }
    if (record.themeId != 0 &&
        CharacterThemes::GetThemeForCharacter(record.character, record.themeId) == nullptr) {
        Debug::LogWarning(Named(path) + " names the unknown outfit " + std::to_string(record.themeId) +
                          "; read as 0");
        record.themeId = 0;
    }
    out = std::move(record);
    return true;
}

bool Record::GetOtherPlayerData(const std::string& path, std::string& one, std::string& two) {
    one.clear();
    two.clear();
    raceScores.clear();
    // In name order, so that "the first listed" is the same on every machine.
    std::vector<Listed> files;
    // The underscore keeps "time1" from also matching the files of "time10".
    const std::string prefix = rankTag + "_";
    for (const std::string& name : FileSystem::List(path)) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string full = FileSystem::Join(path, name);
        const int time = TimeOfFileName(name);
        if (time <= 0) {
            Debug::LogWarning(Named(full) + " has no time in its name; skipped");
            continue;
        }
        if (FileSystem::IsDirectory(full)) continue;
        SingleRaceHandleData check;
        if (!ReadRecording(full, check)) continue;
        files.push_back(Listed{full, time});
    }
    if (files.size() < 3) {
        Debug::LogError("the files is not in " + path);
        return false;
    }
    const int n = static_cast<int>(files.size());
    // A strict comparison: with a difference of 300, times of 74000 and 74300 are too close, and
    // 74301 fits.
    auto apart = [this](int a, int b) { return std::abs(a - b) > raceDataDifference; };
    // One chosen at random among all but the last listed, the other the first listed far enough apart.
    auto randomPair = [&] {
        // The upper bound is exclusive, so 5 files give an index from 0 to 3.
        const Listed& a = files[static_cast<size_t>(Random::Range(0, n - 1))];
        one = a.path;
        for (const Listed& f : files) {
            if (apart(f.time, a.time)) {
                two = f.path;
                break;
            }
        }
    };
    if (PlayerPrefsDict::GetInt("IsNewPlayGame", 0) == 1 &&
        PlayerPrefsDict::GetInt("IsNewPlayRace", 0) == 0) {
        // A new player meets the slowest recording and the slowest of those faster by more than
        // the difference: from 70000, 74800 and 75000 the limit is 74700, so the pair is 75000 and
        // 70000.
        const Listed* slowest = nullptr;
        for (const Listed& f : files)
            if (slowest == nullptr || f.time > slowest->time) slowest = &f;
        one = slowest->path;
        const Listed* next = nullptr;
        for (const Listed& f : files)
            if (f.time < slowest->time - raceDataDifference && (next == nullptr || f.time > next->time))
                next = &f;
        if (next != nullptr) two = next->path;
    } else if (raceRunCount > tagRaceCount) {
        raceRunCount = 0;
        randomPair();
    } else {
        // The listing runs by name, so this is normally the fastest recording slower than
        // tagScore. With 74000, 74500, 74700 and 74900 it is 74500; 74700 is just 200 away, so the
        // second opponent is 74900.
        const Listed* easy = nullptr;
        for (const Listed& f : files) {
            if (f.time > tagScore) {
                easy = &f;
                break;
            }
        }
        if (easy == nullptr) {
            // No easy opponent on this track: the random choice stands in.
            randomPair();
        } else {
            one = easy->path;
            for (const Listed& f : files) {
                if (f.time > tagScore && apart(f.time, easy->time)) {
                    two = f.path;
                    break;
                }
            }
        }
    }
    // True even when two is empty, as no recording may have been far enough from the first; the
    // loader then leaves that opponent null.
    return true;
}

Routine Record::GetRaceHandleDataFromFile() {
    // Each search starts with no opponents: a failed one must not race the last race's again.
    _data1.reset();
    _data2.reset();
    const std::string path = RaceFolder();
    std::string one;
    std::string two;
    if (!FileSystem::IsDirectory(path) || !GetOtherPlayerData(path, one, two)) {
        co_await NextFrame();
        co_return;
    }
    auto load = [](const std::string& file) -> std::shared_ptr<SingleRaceHandleData> {
        if (file.empty()) return nullptr;
        auto data = std::make_shared<SingleRaceHandleData>();
        if (!ReadRecording(file, *data)) return nullptr;
        return data;
    };
    _data1 = load(one);
    _data2 = load(two);
}

void Record::AddHandle(float time, SingleRaceHandleData::Type type) {
    // Inputs have to arrive in time order, because a ghost replaying them stops at the first one
    // not yet due.
    Mine().AddNode(time, type);
}

void Record::SetRaceTime(float seconds) {
    _raceTime = seconds;
    SaveRaceData();
}

void Record::SaveRaceData() {
    // A race is stored once, however often its finish is reported.
    if (_stored) return;
    SingleRaceHandleData& mine = Mine();
    // Halves go to the even millisecond.
    const double ms = std::nearbyint(static_cast<double>(_raceTime) * 1000.0);
    // Written as a negation so that NaN is refused too. A time under half a millisecond rounds to
    // 0 and is refused, and _stored stays false, so a later valid time can still be stored.
    if (!(ms > 0.0) || ms > INT32_MAX) {
        Debug::LogWarning("a race time of " + std::to_string(_raceTime) + " s is not stored");
        return;
    }
    // Raised before the write, so a failed write is not tried again for this race.
    _stored = true;
    mine.time = static_cast<int>(ms);
    GameDataInfo::Instance().SetRaceHighestScore(mine.time);
    // The file gets the player's time and inputs under a random name, character and outfit; Mine
    // keeps the player's own.
    SingleRaceHandleData stored;
    stored.playerName = RandomPlayerName();
    stored.coutryCode = RandomCountryCode();
    stored.character = RandomCharacterType();
    stored.themeId = RandomCharacterThemeId(stored.character);
    stored.time = mine.time;
    stored.nodes = mine.nodes;
    SaveToPersistent(stored.ToJson(), stored.time);
}

bool Record::SaveToPersistent(const std::string& json, int time) {
    const std::string file = RaceFolder() + RecordingFileName(rankTag, time);
    if (FileSystem::WriteAtomic(file, json)) return true;
    Debug::LogWarning("could not write the race recording " + file);
    return false;
}

bool Record::SaveToStreamingAssets(const std::string& json, int time) {
    const std::string file = Application::streamingAssetsPath() + RecordingFileName(rankTag, time);
    if (FileSystem::Exists(file)) return false;
    return FileSystem::WriteAtomic(file, json);
}

std::string Record::GetStreamingAssetsPath(int id) const {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", id);
    return "file://" + Application::streamingAssetsPath() + "/" + rankTag + digits + ".txt";
}

std::vector<const SingleRaceHandleData*> Record::Places() const {
    // The player first, then the second opponent, so that a stable sort puts the player ahead of an
    // opponent of equal time and the second opponent ahead of the first.
    std::vector<const SingleRaceHandleData*> order;
    // The pointers are borrowed: they hold until Mine or an opponent is replaced. With the player
    // and the first opponent at 75000 and the second at 74000, the order is second, player, first.
    order.reserve(3);
    order.push_back(_mine.get());
    if (_data2) order.push_back(_data2.get());
    if (_data1) order.push_back(_data1.get());
    std::stable_sort(
        order.begin(), order.end(),
        [](const SingleRaceHandleData* a, const SingleRaceHandleData* b) { return a->time < b->time; });
    return order;
}

const SingleRaceHandleData* Record::Place(size_t index) const {
    const std::vector<const SingleRaceHandleData*> order = Places();
    return index < order.size() ? order[index] : nullptr;
}

int Record::ranking() const {
    const std::vector<const SingleRaceHandleData*> order = Places();
    // Matched by address and not by time, so a tie gets the place the sort gave the player.
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == _mine.get()) return static_cast<int>(i) + 1;
    return 1;
}

std::string Record::RandomPlayerName() {
    // Reseeded on each call from the clock's milliseconds, so calls that read the same value give
    // the same name; the separate stream leaves the shared Random sequence as it was.
    _nameStream.InitState(static_cast<uint32_t>(Clock::UtcNow().Millisecond()));
    const int a = _nameStream.Range(100, 999);
    const int b = _nameStream.Range(100, 999);
    return "Player" + std::to_string(a) + std::to_string(b);
}

Characters::CharacterType Record::RandomCharacterType() const {
    // The smaller size keeps the index within both lists, and an empty catalogue gives the default
    // value instead of a draw from nothing.
    const size_t count = std::min(Characters::characterOrder.size(), Characters::characterData.size());
    if (count == 0) return Characters::CharacterType{};
    return Characters::characterOrder[static_cast<size_t>(Random::Range(0, static_cast<int>(count)))];
}

int Record::RandomCharacterThemeId(Characters::CharacterType type) const {
    auto themes = CharacterThemes::characterCustomThemes.find(type);
    if (themes == CharacterThemes::characterCustomThemes.end() || themes->second.empty()) return 0;
    return Random::Range(0, static_cast<int>(themes->second.size()));
}

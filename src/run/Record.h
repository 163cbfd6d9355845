#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/Characters.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "run/SingleRaceHandleData.h"

namespace engine {
class GameObject;
}  // namespace engine

/// The keeper of the current race's recordings: the player's own recording being made (`Mine`), the
/// two opponents read from the persistent folder "Races", the choice of the race track and of the
/// opponents, the storing of a finished race as a new recording, and the racers' places.
///
/// Recording files are outside input: a file over `kMaxFileBytes`, not a JSON object, of a character
/// the catalogue does not know, without a positive time or named without a time is logged and
/// skipped. No recording is ever removed: each finished race adds one file (`maxNumber` is kept as
/// the number a track is meant to hold).
class Record : public engine::Behaviour {
public:
    /// The largest recording file read; a race of a few hundred inputs takes a few kilobytes.
    static constexpr int64_t kMaxFileBytes = 256 * 1024;
    /// The energy scale without a record in the scenes.
    static constexpr int kDefaultEnergyMax = 100;
    /// The inputs `Mine` has room for from the race start: one every tenth of a second of a 100 s
    /// race, so that recording never grows the list in the middle of a race.
    static constexpr size_t kReservedNodes = 1024;

    /// The chosen race track (0-based).
    int currentRaceIndex = 0;
    /// The tag of the current track ("time" + index + 1).
    std::string rankTag;
    /// The number of recordings a track is meant to keep.
    int maxNumber = 50;
    /// The race energy scale and the energy a sprint spends per second.
    int energyMax = kDefaultEnergyMax;
    int energyPerSecond = 10;
    /// The track length in world units the progress bar measures against.
    int raceLength = 10000;
    /// Cleared at each opponent search; nothing adds to it.
    std::vector<int> raceScores;
    /// The file name of a recording: the track tag and the time in milliseconds, seven digits.
    static constexpr const char* persistentFileNameFormat = "/{0}_{1:D7}";
    /// The intro scenery of the race city; the tribe's is shown on track index 2 only.
    engine::GameObject* race_CityInto = nullptr;
    engine::GameObject* race_TribeInto = nullptr;
    /// Races finished since the process started, and since the last random opponent choice (both
    /// counted by the race result screen).
    int raceRunNum = 0;
    int raceRunCount = 0;
    /// The smallest gap in milliseconds between the two opponents' times.
    int raceDataDifference = 300;
    /// The time in milliseconds above which a recording counts as an easy opponent.
    int tagScore = 74300;
    /// Races against easy opponents before a random choice.
    int tagRaceCount = 5;

    /// The record in the loaded scenes, or null.
    static Record* Instance();
    void Awake() override;
    void OnDestroy() override;

    /// Chooses the race track, shows its intro scenery and prepares `Mine`; returns the track tag.
    std::string InitCurrentRaceData();
    /// Loads the two opponents from "Races" (each search starts with none).
    engine::Routine GetRaceHandleDataFromFile();
    /// Chooses the two opponent files in `path` for the current track; false with fewer than three
    /// readable recordings. `one` or `two` stay empty when no file fits.
    bool GetOtherPlayerData(const std::string& path, std::string& one, std::string& two);
    /// Appends an input to `Mine`.
    void AddHandle(float time, SingleRaceHandleData::Type type);
    /// Stores the player's finished race, once per race.
    void SaveRaceData();
    /// Writes a recording into "Races" under the track tag and `time`; whether it was written.
    bool SaveToPersistent(const std::string& json, int time);
    /// Development: writes a recording into the streaming folder unless the file exists.
    bool SaveToStreamingAssets(const std::string& json, int time);
    /// Development: the streaming path of seed `id` of the current track.
    std::string GetStreamingAssetsPath(int id) const;

    /// The racers in finishing order; a missing opponent leaves `last` (or `middle` too) null.
    const SingleRaceHandleData* first() const { return Place(0); }
    const SingleRaceHandleData* middle() const { return Place(1); }
    const SingleRaceHandleData* last() const { return Place(2); }
    /// The player's place, from 1.
    int ranking() const;
    /// The racers present, fastest first; the player ahead of an opponent of equal time, and on
    /// equal opponents the second ahead of the first.
    std::vector<const SingleRaceHandleData*> Places() const;

    /// A name for a stored recording: "Player" and two numbers, from a stream of its own.
    std::string RandomPlayerName();
    /// The flag of a stored recording.
    std::string RandomCountryCode() const { return "NOTSET@3x"; }
    /// A character at a random index of the catalogue's order.
    Characters::CharacterType RandomCharacterType() const;
    /// A random index into the character's outfits, 0 without any.
    int RandomCharacterThemeId(Characters::CharacterType type) const;

    SingleRaceHandleData& Mine() { return *_mine; }
    const SingleRaceHandleData& Mine() const { return *_mine; }
    const std::shared_ptr<SingleRaceHandleData>& RaceData1() const { return _data1; }
    const std::shared_ptr<SingleRaceHandleData>& RaceData2() const { return _data2; }
    void SetRaceData1(std::shared_ptr<SingleRaceHandleData> data) { _data1 = std::move(data); }
    void SetRaceData2(std::shared_ptr<SingleRaceHandleData> data) { _data2 = std::move(data); }
    int CurrentRaceIndex() const { return currentRaceIndex; }
    float RaceTime() const { return _raceTime; }
    /// Sets the finish time in seconds and stores the race (as `SaveRaceData`).
    void SetRaceTime(float seconds);

    /// Reads and checks one recording file; false (logged) when it is unreadable or damaged. An
    /// outfit the character does not have reads as 0.
    static bool ReadRecording(const std::string& path, SingleRaceHandleData& out);
    /// The time in a recording's file name (after its last "_"), or -1 when it has none.
    static int TimeOfFileName(const std::string& name);
    /// The player's online name and flag, with their stand-ins.
    static std::string OnlinePlayerName();
    static std::string OnlineCountryCode();

private:
    const SingleRaceHandleData* Place(size_t index) const;

    std::shared_ptr<SingleRaceHandleData> _mine = std::make_shared<SingleRaceHandleData>();
    std::shared_ptr<SingleRaceHandleData> _data1;
    std::shared_ptr<SingleRaceHandleData> _data2;
    float _raceTime = 0.0f;
    bool _stored = false;
    engine::RandomStream _nameStream;
};

#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Network {

/// The rank cache: the last good global week list ("allrank") with the week it belongs to, and the
/// last good several-user "AURun" reply, in the persistent folder "Rank", so that the leaderboards
/// still show something when the network fails. A kept list answers only for its own week: last
/// week's or another board's list never stands in for this week's global one. A file missing there is
/// fetched once from a seed copy in the streaming folder, when one ships (none does). Its reads run as
/// routines on the object "Cache".
class Cache : public engine::Behaviour {
public:
    /// A file's text.
    using Text = std::function<void(const std::string& text)>;

    /// The file of the latest good global week list.
    static constexpr const char* allrank = "allRank";
    /// The file of the latest good several-user "AURun" read.
    static constexpr const char* aurun = "auRun";
    /// The folder below the persistent folder.
    static constexpr const char* kFolder = "Rank";

    /// The cache: the one in the loaded scenes or a new object "Cache".
    static Cache* Instance();

    void Awake() override;
    void OnDestroy() override;

    /// Reads the global list kept for `week` (nothing is called when there is none, or when the kept
    /// one belongs to another week).
    void ReadAllRank(const std::string& week, Text onComplete);
    /// Reads the "AURun" file (nothing is called when there is none).
    void ReadAURun(Text onComplete);
    /// Keeps a global list reply (a JSON object) as the list of `week`; anything else is not kept.
    void WriteAllRank(const std::string& week, const std::string& data);
    /// The week a kept global list text belongs to ("" for none).
    static std::string AllRankWeek(const std::string& text);
    /// Replaces the "AURun" file.
    void WriteAURun(const std::string& data);
    /// Reads a cache file, or fetches its seed copy and keeps it.
    engine::Routine Read(std::string fileName, Text onComplete);
    /// Replaces a cache file.
    void Save(const std::string& fileName, const std::string& data);
    /// The cache file's path in the persistent folder.
    static std::string GetPersistentPath(const std::string& file);
    /// The seed copy's address in the streaming folder.
    static std::string GetStreamingAssetsPathForWWW(const std::string& fileName);
};

}  // namespace Network

#pragma once

#include <map>
#include <string>
#include <vector>

namespace Cultivate {

/// The player's decoration progress, carried inside the profile as one text. So far it keeps the tables
/// and their text form; the catalogue rules (rooms, categories, repair on load) come with the catalogue.
class DataBase {
public:
    /// State of every furniture category by id: -1 locked, 1 unlocked, 2 purchased, 3 placed.
    std::map<int, int> furnitureCategorySwitch;
    /// Variant placed in each category; -1 none.
    std::map<int, int> placedFurniture;
    /// Owned flag of each variant by furniture id.
    std::map<int, bool> furnitureSwitch;
    /// Per category, the variant offered for free by a reward video; -1 none.
    std::map<int, int> furnitureFreeView;
    /// State of each room by room index: 0 locked, 1 unlocked, 2 completed.
    std::vector<int> roomSwitch;
    /// Id of the room the player decorates.
    int currentRoom = 0;
    /// Build level; starts at 1.
    float level = 1.0f;

    /// The single decoration progress, created on first use.
    static DataBase& Instance();

    /// Starts new progress.
    void InitNew();
    /// The progress as one line: seven sections joined by "?".
    std::string Save() const;
    /// Restores the progress from its text; an empty or unreadable text starts new progress.
    void Load(const std::string& str);
    /// The build level stored in a progress text, without changing the progress.
    static int LoadLevel(const std::string& str);
    /// Whether the room of that id is unlocked or completed (state above 0); false for an unknown room.
    bool HasRoomUnlocked(int roomId) const;
    /// Whether the category is purchased (state 2).
    bool HasFurnitureCatecogyPurchased(int categoryId) const;
    /// The whole part of the build level: the build multiplier.
    int Level() const;
    /// Non-zero when some unlocked category can be bought with the coins or keys held now.
    int GetUFurnitureCategory() const;
};

}  // namespace Cultivate

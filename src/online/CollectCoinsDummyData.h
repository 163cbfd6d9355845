#pragma once

#include <map>
#include <string>
#include <vector>

/// A table of made-up friends for a coin-collecting feature, with a collected flag and a progress
/// number each; kept in static fields. Nothing in the game makes one or supplies its text.
class CollectCoinsDummyData {
public:
    /// One made-up friend.
    struct CollectCoinsDummy {
        int index = 0;
        std::string name;
        bool hasBeenCollected = false;
        int fakeProgress = 0;
    };

    /// Parses `serialized` into the table in use ("" takes the built-in table).
    explicit CollectCoinsDummyData(const std::string& serialized);

    /// The built-in table.
    static const std::map<int, CollectCoinsDummy>& _defaultDummyList();
    /// The table in use.
    static inline std::map<int, CollectCoinsDummy> _dummyData;
    static inline bool _dirty = false;
    static inline bool _initialized = false;

    /// Parses a text into the table in use and marks it initialised.
    static void LoadCustomizationData(const std::string& serialized);
    /// Entries "index:name:collected:progress" separated by ";", keyed by their position; the built-in
    /// table when the text is empty or an entry does not have four parts.
    static std::map<int, CollectCoinsDummy> ParseDummyData(const std::string& serialized);
    /// The table in use in the same form.
    static std::string ToSerializedString();
    /// Marks an entry collected and asks the profile to save.
    static void DummyCollected(int key);
    /// The entries, or an empty list (logged) before initialisation.
    static std::vector<CollectCoinsDummy> GetDummyData();
    /// Whether the table changed.
    static bool IsDirty() { return _dirty; }
    static void SetIsDirty(bool value) { _dirty = value; }
};

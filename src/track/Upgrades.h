#pragma once

#include <map>

#include "track/Upgrade.h"

/// The power-up upgrade catalogue, read once at start-up from "Text/Upgrades": one record per power-up
/// kind, keyed by the `PropType` value.
class Upgrades {
public:
    /// The records by `PropType` value; a kind without an entry has no upgrade.
    static inline std::map<int, Upgrade> upgrades;

    /// Reads the catalogue; false when the resource is missing, empty or not an object of records (the
    /// records read before a bad one stay).
    static bool LoadFile();
    /// Authoring tool: writes the catalogue to "/Resources/Text/Upgrades.txt" under the data folder, each
    /// record as a JSON text under its key; a failure is logged as an error. False on failure.
    static bool Save();
    /// Authoring tool: replaces the catalogue by blank records for keys 0 to 9, then saves it.
    static void Init();
    /// The record of a `PropType` value, or null.
    static const Upgrade* Find(int type);
};

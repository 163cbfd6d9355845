#pragma once

/// The ghost-race record. So far the index of the race being run and the race energy scale the run
/// statistics cap the energy at; the recordings come with the race mode.
class Record {
public:
    /// The single record, made on first use.
    static Record& Instance();
    /// Index of the race being run; the race city's sub-scene key.
    int currentRaceIndex = 0;
    /// The race energy scale.
    static inline int energyMax = 100;
};

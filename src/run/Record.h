#pragma once

/// The ghost-race record. Only the index of the race being run exists so far.
class Record {
public:
    /// The single record, made on first use.
    static Record& Instance();
    /// Index of the race being run; the race city's sub-scene key.
    int currentRaceIndex = 0;
};

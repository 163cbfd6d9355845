#pragma once

/// The holder of the recorded ghost races. So far only the race energy scale the run statistics cap
/// the energy at; the recordings come with the race mode.
class Record {
public:
    /// The race energy scale.
    static inline int energyMax = 100;
};

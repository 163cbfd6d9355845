#pragma once

/// The save-me offer. So far only the flags of a key purchase made from the offer during a run, which
/// the run controller and the speed read; the offer itself comes with the revive.
class SaveMeManager {
public:
    /// A key purchase from the save-me popup is running: the run clock and speed ramp stand still.
    static inline bool IS_PURCHASE_RUNNING_INGAME = false;
    /// The running purchase was started from the save-me popup.
    static inline bool IS_PURCHASE_MADE_FROM_INGAME = false;
};

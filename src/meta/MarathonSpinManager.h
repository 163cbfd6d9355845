#pragma once

#include "ui/framework/IntUnityEvent.h"

/// The marathon event manager. Only what the track generator reads and writes exists so far: the
/// open state and the schedule of the event pieces.
class MarathonSpinManager {
public:
    /// The single manager, made on first use.
    static MarathonSpinManager& Instance();

    /// Whether the marathon event is open. Until the event's configuration and dates are read this is
    /// the flag `open`, false by default.
    bool IsOpen() const { return open; }
    /// Stands for the event's configuration, dates and guide checks until they are built.
    bool open = false;
    /// Whether the player picked up a token in this event (settings-store "__IsJoiningMarathonKey__" is 1).
    bool IsJoiningMarathon() const;
    /// Asks the servers for the event's common configuration; the request comes with the online services.
    void RequestCampaignCommon() {}

    /// The first event piece of the run has been placed.
    bool _isFreshMarathonPiece40 = false;
    /// The second event piece of the run has been placed.
    bool _isFreshMarathonPiece90 = false;
    /// The third event piece of the run has been placed.
    bool _isFreshMarathonPiece150 = false;
    /// Runner z from which the next event piece may come.
    float marathonNextFreshDistance = 0.0f;
    /// Runner z from which the looping event pieces may come.
    float marathonNextFreshDistanceLoop = 0.0f;
    /// Tokens shown by the event piece just placed.
    int marathonCurrentFreshCollectCount = 0;
    /// Tokens collected in the run.
    int marathonTotalCollectCount = 0;
    /// Raised with the amount of a marathon token pickup when the runner picks it up.
    IntUnityEvent OnTokenCollectEvent;
};

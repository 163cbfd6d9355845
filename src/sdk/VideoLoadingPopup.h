#pragma once

#include "core/util/RandomSource.h"
#include "ui/framework/UIBaseScreen.h"

/// The ad-loading popup every reward video and loading interstitial goes through: the caller sets
/// `adType` and `rewardId` and pushes "VideoLoadingPopup"; a short random number of frames after it
/// shows, the popup asks the bridge for the ad. The run controller closes it when the ad reports its
/// end; without an answer it closes itself after `max` counted frames. Frames count only while the
/// game's time scale is above 0.01.
class VideoLoadingPopup : public UIBaseScreen {
public:
    /// The popup's name.
    static constexpr const char* kName = "VideoLoadingPopup";

    /// 1 for an interstitial, 2 for a reward video.
    static inline int adType = 0;
    /// For a video its reward id; for an interstitial 1 selects "passlevel" and 2 "custom".
    static inline int rewardId = 0;

    /// The smallest frame delay (inclusive).
    int min_delay = 10;
    /// The largest frame delay (exclusive).
    int max_delay = 60;
    /// The delay drawn for this showing.
    int delay = 0;
    /// The counted frames after which the popup closes itself.
    int max = 1800;
    /// Frames counted since showing.
    int frame = 0;
    /// The delays' own stream (seeded from the clock), so that an ad never shifts the run's draws.
    RandomSource random;

    VideoLoadingPopup();

    /// Shows, tells the run controller to close it on the ad's end and draws the delay.
    void Show() override;
    /// Counts a frame and asks for the ad when the delay is reached.
    void Update() override;
};

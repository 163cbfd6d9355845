#pragma once

#include <functional>
#include <string>

#include "sdk/VellSdk.h"

/// One reward-video offer's side of the road every offer shares: the click analytics, the network
/// and video checks, the loading popup that shows the video, and the one grant per show. A finish
/// grants only to the offer that opened the show and only once: a duplicate, unasked or other offer's
/// finish grants nothing (logged), so offers that share a reward id never both grant. A failure or an
/// early close leaves the show open, so a later finish still grants. An offer listens while its owner
/// is enabled; an offer whose reward is kept (currency) also listens while disabled until its open
/// show is answered, so a late finish after its screen closed still pays.
class RewardAdOffer {
public:
    /// The listener's ad event as the owner hears it (only the finish it may grant).
    using Handler =
        std::function<void(VellSdk::AdEventType type, int id, const std::string& tag, int adType)>;

    /// An offer for `rewardId`; `keepsListening` for rewards that outlive their screen.
    RewardAdOffer(int rewardId, bool keepsListening);
    /// A copy (of a cloned screen) starts afresh: same id, not listening, no show open.
    RewardAdOffer(const RewardAdOffer& other);
    RewardAdOffer& operator=(const RewardAdOffer& other);
    ~RewardAdOffer();

    /// The owner became enabled: listen (removing first, so it never listens twice); `onFinished`
    /// hears the finish this offer may grant.
    void Enable(Handler onFinished);
    /// The owner was disabled: stop listening, unless a kept reward's show is still open.
    void Disable();
    /// The road from a tap: sends `clickEvent`, then without network pushes "NoNetworkPopup", without a
    /// ready video shows the network-error notice, else asks the loading popup to show the video.
    /// Returns whether the video was asked for.
    bool Request(const std::string& clickEvent);
    /// Marks a show opened by the owner itself (offers that call the bridge directly).
    void Opened();
    /// Whether this offer's show is open.
    bool showOpen() const;
    /// The reward id.
    int rewardId() const { return rewardId_; }
    /// Rewards granted so far.
    int grants() const { return grants_; }

    /// Forgets every open show (a fresh engine).
    static void Reset();

private:
    void OnAdEvent(VellSdk::AdEventType type, int id, const std::string& tag, int adType);

    int rewardId_;
    bool keepsListening_;
    Handler onFinished_;
    bool enabled_ = false;
    int grants_ = 0;
};

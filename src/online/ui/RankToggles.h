#pragma once

#include "engine/core/Behaviour.h"

class RankScreen;
class TopRunToggle;

/// The leaderboard's three tabs: each highlights itself, dims the other two and shows its list.
class RankToggles : public engine::Behaviour {
public:
    RankScreen* rankScreen = nullptr;
    TopRunToggle* globalToggle = nullptr;
    TopRunToggle* vipToggle = nullptr;
    TopRunToggle* friendToggle = nullptr;

    void Awake() override;
    void Global();
    void Vip();
    void Friend();
    /// Highlights the tab of a list type and dims the others.
    void Highlight(int type);
};

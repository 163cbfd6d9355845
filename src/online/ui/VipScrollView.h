#pragma once

#include <vector>

#include "online/ui/TopRunScrollView.h"

/// The week's top 50 subscribers. A list without a reply times out after 10 seconds; it never falls
/// back to the kept global list.
class VipScrollView : public TopRunScrollView {
public:
    /// The most rows asked for.
    static constexpr int kMaxRows = 50;

    engine::GameObject* rankcellPrefab = nullptr;
    engine::Transform* table = nullptr;
    engine::GameObject* separator = nullptr;
    std::vector<TopRunCell*> _cacheCells;

    void Awake() override;
    void Show() override;
    void FillTable() override;
    /// The subscribers' scores and records.
    void Listener(int code, const VellJson::Value& data);
};

#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "online/ui/RankCell.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

/// A medal title cell: ranks -1, -2 and -3 stand for the gold, silver and copper titles.
class TopRunTipCell : public RankCell {
public:
    engine::ui::Text* title = nullptr;
    /// The four cup icons.
    std::vector<engine::ui::Image*> cups;
    engine::Color goldColor{1.0f, 0.84f, 0.0f, 1.0f};
    engine::Color silveryColor{0.75f, 0.75f, 0.75f, 1.0f};
    engine::Color copperColor{0.72f, 0.45f, 0.2f, 1.0f};

    /// Shows the title of the entry's rank; nothing when the rank is the one shown.
    void RefreshUI(const TopRun& entry) override;

private:
    bool shown_ = false;
    int lastRank_ = 0;
};

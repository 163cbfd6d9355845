#pragma once

#include "online/ui/TopRunScrollView.h"

namespace engine::ui {
class LoopScrollRect;
}

/// The week's global top 100 with the player's own row merged into a kept list; its user ids are
/// also the in-run targets. A fetch that gets no answer in 10 seconds shows the list kept for this
/// week, and reads it again every 10 seconds while the fetch stays unanswered.
class GlobalScrollView : public TopRunScrollView {
public:
    /// The most rows shown.
    static constexpr int kMaxRows = 100;

    /// The recycling list that draws the rows.
    engine::ui::LoopScrollRect* loopScrollRect = nullptr;

    void Show() override;
    void FillTable() override;
    /// The answer of a fetch or of the kept list (codes of the rank requests).
    void Listener(int code, const VellJson::Value& data);

protected:
    void OnWaitOver() override;

private:
    void MergeMine();
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
namespace ui {
class RawImage;
class Text;
}  // namespace ui
}  // namespace engine

class TopRun;

/// The new-best popup's panel: the new best score and, when the run passed a weekly target, the
/// player's row above the passed entry's.
class NewHighScoreHandler : public engine::Behaviour {
public:
    engine::ui::Text* _Title = nullptr;
    engine::ui::Text* _highScoreLbl = nullptr;
    engine::ui::Text* _myRankLbl = nullptr;
    engine::ui::Text* _myScoreLbl = nullptr;
    engine::ui::Text* _myNameLbl = nullptr;
    engine::ui::RawImage* _myHeadTxt = nullptr;
    engine::ui::Text* _otherRankLbl = nullptr;
    engine::ui::Text* _otherScoreLbl = nullptr;
    engine::ui::Text* _otherNameLbl = nullptr;
    engine::ui::RawImage* _otherHeadTxt = nullptr;
    /// The rank-up animation.
    engine::Animation* upAnim = nullptr;

    /// Called by the new-best popup as it sets up: fades the title and figure in and fills the rows.
    void Init();
    /// Writes the best score and, with a passed entry, the rows, then plays the rank-up.
    engine::Routine SetUI();
    /// Fills both rows from the passed entry.
    void RefreshUI(const TopRun& passed);
};

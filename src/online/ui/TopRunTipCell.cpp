/*
 * Maps a negative rank to a medal title, writing its word and colour to the title and its cup
 * sprite to each icon. The last rank is remembered, so changed colours or widgets show only once a
 * different rank comes in.
 */
#include "online/ui/TopRunTipCell.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/ui/TopRun.h"
#include "ui/widgets/ImageEx.h"

namespace {

const bool registration = [] {
    engine::ComponentRegistry::Register<TopRunTipCell>("TopRunTipCell")
        .Field("title", &TopRunTipCell::title)
        .Field("cups", &TopRunTipCell::cups)
        .Field("goldColor", &TopRunTipCell::goldColor)
        .Field("silveryColor", &TopRunTipCell::silveryColor)
        .Field("copperColor", &TopRunTipCell::copperColor);
    return true;
}();

}  // namespace

void TopRunTipCell::RefreshUI(const TopRun& entry) {
    // The flag is needed because lastRank_ starts at 0: without it, a first entry of rank 0 would
    // be skipped as already shown.
    if (shown_ && entry.rank == lastRank_) return;
    shown_ = true;
    lastRank_ = entry.rank;
    const engine::Color* colour = nullptr;
    const char* cup = nullptr;
    const char* text = "";
    switch (entry.rank) {
        case -1:
            colour = &goldColor, cup = "AX_cup_Gold", text = "GOLD";
            break;
        case -2:
            colour = &silveryColor, cup = "AX_cup_Silver", text = "SLIVER";
            break;
        case -3:
            colour = &copperColor, cup = "AX_cup_Copper", text = "COPPER";
            break;
        // Other ranks clear the word, while the title's colour and the cup icons stay as they
        // were.
        default:
            break;
    }
    if (title != nullptr) {
        if (colour != nullptr) title->SetColor(*colour);
        title->SetText(text);
    }
    if (cup == nullptr) return;
    for (engine::ui::Image* icon : cups)
        ImageEx::SetSpriteWithBuffer(icon, cup);
}

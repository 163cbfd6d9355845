#pragma once

#include "ui/framework/UIBaseScreen.h"

/// The new-player guide's overlay, the "GuildPanel" screen: it takes one guide step at a time.
class UIGuildHelper : public UIBaseScreen {
public:
    /// The current guide.
    int guild = 0;
    /// The current step.
    int index = 0;
    /// Whether a step is on show.
    bool isUsing = false;

    /// Whether the overlay is in use; when it is not, it takes `guild` and `index` as its step.
    bool CheckGuilding(int guild, int index);
    /// Marks the overlay in use and shows it.
    void Show() override;
    /// Frees the overlay and hides it.
    void Hide() override;
};

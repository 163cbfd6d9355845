#pragma once

#include "ui/framework/UIBaseScreen.h"

/// The full-screen input mask shown as the "MaskPanel" overlay; shown and hidden as any screen.
class UIMaskPanel : public UIBaseScreen {};

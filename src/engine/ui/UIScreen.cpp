/*
 * Holds one process-wide screen size and dpi and tells listeners when either changes. The first
 * change or subscription also registers a reset that restores the defaults.
 */
#include "engine/ui/UIScreen.h"

#include <algorithm>

#include "engine/core/Singletons.h"

namespace engine::ui {

namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;
constexpr float kDefaultDpi = 420.0f;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = kDefaultDpi;
    bool resetRegistered = false;
    Event<> changed;
};

ScreenState& S() {
    static ScreenState state;
    return state;
}

void RegisterReset() {
    ScreenState& s = S();
    if (s.resetRegistered) return;
    s.resetRegistered = true;
    Singletons::Register([] {
        ScreenState& st = S();
        st.width = kDefaultWidth;
        st.height = kDefaultHeight;
        st.dpi = kDefaultDpi;
        // Lets the next change or subscription register the reset again. Listeners are dropped
        // below, so they must subscribe anew.
        st.resetRegistered = false;
        st.changed.Clear();
    });
}

}  // namespace

int UIScreen::width() {
    return S().width;
}
int UIScreen::height() {
    return S().height;
}
float UIScreen::dpi() {
    return S().dpi;
}

void UIScreen::SetSize(int width, int height) {
    ScreenState& s = S();
    width = std::max(1, width);
    height = std::max(1, height);
    // Compared after clamping, so SetSize(0, 0) on a 1 x 1 screen fires nothing.
    if (width == s.width && height == s.height) return;
    RegisterReset();
    // Both values are stored before the event, so a listener never reads a new width with an old
    // height.
    s.width = width;
    s.height = height;
    s.changed.Invoke();
}

void UIScreen::SetDpi(float dpi) {
    ScreenState& s = S();
    if (dpi == s.dpi) return;
    RegisterReset();
    s.dpi = dpi;
    s.changed.Invoke();
}

Event<>& UIScreen::changed() {
    RegisterReset();
    return S().changed;
}

}  // namespace engine::ui

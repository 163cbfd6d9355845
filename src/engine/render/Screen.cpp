/*
 * Keeps the display size and the render size as separate values in one shared state. Setting
 * either leaves the other unchanged, and both start at 1080 x 1920.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
struct ScreenState {
    int displayWidth = 1080;
    int displayHeight = 1920;
    int width = 1080;
    int height = 1920;
    bool fullScreen = true;
};
ScreenState& S() {
    static ScreenState state;
    return state;
}
}  // namespace

int Screen::currentResolutionWidth() {
    return S().displayWidth;
}
int Screen::currentResolutionHeight() {
    return S().displayHeight;
}
void Screen::SetCurrentResolution(int width, int height) {
    // Each side is limited on its own: 0 x 720 is kept as 1 x 720.
    S().displayWidth = std::max(1, width);
    S().displayHeight = std::max(1, height);
}
int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
bool Screen::fullScreen() {
    return S().fullScreen;
}
void Screen::SetResolution(int width, int height, bool fullScreen) {
    S().width = std::max(1, width);
    S().height = std::max(1, height);
    S().fullScreen = fullScreen;
}
void Screen::Reset() {
    // Assigning a fresh state brings back the defaults declared in ScreenState, so they are
    // written in one place.
    S() = ScreenState();
}

}  // namespace engine

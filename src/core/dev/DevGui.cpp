/*
 * Keeps one shared record of the widgets drawn in the current pass and of the input waiting for
 * the next one. Press, Type, Choose and Slide queue input under a widget's name; the widget
 * function of that name takes it out when it is next drawn and returns it to the panel. A panel
 * calls Begin first, then the widgets, and must store the returned values itself, since queued
 * input is delivered once.
 */
#include "core/dev/DevGui.h"

#include "engine/core/Singletons.h"

namespace {

struct State {
    std::vector<DevGui::Widget> drawn;
    std::vector<std::string> presses;
    std::unordered_map<std::string, std::string> typed;
    std::unordered_map<std::string, int> chosen;
    std::unordered_map<std::string, float> slid;
    engine::Color color = engine::Color::white();
    int fontSize = 0;
    bool registered = false;
};

State& Raw() {
    static State s;
    return s;
}

// Access for normal use: the first call also registers Reset with the engine's singletons. Reset
// itself goes through Raw, so that clearing the state does not register anything.
State& S() {
    State& s = Raw();
    if (!s.registered) {
        s.registered = true;
        engine::Singletons::Register([] { DevGui::Reset(); });
    }
    return s;
}

// Stamps the current style on the widget. The returned reference lasts only until the next Add,
// which may move the vector's elements.
DevGui::Widget& Add(DevGui::Kind kind, std::string_view name, std::string_view text,
                    const engine::Rect& rect) {
    State& s = S();
    s.drawn.push_back({kind, std::string(name), std::string(text), rect, s.color, s.fontSize});
    return s.drawn.back();
}

}  // namespace

// Queued input is left alone: it waits until a widget with its name is drawn.
void DevGui::Begin() {
    S().drawn.clear();
}

void DevGui::SetStyle(const engine::Color& color, int fontSize) {
    S().color = color;
    S().fontSize = fontSize;
}

void DevGui::Label(const engine::Rect& rect, std::string_view text) {
    Add(Kind::Label, text, text, rect);
}

std::string DevGui::TextField(std::string_view name, const engine::Rect& rect, std::string_view text) {
    State& s = S();
    std::string value(text);
    if (auto it = s.typed.find(std::string(name)); it != s.typed.end()) {
        value = it->second;
        // Taken once; on the next pass the field shows the caller's text again.
        s.typed.erase(it);
    }
    Add(Kind::TextField, name, value, rect);
    return value;
}

bool DevGui::Button(const engine::Rect& rect, std::string_view text, std::string_view name) {
    State& s = S();
    if (name.empty()) name = text;
    Add(Kind::Button, name, text, rect);
    for (auto it = s.presses.begin(); it != s.presses.end(); ++it) {
        if (*it == name) {
            // Removes one press per call, so two queued presses of "Play" make the button return
            // true in two passes.
            s.presses.erase(it);
            return true;
        }
    }
    return false;
}

int DevGui::SelectionGrid(std::string_view name, const engine::Rect& rect, int selected,
                          const std::vector<std::string>& names, int /*xCount*/) {
    State& s = S();
    if (auto it = s.chosen.find(std::string(name)); it != s.chosen.end()) {
        // An index outside the list is dropped but still used up: choosing 5 in a grid of two
        // leaves the selection as it was.
        if (it->second >= 0 && it->second < static_cast<int>(names.size())) selected = it->second;
        s.chosen.erase(it);
    }
    const bool inRange = selected >= 0 && selected < static_cast<int>(names.size());
    Add(Kind::Grid, name, inRange ? names[static_cast<size_t>(selected)] : std::string(), rect);
    return selected;
}

float DevGui::HorizontalSlider(std::string_view name, const engine::Rect& rect, float value, float min,
                               float max) {
    State& s = S();
    if (auto it = s.slid.find(std::string(name)); it != s.slid.end()) {
        value = it->second;
        s.slid.erase(it);
    }
    // The caller's own value is clamped too: 1 in a slider from 2 to 10 comes back as 2.
    value = value < min ? min : (value > max ? max : value);
    Add(Kind::Slider, name, std::to_string(value), rect);
    return value;
}

void DevGui::Slide(std::string_view name, float value) {
    S().slid[std::string(name)] = value;
}

const std::vector<DevGui::Widget>& DevGui::drawn() {
    return S().drawn;
}

const DevGui::Widget* DevGui::Find(std::string_view name) {
    for (const Widget& w : S().drawn) {
        if (w.name == name) return &w;
    }
    return nullptr;
}

// A label is named by its own text, so a label "Coins:" drawn before a field "Coins:" hides that
// field from the search by name alone. The kind tells them apart. The pointer is good until the
// next widget is added or the pass is restarted.
const DevGui::Widget* DevGui::Find(std::string_view name, Kind kind) {
    for (const Widget& w : S().drawn) {
        if (w.name == name && w.kind == kind) return &w;
    }
    return nullptr;
}

void DevGui::Press(std::string_view text) {
    S().presses.emplace_back(text);
}

void DevGui::Type(std::string_view name, std::string_view text) {
    // Typing again before the field is drawn replaces the earlier text, whereas presses add up.
    S().typed[std::string(name)] = std::string(text);
}

void DevGui::Choose(std::string_view name, int index) {
    S().chosen[std::string(name)] = index;
}

void DevGui::Reset() {
    State& s = Raw();
    s.drawn.clear();
    s.presses.clear();
    s.typed.clear();
    s.chosen.clear();
    s.slid.clear();
    s.color = engine::Color::white();
    s.fontSize = 0;
    // Lets the next use through S register Reset again.
    s.registered = false;
}

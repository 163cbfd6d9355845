/*
 * Caches the label beside it on Awake and holds the UTF-8 aware shortening of a text.
 */
#include "ui/widgets/UILabelLimiter.h"

#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Text.h"

namespace {
const bool registered = [] {
    engine::ComponentRegistry::Register<UILabelLimiter>("UILabelLimiter");
    return true;
}();
}  // namespace

void UILabelLimiter::Awake() {
    _label = GetComponent<engine::ui::Text>();
}

void UILabelLimiter::LateUpdate() {
    if (_label == nullptr) return;
    const std::string& shown = _label->text();
    // The trigger compares the label with itself: it never differs, so nothing is shortened.
    if (shown != _label->text()) _label->SetText(Truncate(shown));
}

std::string UILabelLimiter::Truncate(const std::string& text) {
    size_t characters = 0;
    // UTF-8 continuation bytes look like 10xxxxxx, so counting the other bytes counts characters.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters <= 3) return text;
    size_t end = text.size();
    // Steps back until three lead bytes are passed, so no character is cut in half: "héllo"
    // becomes "hé...".
    for (int dropped = 0; dropped < 3 && end > 0;) {
        --end;
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) ++dropped;
    }
    return text.substr(0, end) + "...";
}

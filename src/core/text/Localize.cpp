/*
 * Looks up a component's key and puts the result into its input field, text or image, whichever it
 * finds first.
 */
#include "core/text/Localize.h"

#include "core/text/Localization.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ImageEx.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<Localize>("Localize").Field("key", &Localize::key);
    return true;
}();
}  // namespace

void Localize::OnEnable() {
    // Before Start this does nothing; later enables catch up with language changes.
    if (mStarted) OnLocalize();
}

void Localize::Start() {
    mStarted = true;
    OnLocalize();
}

void Localize::OnLocalize() {
    ui::Text* text = GetComponent<ui::Text>();
    // Taken before the translation overwrites the text, and kept for later refreshes.
    if (key.empty() && text != nullptr) key = text->text();
    if (key.empty()) return;
    const std::string value = Localization::Get(key);
    if (value.empty()) return;
    if (text != nullptr) {
        ui::InputField* input = GetComponentInParent<ui::InputField>();
        // The field owns this text, so the value goes through it.
        if (input != nullptr && input->textComponent.Get() == text) {
            input->SetText(value);
        } else {
            text->SetText(value);
        }
        return;
    }
    ImageEx::SetSpriteWithBuffer(GetComponent<ui::Image>(), value);
}

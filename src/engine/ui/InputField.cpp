/*
 * Edits a line of text from key presses while the field has focus. Selecting, clicking or
 * submitting starts an edit, OnUpdateSelected then polls the keys, and Return, Escape, deselection
 * or disabling ends it. Every text change goes through Set, which applies the limit, refreshes the
 * label and placeholder and may notify listeners.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Text is loaded without notifying. Both setters apply the limit, so the stored text fits it
// whichever of the two is loaded last.
const bool registered = [] {
    ComponentRegistry::Register<InputField>("InputField")
        .RequireTransform("RectTransform")
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Property("text", &InputField::SetTextWithoutNotify)
        .Property("characterLimit", &InputField::SetCharacterLimit)
        .Field("readOnly", &InputField::readOnly);
    return true;
}();

bool IsContinuation(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `limit` characters (UTF-8 code points) of `text`.
std::string Cut(const std::string& text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        // Cuts only where a character starts. "aéb" is four bytes; with a limit of 2 the cut falls
        // before "b", at byte 3.
        if (count == limit) return text.substr(0, i);
        ++count;
    }
    return text;
}

}  // namespace

// Focus, the text kept for Escape and the two events are not copied, so an edit in progress stays
// with the source.
InputField::InputField(const InputField& other)
    : Selectable(other),
      IPointerClickHandler(other),
      ISubmitHandler(other),
      IUpdateSelectedHandler(other),
      textComponent(other.textComponent),
      placeholder(other.placeholder),
      readOnly(other.readOnly),
      text_(other.text_),
      characterLimit_(other.characterLimit_) {}

void InputField::SetText(const std::string& value) {
    Set(value, true);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    Set(value, false);
}

void InputField::SetCharacterLimit(int value) {
    characterLimit_ = value < 0 ? 0 : value;
    // Cuts the present text to the new limit; listeners hear of it only if it got shorter.
    Set(text_, true);
}

void InputField::Set(const std::string& value, bool send) {
    const std::string cut = Cut(value, characterLimit_);
    // Compared after the cut, so typing into a full field neither redraws nor notifies.
    if (cut == text_) return;
    text_ = cut;
    UpdateLabel();
    if (send) onValueChanged.Invoke(text_);
}

void InputField::Append(std::string_view characters) {
    if (readOnly || characters.empty()) return;
    Set(text_ + std::string(characters), true);
}

void InputField::Backspace() {
    if (readOnly || text_.empty()) return;
    size_t end = text_.size() - 1;
    // Steps back to the character's first byte, so "é" goes as a whole.
    while (end > 0 && IsContinuation(text_[end]))
        --end;
    Set(text_.substr(0, end), true);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) label->SetText(text_);
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // A click can follow a selection; the focus check keeps the second call from overwriting the
    // text Escape restores.
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deselects or disables the field does not cause
    // a second onEndEdit.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // Return while editing is read by OnUpdateSelected; a submit on a field at rest starts an edit.
    if (!focused_) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    // Relies on consecutive key codes for the letters, as for the digits below.
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)))
            Append(std::string(1, static_cast<char>('a' + k - static_cast<int>(KeyCode::A))));
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)))
            Append(std::string(1, static_cast<char>('0' + k - static_cast<int>(KeyCode::Alpha0))));
    if (Input::GetKeyDown(KeyCode::Space)) Append(" ");
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Restored first, so onEndEdit receives the old text.
        Set(original_, true);
        DeactivateInputField();
    } else if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
    eventData.Use();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    // Needed because Set skips the label when the text is unchanged.
    UpdateLabel();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine::ui

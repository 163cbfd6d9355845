#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/IUpdateSelectedHandler.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

/// A single-line text entry. Selecting it (a click) starts editing; while editing, letters, digits and
/// space typed on the keyboard are appended and Backspace removes the last character; Return ends the
/// edit and Escape ends it with the text it had when the edit began. Ending an edit (also by selecting
/// something else) fires onEndEdit. The text never holds more than characterLimit characters.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    InputField() = default;
    InputField(const InputField& other);

    /// The text that shows the field's text.
    Ref<Text> textComponent;
    /// The graphic shown while the text is empty.
    Ref<Graphic> placeholder;
    /// Fired with the new text each time it changes.
    Event<const std::string&> onValueChanged;
    /// Fired with the text when an edit ends.
    Event<const std::string&> onEndEdit;

    /// The text.
    const std::string& text() const { return text_; }
    /// Sets the text (cut to characterLimit); fires onValueChanged when it changed.
    void SetText(const std::string& value);
    /// Sets the text without firing onValueChanged.
    void SetTextWithoutNotify(const std::string& value);
    /// The largest number of characters (0 for no limit).
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int value);
    /// Whether typing is refused.
    bool readOnly = false;
    /// Whether an edit is under way.
    bool isFocused() const { return focused_; }

    /// Starts editing.
    void ActivateInputField();
    /// Ends editing and fires onEndEdit.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(const std::string& value, bool send);
    void Append(std::string_view characters);
    void Backspace();
    void UpdateLabel();

    std::string text_;
    std::string original_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine::ui

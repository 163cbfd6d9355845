/*
 * Collects form fields in call order; the number overload goes through the text one, so both share
 * the check for an empty name.
 */
#include "engine/net/WebForm.h"

#include "engine/core/Debug.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    if (name.empty()) {
        Debug::LogWarning("WebForm: a field without a name was skipped");
        return;
    }
    fields_.push_back({std::move(name), std::move(value)});
}

void WebForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

}  // namespace engine

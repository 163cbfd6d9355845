#pragma once

#include <string>
#include <vector>

namespace engine {

/// The fields of a form posted as multipart/form-data, in the order they were added.
class WebForm {
public:
    /// One text field.
    struct Field {
        /// The part's name.
        std::string name;
        /// The part's text, sent as UTF-8 bytes.
        std::string value;
    };

    /// Appends a text field; a field without a name is skipped with a warning.
    void AddField(std::string name, std::string value);
    /// Appends a number as its decimal text.
    void AddField(std::string name, int value);
    /// The fields in the order they go on the wire.
    const std::vector<Field>& fields() const { return fields_; }
    /// Whether the form holds no field (such a form is sent as a GET).
    bool empty() const { return fields_.empty(); }

private:
    std::vector<Field> fields_;
};

}  // namespace engine

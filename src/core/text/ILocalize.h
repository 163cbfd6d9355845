#pragma once

/// A component that shows localised content and refreshes it when the language changes.
class ILocalize {
public:
    virtual ~ILocalize() = default;
    /// Shows the content in the current language.
    virtual void OnLocalize() = 0;
};

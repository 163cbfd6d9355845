#pragma once

#include <string>

#include "core/text/ILocalize.h"
#include "engine/core/Behaviour.h"

/// Shows the localised text of `key` on the text of its object, or, on an image, the sprite named
/// by it. Not registered with the table: screens refresh it themselves after a language change.
class Localize : public engine::Behaviour, public ILocalize {
public:
    /// The key; when empty, the text component's current text is the key.
    std::string key;

    void OnEnable() override;
    void Start() override;
    void OnLocalize() override;

private:
    bool mStarted = false;
};

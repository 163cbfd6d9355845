#pragma once

#include <string>

#include "core/text/ILocalize.h"
#include "engine/core/Behaviour.h"

/// Shows on its raw image the texture of `Localizations` named by the localised text of `key`.
/// Registered with the table, so a language selection refreshes it.
class LocalizeTexture : public engine::Behaviour, public ILocalize {
public:
    /// The key; when empty, the name of the raw image's current texture is the key.
    std::string key;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnLocalize() override;

private:
    bool mStarted = false;
};

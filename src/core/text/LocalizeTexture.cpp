#include "core/text/LocalizeTexture.h"

#include "core/text/Localization.h"
#include "core/text/Localizations.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RawImage.h"

using namespace engine;

namespace {
const bool registered = [] {
    ComponentRegistry::Register<LocalizeTexture>("LocalizeTexture").Field("key", &LocalizeTexture::key);
    return true;
}();
}  // namespace

void LocalizeTexture::OnEnable() {
    if (mStarted) OnLocalize();
}

void LocalizeTexture::Start() {
    mStarted = true;
    Localization::RegisterLocalize(this);
    OnLocalize();
}

void LocalizeTexture::OnDestroy() {
    // The table must not call a component that is gone.
    Localization::UnregisterLocalize(this);
}

void LocalizeTexture::OnLocalize() {
    ui::RawImage* image = GetComponent<ui::RawImage>();
    if (image == nullptr) return;
    if (key.empty() && image->texture() != nullptr) key = image->texture()->name();
    if (key.empty()) return;
    const std::string value = Localization::Get(key);
    if (value.empty()) return;
    Localizations* textures = Localizations::Instance();
    if (textures == nullptr) return;
    if (Texture* texture = textures->GetTexture(value)) image->SetTexture(texture);
}

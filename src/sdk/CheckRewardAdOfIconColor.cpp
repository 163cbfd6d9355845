/*
 * Switches a button's look and input between usable and greyed out. Refresh does all the work and
 * combines the caller's answer with a network check, so a ready ad still shows as unavailable
 * offline.
 */
#include "sdk/CheckRewardAdOfIconColor.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "run/GlobalInit.h"
#include "run/InitAssets.h"

namespace {
const bool registration = [] {
    engine::ComponentRegistry::Register<CheckRewardAdOfIconColor>("CheckRewardAdOfIconColor")
        .Field("Images", &CheckRewardAdOfIconColor::Images)
        .Field("Texts", &CheckRewardAdOfIconColor::Texts)
        .Field("canvasGroup", &CheckRewardAdOfIconColor::canvasGroup)
        .Field("animator", &CheckRewardAdOfIconColor::animator);
    return true;
}();
}  // namespace

void CheckRewardAdOfIconColor::Refresh(bool has) {
    // The original colours are saved once, before the first greying; saving them again later could
    // store grey as the original.
    if (!colorsTaken_) {
        colorsTaken_ = true;
        // A null label still adds an entry, which keeps both lists aligned by index. Texts must
        // therefore not grow or be reordered after the first Refresh.
        for (const engine::ui::Text* label : Texts)
            startColors_.push_back(label != nullptr ? label->color() : engine::Color::white());
    }
    const InitAssets* assets = InitAssets::Instance();
    const bool available = has && GlobalInit::CheckNetwork();
    if (animator != nullptr) {
        animator->SetEnabled(available);
        // Stopping the animator partway could leave the icon at an odd scale.
        if (!available) animator->transform()->SetLocalScale(engine::Vector3::one());
    }
    engine::Material* material = assets == nullptr ? nullptr
                                 : available       ? assets->uguiDefault
                                                   : assets->GetUguiGrayMaterial();
    // Without InitAssets the materials stay as they are, but text colours and input still change.
    for (engine::ui::Image* image : Images)
        if (image != nullptr && assets != nullptr) image->SetMaterial(material);
    for (size_t i = 0; i < Texts.size(); ++i)
        if (Texts[i] != nullptr)
            Texts[i]->SetColor(available ? startColors_[i] : engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    if (canvasGroup != nullptr) {
        canvasGroup->SetBlocksRaycasts(available);
        canvasGroup->SetInteractable(available);
    }
}

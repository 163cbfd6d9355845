/*
 * Switches two tabs of the game-over screen between their active and inactive looks. Both tap
 * handlers set the two tabs in full, so the result does not depend on which was active before, and
 * no selection is stored.
 */
#include "ui/screens/GameOverTabHelper.h"

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

const bool registered = [] {
    ComponentRegistry::Register<GameOverTabHelper>("GameOverTabHelper")
        .Field("_leaderhelmTabActive", &GameOverTabHelper::_leaderhelmTabActive)
        .Field("_leaderhelmTabInactive", &GameOverTabHelper::_leaderhelmTabInactive)
        .Field("_leaderhelmTabLabel", &GameOverTabHelper::_leaderhelmTabLabel)
        .Field("_toprunTabActive", &GameOverTabHelper::_toprunTabActive)
        .Field("_toprunTabInactive", &GameOverTabHelper::_toprunTabInactive)
        .Field("_toprunTabLabel", &GameOverTabHelper::_toprunTabLabel)
        .Field("_toprunTabFlag", &GameOverTabHelper::_toprunTabFlag)
        .Field("toprunLabelPixelOffsetX", &GameOverTabHelper::toprunLabelPixelOffsetX)
        .Field("toprunLabelPixelOffsetY", &GameOverTabHelper::toprunLabelPixelOffsetY);
    return true;
}();

// Accepts null, so a template may leave out a tab object.
void SetActive(GameObject* go, bool on) {
    if (go != nullptr) go->SetActive(on);
}

}  // namespace

// An active label is blue with a white shadow, an inactive one white with a black shadow. A label
// without a shadow only changes its text colour.
void GameOverTabHelper::SetLabelActive(ui::Text* label, bool active) {
    if (label == nullptr) return;
    label->SetColor(active ? Color(0.1098f, 0.4039f, 0.6118f, 1.0f) : Color::white());
    if (auto* shadow = label->gameObject()->GetComponent<ui::Shadow>())
        shadow->SetEffectColor(active ? Color::white() : Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void GameOverTabHelper::LeaderhelmTapped() {
    // Refreshed on every tap, since the flag's sprite may have changed since the last one.
    RefreshFlag();
    SetActive(_leaderhelmTabActive, true);
    SetActive(_leaderhelmTabInactive, false);
    SetLabelActive(_leaderhelmTabLabel, true);
    SetActive(_toprunTabActive, false);
    SetActive(_toprunTabInactive, true);
    SetLabelActive(_toprunTabLabel, false);
}

void GameOverTabHelper::TopRunTapped() {
    RefreshFlag();
    SetActive(_toprunTabActive, true);
    SetActive(_toprunTabInactive, false);
    SetLabelActive(_toprunTabLabel, true);
    SetActive(_leaderhelmTabActive, false);
    SetActive(_leaderhelmTabInactive, true);
    SetLabelActive(_leaderhelmTabLabel, false);
}

void GameOverTabHelper::RefreshFlag() {
    if (_toprunTabLabel == nullptr) return;
    auto* rect = _toprunTabLabel->gameObject()->GetComponent<ui::RectTransform>();
    if (rect == nullptr) return;
    // A flag image without a sprite counts as no flag. With offsets 30 and 4 the label's size
    // delta is (30, 4) beside a flag and (0, 4) without; the height offset applies either way.
    const bool flag = _toprunTabFlag != nullptr && _toprunTabFlag->sprite() != nullptr;
    rect->SetSizeDelta(Vector2(flag ? static_cast<float>(toprunLabelPixelOffsetX) : 0.0f,
                               static_cast<float>(toprunLabelPixelOffsetY)));
}

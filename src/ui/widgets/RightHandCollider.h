#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

class CharacterModel;

/// A high-five target on the character's right hand: a touch going down on its collider raises
/// OnHi5Pressed, going up raises OnHi5Released.
class RightHandCollider : public engine::Behaviour,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler {
public:
    using OnHitDelegate = engine::Event<>;

    /// The model whose right hand it follows.
    CharacterModel* _characterModel = nullptr;
    OnHitDelegate OnHi5Pressed;
    OnHitDelegate OnHi5Released;

    void Awake() override;
    /// Shows the target on the model's right hand.
    void Enable();

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;
};

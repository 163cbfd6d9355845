#include "character/CharacterCustomization.h"

#include "engine/core/GameObject.h"

void CharacterCustomization::Customize(const std::string& name, int themeIndex, engine::GameObject*& model,
                                       bool forceChangeMat) {
    // Outfit materials are swapped by the shop's outfit switcher; here the body keeps the outfit index.
    (void)forceChangeMat;
    for (CustomControl& c : Customs) {
        if (c.body == nullptr) continue;
        if (c.name == name) {
            c.body->SetActive(true);
            c.themeIndex = themeIndex;
            model = c.body;
        } else {
            c.body->SetActive(false);
        }
    }
}

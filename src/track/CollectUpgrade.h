#pragma once

#include "track/Randomizer.h"

/// A spawn point of the collection campaign: one child per campaign item; the item of the
/// campaign on now appears, the others stay off.
class CollectUpgrade : public Randomizer {
public:
    engine::GameObject* Bracelet = nullptr;
    engine::GameObject* Headset = nullptr;
    engine::GameObject* Lollipop = nullptr;
    engine::GameObject* NewYear = nullptr;
    engine::GameObject* Lovely = nullptr;
    engine::GameObject* Clover = nullptr;
    engine::GameObject* Easter = nullptr;
    engine::GameObject* Sport = nullptr;

    /// The campaign manager chooses the item.
    void PerformRandomizer(std::vector<engine::GameObject*>& objects) override;
};

#include "run/RacePorgress.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "run/Record.h"

using namespace engine;

namespace {

const bool registration = [] {
    ComponentRegistry::Register<RacePorgress>("RacePorgress")
        .Field("mine", &RacePorgress::mine)
        .Field("other1", &RacePorgress::other1)
        .Field("other2", &RacePorgress::other2)
        .Field("slider", &RacePorgress::slider)
        .Field("bg", &RacePorgress::bg)
        .Field("fill", &RacePorgress::fill);
    return true;
}();

}  // namespace

void RacePorgress::Awake() {
    if (fill != nullptr) height = fill->rect().height;
    if (bg != nullptr) origin = bg->anchoredPosition().y - bg->rect().height * 0.5f;
    SetPos(0.0f, 0.0f, 0.0f, 1);
}

void RacePorgress::SetPos(float mineZ, float z1, float z2, int rank) {
    (void)rank;
    const Record* record = Record::Instance();
    const float length =
        record != nullptr && record->raceLength > 0 ? static_cast<float>(record->raceLength) : 10000.0f;
    auto fraction = [length](float z) { return std::clamp(z / length, 0.0f, 1.0f); };
    std::array<Pair, 3> pairs{Pair{mineZ, mine}, Pair{z1, other1}, Pair{z2, other2}};
    for (const Pair& p : pairs)
        if (p.marker != nullptr)
            p.marker->SetAnchoredPosition(Vector2(0.0f, fraction(p.value) * height + origin));
    if (slider != nullptr) slider->SetValue(fraction(mineZ));
    // The leader is put last among its siblings, so it is drawn over the others.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const Pair& a, const Pair& b) { return a.value < b.value; });
    for (const Pair& p : pairs)
        if (p.marker != nullptr) p.marker->SetAsLastSibling();
}

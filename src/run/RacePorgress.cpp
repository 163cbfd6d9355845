#include "run/RacePorgress.h"

#include <algorithm>
#include <array>
#include <utility>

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
    // Three markers: an insertion sort, stable and without the heap a library sort may take.
    for (size_t i = 1; i < pairs.size(); ++i)
        for (size_t j = i; j > 0 && pairs[j].value < pairs[j - 1].value; --j)
            std::swap(pairs[j], pairs[j - 1]);
    // Re-ordered only when the lead changes: moving a sibling rebuilds its canvas.
    bool same = true;
    for (size_t i = 0; i < pairs.size(); ++i)
        same = same && pairs[i].marker == order_[i];
    if (same) return;
    for (size_t i = 0; i < pairs.size(); ++i) {
        order_[i] = pairs[i].marker;
        if (pairs[i].marker != nullptr) pairs[i].marker->SetAsLastSibling();
    }
}

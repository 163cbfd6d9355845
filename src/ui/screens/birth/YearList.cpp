/*
 * Runs the wheel as a ring of items whose slot index shifts by one per step. Drag and Scroll turn
 * a movement into Up or Down, both go through Step, and an item that reaches an end slot gets a
 * new year from NextYearDown or NextYearUp and re-enters at the opposite end. Init must run first,
 * because it sets the year range those two rely on.
 */
#include "ui/screens/birth/YearList.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistration.h"
#include "engine/scene/FieldCodec.h"
#include "ui/screens/birth/Year.h"

using namespace engine;

// A slot in a file: {"alpha": a, "scale": s, "localPosition": [x, y, z]}.
template <>
struct engine::FieldCodec<YearState> {
    static constexpr bool kReference = false;
    static bool Read(const SceneJson& v, YearState& s, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a wheel slot is an object");
            return false;
        }
        // A missing key keeps the field's default. Each Read stands before `&& ok`, so a later key
        // is still read after an earlier one failed.
        bool ok = true;
        if (auto it = v.find("alpha"); it != v.end()) ok = FieldCodec<float>::Read(*it, s.alpha, ctx) && ok;
        if (auto it = v.find("scale"); it != v.end()) ok = FieldCodec<float>::Read(*it, s.scale, ctx) && ok;
        if (auto it = v.find("localPosition"); it != v.end())
            ok = FieldCodec<Vector3>::Read(*it, s.localPosition, ctx) && ok;
        return ok;
    }
};

// An item in a file: {"year": {"ref": ...}, "_year": 2001, "stateIndex": 1}.
template <>
struct engine::FieldCodec<YearData> {
    static constexpr bool kReference = true;
    static bool Read(const SceneJson& v, YearData& d, LoadContext& ctx) {
        if (!v.is_object()) {
            ctx.Error("a wheel item is an object");
            return false;
        }
        bool ok = true;
        if (auto it = v.find("year"); it != v.end()) ok = FieldCodec<Year*>::Read(*it, d.year, ctx) && ok;
        if (auto it = v.find("_year"); it != v.end()) ok = FieldCodec<int>::Read(*it, d._year, ctx) && ok;
        if (auto it = v.find("stateIndex"); it != v.end())
            ok = FieldCodec<int>::Read(*it, d.stateIndex, ctx) && ok;
        return ok;
    }
    static void Remap(YearData& d, const CloneMap& map) { FieldCodec<Year*>::Remap(d.year, map); }
};

namespace {

const bool registered = [] {
    ComponentRegistry::Register<YearList>("YearList")
        .RequireTransform("RectTransform")
        .Field("yearDatas", &YearList::yearDatas)
        .Field("yearStates", &YearList::yearStates)
        .Field("duration", &YearList::duration)
        .Field("smoothDragStart", &YearList::smoothDragStart)
        .Field("scrollWheelFactor", &YearList::scrollWheelFactor)
        .Field("minMove", &YearList::minMove);
    return true;
}();

}  // namespace

void YearList::Init() {
    const int y = Clock::UtcNow().Year();
    maxYear = y;
    minYear = y - 100;
    // In 2024 this gives 2024 - 24 - 1 = 1999, with minYear 1924 and maxYear 2024.
    midYear = y - (y % 1000) - 1;
    centerYear = 0;
    const int slots = static_cast<int>(yearStates.size());
    for (YearData& d : yearDatas) {
        if (d.year == nullptr || d.stateIndex < 0 || d.stateIndex >= slots) continue;
        d.year->SetYear(d._year);
        // Jumping also clears a move under way, so Check does not refuse the next step because of
        // it.
        d.year->AnimateIn(yearStates[static_cast<size_t>(d.stateIndex)], 0.0f, 0.0f, true);
    }
}

// Goes n entries ahead, n being the number of items, and counts the blank as one entry. With 5
// items and midYear 1999, 1995 leads to the blank, 1996 to 2000 (the blank took one place) and the
// blank to 2004.
int YearList::NextYearDown(int f) const {
    const int n = static_cast<int>(yearDatas.size());
    int g;
    if (f == 0)
        g = midYear + n;
    else if (f + n == midYear + 1)
        return 0;
    else if (f >= midYear - n + 2 && f <= midYear)
        g = f + n - 1;
    else
        g = f + n;
    // The range holds both its ends: 1924..2024 is 101 years, so 2027 becomes 1926.
    if (g > maxYear) g -= maxYear - minYear + 1;
    return g;
}

// Mirror of NextYearDown, n entries back: with the same numbers 2004 leads to the blank, 2003 to
// 1999 and the blank to 1995.
int YearList::NextYearUp(int f) const {
    const int n = static_cast<int>(yearDatas.size());
    int g;
    if (f == 0)
        g = midYear - n + 1;
    else if (f == midYear + n)
        return 0;
    else if (f >= midYear + 1 && f <= midYear + n - 1)
        g = f - n + 1;
    else
        g = f - n;
    if (g < minYear) g += maxYear - minYear + 1;
    return g;
}

bool YearList::Check() const {
    for (const YearData& d : yearDatas)
        if (d.year != nullptr && d.year->IsAnimateIn()) return true;
    return false;
}

bool YearList::Up(bool fast) {
    return Step(1, fast);
}

bool YearList::Down(bool fast) {
    return Step(-1, fast);
}

bool YearList::Step(int step, bool fast) {
    const int slots = static_cast<int>(yearStates.size());
    if (slots < 3 || Check()) return false;
    const float d = fast ? duration / 2.0f : duration;
    const int last = slots - 1;
    for (YearData& item : yearDatas) {
        // Adding `slots` matters because % keeps the sign in C++: a plain -1 would index before
        // the first slot.
        item.stateIndex = ((item.stateIndex + step) % slots + slots) % slots;
        Year* display = item.year;
        if (item.stateIndex == 0 || item.stateIndex == last) {
            const bool leftAtZero = item.stateIndex == 0;
            item._year = leftAtZero ? NextYearDown(item._year) : NextYearUp(item._year);
            if (display != nullptr) {
                display->SetYear(item._year);
                // The jump has to come before the timed move, since it sets the pose that move
                // starts from. The item then waits half of `d` and moves for the other half, so it
                // arrives with the rest: for 0.3 s, 0.15 s each.
                display->AnimateIn(yearStates[static_cast<size_t>(leftAtZero ? last : 0)], 0.0f, 0.0f, true);
            }
            item.stateIndex = leftAtZero ? last - 1 : 1;
            if (display != nullptr)
                display->AnimateIn(yearStates[static_cast<size_t>(item.stateIndex)], d / 2.0f, d / 2.0f,
                                   false);
        } else if (display != nullptr) {
            display->AnimateIn(yearStates[static_cast<size_t>(item.stateIndex)], 0.0f, d, false);
        }
        if (item.stateIndex == 2) centerYear = item._year;
    }
    return true;
}

void YearList::Press(bool pressed) {
    mPressed = pressed;
    mDragStarted = false;
    mMovement = Vector2::zero();
}

bool YearList::Drag(const Vector2& delta) {
    // The first delta after Press is dropped whatever its size. Later ones are judged singly, not
    // added up, and one of exactly minMove does nothing.
    if (smoothDragStart && !mDragStarted) {
        mDragStarted = true;
        return false;
    }
    mMovement = delta;
    if (delta.x < -minMove) return Down(true);
    if (delta.x > minMove) return Up(true);
    return false;
}

bool YearList::Scroll(float delta) {
    if (!isActiveAndEnabled()) return false;
    mScroll = delta * scrollWheelFactor;
    if (mScroll < -minMove) return Down(true);
    if (mScroll > minMove) return Up(true);
    return false;
}

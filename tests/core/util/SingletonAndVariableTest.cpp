/*
 * Checks how long shared instances live, when observable values notify, and how the conversion and
 * layer extensions behave at their limits. The singleton classes count their creation hook on the
 * instance itself, so a count of 1 after a reset or destruction means a new object whose hook ran
 * once. The observable tests collect notifications in a vector and compare the whole sequence,
 * which catches extra calls as well as missing ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/util/ExtensionMethods.h"
#include "core/util/KroMono.h"
#include "core/util/Singleton.h"
#include "core/util/SingletonMono.h"
#include "core/util/Variable.h"
#include "core/util/VariableBool.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "support/EngineTest.h"

namespace {

// The hook has to be called after construction has finished, because a virtual call from a base
// constructor would not reach this override.
class Counter : public Kro::Singleton<Counter> {
public:
    void OnInstanceCreate() override { ++created; }
    int created = 0;
};

class Host : public Kro::SingletonMono<Host> {
public:
    void OnInstanceCreate() override { ++created; }
    int created = 0;
};

class SingletonTest : public testsupport::EngineTest {};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceUntilReset) {
    Counter* a = Kro::Singleton<Counter>::Instance();
    EXPECT_EQ(Counter::Instance(), a);
    EXPECT_EQ(a->created, 1);
    // The first pointer is not used after the reset. An instance that had been kept and
    // initialised again would show a count of 2.
    engine::Engine::Reset();
    EXPECT_EQ(Counter::Instance()->created, 1);  // a fresh instance
}

TEST_F(SingletonTest, ComponentSingletonMakesOneObjectAndRemakesItWhenDestroyed) {
    Host* a = Host::Instance();
    EXPECT_EQ(Host::Instance(), a);
    EXPECT_EQ(a->created, 1);
    // The game object made for the component carries the class name.
    EXPECT_EQ(a->gameObject()->name(), "Host");
    EXPECT_EQ(engine::Object::FindObjectsOfType<Host>().size(), 1u);
    EXPECT_EQ(a->trans(), a->transform());

    // A frame passes between the destruction and the next request. Finding exactly one Host
    // afterwards shows that the old one is gone and that only one replacement was made.
    engine::Object::Destroy(a->gameObject());
    Frames(1);
    Host* b = Host::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->created, 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Host>().size(), 1u);
}

TEST(VariableTest, ReportsOnlyChanges) {
    Variable<bool> flag(false);
    std::vector<bool> seen;
    // The address of the vector identifies the subscriber. Subscribing does not report the current
    // value, so the first entry is the change to true.
    flag.OnChange.Add(&seen, [&](const bool& v) { seen.push_back(v); });
    flag.SetValue(true);
    flag.SetValue(true);
    flag.SetValue(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(flag.Value());

    Variable<int> quiet(3);  // no callback attached: writes still store
    quiet.SetValue(4);
    EXPECT_EQ(quiet.Value(), 4);
}

TEST(VariableBoolTest, TrueWhileAnyHolderHoldsIt) {
    VariableBool v;
    std::vector<bool> seen;
    v.OnChange.Add(&seen, [&](bool b) { seen.push_back(b); });
    // Only the addresses of these integers matter, as identities of the holders. A notification is
    // sent when the first holder arrives and when the last one leaves, so adding h2, and removing
    // h1 while h2 still holds, reports nothing.
    int h1 = 0;
    int h2 = 0;
    v.Clear();  // empty: nothing
    v.Add(&h1);
    v.Add(&h2);
    v.Add(&h1);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    v.Remove(&h1);
    v.Remove(&h1);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(v.Value());
    v.Remove(&h2);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    v.Add(&h1);
    v.Clear();
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    // These two calls each notify although the value has not changed, which takes the four
    // recorded entries to six.
    v.FireOnChange();
    v.NotifyOnChange();
    EXPECT_EQ(seen.size(), 6u);
}

class ExtensionMethodsTest : public testsupport::EngineTest {};

TEST_F(ExtensionMethodsTest, ToIntRoundsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // Exact halves go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, and 3.5 gives
    // 4. The last entry is the smallest int, which a float holds exactly, so it is still in range.
    // It is written as a subtraction because 2147483648 does not fit in an int.
    const Case cases[] = {{0.0f, 0},
                          {0.5f, 0},
                          {1.5f, 2},
                          {2.5f, 2},
                          {3.5f, 4},
                          {-0.5f, 0},
                          {-1.5f, -2},
                          {-2.5f, -2},
                          {2.49f, 2},
                          {2.51f, 3},
                          {-7.6f, -8},
                          {1e9f, 1000000000},
                          {-2147483648.0f, -2147483647 - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Kro::ExtensionMethods::ToInt(c.in), c.out) << c.in;
    EXPECT_FALSE(Logged("ToInt"));

    // Outside the range, or not a number: an overflow, logged, with the nearest limit.
    EXPECT_EQ(Kro::ExtensionMethods::ToInt(3e9f), std::numeric_limits<int>::max());
    // This is the first float above the int range, since 2147483647 has no exact float and rounds
    // up to it.
    EXPECT_EQ(Kro::ExtensionMethods::ToInt(2147483648.0f), std::numeric_limits<int>::max());
    EXPECT_EQ(Kro::ExtensionMethods::ToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Kro::ExtensionMethods::ToInt(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int>::max());
    // A value that is not a number has no nearest limit, so it becomes 0.
    EXPECT_EQ(Kro::ExtensionMethods::ToInt(std::nanf("")), 0);
    EXPECT_TRUE(Logged("too large"));
    EXPECT_TRUE(Logged("not a number"));
    EXPECT_EQ(Kro::ExtensionMethods::ToFloat(-3), -3.0f);
}

TEST_F(ExtensionMethodsTest, ContainsTestsTheLayerBit) {
    // Bits 31 and 0 are set. Bit 31 makes the int negative, so this also covers a mask whose sign
    // bit is in use. The object overload tests the bit of the object's current layer.
    engine::LayerMask mask{static_cast<int>(0x80000001u)};
    EXPECT_TRUE(Kro::ExtensionMethods::Contains(mask, 31));
    EXPECT_TRUE(Kro::ExtensionMethods::Contains(mask, 0));
    EXPECT_FALSE(Kro::ExtensionMethods::Contains(mask, 1));
    engine::GameObject* go = engine::GameObject::Create("g");
    go->SetLayer(31);
    EXPECT_TRUE(Kro::ExtensionMethods::Contains(mask, go));
    go->SetLayer(5);
    EXPECT_FALSE(Kro::ExtensionMethods::Contains(mask, go));
}

}  // namespace

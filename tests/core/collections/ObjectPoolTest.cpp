/*
 * Checks that the pools lend objects out, take them back and hand the same ones out again.
 * ObjectPool is driven through Get and Release while its counters are compared between steps, the
 * collection pools are reached through static calls, and EngineObjectPool receives a create action
 * in its constructor. Misuse such as a second release is expected to leave a log entry and change
 * nothing, which the tests read through Logged.
 */
#include "core/collections/ObjectPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/collections/DictionaryPool.h"
#include "core/collections/EngineObjectPool.h"
#include "core/collections/HashSetPool.h"
#include "core/collections/ListPool.h"
#include "support/EngineTest.h"

namespace {

struct Widget {
    int uses = 0;
};

class ObjectPoolTest : public testsupport::EngineTest {};

TEST_F(ObjectPoolTest, ReleasedElementsComeBackLastReleasedFirst) {
    int gets = 0;
    int releases = 0;
    Kro::ObjectPool<Widget> pool([&](Widget*) { ++gets; }, [&](Widget*) { ++releases; });
    Widget* a = pool.Get();
    EXPECT_EQ(pool.countAll, 1);
    EXPECT_EQ(pool.countActive(), 1);
    pool.Release(a);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.Get(), a);

    // The first widget is lent again at this point, so the pool is empty and has to make a second
    // one, which raises countAll to 2.
    Widget* b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.countAll, 2);
    // The get action runs for new and reused widgets alike: a, a, b, b, a makes 5. The releases
    // were a, a, b, so 3.
    EXPECT_EQ(gets, 5);
    EXPECT_EQ(releases, 3);
}

TEST_F(ObjectPoolTest, DoubleOrForeignReleasesAreLoggedAndIgnored) {
    int releases = 0;
    Kro::ObjectPool<Widget> pool({}, [&](Widget*) { ++releases; });
    Widget* a = pool.Get();
    Widget* b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    pool.Release(a);  // released twice, with another in between
    EXPECT_TRUE(Logged("Internal error. Trying to destroy object that is already released to pool."));
    Widget stranger;
    pool.Release(&stranger);
    pool.Release(nullptr);
    EXPECT_TRUE(Logged("never lent"));
    // Five releases were tried, but the action ran for the first two: the repeat, the stranger and
    // the null pointer are turned away before it.
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(pool.countInactive(), 2);

    // No element is handed out twice.
    Widget* first = pool.Get();
    Widget* second = pool.Get();
    // Two elements were free, so this third Get has to make one; a rejected pointer in the free
    // list would show up here.
    Widget* third = pool.Get();
    EXPECT_NE(first, second);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_NE(third, &stranger);
}

TEST_F(ObjectPoolTest, CollectionPoolsLendTheSameEmptyCollectionBack) {
    std::vector<int>* list = Kro::ListPool<int>::Get();
    list->assign({1, 2, 3});
    Kro::ListPool<int>::Release(list);
    std::vector<int>* again = Kro::ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 3u);  // capacity kept: no new allocation next time
    Kro::ListPool<int>::Release(again);

    auto* set = Kro::HashSetPool<std::string>::Get();
    set->insert("x");
    Kro::HashSetPool<std::string>::Release(set);
    EXPECT_TRUE(Kro::HashSetPool<std::string>::Get()->empty());

    auto* dict = Kro::DictionaryPool<int, std::string>::Get();
    (*dict)[1] = "one";
    Kro::DictionaryPool<int, std::string>::Release(dict);
    auto* dictAgain = Kro::DictionaryPool<int, std::string>::Get();
    EXPECT_EQ(dictAgain, dict);
    EXPECT_TRUE(dictAgain->empty());
    Kro::DictionaryPool<int, std::string>::Release(dictAgain);
}

TEST_F(ObjectPoolTest, EngineObjectPoolMakesWithItsCreateAction) {
    // The vector owns the widgets and the pool handles raw pointers. Being declared first, it is
    // destroyed after the pool.
    std::vector<std::unique_ptr<Widget>> made;
    bool fail = false;
    Kro::EngineObjectPool<Widget> pool([&]() -> Widget* {
        if (fail) return nullptr;
        made.push_back(std::make_unique<Widget>());
        return made.back().get();
    });
    Widget* a = pool.Get();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(pool.countAll, 1);
    pool.Release(a);
    pool.Release(a);
    EXPECT_TRUE(Logged("already released"));
    EXPECT_EQ(pool.Get(), a);

    // The single widget is lent now, so the next Get finds nothing free and has to call the create
    // action, which fails.
    fail = true;
    EXPECT_EQ(pool.Get(), nullptr);  // nothing made: nothing taken, nothing counted
    EXPECT_TRUE(Logged("made nothing"));
    EXPECT_EQ(pool.countAll, 1);
    EXPECT_EQ(pool.countInactive(), 0);
}

}  // namespace

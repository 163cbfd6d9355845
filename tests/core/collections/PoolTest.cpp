/*
 * Checks a component pool that clones its elements from a template object and keeps them in two
 * lists, disActived for the free ones and actived for those handed out. MakePool sets the fields
 * while the host is inactive and then activates it, which starts the filling up to min, either at
 * once or spread over frames. Get and Put then move elements between the lists, and Clean takes
 * back whatever is still out.
 */
#include "core/collections/Pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class Cell : public engine::Behaviour {
public:
    int id = 0;
};

class CellPool : public Pool<Cell> {};

class PoolTest : public testsupport::EngineTest {
protected:
    // The template is an inactive object carrying a Cell; the pool is configured before it wakes.
    engine::GameObject* MakeTemplate(bool withCell = true) {
        engine::GameObject* t = engine::GameObject::Create("CellTemplate");
        t->SetActive(false);
        if (withCell) t->AddComponent<Cell>();
        return t;
    }
    CellPool* MakePool(int min, bool asynchronous, engine::GameObject* uiTemplate) {
        engine::GameObject* host = engine::GameObject::Create("Cells");
        host->SetActive(false);
        CellPool* pool = host->AddComponent<CellPool>();
        pool->min = min;
        pool->asynchronous = asynchronous;
        pool->uiTemplate = uiTemplate;
        // The three fields must be set before this call, because activation starts the filling
        // that reads them.
        host->SetActive(true);
        return pool;
    }
};

TEST_F(PoolTest, FillsToMinAtCreation) {
    CellPool* pool = MakePool(3, false, MakeTemplate());
    EXPECT_EQ(pool->disActived.size(), 3u);
    EXPECT_TRUE(pool->actived.empty());
    for (Cell* c : pool->disActived)
        EXPECT_EQ(c->transform()->parent(), pool->transform());
}

TEST_F(PoolTest, AsynchronousFillingMakesOneElementAFrame) {
    CellPool* pool = MakePool(3, true, MakeTemplate());
    EXPECT_EQ(pool->disActived.size(), 0u);
    for (size_t expected = 1; expected <= 3; ++expected) {
        Frames(1);
        EXPECT_EQ(pool->disActived.size(), expected);
    }
    // Three more frames pass to show that the filling stops at min instead of adding one element a
    // frame for good.
    Frames(3);
    EXPECT_EQ(pool->disActived.size(), 3u);
}

TEST_F(PoolTest, GetMakesWhenEmptyAndCleanKeepsOrder) {
    CellPool* pool = MakePool(2, false, MakeTemplate());
    Cell* a = pool->Get();
    Cell* b = pool->Get();
    Cell* c = pool->Get();  // none free: made and handed out at once
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(pool->actived, (std::vector<Cell*>{a, b, c}));
    EXPECT_TRUE(pool->disActived.empty());

    pool->Put(b);
    EXPECT_EQ(pool->disActived, (std::vector<Cell*>{b}));
    pool->Clean();
    // Free elements first, then the returned ones in the order they were handed out.
    EXPECT_EQ(pool->disActived, (std::vector<Cell*>{b, a, c}));
    EXPECT_TRUE(pool->actived.empty());
    // Get takes from the front of disActived, so the element put back first leaves first, not the
    // one returned last.
    EXPECT_EQ(pool->Get(), b);
}

TEST_F(PoolTest, PuttingBackTwiceOrAStrangerIsIgnored) {
    CellPool* pool = MakePool(1, false, MakeTemplate());
    Cell* a = pool->Get();
    pool->Put(a);
    pool->Put(a);
    EXPECT_TRUE(Logged("put back twice"));
    engine::GameObject* other = engine::GameObject::Create("Other");
    Cell* stranger = other->AddComponent<Cell>();
    pool->Put(stranger);
    EXPECT_TRUE(Logged("did not hand out"));
    EXPECT_EQ(pool->disActived, (std::vector<Cell*>{a}));
    Cell* first = pool->Get();
    // The list held a alone, so this call has to make a new element. A second entry for a, or the
    // stranger, would surface here.
    Cell* second = pool->Get();
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a);
    EXPECT_NE(second, stranger);
}

TEST_F(PoolTest, ATemplateWithoutTheComponentMakesNothing) {
    CellPool* pool = MakePool(2, false, MakeTemplate(false));
    EXPECT_TRUE(pool->disActived.empty());
    EXPECT_TRUE(Logged("has no Cell component"));
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_TRUE(pool->actived.empty());

    // With no template at all Get returns null and logs a different message from a template that
    // lacks the component.
    CellPool* noTemplate = MakePool(1, false, nullptr);
    EXPECT_EQ(noTemplate->Get(), nullptr);
    EXPECT_TRUE(Logged("has no element template"));
}

}  // namespace

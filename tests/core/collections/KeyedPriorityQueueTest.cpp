/*
 * Drives a priority queue with string keys and values and int priorities, checking the order items
 * leave in, lookup and removal by key, and the notice sent when the head changes. The fixture
 * subscribes to that notice before each test and records every call, so a test can compare the
 * whole sequence of changes as well as the final contents. Where only the later changes matter, a
 * test clears the record first.
 */
#include "core/collections/KeyedPriorityQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineTest.h"

namespace {

using Queue = Kro::Collections::KeyedPriorityQueue<std::string, std::string, int>;

// One recorded notice, holding values and not keys. An empty string stands for having no head, as
// when the first item arrives or the last one is removed. The defaulted comparison lets whole
// vectors of notices be compared.
struct HeadChange {
    std::string oldHead;
    std::string newHead;
    bool operator==(const HeadChange&) const = default;
};

class KeyedPriorityQueueTest : public testsupport::EngineTest {
protected:
    Queue q;
    std::vector<HeadChange> changes;
    void SetUp() override {
        EngineTest::SetUp();
        q.onHeadChanged.Add(this, [this](Queue*, const std::string& o, const std::string& n) {
            changes.push_back({o, n});
        });
    }
    // Empties the queue and returns values in the order they leave. It stops on Count because a
    // dequeue from an empty queue still returns a value, the empty string, and so cannot mark the
    // end.
    std::vector<std::string> Drain() {
        std::vector<std::string> out;
        while (q.Count() > 0)
            out.push_back(q.Dequeue());
        return out;
    }
};

TEST_F(KeyedPriorityQueueTest, LowestPriorityComesOutFirst) {
    q.Enqueue("five", "v5", 5);
    q.Enqueue("one", "v1", 1);
    q.Enqueue("three", "v3", 3);
    q.Enqueue("one-again", "v1b", 1);
    q.Enqueue("nine", "v9", 9);
    std::string key;
    int priority = 0;
    EXPECT_EQ(q.Peek(key, priority), "v1");
    EXPECT_EQ(priority, 1);
    EXPECT_EQ(q.Count(), 5);
    const std::vector<std::string> out = Drain();
    ASSERT_EQ(out.size(), 5u);
    // The two items of priority 1 may leave in either order, so the exact comparison skips them
    // and the next check accepts both arrangements.
    EXPECT_EQ((std::vector<std::string>(out.begin() + 2, out.end())),
              (std::vector<std::string>{"v3", "v5", "v9"}));
    EXPECT_TRUE((out[0] == "v1" && out[1] == "v1b") || (out[0] == "v1b" && out[1] == "v1"));
}

TEST_F(KeyedPriorityQueueTest, HeadChangesAreReportedOnInsertAndRemovalByKey) {
    q.Enqueue("a", "A", 5);
    q.Enqueue("b", "B", 7);  // not the head: nothing
    q.Enqueue("c", "C", 2);
    // "a" becomes the first head, "b" with 7 does not overtake 5, and "c" with 2 does. That makes
    // two notices from three insertions.
    EXPECT_EQ(changes, (std::vector<HeadChange>{{"", "A"}, {"A", "C"}}));
    changes.clear();
    EXPECT_TRUE(q.RemoveFromQueue("b"));
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(q.RemoveFromQueue("c"));
    EXPECT_EQ(changes, (std::vector<HeadChange>{{"C", "A"}}));
    EXPECT_TRUE(q.RemoveFromQueue("a"));
    EXPECT_EQ(changes.back(), (HeadChange{"A", ""}));
    EXPECT_FALSE(q.RemoveFromQueue("a"));
    changes.clear();
    q.Enqueue("d", "D", 1);
    q.Dequeue();  // a dequeue reports nothing
    // The insertion of "d" accounts for the single notice; its dequeue emptied the queue without
    // adding one.
    EXPECT_EQ(changes, (std::vector<HeadChange>{{"", "D"}}));
}

TEST_F(KeyedPriorityQueueTest, LookupsDuplicatesAndEmptyQueue) {
    EXPECT_TRUE(q.Enqueue("k", "V", 4));
    // A key already present is refused even with a better priority, and the stored value and
    // priority stay as they were.
    EXPECT_FALSE(q.Enqueue("k", "W", 1));
    EXPECT_TRUE(Logged("An element with the same key already exists in the KeyedPriorityQueue"));
    EXPECT_EQ(q.Count(), 1);
    std::string value;
    int priority = 0;
    EXPECT_TRUE(q.TryGetItem("k", value, priority));
    EXPECT_EQ(value, "V");
    EXPECT_EQ(priority, 4);
    EXPECT_FALSE(q.TryGetItem("x", value));
    EXPECT_TRUE(q.Contains("k"));

    std::string key;
    EXPECT_EQ(q.Dequeue(key, priority), "V");
    EXPECT_EQ(key, "k");
    EXPECT_EQ(q.Dequeue(), "");
    EXPECT_EQ(q.Peek(), "");
    EXPECT_TRUE(Logged("Empty Queue"));
    EXPECT_FALSE(q.RemoveFromQueue("k"));
}

TEST_F(KeyedPriorityQueueTest, RemovalInTheMiddleKeepsTheHeapOrdered) {
    const int priorities[] = {8, 3, 6, 1, 9, 2, 7, 4, 5, 0};
    for (int p : priorities)
        q.Enqueue("k" + std::to_string(p), "v" + std::to_string(p), p);
    // The first two removals take items that are not at the head, and the third takes the head,
    // k0. The seven left must still come out in ascending order.
    q.RemoveFromQueue("k3");
    q.RemoveFromQueue("k8");
    q.RemoveFromQueue("k0");
    EXPECT_EQ(Drain(), (std::vector<std::string>{"v1", "v2", "v4", "v5", "v6", "v7", "v9"}));
}

TEST_F(KeyedPriorityQueueTest, ClearThenUseAsNewAndCustomOrder) {
    q.Enqueue("a", "A", 1);
    q.Enqueue("b", "B", 2);
    changes.clear();
    q.Clear();
    // Clear drops the head without reporting it.
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(q.Count(), 0);
    EXPECT_FALSE(q.Contains("a"));
    // A positive result puts the first argument later: for 1 and 3 it gives 2, so 3 leaves first.
    // The comparer is replaced while the queue is empty, so no stored item has been arranged by
    // the old order.
    q.priorityComparer = [](const int& a, const int& b) { return b - a; };  // highest first
    q.Enqueue("a", "A", 1);
    q.Enqueue("b", "B", 2);
    q.Enqueue("c", "C", 3);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"C", "B", "A"}));
}

}  // namespace

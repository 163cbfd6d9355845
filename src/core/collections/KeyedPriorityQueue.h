#pragma once

#include <compare>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"

namespace Kro::Collections {

/// A binary min-heap of values that are also reachable by a unique key: the entry with the lowest
/// priority comes out first, and any entry can be looked up or removed by its key. Reports changes of
/// the head to `onHeadChanged` (on insertion and removal by key; not on Dequeue).
template <class TKey, class TValue, class TPriority>
class KeyedPriorityQueue {
public:
    /// One entry and its place in the heap.
    struct Node {
        /// The entry's key.
        TKey key{};
        /// The entry's value.
        TValue value{};
        /// The entry's priority (lowest first).
        TPriority priority{};
        /// The node's position in the heap (from 1).
        int index = 0;
    };
    /// Compares two priorities: negative, zero or positive.
    using CompareDelegate = std::function<int(const TPriority& p1, const TPriority& p2)>;
    /// The head-change event: the queue, the old head's value, the new head's value.
    using KeyedPriorityQueueHeadChangeDelegate =
        engine::Event<KeyedPriorityQueue*, const TValue& /*oriHead*/, const TValue& /*newHead*/>;

    /// An empty queue using TPriority's own ordering.
    KeyedPriorityQueue() { mHeap.push_back(std::make_unique<Node>()); }

    /// Raised when the head entry changes.
    KeyedPriorityQueueHeadChangeDelegate onHeadChanged;
    /// When set, orders priorities in place of TPriority's own ordering.
    CompareDelegate priorityComparer;

    /// The ordering in use.
    int Compare(const TPriority& p1, const TPriority& p2) const {
        if (priorityComparer) return priorityComparer(p1, p2);
        if (p1 < p2) return -1;
        if (p2 < p1) return 1;
        return 0;
    }

    /// Adds an entry; a key already present is refused (logged, false) and the queue is unchanged.
    bool Enqueue(const TKey& key, const TValue& value, const TPriority& priority) {
        if (mDict.find(key) != mDict.end()) {
            engine::Debug::LogError("An element with the same key already exists in the KeyedPriorityQueue");
            return false;
        }
        const TValue oldHead = mCount > 0 ? mHeap[1]->value : TValue{};
        ++mCount;
        if (static_cast<int>(mHeap.size()) <= mCount) mHeap.push_back(std::make_unique<Node>());
        Node* node = mHeap[static_cast<size_t>(mCount)].get();
        node->key = key;
        node->value = value;
        node->priority = priority;
        const int at = HeapUp(mCount);
        mDict[key] = node;
        node->index = at;
        if (at == 1) onHeadChanged.Invoke(this, oldHead, value);
        return true;
    }

    /// Takes the head entry out and returns its value; an empty queue logs "Empty Queue" and gives the
    /// default value.
    TValue Dequeue() {
        TKey key{};
        TPriority priority{};
        return Dequeue(key, priority);
    }
    /// Takes the head entry out, giving its key and priority too.
    TValue Dequeue(TKey& key, TPriority& priority) {
        if (mCount == 0) {
            engine::Debug::LogError("Empty Queue");
            return TValue{};
        }
        std::unique_ptr<Node> head = std::move(mHeap[1]);
        if (mCount > 1) {
            mHeap[1] = std::move(mHeap[static_cast<size_t>(mCount)]);
            mHeap[1]->index = 1;
        }
        --mCount;
        mDict.erase(head->key);
        Heapify(1);
        key = std::move(head->key);
        priority = std::move(head->priority);
        TValue value = std::move(head->value);
        *head = Node{};  // the slot stays for reuse
        mHeap[static_cast<size_t>(mCount + 1)] = std::move(head);
        return value;
    }
    /// The head entry's value (unchanged queue); an empty queue logs "Empty Queue" and gives the default.
    TValue Peek() const {
        TKey key{};
        TPriority priority{};
        return Peek(key, priority);
    }
    /// The head entry's value, key and priority.
    TValue Peek(TKey& key, TPriority& priority) const {
        if (mCount == 0) {
            engine::Debug::LogError("Empty Queue");
            return TValue{};
        }
        key = mHeap[1]->key;
        priority = mHeap[1]->priority;
        return mHeap[1]->value;
    }
    /// Removes the entry of `key`; false when the queue is empty or the key absent.
    bool RemoveFromQueue(const TKey& key) {
        if (mCount == 0) return false;
        const auto it = mDict.find(key);
        if (it == mDict.end()) return false;
        Node* node = it->second;
        mDict.erase(it);
        const int i = node->index;
        const TValue removed = node->value;
        Swap(i, mCount);
        --mCount;
        if (i <= mCount) {
            Heapify(i);
            HeapUp(i);
        }
        if (i == 1 && onHeadChanged.HasListeners()) {
            onHeadChanged.Invoke(this, removed, mCount > 0 ? mHeap[1]->value : TValue{});
        }
        return true;
    }
    /// The value of `key`, if present.
    bool TryGetItem(const TKey& key, TValue& value) const {
        const auto it = mDict.find(key);
        if (it == mDict.end()) return false;
        value = it->second->value;
        return true;
    }
    /// The value and priority of `key`, if present.
    bool TryGetItem(const TKey& key, TValue& value, TPriority& priority) const {
        const auto it = mDict.find(key);
        if (it == mDict.end()) return false;
        value = it->second->value;
        priority = it->second->priority;
        return true;
    }
    /// Whether `key` is present.
    bool Contains(const TKey& key) const { return mDict.find(key) != mDict.end(); }
    /// The number of entries.
    int Count() const { return mCount; }
    /// Removes every entry (no event).
    void Clear() {
        mHeap.clear();
        mHeap.push_back(std::make_unique<Node>());
        mDict.clear();
        mCount = 0;
    }

private:
    TPriority& PriorityAt(int i) { return mHeap[static_cast<size_t>(i)]->priority; }

    void Swap(int a, int b) {
        std::swap(mHeap[static_cast<size_t>(a)], mHeap[static_cast<size_t>(b)]);
        mHeap[static_cast<size_t>(a)]->index = a;
        mHeap[static_cast<size_t>(b)]->index = b;
    }

    // Moves the node at i toward the head; it never passes a parent of equal priority.
    int HeapUp(int i) {
        std::unique_ptr<Node> n = std::move(mHeap[static_cast<size_t>(i)]);
        while (i > 1) {
            const int p = i / 2;
            if (Compare(n->priority, PriorityAt(p)) >= 0) break;
            mHeap[static_cast<size_t>(i)] = std::move(mHeap[static_cast<size_t>(p)]);
            mHeap[static_cast<size_t>(i)]->index = i;
            i = p;
        }
        n->index = i;
        mHeap[static_cast<size_t>(i)] = std::move(n);
        return i;
    }

    // Moves the node at i away from the head; on equal children the left one is taken.
    void Heapify(int i) {
        for (;;) {
            const int l = 2 * i;
            const int r = 2 * i + 1;
            int smallest = i;
            if (l <= mCount && Compare(PriorityAt(l), PriorityAt(i)) < 0) smallest = l;
            if (r <= mCount && Compare(PriorityAt(r), PriorityAt(smallest)) < 0) smallest = r;
            if (smallest == i) return;
            Swap(i, smallest);
            i = smallest;
        }
    }

    std::unordered_map<TKey, Node*> mDict;
    std::vector<std::unique_ptr<Node>> mHeap;  // position 0 is a placeholder; slots past mCount are reused
    int mCount = 0;
};

}  // namespace Kro::Collections

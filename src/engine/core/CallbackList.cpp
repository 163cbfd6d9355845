#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineState.h"

namespace engine::detail {

namespace {
bool Before(int order, uint64_t seq, int otherOrder, uint64_t otherSeq) {
    return order != otherOrder ? order < otherOrder : seq < otherSeq;
}
}  // namespace

namespace {
// Room made up front: behaviours come and go as the track is laid, and a list that grows at a new
// high in the middle of a run asks for memory there.
constexpr size_t kEntryRoom = 1024;
constexpr size_t kPendingRoom = 256;
}  // namespace

CallbackList::CallbackList() {
    entries_.reserve(kEntryRoom);
    pending_.reserve(kPendingRoom);
}

void CallbackList::Insert(const Entry& e) {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), e, [](const Entry& a, const Entry& b) {
        return Before(a.order, a.sequence, b.order, b.sequence);
    });
    entries_.insert(it, e);
}

void CallbackList::StartIfDue(Behaviour* b) {
    Lifecycle::RunStart(b);
}

void CallbackList::Add(Behaviour* b) {
    const Entry e{b->executionOrder(), static_cast<uint64_t>(b->GetInstanceID()), b};
    if (iterating_ > 0) {
        pending_.push_back(e);
    } else {
        Insert(e);
    }
}

void CallbackList::Remove(Behaviour* b) {
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].behaviour == b) {
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    const Entry key{b->executionOrder(), static_cast<uint64_t>(b->GetInstanceID()), b};
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, [](const Entry& a, const Entry& k) {
        return Before(a.order, a.sequence, k.order, k.sequence);
    });
    // The order value may have changed since Add; fall back to a scan.
    if (it == entries_.end() || it->behaviour != b) {
        it = std::find_if(entries_.begin(), entries_.end(), [b](const Entry& e) { return e.behaviour == b; });
    }
    if (it == entries_.end()) return;
    if (iterating_ > 0) {
        it->behaviour = nullptr;
        holes_ = true;
    } else {
        entries_.erase(it);
    }
}

void CallbackList::Settle() {
    if (holes_) {
        std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
        holes_ = false;
    }
    for (const Entry& e : pending_)
        Insert(e);
    pending_.clear();
}

int CallbackList::Size() const {
    int n = static_cast<int>(pending_.size());
    for (const Entry& e : entries_)
        if (e.behaviour != nullptr) ++n;
    return n;
}

void CallbackList::Clear() {
    entries_.clear();
    pending_.clear();
    holes_ = false;
}

}  // namespace engine::detail

#include "engine/core/Routine.h"

#include <sanitizer/asan_interface.h>

#include <new>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kFrameClasses = 32;  // frames up to 2 KiB are kept; bigger ones are rare
constexpr int kFramesKept = 128;           // per class, so a burst of routines is not hoarded

struct FreeFrame {
    FreeFrame* next;
};

// Freed frames by size class. Routines run on the engine's thread only, so no lock is needed; kept
// frames stay reachable from here until the process ends.
constexpr std::size_t kWarmClasses = 16;  // frames up to 1 KiB, where most routines fall
constexpr int kFramesWarm = 8;

struct FramePool {
    FreeFrame* free[kFrameClasses] = {};
    int count[kFrameClasses] = {};
    // A few frames of each common size are made up front: the first routine of a size that a run
    // starts (a fog fade, an icon flight) then takes a kept frame instead of asking the heap.
    FramePool() {
        for (std::size_t c = 0; c < kWarmClasses; ++c) {
            for (int k = 0; k < kFramesWarm; ++k) {
                auto* f = static_cast<FreeFrame*>(::operator new((c + 1) * kFrameGrain));
                f->next = free[c];
                free[c] = f;
                ++count[c];
                ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(f) + sizeof(FreeFrame),
                                          (c + 1) * kFrameGrain - sizeof(FreeFrame));
            }
        }
    }
};
FramePool framePool;

std::size_t FrameClass(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain - 1;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FrameClass(size);
    if (c >= kFrameClasses) return ::operator new(size);
    FramePool& pool = framePool;
    if (FreeFrame* f = pool.free[c]) {
        // The link stays readable while the rest of a kept frame is poisoned, so use after free of
        // a routine frame is still caught under the address sanitizer.
        pool.free[c] = f->next;
        --pool.count[c];
        ASAN_UNPOISON_MEMORY_REGION(f, (c + 1) * kFrameGrain);
        return f;
    }
    return ::operator new((c + 1) * kFrameGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t c = FrameClass(size);
    FramePool& pool = framePool;
    if (c >= kFrameClasses || pool.count[c] >= kFramesKept) {
        ::operator delete(frame);
        return;
    }
    FreeFrame* f = static_cast<FreeFrame*>(frame);
    f->next = pool.free[c];
    pool.free[c] = f;
    ++pool.count[c];
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(f) + sizeof(FreeFrame),
                              (c + 1) * kFrameGrain - sizeof(FreeFrame));
}

void Routine::promise_type::unhandled_exception() {
    Debug::LogError("A routine ended with an exception");
}

bool Routine::promise_type::Ready() const {
    switch (wait) {
        case Wait::None:
        case Wait::NextFrame:
            return true;
        case Wait::ScaledUntil:
            return Time::timeAsDouble() >= until;
        case Wait::RealUntil:
            return Time::realtimeSinceStartupAsDouble() >= until;
        case Wait::Condition:
            return condition(conditionContext);
    }
    return true;
}

Routine::promise_type::~promise_type() {
    if (child) {
        // An awaited routine held by reference outlives this frame: it stands on its own again.
        child.promise().parent = nullptr;
        child = nullptr;
    }
    if (parent) {
        promise_type& above = parent.promise();
        if (above.child == Handle::from_promise(*this)) {
            above.child = nullptr;
            above.wait = Wait::None;
        }
        parent = nullptr;
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Release();
        h_ = std::exchange(other.h_, nullptr);
    }
    return *this;
}

void Routine::Release() {
    if (!h_) return;
    // Dropped while a step runs through it (its own, or a nested routine's below it): the frame is
    // still executing, so Step destroys it once that part of the step returns.
    if (h_.promise().running) {
        h_.promise().orphaned = true;
    } else {
        h_.destroy();
    }
    h_ = nullptr;
}

namespace {

void MarkChain(Routine::Handle top, bool running) {
    for (Routine::Handle f = top; f; f = f.promise().child)
        f.promise().running = running;
}

// The outermost nested frame whose owner let it go during this step, or null.
Routine::Handle FirstDropped(Routine::Handle root) {
    for (Routine::Handle f = root.promise().child; f; f = f.promise().child)
        if (f.promise().orphaned) return f;
    return {};
}

// Destroys the frames from `f` down whose owner let them go during the step, innermost first, so
// each frame's locals go as on a return. Nobody else holds a dropped frame: it goes here or never.
// A frame still owned (an awaited temporary) goes with the frame that owns it.
void DestroyDroppedBelow(Routine::Handle f) {
    if (!f) return;
    DestroyDroppedBelow(f.promise().child);
    if (f.promise().orphaned) f.destroy();
}

void DestroyDropped(Routine::Handle top) {
    MarkChain(top, false);  // so that frames owned by a dropped one are freed with it, not left marked
    DestroyDroppedBelow(top);
}

}  // namespace

bool Routine::Step() {
    // Only locals from here on: the owner may replace or drop this Routine during the step.
    const Handle root = h_;
    if (!root || root.done()) return true;
    promise_type& rp = root.promise();
    if (rp.running) return false;  // a re-entrant step of a routine already being stepped does nothing
    bool ended = false;
    for (;;) {
        // Every frame from the root to the innermost one is part of this step, so none of them is
        // freed under the code that runs.
        Handle above{};
        Handle frame = root;
        rp.running = true;
        while (frame.promise().child) {
            above = frame;
            frame = frame.promise().child;
            frame.promise().running = true;
        }
        promise_type& p = frame.promise();
        if (!frame.done()) {  // a nested routine can have been stepped to its end by its owner
            if (!p.Ready()) break;
            p.wait = Wait::None;
            frame.resume();
        }
        if (rp.orphaned) break;  // the whole routine was dropped: none of it runs any further
        if (Handle dropped = FirstDropped(root)) {
            // A nested routine let go by its owner ends here (with any frame below it that was let go
            // too); its parent goes on in this step.
            DestroyDropped(dropped);
            continue;
        }
        if (frame.done()) {
            if (frame == root) {
                ended = true;
                break;
            }
            // A nested routine ended: its parent continues in this same step.
            p.parent = nullptr;
            p.running = false;
            above.promise().child = nullptr;
            above.promise().wait = Wait::None;
            continue;
        }
        if (p.child) continue;  // it awaited a nested routine, whose first step runs now
        break;
    }
    if (rp.orphaned) {
        DestroyDropped(root);
        return true;
    }
    MarkChain(root, false);
    return ended;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::ScaledUntil;
    p.until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::RealUntil;
    p.until = Time::realtimeSinceStartupAsDouble() + seconds;
}

bool WaitForRoutine::await_ready() const noexcept {
    return !Engine::IsRoutineRunning(handle.id);
}

void WaitForRoutine::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Condition;
    p.condition = [](const void* self) {
        return !Engine::IsRoutineRunning(static_cast<const WaitForRoutine*>(self)->handle.id);
    };
    p.conditionContext = this;
}

}  // namespace engine

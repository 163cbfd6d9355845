#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

/// A handle to a routine hosted by a behaviour (see Behaviour::StartRoutine).
struct RoutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// A resumable routine (a C++20 coroutine returning Routine). It does nothing until stepped: the
/// engine steps hosted routines once a frame; a hand-stepped routine is advanced by its owner's
/// Step(). Waits inside it (NextFrame, WaitForSeconds, ...) hold it until they are over; awaiting
/// another Routine runs that one nested, one step per step of this one, and continues in the same
/// step once it ends.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What the innermost suspended frame waits for.
    enum class Wait : uint8_t { None, NextFrame, ScaledUntil, RealUntil, Condition };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;
        bool (*condition)(const void*) = nullptr;
        const void* conditionContext = nullptr;
        Handle child{};
        Handle parent{};
        bool running = false;   // on the chain of frames a step is running through
        bool orphaned = false;  // its owner let go during the step: destroy when its part returns

        /// Unhooks the frame from the chain it is nested in: a parent still waiting on it goes on
        /// (as after a nested routine that ended), a child held elsewhere is left on its own.
        ~promise_type();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        bool Ready() const;

        /// Frames come from per-size free lists: a routine started each lap (a piece laid, a lane
        /// change) then reuses the frame of one that ended instead of allocating.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };

    /// Makes `count` frames of the routine that `make()` returns and lets them go unstarted, so that
    /// as many such routines can later run at once without asking the heap (work for load time: a
    /// routine first started many at a time in the middle of a run, such as a magnet's pulls).
    template <class Make>
    static void Prewarm(int count, Make&& make) {
        std::vector<Routine> frames;
        frames.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
        for (int i = 0; i < count; ++i)
            frames.push_back(make());
    }

    Routine() = default;
    Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    /// Advances one step; returns true when the routine has ended (or holds nothing). Stepping an
    /// ended routine does nothing. The owner may replace or drop this routine from inside the step,
    /// and so may the owner of a nested routine it awaits: the dropped frame runs no further and
    /// is destroyed once its part of the step has returned. A routine dropped while it waits on a
    /// nested one counts for its parent as ended.
    bool Step();
    /// Whether the routine has ended or holds nothing.
    bool IsDone() const { return !h_ || h_.done(); }
    /// Whether a routine is held.
    explicit operator bool() const { return static_cast<bool>(h_); }

    struct NestedAwaiter;
    /// Awaiting a routine runs it nested (see the class comment).
    NestedAwaiter operator co_await() &&;
    NestedAwaiter operator co_await() &;

private:
    explicit Routine(Handle h) : h_(h) {}
    void Release();
    Handle h_{};
};

/// The awaiter of a nested routine.
struct Routine::NestedAwaiter {
    Routine* ref;   // an awaited lvalue, owned by the caller
    Routine owned;  // an awaited temporary, owned by this awaiter until the await ends
    Routine& Target() { return ref != nullptr ? *ref : owned; }
    bool await_ready() noexcept { return Target().IsDone(); }
    void await_suspend(Handle parent) noexcept {
        Handle child = Target().h_;
        parent.promise().child = child;
        child.promise().parent = parent;
    }
    void await_resume() const noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter{nullptr, std::move(*this)};
}
inline Routine::NestedAwaiter Routine::operator co_await() & {
    return NestedAwaiter{this, Routine()};
}

namespace detail {
struct WaitAwaiterBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Waits until the next step (the next frame for hosted routines).
struct NextFrame : detail::WaitAwaiterBase {
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = Routine::Wait::NextFrame; }
};

/// Waits for a number of seconds of scaled game time (frozen while the time scale is 0).
struct WaitForSeconds : detail::WaitAwaiterBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const noexcept;
};

/// Waits for a number of seconds of real (unscaled) time.
struct WaitForSecondsRealtime : detail::WaitAwaiterBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::Handle h) const noexcept;
};

/// Waits until `predicate()` is true (checked from the next step on).
template <class F>
struct WaitUntil : detail::WaitAwaiterBase {
    explicit WaitUntil(F f) : predicate(std::move(f)) {}
    F predicate;
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Condition;
        p.condition = [](const void* self) { return static_cast<const WaitUntil*>(self)->predicate(); };
        p.conditionContext = this;
    }
};

/// Waits while `predicate()` is true (checked from the next step on).
template <class F>
struct WaitWhile : detail::WaitAwaiterBase {
    explicit WaitWhile(F f) : predicate(std::move(f)) {}
    F predicate;
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Condition;
        p.condition = [](const void* self) { return !static_cast<const WaitWhile*>(self)->predicate(); };
        p.conditionContext = this;
    }
};

/// Waits until an asynchronous operation is done.
struct WaitForOperation : detail::WaitAwaiterBase {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> o) : op(std::move(o)) {}
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait = Routine::Wait::Condition;
        p.condition = [](const void* self) {
            return static_cast<const WaitForOperation*>(self)->op->isDone();
        };
        p.conditionContext = this;
    }
};

/// Awaiting an operation directly waits for it.
template <class T>
requires std::is_base_of_v<AsyncOperation, T> WaitForOperation operator co_await(std::shared_ptr<T> op) {
    return WaitForOperation(std::move(op));
}

/// Waits until a hosted routine has ended (or was stopped).
struct WaitForRoutine : detail::WaitAwaiterBase {
    explicit WaitForRoutine(RoutineHandle h) : handle(h) {}
    RoutineHandle handle;
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
};

/// Awaiting a hosted routine's handle waits for it.
inline WaitForRoutine operator co_await(RoutineHandle h) {
    return WaitForRoutine(h);
}

}  // namespace engine

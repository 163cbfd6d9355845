#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/RecycledAllocator.h"

namespace engine {

/// A multicast event. Handlers are identified by (target, method) so that a listener can remove the
/// handler it added; adds and removes made while the event fires take effect after the call, and a
/// copy of an event starts without handlers (handlers belong to the instance, not to its data).
template <class... Args>
class Event {
public:
    /// A handler's identity: who listens and with which method.
    struct Key {
        const void* target = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool operator==(const Key& o) const {
            return target == o.target && std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) = delete;
    Event& operator=(Event&&) = delete;

    /// Adds a member function of `target`.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void Add(T* target, M method) { AddEntry(MakeKey(target, method), &CallMember<T, M>, {}); }
    /// Removes a member function of `target`; removing an absent handler does nothing.
    template <class T, class M>
    requires std::is_member_function_pointer_v<M>
    void Remove(T* target, M method) { RemoveEntry(MakeKey(target, method)); }
    /// Adds a plain function.
    void Add(void (*fn)(Args...)) {
        Key key = MakeKey(nullptr, fn);
        AddEntry(key, nullptr, [fn](Args... args) { fn(std::forward<Args>(args)...); });
    }
    /// Removes a plain function.
    void Remove(void (*fn)(Args...)) { RemoveEntry(MakeKey(nullptr, fn)); }
    /// Adds a callable under an explicit key (usually the listener), for lambdas.
    template <class F>
    requires std::is_invocable_v<F, Args...>
    void Add(const void* key, F&& fn) {
        Key k;
        k.target = key;
        AddEntry(k, nullptr, std::function<void(Args...)>(std::forward<F>(fn)));
    }
    /// Removes the callable added under `key`.
    void Remove(const void* key) {
        Key k;
        k.target = key;
        RemoveEntry(k);
    }

    /// Calls every handler in the order they were added; does nothing without listeners.
    void Invoke(Args... args) {
        if (entries_.empty()) return;
        ++firing_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            // Index access: a handler may add (to pending_) but never reallocates entries_.
            const Entry& e = entries_[i];
            if (!e.live) continue;
            if (e.call != nullptr) {
                e.call(e.key, args...);
            } else {
                e.fn(args...);
            }
        }
        if (--firing_ == 0) ApplyPending();
    }
    /// Calls the handlers; the name common engines give this operation on delegates.
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    /// Whether any handler is registered.
    bool HasListeners() const { return Count() > 0; }
    /// The number of registered handlers (pending changes included).
    int Count() const {
        int n = 0;
        for (const Entry& e : entries_)
            if (e.live && !e.removing) ++n;
        for (const Entry& e : pending_)
            if (e.live) ++n;
        return n;
    }
    /// Makes room for `count` handlers, so that adding them later asks for no memory.
    void Reserve(size_t count) { entries_.reserve(count); }
    /// Removes every handler.
    void Clear() {
        if (firing_ > 0) {
            for (Entry& e : entries_)
                e.removing = true;
            pending_.clear();
        } else {
            entries_.clear();
            pending_.clear();
        }
    }

private:
    struct Entry {
        Key key;
        // A member handler is called through its key: wrapping a (target, method) pair in a
        // std::function would allocate, as the pair outgrows its small-object room.
        void (*call)(const Key&, Args...) = nullptr;
        std::function<void(Args...)> fn;
        bool live = true;
        bool removing = false;
    };

    template <class T, class M>
    static Key MakeKey(T* target, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method), "method pointer too large for an event key");
        Key key;
        key.target = target;
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }

    template <class T, class M>
    static void CallMember(const Key& key, Args... args) {
        M method{};
        std::memcpy(&method, key.method, sizeof(M));
        T* target = static_cast<T*>(const_cast<void*>(key.target));
        (target->*method)(std::forward<Args>(args)...);
    }

    void AddEntry(const Key& key, void (*call)(const Key&, Args...), std::function<void(Args...)> fn) {
        if (firing_ > 0) {
            pending_.push_back({key, call, std::move(fn)});
        } else {
            entries_.push_back({key, call, std::move(fn)});
        }
    }

    void RemoveEntry(const Key& key) {
        // Pending additions are cancelled first: the latest add is the one a remove undoes.
        for (size_t i = pending_.size(); i-- > 0;) {
            if (pending_[i].key == key) {
                pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
        for (size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.live && !e.removing && e.key == key) {
                if (firing_ > 0) {
                    e.removing = true;
                } else {
                    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                }
                return;
            }
        }
    }

    void ApplyPending() {
        std::erase_if(entries_, [](const Entry& e) { return e.removing || !e.live; });
        for (Entry& e : pending_)
            entries_.push_back(std::move(e));
        pending_.clear();
    }

    // Recycled: the events of pooled objects made again reuse the lists of destroyed ones.
    std::vector<Entry, RecycledAllocator<Entry>> entries_;
    std::vector<Entry, RecycledAllocator<Entry>> pending_;
    int firing_ = 0;
};

}  // namespace engine

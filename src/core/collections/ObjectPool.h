#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"

namespace Kro {

/// A pool of T made with T's parameterless constructor: released elements wait on a stack and are
/// handed out again, last released first. The pool owns every element it made (they live as long as
/// the pool). Releasing an element twice, or one the pool never lent, is logged and ignored, so no
/// element is ever handed out twice.
template <class T>
class ObjectPool {
public:
    /// An action on an element.
    using Action = std::function<void(T*)>;

    /// A pool calling `actionOnGet` on every element handed out and `actionOnRelease` on every element
    /// released (either may be empty).
    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// The elements this pool has made.
    int countAll = 0;
    /// The elements lent out now.
    int countActive() const { return countAll - countInactive(); }
    /// The elements waiting on the stack.
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

    /// The most recently released element, or a new one when none waits.
    T* Get() {
        T* element = nullptr;
        if (m_Stack.empty()) {
            owned_.push_back(std::make_unique<T>());
            element = owned_.back().get();
            ++countAll;
        } else {
            element = m_Stack.back();
            m_Stack.pop_back();
        }
        lent_[element] = true;
        if (m_ActionOnGet) m_ActionOnGet(element);
        return element;
    }

    /// Takes an element back.
    void Release(T* element) {
        const auto it = lent_.find(element);
        if (it == lent_.end()) {
            engine::Debug::LogError("Trying to release an object that this pool never lent; ignored.");
            return;
        }
        if (!it->second) {
            engine::Debug::LogError(
                "Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        it->second = false;
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(element);
    }

private:
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::vector<std::unique_ptr<T>> owned_;
    std::unordered_map<const T*, bool> lent_;  // every element made here: whether it is lent out now
};

}  // namespace Kro

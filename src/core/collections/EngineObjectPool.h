#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"

namespace Kro {

/// A pool of elements made by a create action (engine objects, which the engine owns): released
/// elements wait on a stack and are handed out again, last released first. Releasing an element twice,
/// or one the pool never lent, is logged and ignored, so no element is ever handed out twice.
template <class T>
class EngineObjectPool {
public:
    /// An action on an element.
    using Action = std::function<void(T*)>;
    /// Makes a new element.
    using Create = std::function<T*()>;

    /// A pool making elements with `actionCreate`, calling `actionOnGet` on every element handed out and
    /// `actionOnRelease` on every element released.
    explicit EngineObjectPool(Create actionCreate, Action actionOnGet = {}, Action actionOnRelease = {})
        : m_actionCreate(std::move(actionCreate)),
          m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)) {}

    /// The elements this pool has made.
    int countAll = 0;
    /// The elements lent out now.
    int countActive() const { return countAll - countInactive(); }
    /// The elements waiting on the stack.
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    /// A reference kept for the pool's owner (the pool does not read it).
    T* origin = nullptr;

    /// The most recently released element, or a new one when none waits; null (logged) when the create
    /// action makes nothing.
    T* Get() {
        T* element = nullptr;
        if (m_Stack.empty()) {
            element = m_actionCreate ? m_actionCreate() : nullptr;
            if (element == nullptr) {
                engine::Debug::LogError("EngineObjectPool: the create action made nothing");
                return nullptr;
            }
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
    Create m_actionCreate;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::unordered_map<const T*, bool> lent_;  // every element made here: whether it is lent out now
};

}  // namespace Kro

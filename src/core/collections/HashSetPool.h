#pragma once

#include <unordered_set>

#include "core/collections/ObjectPool.h"

namespace Kro {

/// Lends empty sets. A set must be released once and not used after its release.
template <class T>
class HashSetPool {
public:
    /// An empty set.
    static std::unordered_set<T>* Get() { return m_DictPool().Get(); }
    /// Clears the set and takes it back.
    static void Release(std::unordered_set<T>* toRelease) { m_DictPool().Release(toRelease); }

private:
    // One pool per element type, made on first use and kept for the process.
    static ObjectPool<std::unordered_set<T>>& m_DictPool() {
        static ObjectPool<std::unordered_set<T>> pool({}, [](std::unordered_set<T>* set) { set->clear(); });
        return pool;
    }
};

}  // namespace Kro

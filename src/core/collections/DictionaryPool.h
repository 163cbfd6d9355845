#pragma once

#include <unordered_map>

#include "core/collections/ObjectPool.h"

namespace Kro {

/// Lends empty dictionaries. A dictionary must be released once and not used after its release.
template <class K, class V>
class DictionaryPool {
public:
    /// An empty dictionary.
    static std::unordered_map<K, V>* Get() { return m_DictPool().Get(); }
    /// Clears the dictionary and takes it back.
    static void Release(std::unordered_map<K, V>* toRelease) { m_DictPool().Release(toRelease); }

private:
    // One pool per key and value type, made on first use and kept for the process.
    static ObjectPool<std::unordered_map<K, V>>& m_DictPool() {
        static ObjectPool<std::unordered_map<K, V>> pool({}, [](std::unordered_map<K, V>* d) { d->clear(); });
        return pool;
    }
};

}  // namespace Kro

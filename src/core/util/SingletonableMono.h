#pragma once

#include "core/util/KroMono.h"

namespace Kro {

/// The base of single-instance scene components: a hook called when the instance is made.
class SingletonableMono : public KroMono {
public:
    /// Called once, right after the instance was created.
    virtual void OnInstanceCreate() {}
};

}  // namespace Kro

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NativeValue.h"

namespace platform {

/// The phone's native SDK as the game sees it: static methods of one entry class, called by name
/// with typed arguments, each giving a typed answer at once. Results that take time come back later
/// as messages (listener object name, method name, one text) through engine::NativeMessages, which
/// delivers them at the start of a frame. The simulated device is the SDK unless another is set.
class NativeSdk {
public:
    /// The arguments of one call, in order.
    using Args = std::vector<NativeValue>;

    virtual ~NativeSdk() = default;

    /// The fully qualified name of the SDK's entry class.
    virtual std::string_view className() const = 0;
    /// Calls the method `method` with `args`; a method the SDK lacks, or arguments it does not take,
    /// answer null with an error in the log.
    virtual NativeValue Call(std::string_view method, const Args& args) = 0;

    /// Call, with the answer as a bool (false when it is not one).
    bool CallBool(std::string_view method, const Args& args = {});
    /// Call, with the answer as an int (0 when it is not one).
    int CallInt(std::string_view method, const Args& args = {});
    /// Call, with the answer as a long (0 when it is not one).
    int64_t CallLong(std::string_view method, const Args& args = {});
    /// Call, with the answer as a double (0 when it is not a number).
    double CallDouble(std::string_view method, const Args& args = {});
    /// Call, with the answer as text (empty when it is not one).
    std::string CallString(std::string_view method, const Args& args = {});

    /// The SDK in use: the simulated device unless SetInstance chose another; null when none is present.
    static NativeSdk* Instance();
    /// Installs an SDK (not owned); null means the phone has none. Engine::Reset restores the default.
    static void SetInstance(NativeSdk* sdk);
    /// The SDK in use when its entry class is `className`; otherwise null, with an error logged.
    static NativeSdk* Bind(std::string_view className);
};

}  // namespace platform

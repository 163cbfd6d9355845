#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/ComponentType.h"

/// The plain class name of T (no namespace), as log lines and object names show it.
template <class T>
std::string TypeName() {
    return engine::detail::DemangleTypeName(typeid(T).name());
}

#pragma once

#include <cstdint>

#include "engine/core/Event.h"

/// An event whose listeners receive one 32-bit integer.
class IntUnityEvent : public engine::Event<int32_t> {};

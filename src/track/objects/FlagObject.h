#pragma once

#include "engine/core/Component.h"

/// Marks an obstacle that the helmet and the empty-track call may hide.
class FlagObject : public engine::Component {};

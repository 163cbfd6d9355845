#pragma once

#include "engine/core/Behaviour.h"

/// A marker on scene objects; it has no behaviour.
class NGUIScaler : public engine::Behaviour {};

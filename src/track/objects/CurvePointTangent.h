#pragma once

#include "engine/core/Component.h"

/// Marks a tangent handle of a curve marker.
class CurvePointTangent : public engine::Component {};

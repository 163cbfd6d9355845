#pragma once

#include "engine/core/Behaviour.h"

/// A marker on panels; it has no behaviour.
class UIPanelStaticDelayer : public engine::Behaviour {};

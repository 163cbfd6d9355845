#pragma once

#include "engine/core/Behaviour.h"

/// An empty marker that scenes may carry.
class BrindletownOneFlag : public engine::Behaviour {};

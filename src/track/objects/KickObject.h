#pragma once

#include "engine/core/Component.h"

/// Marks a track object that the helmet kicks away as a whole (the nearest marked ancestor flies).
class KickObject : public engine::Component {};

#pragma once

#include "engine/core/Behaviour.h"

/// Marks the pause screen's resume button.
class ResumeButtonHelper : public engine::Behaviour {};

#pragma once

#include "engine/core/Behaviour.h"

/// The base of every movement state of the runner. So far it only names the family; the state
/// operations come with the character states.
class CharacterState : public engine::Behaviour {};

/// The running state, base of the states that run on the track.
class Running : public CharacterState {};

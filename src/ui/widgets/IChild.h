#pragma once

namespace engine {
class Transform;
}

/// An element a Grid places: whether it takes a slot, and its transform.
class IChild {
public:
    virtual ~IChild() = default;
    virtual bool Active() const = 0;
    virtual engine::Transform* Trans() const = 0;
};

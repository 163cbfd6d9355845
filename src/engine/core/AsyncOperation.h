#pragma once

namespace engine {

/// A long operation (scene load, web request) that routines can wait for.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    /// Whether the operation has finished (successfully or not).
    virtual bool isDone() const = 0;
    /// Progress from 0 to 1.
    virtual float progress() const = 0;
};

}  // namespace engine

#pragma once

namespace Kro {

/// The base of plain single-instance classes: a hook called when the instance is made.
class Singletonable {
public:
    /// Destroys the instance.
    virtual ~Singletonable() = default;
    /// Called once, right after the instance was created.
    virtual void OnInstanceCreate() {}
};

}  // namespace Kro

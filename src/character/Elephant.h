#pragma once

/// The elephant mount. So far its active flag; the mount comes with the power-up attachments.
class Elephant {
public:
    /// True while the runner rides the elephant.
    static inline bool isActive = false;
};

#pragma once

namespace testsupport {

/// Makes file permissions hold for this thread while the object lives, as for an ordinary user: run
/// as root, the thread gives up its right to read and write past them (it takes it back at the end).
/// Lets a test make a file or a folder unreadable with chmod whoever runs it.
class FileAccessCheck {
public:
    FileAccessCheck();
    ~FileAccessCheck();
    FileAccessCheck(const FileAccessCheck&) = delete;
    FileAccessCheck& operator=(const FileAccessCheck&) = delete;
    /// Whether permissions now hold (false when root could not give up its override).
    bool active() const { return active_; }

private:
    bool active_ = false;
    bool dropped_ = false;
    unsigned saved_[2] = {0, 0};
};

}  // namespace testsupport

#include "play/MoveReader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <istream>

MoveReader::MoveReader(std::istream& in) : in_(&in) {}

MoveReader::MoveReader(int fd) : fd_(fd) {
    struct stat st {};
    paced_ = ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode);
}

bool MoveReader::TakeLine(std::string& line) {
    const size_t end = pending_.find('\n');
    if (end == std::string::npos) return false;
    line.assign(pending_, 0, end);
    pending_.erase(0, end + 1);
    return true;
}

MoveReader::Status MoveReader::Next(std::string& line) {
    if (in_ != nullptr) {
        if (!ended_ && std::getline(*in_, line)) return Status::Line;
        ended_ = true;
        return Status::Ended;
    }
    if (TakeLine(line)) return Status::Line;
    while (!ended_) {
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return Status::Waiting;
        char buf[4096];
        const ssize_t got = ::read(fd_, buf, sizeof buf);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Status::Waiting;
        if (got <= 0) {
            ended_ = true;
            break;
        }
        pending_.append(buf, static_cast<size_t>(got));
        if (TakeLine(line)) return Status::Line;
    }
    // A last line without its line end still counts.
    if (TakeLine(line)) return Status::Line;
    if (!pending_.empty()) {
        line = std::move(pending_);
        pending_.clear();
        return Status::Line;
    }
    return Status::Ended;
}

/*
 * Hands out typed lines one a call, from a stream through getline or from a descriptor that is
 * polled with no wait. Descriptor bytes pass through Append, which stores them in pending_ or
 * drops them, and TakeLine cuts whole lines off its front. What is left in pending_ is carried
 * over to the next call of Next.
 */
#include "play/MoveReader.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <istream>

#include "engine/core/Debug.h"

MoveReader::MoveReader(std::istream& in) : in_(&in) {}

MoveReader::MoveReader(int fd) : fd_(fd) {
    struct stat st {};
    // When fstat fails, the descriptor counts as not paced, like a regular file.
    paced_ = ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode);
}

bool MoveReader::TakeLine(std::string& line) {
    const size_t end = pending_.find('\n');
    if (end == std::string::npos) return false;
    line.assign(pending_, 0, end);
    pending_.erase(0, end + 1);
    return true;
}

void MoveReader::Append(const char* bytes, size_t count) {
    while (count > 0) {
        const char* end = static_cast<const char*>(std::memchr(bytes, '\n', count));
        // The piece keeps its newline, as TakeLine looks for it: "up\nle" is taken as 3 bytes,
        // then 2.
        const size_t take = end != nullptr ? static_cast<size_t>(end - bytes) + 1 : count;
        if (skipping_) {
            skipping_ = end == nullptr;
        } else {
            // Only the line under way can be too long: every whole line before it was short enough.
            const size_t last = pending_.rfind('\n');
            const size_t start = last == std::string::npos ? 0 : last + 1;
            // The line end does not count: with "le" pending, "ft\n" gives 2 - 0 + 3 - 1 = 4.
            const size_t length = pending_.size() - start + take - (end != nullptr ? 1 : 0);
            if (length > kMaxLine) {
                engine::Debug::LogWarning("a typed line longer than " + std::to_string(kMaxLine) +
                                          " bytes is no move; skipped");
                // Drops only the start of the overlong line; whole lines before it stay. Skipping
                // then lasts until a piece with a newline comes.
                pending_.resize(start);
                skipping_ = end == nullptr;
            } else {
                pending_.append(bytes, take);
            }
        }
        bytes += take;
        count -= take;
    }
}

MoveReader::Status MoveReader::Next(std::string& line) {
    if (in_ != nullptr) {
        if (!ended_ && std::getline(*in_, line)) return Status::Line;
        ended_ = true;
        return Status::Ended;
    }
    if (TakeLine(line)) return Status::Line;
    size_t read = 0;
    while (!ended_) {
        // An input that never ends a line is read a piece a call, never all in one frame.
        if (read >= kMaxReadPerCall) return Status::Waiting;
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return Status::Waiting;
        char buf[4096];
        const ssize_t got = ::read(fd_, buf, sizeof buf);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return Status::Waiting;
        // Zero bytes is the end of the input, and a read error not handled above ends it too.
        if (got <= 0) {
            ended_ = true;
            break;
        }
        read += static_cast<size_t>(got);
        Append(buf, static_cast<size_t>(got));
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

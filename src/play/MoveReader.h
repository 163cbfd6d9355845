#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

/// Where typed moves come from: lines read without ever waiting for them, so that the run goes on
/// while the player has not typed anything yet. A descriptor's line longer than kMaxLine is no move:
/// it is skipped (logged) as it comes, so that an input that never ends a line (a device, a binary
/// file) holds neither the frame nor unbounded memory.
class MoveReader {
public:
    /// The longest line a descriptor's reader hands out.
    static constexpr size_t kMaxLine = 1024;
    /// The most bytes one `Next` reads from a descriptor; the rest waits for the next call.
    static constexpr size_t kMaxReadPerCall = 64 * 1024;

    /// What `Next` found.
    enum class Status { Line, Waiting, Ended };

    /// Reads a stream that never waits (a file, a string): every line is there until its end.
    explicit MoveReader(std::istream& in);
    /// Reads a file descriptor (standard input) as far as it has bytes ready; a terminal or a pipe
    /// is paced, a regular file is not.
    explicit MoveReader(int fd);
    MoveReader(const MoveReader&) = delete;
    MoveReader& operator=(const MoveReader&) = delete;

    /// The next whole line (without its line end) when one is ready; Waiting when none is yet; Ended
    /// once the input has ended and every line was handed out. Never blocks.
    Status Next(std::string& line);
    /// Whether the moves come as they are typed (a terminal, a pipe), so that the run must go at its
    /// real pace for them; a regular file's moves are all there and are read as fast as the game plays.
    bool paced() const { return paced_; }
    /// Whether the input has ended.
    bool ended() const { return ended_; }

private:
    bool TakeLine(std::string& line);
    void Append(const char* bytes, size_t count);

    std::istream* in_ = nullptr;
    int fd_ = -1;
    bool paced_ = false;
    bool ended_ = false;
    std::string pending_;
    // Whether the rest of an overlong line is still to be skipped.
    bool skipping_ = false;
};

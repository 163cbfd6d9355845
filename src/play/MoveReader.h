#pragma once

#include <iosfwd>
#include <string>

/// Where typed moves come from: lines read without ever waiting for them, so that the run goes on
/// while the player has not typed anything yet.
class MoveReader {
public:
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

    std::istream* in_ = nullptr;
    int fd_ = -1;
    bool paced_ = false;
    bool ended_ = false;
    std::string pending_;
};

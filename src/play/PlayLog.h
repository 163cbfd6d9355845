#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Debug.h"

/// The executable's log while it plays: every line goes to a file in the data folder; the terminal
/// gets warnings and errors (every line when verbose). A warning or error that comes again, or again
/// with other numbers in it (a path with a counter, a time), is written once; the log file ends with
/// how often each one came. Numbers inside double quotes are part of a name ("time1_0071350", a damaged
/// file of its own): lines that quote different names are different lines.
class PlayLog {
public:
    PlayLog() = default;
    ~PlayLog();
    PlayLog(const PlayLog&) = delete;
    PlayLog& operator=(const PlayLog&) = delete;

    /// Takes over the engine's log: opens `path` for the whole log (false, with the log on the terminal
    /// alone, when it cannot be written) and writes the terminal's lines to `terminal` (none when null).
    /// A write to the file that fails later is said once on the terminal.
    bool Open(const std::string& path, std::FILE* terminal, bool verbose);
    /// Writes the repeat counts, closes the file and gives the engine's log back.
    void Close();
    /// Writes one line of the executable's own as the engine would.
    void Write(engine::LogType type, std::string_view text);
    /// Keeps warnings and errors off the terminal (the file still gets them; verbose still shows
    /// every line): for a data folder whose faults the end of the run reports once.
    void SetTerminalQuiet(bool quiet) { quiet_ = quiet; }
    /// Whether a write to the log file failed (the rest of the log is lost).
    bool fileFailed() const { return fileFailed_; }

    /// Errors written since `Open`, repeats included.
    int errors() const { return errors_; }
    /// The log file, or "" when none is open.
    const std::string& path() const { return path_; }

private:
    struct Seen {
        engine::LogType type;
        std::string text;
        int count = 0;
    };
    // Looks up lines by a view, so that a line seen before costs no copy.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    static void Sink(void* context, engine::LogType type, std::string_view text);
    // The line with every run of digits outside double quotes as one '#' (lines that differ only in
    // their numbers are one), written to `out`; the view of what fits.
    static std::string_view Shape(std::string_view text, char* out, size_t size);

    std::FILE* file_ = nullptr;
    std::FILE* terminal_ = nullptr;
    bool verbose_ = false;
    bool quiet_ = false;
    bool fileFailed_ = false;
    bool open_ = false;
    int errors_ = 0;
    std::string path_;
    std::unordered_map<std::string, Seen, Hash, std::equal_to<>> seen_;
};

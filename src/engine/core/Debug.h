#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line.
enum class LogType { Log = 0, Warning = 1, Error = 2 };

/// One captured log line.
struct LogEntry {
    LogType type;
    std::string text;
};

/// The engine's log: lines go to standard error, to a capture buffer that tests can read, and to a
/// sink the executable may set (its log file).
class Debug {
public:
    /// Writes an informational line.
    static void Log(std::string_view text);
    /// Writes a warning line.
    static void LogWarning(std::string_view text);
    /// Writes an error line.
    static void LogError(std::string_view text);
    /// Writes a line of the given type.
    static void Write(LogType type, std::string_view text);

    /// Starts or stops keeping lines in the capture buffer.
    static void SetCapture(bool on);
    /// Lines kept since capture started or the buffer was cleared.
    static const std::vector<LogEntry>& Captured();
    /// Empties the capture buffer.
    static void ClearCaptured();
    /// Whether any captured line of at least `type` contains `fragment`.
    static bool CapturedContains(std::string_view fragment, LogType type = LogType::Log);
    /// Silences standard error (tests keep their output readable); capture still works.
    static void SetQuiet(bool quiet);

    /// Receives every line as it is written, whether or not standard error is silenced.
    using Sink = void (*)(void* context, LogType type, std::string_view text);
    /// Hands every line to `sink` with `context` from now on; null stops it.
    static void SetSink(Sink sink, void* context);
};

}  // namespace engine

/*
 * Sends each log line to up to three outputs: the capture buffer, standard error and a sink. Every
 * line passes through Write, which checks the shared state for each output separately, so
 * silencing standard error leaves the other two working.
 */
#include "engine/core/Debug.h"

#include <cstdio>

namespace engine {

namespace {
struct LogState {
    bool capture = false;
    bool quiet = false;
    std::vector<LogEntry> lines;
    Debug::Sink sink = nullptr;
    void* sinkContext = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Debug::Log(std::string_view text) {
    Write(LogType::Log, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogType::Error, text);
}

void Debug::Write(LogType type, std::string_view text) {
    LogState& s = State();
    if (s.capture) s.lines.push_back({type, std::string(text)});
    // The view need not end in a null character, so its length is passed as the precision, which
    // printf takes as an int.
    if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
    // The sink gets the caller's view, not a copy, and must copy any text it keeps after
    // returning.
    if (s.sink != nullptr) s.sink(s.sinkContext, type, text);
}

void Debug::SetSink(Sink sink, void* context) {
    State().sink = sink;
    State().sinkContext = context;
}

void Debug::SetCapture(bool on) {
    // Stopping capture leaves the lines already kept readable until ClearCaptured.
    State().capture = on;
}
const std::vector<LogEntry>& Debug::Captured() {
    return State().lines;
}
void Debug::ClearCaptured() {
    State().lines.clear();
}
void Debug::SetQuiet(bool quiet) {
    State().quiet = quiet;
}

bool Debug::CapturedContains(std::string_view fragment, LogType type) {
    for (const LogEntry& e : State().lines) {
        // Relies on the enum values rising with severity: asking for Warning also matches Error
        // lines. An empty fragment matches any text.
        if (static_cast<int>(e.type) >= static_cast<int>(type) && e.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace engine

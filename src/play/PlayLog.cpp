/*
 * Takes the engine's log lines through a sink and writes them to a file and a terminal. Open
 * installs the sink and Close removes it; in between, Write reduces each warning or error to a
 * shape and looks it up in seen_, so that a repeat only raises a count. Close writes those counts
 * at the end of the file.
 */
#include "play/PlayLog.h"

#include <cctype>

using engine::LogType;

namespace {

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        case LogType::Log:
            break;
    }
    return "";
}

void Put(std::FILE* to, LogType type, std::string_view text) {
    // The view need not end in a null byte, so its length is passed along.
    std::fprintf(to, "%s%.*s\n", Prefix(type), static_cast<int>(text.size()), text.data());
}

}  // namespace

PlayLog::~PlayLog() {
    Close();
}

bool PlayLog::Open(const std::string& path, std::FILE* terminal, bool verbose) {
    Close();
    terminal_ = terminal;
    verbose_ = verbose;
    fileFailed_ = false;
    errors_ = 0;
    open_ = true;
    file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
    path_ = file_ != nullptr ? path : "";
    // The sink is set even when the file did not open, so that the terminal still gets its lines.
    engine::Debug::SetSink(&PlayLog::Sink, this);
    return file_ != nullptr;
}

void PlayLog::Close() {
    // A second call, such as the destructor's after an explicit Close, must not take away a sink
    // set since by another.
    if (!open_) return;
    open_ = false;
    engine::Debug::SetSink(nullptr, nullptr);
    if (file_ != nullptr) {
        for (const auto& [shape, seen] : seen_) {
            if (seen.count < 2) continue;
            std::fprintf(file_, "%s%d times in all: %s\n", Prefix(seen.type), seen.count, seen.text.c_str());
        }
        std::fclose(file_);
        file_ = nullptr;
    }
    seen_.clear();
    path_.clear();
}

void PlayLog::Sink(void* context, LogType type, std::string_view text) {
    static_cast<PlayLog*>(context)->Write(type, text);
}

std::string_view PlayLog::Shape(std::string_view text, char* out, size_t size) {
    size_t n = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && n < size; ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (!quoted && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // A run of digits leaves one mark: "took 12.5 s" becomes "took #.# s". Digits after an
            // opening quote are copied as they are.
            if (n == 0 || out[n - 1] != '#') out[n++] = '#';
            continue;
        }
        out[n++] = text[i];
    }
    return std::string_view(out, n);
}

void PlayLog::Write(LogType type, std::string_view text) {
    if (type == LogType::Error) ++errors_;
    if (type != LogType::Log) {
        char buf[512];
        // Lines are compared by what fits the buffer: those with the same first 512 bytes of shape
        // count as one.
        const std::string_view shape = Shape(text, buf, sizeof buf);
        if (auto it = seen_.find(shape); it != seen_.end()) {
            ++it->second.count;
            return;
        }
        seen_.emplace(std::string(shape), Seen{type, std::string(text), 1});
    }
    if (file_ != nullptr && !fileFailed_) {
        Put(file_, type, text);
        // Flushing each line brings a failed write to light at once and keeps the lines so far if
        // the process dies.
        if (std::fflush(file_) != 0 || std::ferror(file_) != 0) {
            // A full disk or a file-size limit: said once, as nothing else tells that the log stops.
            fileFailed_ = true;
            if (terminal_ != nullptr && !quiet_) {
                std::fprintf(terminal_,
                             "warning: the log file %s cannot be written: the rest of the log is lost\n",
                             path_.c_str());
                std::fflush(terminal_);
            }
        }
    }
    if (terminal_ != nullptr && (verbose_ || (type != LogType::Log && !quiet_))) {
        Put(terminal_, type, text);
        std::fflush(terminal_);
    }
}

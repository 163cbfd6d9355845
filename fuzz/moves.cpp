// Typed moves (the main job's standard input: a file of moves, or a terminal or pipe it reads
// without waiting): every line handed out is one line of the input, in order, however the bytes
// arrive; a pipe that holds a whole line never answers "waiting"; the end comes once, after the last.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "play/MoveReader.h"
#include "support/FuzzSupport.h"

namespace {

// The lines of `text` as a reader of moves must hand them out: a last line without its line end
// still counts; a descriptor's reader skips a line too long to be a move.
std::vector<std::string> LinesOf(std::string_view text, bool skipLong) {
    std::vector<std::string> lines;
    auto keep = [&](std::string_view line) {
        if (!skipLong || line.size() <= MoveReader::kMaxLine) lines.emplace_back(line);
    };
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        keep(text.substr(start, end - start));
        start = end + 1;
    }
    if (start < text.size()) keep(text.substr(start));
    return lines;
}

// Every line the reader has ready, up to the first "waiting" or the end.
void Drain(MoveReader& reader, std::vector<std::string>& lines, bool& ended) {
    std::string line;
    for (;;) {
        const MoveReader::Status status = reader.Next(line);
        if (status == MoveReader::Status::Waiting) return;
        if (status == MoveReader::Status::Ended) {
            fuzzsupport::Require(!ended, "a reader's end comes once");
            ended = true;
            return;
        }
        fuzzsupport::Require(!ended, "no line comes after the end");
        lines.push_back(line);
    }
}

void RequireSame(const std::vector<std::string>& got, const std::vector<std::string>& want, const char* how) {
    fuzzsupport::Require(got == want, std::string("the lines of ") + how + " are the input's lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> want = LinesOf(text, true);

    // A file of moves given as standard input ("tubrail < moves"): every line is there at once.
    const std::string path = fuzzsupport::Folder() + "/moves";
    fuzzsupport::WriteFile(path, data, size);
    const int file = ::open(path.c_str(), O_RDONLY);
    fuzzsupport::Require(file >= 0, "the moves file opens");
    {
        MoveReader reader(file);
        fuzzsupport::Require(!reader.paced(), "a file's moves are not paced");
        std::vector<std::string> got;
        bool ended = false;
        // A file is read a bounded piece a call: it ends after as many calls as it has pieces.
        for (size_t calls = 0; !ended && calls <= size / MoveReader::kMaxReadPerCall + 1; ++calls)
            Drain(reader, got, ended);
        fuzzsupport::Require(ended, "a file's reader ends");
        std::string line;
        fuzzsupport::Require(reader.Next(line) == MoveReader::Status::Ended,
                             "asked again, an ended reader stays ended");
        RequireSame(got, want, "a file");
    }
    ::close(file);

    // Moves typed into a pipe, arriving in pieces whose sizes the input itself chooses.
    int ends[2];
    fuzzsupport::Require(::pipe(ends) == 0, "a pipe opens");
    {
        MoveReader reader(ends[0]);
        fuzzsupport::Require(reader.paced(), "a pipe's moves are paced");
        std::vector<std::string> got;
        bool ended = false;
        size_t sent = 0;
        size_t lineStart = 0;
        size_t wholeLines = 0;
        while (sent < size) {
            const size_t piece = std::min<size_t>(size - sent, 1 + data[sent] % 97);
            fuzzsupport::Require(::write(ends[1], data + sent, piece) == static_cast<ssize_t>(piece),
                                 "a piece goes into the pipe");
            for (size_t i = sent; i < sent + piece; ++i) {
                if (data[i] != '\n') continue;
                wholeLines += i - lineStart <= MoveReader::kMaxLine;
                lineStart = i + 1;
            }
            sent += piece;
            Drain(reader, got, ended);
            fuzzsupport::Require(!ended, "an open pipe has not ended");
            fuzzsupport::Require(got.size() == wholeLines,
                                 "every whole line sent is handed out before a wait");
        }
        ::close(ends[1]);
        Drain(reader, got, ended);
        fuzzsupport::Require(ended, "a closed pipe ends");
        RequireSame(got, want, "a pipe");
    }
    ::close(ends[0]);

    // Moves from a stream (the tests' form).
    std::istringstream in{std::string(text)};
    MoveReader reader(in);
    std::vector<std::string> got;
    bool ended = false;
    Drain(reader, got, ended);
    fuzzsupport::Require(ended, "a stream's reader never waits");
    RequireSame(got, LinesOf(text, false), "a stream");
    return 0;
}

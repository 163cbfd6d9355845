// Runs the game's executable itself, as a player starts it from a shell.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/io/FileSystem.h"
#include "support/EngineTest.h"

namespace {

struct Outcome {
    int status = -1;  // as waitpid gives it
    std::string output;
};

// Runs tubrail with `args` and no input, its standard output and error gathered, under a limit on the
// size of every file it writes (RLIM_INFINITY: none). The signal a write past the limit raises is left as a
// shell leaves it, so what happens then is the game's own doing.
Outcome RunTubrail(const std::vector<std::string>& args, rlim_t fileSizeLimit) {
    Outcome out;
    // Everything the child needs is made before the fork: it only calls the system from there on.
    std::string program = TUBRAIL_EXECUTABLE;
    std::vector<std::string> copies = args;
    std::vector<char*> argv;
    argv.push_back(program.data());
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return out;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::close(STDIN_FILENO);
        ::signal(SIGXFSZ, SIG_DFL);
        if (fileSizeLimit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &limit);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    char buf[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        out.output.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    if (pid > 0) ::waitpid(pid, &out.status, 0);
    return out;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(ExecutableTest, AFileSizeLimitFailsTheSavesWithoutKillingTheGameAndTheExitSaysSoOnce) {
    testsupport::TempDir data;
    // 4 KiB (`ulimit -f 4`): less than one copy of the profile.
    const Outcome run = RunTubrail({"--data", data.path(), "--seed", "3", "--frames", "3000"}, 4096);
    ASSERT_FALSE(WIFSIGNALED(run.status)) << "killed by signal " << WTERMSIG(run.status) << "\n"
                                          << run.output;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
    EXPECT_EQ(Count(run.output, "tubrail: the profile could not be saved in " + data.path()), 1)
        << run.output;
    for (const std::string& name : engine::FileSystem::List(data.path()))
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " was left behind";

    // Without the limit the same folder plays and saves as usual.
    const Outcome again =
        RunTubrail({"--data", data.path(), "--seed", "3", "--frames", "3000"}, RLIM_INFINITY);
    ASSERT_TRUE(WIFEXITED(again.status)) << again.output;
    EXPECT_EQ(WEXITSTATUS(again.status), 0) << again.output;
    EXPECT_EQ(Count(again.output, "could not be saved"), 0) << again.output;
}

TEST(ExecutableTest, AFolderThatTakesNoFileEndsWithOneErrorLineAndNoOther) {
    testsupport::TempDir empty;
    struct Case {
        std::string folder;
        rlim_t fileSizeLimit;
    };
    // A kernel's folder takes no file even from root; `ulimit -f 0` lets files be made but empty.
    for (const Case& c : {Case{"/proc/self/fdinfo", RLIM_INFINITY}, Case{empty.path(), 0}}) {
        const Outcome run = RunTubrail({"--data", c.folder, "--frames", "300"}, c.fileSizeLimit);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.output;
        EXPECT_EQ(Count(run.output, "tubrail: the profile could not be saved in " + c.folder +
                                        ": nothing can be written there ("),
                  1)
            << run.output;
        EXPECT_EQ(Count(run.output, "tubrail.log neither\n"), 1) << run.output;
        EXPECT_EQ(Count(run.output, "error"), 0) << run.output;
        EXPECT_EQ(Count(run.output, "warning"), 0) << run.output;
    }
}

TEST(ExecutableTest, WithoutTheAutopilotAndStandardInputClosedTheRunEndsOnItsOwn) {
    testsupport::TempDir data;
    // A fresh install: the tutorial asks for a jump that never comes, and the run stops there.
    const Outcome run = RunTubrail({"--data", data.path(), "--no-autopilot"}, RLIM_INFINITY);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_EQ(Count(run.output, "swipe up to jump (type: up)\n"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "the moves ended while the tutorial waits for a swipe up\n"), 1)
        << run.output;
}

}  // namespace

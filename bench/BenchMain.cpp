/*
 * Runs the registered benchmarks and then sets their figures against fixed targets in a table. The
 * reporter prints as usual while keeping results by name; the table looks them up through Figures,
 * where a negative value means that there is no result and ends up as "not run". Missed targets
 * are only printed: the exit status stays 0.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The usual console output, keeping every run so that the figures the targets name can be shown
// together at the end.
class KeepingReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Aggregates such as means and failed runs are left out, so they read as not run. When a
        // name repeats, the last run wins.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) kept[run.benchmark_name()] = run;
    }
    std::map<std::string, Run> kept;
};

struct Figures {
    // A reference into the reporter's map, so the reporter must outlive this, and pointers from
    // Find stay valid only while their entries do.
    const std::map<std::string, benchmark::BenchmarkReporter::Run>& runs;
    const benchmark::BenchmarkReporter::Run* Find(const std::string& name) const {
        auto it = runs.find(name);
        // A benchmark with fixed iterations is stored as, say,
        // "BM_AutopilotDistance/iterations:1". The first key at or after "BM_AutopilotDistance/"
        // finds it, and the prefix test below rejects an unrelated neighbour.
        if (it == runs.end()) it = runs.lower_bound(name + "/");  // a name with its fixed iterations
        if (it == runs.end() || it->first.rfind(name, 0) != 0) return nullptr;
        return &it->second;
    }
    // Real and CPU time of one iteration in the run's own unit, or negative when it did not run.
    double Real(const std::string& name) const {
        const auto* r = Find(name);
        return r != nullptr ? r->GetAdjustedRealTime() : -1.0;
    }
    double Cpu(const std::string& name) const {
        const auto* r = Find(name);
        return r != nullptr ? r->GetAdjustedCPUTime() : -1.0;
    }
    // Gives -1 both when the run is absent and when the run lacks this counter.
    double Counter(const std::string& name, const std::string& counter) const {
        const auto* r = Find(name);
        if (r == nullptr) return -1.0;
        const auto it = r->counters.find(counter);
        return it != r->counters.end() ? it->second.value : -1.0;
    }
};

// `ran` is tested before `met`, so a figure without a result never shows as missed.
void Row(const char* what, const std::string& figure, const char* target, bool ran, bool met) {
    std::printf("%-44s %-30s %-18s %s\n", what, figure.c_str(), target,
                !ran  ? "not run"
                : met ? "met"
                      : "MISSED");
}

std::string Format(const char* format, double a, double b = 0.0, double c = 0.0) {
    char text[96];
    // Arguments the format does not use are ignored, and text beyond 95 characters is cut off.
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

void PrintTable(const Figures& f) {
    std::printf("\nThe figures the targets name (this run; CPU time decides, real time in brackets)\n");
    std::printf("%-44s %-30s %-18s %s\n", "figure", "measured", "target", "");
    const char* kinds[] = {"fresh", "returning", "race"};
    double freshCpu = -1.0;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "BM_AutopilotFrames/returning:" + std::to_string(i);
        const double cpu = f.Cpu(name);
        if (i == 0) freshCpu = cpu;
        const std::string what = std::string("autopilot frame, ") + kinds[i];
        // The time is in microseconds, so 1e3 / cpu is thousands of frames per second: the limit
        // of 25 us is exactly 40k frames/s.
        Row(what.c_str(),
            Format("%.1f us (%.1f), %.1fk frames/s", cpu, f.Real(name), cpu > 0 ? 1e3 / cpu : 0),
            ">= 40k frames/s", cpu >= 0, cpu > 0 && cpu <= 25.0);
    }
    for (int i = 0; i < 3; ++i) {
        const std::string name = "BM_AutopilotFrames/returning:" + std::to_string(i);
        const double allocs = f.Counter(name, "allocs_per_run_frame");
        const std::string what = std::string("heap allocations per running frame, ") + kinds[i];
        // The counter is an average over running frames, so a single allocation anywhere in them
        // makes it non-zero and misses the target.
        Row(what.c_str(), Format("%.3g", allocs), "0", allocs >= 0, allocs == 0.0);
    }
    const double idle = f.Cpu("BM_AutopilotFrames/returning:3");
    // Judged relative to the fresh run of the same session, so both must be present: 20 us fresh
    // and 21 us idle give +5% and meet the target.
    Row("autopilot frame with 10,000 idle objects",
        Format("%.1f us (%.1f), %+.1f%%", idle, f.Real("BM_AutopilotFrames/returning:3"),
               freshCpu > 0 ? (idle / freshCpu - 1.0) * 100.0 : 0.0),
        "<= +10% of fresh", idle >= 0 && freshCpu > 0, idle >= 0 && freshCpu > 0 && idle <= freshCpu * 1.1);
    for (int i = 0; i < 2; ++i) {
        const std::string name = "BM_StartupToTopMenu/returning:" + std::to_string(i);
        const double cpu = f.Cpu(name);
        const std::string what = std::string("start-up to the top menu, ") + kinds[i];
        Row(what.c_str(), Format("%.1f ms (%.1f)", cpu, f.Real(name)), "<= 40 ms", cpu >= 0,
            cpu >= 0 && cpu <= 40.0);
    }
    // Starts negative so that it stays so, and reads as not run, if none of the three runs left a
    // figure.
    double peak = -1.0;
    for (int i = 0; i < 3; ++i)
        peak = std::max(peak, f.Counter("BM_AutopilotFrames/returning:" + std::to_string(i), "peak_MB"));
    Row("peak memory, through the autopilot runs", Format("%.1f MB", peak), "<= 40 MB", peak >= 0,
        peak >= 0 && peak <= 40.0);
    for (int byType = 0; byType < 2; ++byType) {
        const std::string few = "BM_FailedLookup/objects:100/by_type:" + std::to_string(byType);
        const std::string many = "BM_FailedLookup/objects:20000/by_type:" + std::to_string(byType);
        const double a = f.Cpu(few);
        const double b = f.Cpu(many);
        // "The same" allows half as much again plus 5 ns, so that noise on very short times does
        // not decide: 10 ns with few objects permits up to 20 ns with many.
        Row(byType ? "failed find by type, 100 / 20,000 objects"
                   : "failed find by name, 100 / 20,000 objects",
            Format("%.1f ns / %.1f ns", a, b), "the same", a >= 0 && b >= 0,
            a > 0 && b >= 0 && b <= a * 1.5 + 5.0);
    }
    const double distance = f.Counter("BM_AutopilotDistance", "median_m");
    // This distance has no target, so it is printed without a verdict, and left out when the
    // benchmark did not run.
    if (distance >= 0) std::printf("%-44s %.0f m\n", "autopilot median distance, 50 seeds", distance);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows from argv, so whatever remains is a
    // mistake on the command line.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Colour codes are written only to a terminal, which keeps redirected output plain text.
    KeepingReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                   : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(Figures{reporter.kept});
    benchmark::Shutdown();
    return 0;
}

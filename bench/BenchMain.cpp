#include "BenchSupport.h"
#include "app/App.h"
#include "model/view/EditorFonts.h"
#include "support/TestShippedParts.h"
#include "support/QuietHosts.h"
#include "support/TestApp.h"
#include "support/TestScreen.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// The console report, counting the benchmarks that reported an error.
class CountingReporter : public benchmark::ConsoleReporter {
public:
    int errors = 0;
    int runs = 0;
    void ReportRuns(const std::vector<Run>& report) override
    {
        for (const Run& r : report) {
            ++runs;
            if (r.error_occurred)
                ++errors;
        }
        ConsoleReporter::ReportRuns(report);
    }
};
}

void RegisterBankReceiveBench();
void RegisterStartUpBench();

// One QApplication for benchmarks that build widgets offscreen. With --zor_quick each
// benchmark runs a few iterations on small data; the program fails when a benchmark reports
// an error, and exits with 77 (skipped) when the filter leaves none to run. A full run
// repeats each benchmark (7 times unless --benchmark_repetitions says otherwise) and shows
// the mean, median, spread and coefficient of variation of the repetitions: the median is
// the figure. The repetitions of all benchmarks run shuffled together, so that one
// benchmark's median is not taken from the single minute its repetitions happened to share:
// a virtual machine's cores change speed from one minute to the next.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char*> args;
    bool minTimeGiven = false, repetitionsGiven = false, aggregatesGiven = false,
         interleavingGiven = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--zor_quick") == 0) {
            BenchSupport::SetQuick(true);
            continue;
        }
        minTimeGiven = minTimeGiven || std::strncmp(argv[i], "--benchmark_min_time", 20) == 0;
        repetitionsGiven = repetitionsGiven || std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
        aggregatesGiven = aggregatesGiven || std::strstr(argv[i], "aggregates_only") != nullptr;
        interleavingGiven = interleavingGiven || std::strstr(argv[i], "random_interleaving") != nullptr;
        args.push_back(argv[i]);
    }
    static char quickTime[] = "--benchmark_min_time=0.001";
    static char repetitions[] = "--benchmark_repetitions=7";
    static char aggregates[] = "--benchmark_display_aggregates_only=true";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (BenchSupport::Quick() && !minTimeGiven)
        args.push_back(quickTime);
    if (!BenchSupport::Quick() && !repetitionsGiven)
        args.push_back(repetitions);
    if (!BenchSupport::Quick() && !aggregatesGiven)
        args.push_back(aggregates);
    if (!BenchSupport::Quick() && !interleavingGiven)
        args.push_back(interleaving);
    BenchSupport::SetAllocatorDefaults();
    int n = int(args.size());
    args.push_back(nullptr);
    // The application outlives the toolkit's, as in the editor; it makes the editing state the
    // benchmarks work on.
    TestShippedParts parts;
    std::unique_ptr<App> editor;
    // A screen that holds the editor's windows at their designed size (the windows measured).
    TestScreen screen;
    QApplication app(n, args.data());
    // The editor's fonts, as its start-up registers them.
    EditorFonts::Install();
    editor = std::make_unique<App>(parts, TestClock());
    SetTestApp(editor.get());
    // What the start-up connects, as stand-ins until a benchmark starts the editor.
    QuietHosts::Install();
    RegisterBankReceiveBench();
    RegisterStartUpBench();
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 2;
    CountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The last start-up's windows go while the toolkit is still there.
    editor->DropWiring();
    parts.Sight.reset();
    if (reporter.errors > 0) {
        std::fprintf(stderr, "%d benchmark run(s) reported an error\n", reporter.errors);
        return 1;
    }
    return reporter.runs == 0 ? 77 : 0;
}

#include "app/App.h"
#include "app/EngineLinks.h"
#include <QApplication>
#include <benchmark/benchmark.h>

// One QApplication for benchmarks that build widgets offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    App::Instance(); // makes the editing state the benchmarks work on
    EngineLinks::Connect();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

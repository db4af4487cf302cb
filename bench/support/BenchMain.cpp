// The main of every benchmark program: Google Benchmark, in an engine context with the native
// backends, as a native host makes at start-up.
#include <benchmark/benchmark.h>

#include "native/backends/NativeBackends.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vx::EngineContext engine(nativeBackends());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

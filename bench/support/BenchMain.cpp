// The main of every benchmark program: Google Benchmark, with the engine's native backends
// installed first, as a native host installs them at start-up.
#include <benchmark/benchmark.h>

#include "native/backends/NativeBackends.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    installNativeBackends();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

/*
 * Registers the families of cases and runs those that the command line selects. The exit status is
 * a failure when none has run or an exception arrives here.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/cases.h"
#include "engine/core/log.h"

int main(int argc, char** argv) try {
    using namespace ravlo::bench;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    // Cases run in the order of registration. The first three families fork cold processes, so
    // they precede the two that launch the game here.
    AddLoadCases();
    AddWorstCases();
    AddMemoryCases();
    AddFrameCases();
    AddDrawCases();
    return benchmark::RunSpecifiedBenchmarks() > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    engine::Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}

// What the cases measure with: clocks, a count of heap allocations, and the size of the process.
#pragma once

#include <cstddef>
#include <ctime>

namespace ravlo::bench {

inline constexpr double MillisecondsPerSecond = 1000;

class Stopwatch {
public:
    // Time as the player feels it.
    static Stopwatch Wall() { return Stopwatch(CLOCK_MONOTONIC); }
    // Only the time in which this thread runs, so that other programs disturb it less.
    static Stopwatch Work() { return Stopwatch(CLOCK_THREAD_CPUTIME_ID); }
    // The time of all threads together.
    static Stopwatch AllWork() { return Stopwatch(CLOCK_PROCESS_CPUTIME_ID); }

    double Seconds() const { return Now() - start; }

private:
    explicit Stopwatch(clockid_t clock) : clock(clock), start(Now()) {}
    double Now() const;

    clockid_t clock;
    double start;
};

// How often this thread has called operator new.
std::size_t Allocations();

double HeapMegabytes();
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace ravlo::bench

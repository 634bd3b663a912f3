/*
 * Reads clocks and memory figures from the system, and replaces the global operator new and delete
 * of the whole program to count allocations. Callers take a reading before and after some work and
 * subtract.
 */
#include "bench/meters.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>

namespace {

constexpr double Kilobyte = 1 << 10;
constexpr double Megabyte = 1 << 20;

// One counter per thread needs no lock, and work on other threads does not show in this thread's
// count.
thread_local std::size_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace ravlo::bench {

// The constructor calls this to set `start`, so `clock` must stay declared before it in the class.
double Stopwatch::Now() const {
    constexpr double Nanosecond = 1e-9;
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * Nanosecond;
}

std::size_t Allocations() { return allocations; }

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // mallinfo2 reports blocks that were mapped on their own apart from the rest in use, so the
    // two are added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

double ResidentMegabytes() {
    double mappedPages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size in pages. If the file cannot be
    // read, both stay 0.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * getpagesize() / Megabyte;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes: 512,000 becomes 500 megabytes.
    return static_cast<double>(usage.ru_maxrss) * Kilobyte / Megabyte;
}

}  // namespace ravlo::bench

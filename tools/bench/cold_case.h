// Cases that measure what happens only once in a run. Each has a new process to itself, in which nothing is loaded yet.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace ravlo::bench {

struct Figures {
    double seconds = 0;
    std::map<std::string, double> counters;
};

// The process is a copy of this one, so these cases must come before all that launch the game here.
void AddColdCase(const std::string& name, std::function<Figures()> measure);

}  // namespace ravlo::bench

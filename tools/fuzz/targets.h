// What ravlo-fuzz can attack. Each takes any bytes at all, and must come back without a crash, a hang or a leak.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/error.h"

namespace ravlo::fuzz {

void FuzzTemplate(std::string_view document);
void FuzzModel(std::string_view document);
void FuzzText(std::string_view input);

void FuzzSave(std::string_view contents);
void FuzzTable(std::string_view contents);
void FuzzLeaderboard(std::string_view answer);
void FuzzServer(std::string_view answer);

// An engine::Error is the proper answer to bad input. Any other exception ends the run as a finding.
template <class Work>
void MayRefuse(Work work) try {
    work();
} catch (const engine::Error&) {  // NOLINT(bugprone-empty-catch)
}

inline void Require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

}  // namespace ravlo::fuzz

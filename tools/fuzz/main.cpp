// The entry points that libFuzzer calls; scripts/fuzz runs it. See docs/fuzzing.md.
#include <algorithm>
#include <span>

#include "engine/assets/assets.h"
#include "engine/components.h"
#include "engine/core/clock.h"
#include "fuzz/json_mutator.h"
#include "fuzz/targets.h"

namespace {

using namespace engine;
using namespace ravlo::fuzz;

struct Target {
    std::string_view name;
    void (*run)(std::string_view input);
};

// Both the options and the usage text come from this table, so a new target needs only a row here.
constexpr Target Targets[] = {{"save", FuzzSave},   {"template", FuzzTemplate},       {"model", FuzzModel},
                              {"table", FuzzTable}, {"leaderboard", FuzzLeaderboard}, {"server", FuzzServer},
                              {"text", FuzzText}};

constexpr int64_t MondayNoon = 1'767'614'400'000;  // 2026-01-05T12:00:00Z

// Set before the first input and not changed afterwards.
const Target* chosen = nullptr;

// Copies nothing: the view is good only while libFuzzer's buffer is, and no zero ends it.
std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace

// libFuzzer leaves alone the options that begin with two dashes.
extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, *argc)) {
        for (const Target& target : Targets) {
            // If several targets are named, the last one wins.
            if (argument == fmt::format("--{}", target.name)) chosen = &target;
        }
    }
    if (!chosen) {
        for (const Target& target : Targets) fmt::print(stderr, "ravlo-fuzz --{} [libFuzzer's options]\n", target.name);
        std::exit(EXIT_FAILURE);
    }
    Assets::SetFolders({RAVLO_ASSET_FOLDER});
    // Time stands at a fixed moment, so an input that depends on the day behaves the same in a
    // later run.
    Clock::Simulate(MondayNoon);
    RegisterEngineComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never null here, as the initializer exits without a choice.
    chosen->run(AsText(data, size));
    return 0;
}

// Three times in four, an input that is JSON stays JSON.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    RandomStream random(seed);
    std::string changed;
    if (random.Range(0, 4) > 0) {
        MayRefuse([&] {
            Json document = Json::Parse(AsText(data, size));
            Mutate(document, random);
            changed = document.Dump();
        });
    }
    // Empty means that the roll chose bytes or that the input was refused as JSON. A result above
    // capacity would not fit in libFuzzer's buffer, so it is dropped as well.
    if (changed.empty() || changed.size() > capacity) return LLVMFuzzerMutate(data, size, capacity);
    // The distance from the start is the new size.
    return std::ranges::copy(changed, data).out - data;
}

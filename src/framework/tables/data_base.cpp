/*
 * Reads a table's JSON on a later frame and hands its rows on through callbacks, which leaves the
 * typed storage to the template.
 */
#include "framework/tables/data_base.h"

#include <cstdlib>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace ravlo::detail {

// The parameters are taken by value because the coroutine still uses them after its caller has
// gone on.
engine::Task<> LoadTable(std::string address, std::function<void(const RowReader&)> add, std::function<void()> done) {
    co_await engine::NextFrame();
    try {
        int number = 0;
        for (const engine::Json& row : engine::Assets::ReadJson(address).Items()) {
            engine::Within("row " + std::to_string(++number), [&] { add(RowReader(row)); });
        }
    } catch (const engine::Error& error) {
        // The game waits for its tables, and would wait for ever.
        engine::Log::Error("Cannot load the table {}: {}", address, error.what());
        // Returning here skips `done`, so a half-filled table is not published.
        engine::Device::Quit(EXIT_FAILURE);
        co_return;
    }
    done();
}

void ThrowTableError(std::string_view table, std::string_view problem) {
    throw engine::Error("the table {} {}", table, problem);
}

}  // namespace ravlo::detail

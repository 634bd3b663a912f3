/*
 * Logs a caught exception under the culprit's name; throwing it again lets the handlers tell what
 * type it is.
 */
#include "engine/core/guard.h"

#include "engine/core/log.h"

namespace engine {

void LogFailure(std::string_view culprit, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", culprit, error.what());
    } catch (...) {
        Log::Error("{}: an unknown failure", culprit);
    }
}

}  // namespace engine

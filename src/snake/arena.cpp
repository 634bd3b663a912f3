/*
 * Turns a lookup that may give null into a reference that callers need not check.
 */
#include "snake/arena.h"

namespace ravlo {

Arena& Arena::Current() {
    Arena* arena = Active<Arena>();
    return arena ? *arena : throw engine::Error("the scene's manager is not an arena");
}

}  // namespace ravlo

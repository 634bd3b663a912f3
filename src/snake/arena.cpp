#include "snake/arena.h"

#include "engine/scene/scene.h"

namespace ravlo {

Arena& Arena::Current() {
    static engine::Handle<Arena> current;
    if (!current) current = engine::Scene::Require("SceneManager").Require<Arena>();
    return *current;
}

}  // namespace ravlo

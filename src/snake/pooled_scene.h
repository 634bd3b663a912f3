// A scene manager that loads each object template once and keeps it, out of sight, for others to copy.
#pragma once

#include <map>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/object.h"
#include "framework/scenes/scene_base.h"

namespace ravlo {

class PooledScene : public SceneBase {
public:
    using ObjectTask = engine::Task<engine::Handle<engine::Object>>;

    // Far below the floor.
    static constexpr engine::Vec3 PoolPosition{0, -100, 0};

    // The scene's one object of that template, such as "Fx/Shield"; empty if it cannot be loaded. Only the first
    // request for a name decides the pose.
    ObjectTask GetPrefabPoolObj(const std::string& name, engine::Vec3 position = PoolPosition,
                                engine::Quat rotation = engine::NoRotation);

    // Shows a copy for a second, whatever becomes of the caller. Yields whether there was anything to show.
    engine::Task<bool> PlayEffect(std::string name, engine::Vec3 position, float scale);

private:
    ObjectTask Load(std::string name, engine::Vec3 position, engine::Quat rotation);

    // A task that is done is the pooled object, and one that is not is the load that later requests join.
    std::map<std::string, ObjectTask> PrefabPool;
};

}  // namespace ravlo

// A component of which one is wanted: the first in the scene, or one made on demand. Any other removes itself.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/util/type_name.h"

namespace ravlo {

template <class T>
class SceneSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!instance) instance = engine::Scene::FindComponent<T>();
        if (!instance) {
            const std::string name = ShortTypeName(typeid(T));
            engine::Log::Error("{}is nothing", name);
            instance = engine::Object::Create(name).Add<T>();
        }
        return *instance;
    }

    // Whether this is the one. If it is not, it is destroyed.
    bool CheckInstance() {
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() != this) Destroy();
        return instance.Get() == this;
    }

    void OnCreate() override { CheckInstance(); }

private:
    static inline engine::Handle<T> instance;
};

}  // namespace ravlo

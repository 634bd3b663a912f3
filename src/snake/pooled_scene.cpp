/*
 * Keeps one load task for each template name, so callers who ask for the same template share one
 * object, even while it is still loading. A load that fails with an engine error is logged and
 * yields a null handle, which callers have to test for. Effects are copies of these templates that
 * are destroyed after a set time.
 */
#include "snake/pooled_scene.h"

#include "engine/core/guard.h"
#include "engine/motion/tween.h"
#include "framework/scenes/resources_tool.h"

namespace ravlo {

using namespace engine;

PooledScene::ObjectTask PooledScene::GetPrefabPoolObj(const std::string& name, Vec3 position, Quat rotation) {
    const auto pooled = PrefabPool.find(name);
    if (pooled != PrefabPool.end()) return pooled->second;
    // The task is stored whatever its outcome, so a name that failed to load keeps answering null
    // and is not tried again.
    return PrefabPool.emplace(name, Load(name, position, rotation)).first->second;
}

// The name is taken by value because the coroutine can outlive the caller's string.
PooledScene::ObjectTask PooledScene::Load(std::string name, Vec3 position, Quat rotation) {
    try {
        co_return co_await ResourcesTool::Instance().LoadPrefab(name, position, rotation);
    } catch (const Error&) {
        LogFailure(Describe(), std::current_exception());
    }
    co_return nullptr;
}

Task<bool> PooledScene::PlayEffect(std::string name, Vec3 position, float scale) {
    constexpr float Lifetime = 1;
    const Handle<Object> pooled = co_await GetPrefabPoolObj(name);
    if (!pooled) co_return false;
    const Handle<Object> effect = pooled->Copy({.position = position});
    effect->SetLocalScale(scale);
    Tween::After(effect, Lifetime, [effect] { effect->Destroy(); });
    co_return true;
}

}  // namespace ravlo

/*
 * Turns short asset names into addresses, loads what is there and records it under the full
 * address so that it can be let go. Instances, loaded assets and picture loads have separate maps.
 * A picture for an image goes through RequestSprite: it is set at once if loaded, otherwise the
 * request waits in waitImageHandler until ForeachWaitImageSetSprite hands out the picture.
 * Releasing an address clears its entries and waiting requests together, and unloading does so for
 * all addresses.
 */
#include "framework/scenes/resources_tool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/font.h"
#include "engine/assets/picture.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/guard.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/util/host.h"

namespace ravlo {
namespace {

using engine::Object;
using engine::Picture;
using ObjectLoad = ResourcesTool::ObjectLoad;
template <class T>
using AssetLoad = ResourcesTool::AssetLoad<T>;

// Pages and pieces live in folders whose names differ by one letter: UIPrefabs here, UIPrefab in
// PieceAddress.
std::string PageAddress(std::string_view name) { return fmt::format("Assets/UI/UIPrefabs/{0}.prefab", name); }
std::string PieceAddress(std::string_view name) { return fmt::format("Assets/UI/UIPrefab/{0}.prefab", name); }
std::string PictureAddress(std::string_view name) { return fmt::format("Assets/UI/UIAssets/{0}.png", name); }
std::string WorldAddress(std::string_view name) { return fmt::format("Assets/ArtResources/Prefabs/{0}.prefab", name); }
std::string FontAddress(std::string_view name) { return fmt::format("Assets/ArtResources/Font/{0}.ttf", name); }

std::string SoundAddress(std::string_view name, SoundType type) {
    const std::string_view extension = type == SoundType::Mp3 ? ".mp3" : type == SoundType::Ogg ? ".ogg" : ".wav";
    return fmt::format("Assets/ArtResources/AudioClip/{0}{1}", name, extension);
}

AssetLoad<Picture> Download(std::string_view url) {
    const engine::Promise<engine::PictureRef> arrival;
    // The callback keeps its own copy of the promise, as the local one may be gone when the
    // picture arrives.
    Host::Current().GetTexture(url, [arrival](engine::PictureRef picture) { arrival.Resolve(std::move(picture)); });
    return arrival.GetTask();
}

}  // namespace

ObjectLoad ResourcesTool::LoadUIAssest(std::string_view uiname) {
    return Instantiate(engine::Scene::Lifetime(), PageAddress(uiname));
}

ObjectLoad ResourcesTool::LoadUIPrefab(std::string_view name) {
    return Instantiate(engine::Scene::Lifetime(), PieceAddress(name));
}

ObjectLoad ResourcesTool::InstanceUIPrefab(std::string_view name, Object& parent) {
    return Instantiate(parent, PieceAddress(name), {.parent = parent});
}

ObjectLoad ResourcesTool::LoadPrefab(std::string_view assurl) {
    return Instantiate(engine::Scene::Lifetime(), WorldAddress(assurl));
}

ObjectLoad ResourcesTool::LoadPrefab(std::string_view assurl, engine::Vec3 position, engine::Quat rotation,
                                     Object* parent) {
    return Instantiate(parent ? parent : engine::Scene::Lifetime(), WorldAddress(assurl), {position, rotation, parent});
}

void ResourcesTool::PreparePrefab(std::string_view assurl) {
    engine::Guarded(engine::Scene::Lifetime(),
                    [&] { engine::Templates::BuildDormant(WorldAddress(assurl)).DestroyNow(); });
}

AssetLoad<engine::SoundClip> ResourcesTool::LoadSound(std::string_view name, SoundType soundType) {
    return LoadAssets<engine::SoundClip>(SoundAddress(name, soundType));
}

AssetLoad<engine::Font> ResourcesTool::LoadFont(std::string_view name) {
    return LoadAssets<engine::Font>(FontAddress(name));
}

AssetLoad<Picture> ResourcesTool::LoadTexture(std::string_view path) {
    return LoadAssets<Picture>(PictureAddress(path));
}

void ResourcesTool::LoadSprite(std::string_view path, engine::Image& image, bool setNativeSize,
                               SpriteAction completed) {
    // Capturing by reference is enough, since RequestSprite calls this before it returns or not at
    // all.
    RequestSprite({image, PictureAddress(path), setNativeSize, std::move(completed)},
                  [&] { return LoadTexture(path); });
}

void ResourcesTool::LoadAvatar(std::string_view head, engine::Image& image) {
    // A head with "http" anywhere in it counts as a web address; anything else is a picture name
    // under the UI assets.
    if (head.find("http") == std::string_view::npos) return LoadSprite(head, image);
    RequestSprite({image, std::string(head)}, [head] { return Download(head); });
}

void ResourcesTool::ReleasePrefab(Object& res) {
    for (auto& [url, instances] : cacheInstanceHandle) std::erase(instances, engine::Handle(res));
    res.DestroyNow();
}

// Expects the full address, such as Assets/UI/UIAssets/x.png for the picture x.
void ResourcesTool::ReleaseAssets(std::string_view url) {
    const std::string address(url);
    cacheHandle.erase(address);
    cacheSprite.erase(address);
    std::erase_if(waitImageHandler, [&](const LoadSpriteHandler& request) { return request.url == address; });
    // Taking the list out of the map first keeps it unchanged while its objects are destroyed,
    // even if that leads to another release.
    if (const auto entry = cacheInstanceHandle.extract(address)) Destroy(entry.mapped());
}

void ResourcesTool::UnloadUnusedAssets() {
    for (const auto& [url, instances] : std::exchange(cacheInstanceHandle, {})) Destroy(instances);
    cacheHandle.clear();
    cacheSprite.clear();
    waitImageHandler.clear();
}

// The first parameter owns the task.
ObjectLoad ResourcesTool::Instantiate(engine::Owner /*scope*/, std::string url, engine::Placement placement) {
    co_await engine::NextFrame();
    Object& instance = engine::Templates::Instantiate(url, placement);
    Instance().AddCacheInstanceList(url, instance);
    co_return instance;
}

void ResourcesTool::Destroy(const Instances& instances) {
    for (const auto& instance : instances) {
        if (instance && !instance->IsKept()) instance->DestroyNow();
    }
}

void ResourcesTool::AddCacheList(const std::string& url, std::shared_ptr<const void> asset) {
    cacheHandle[url] = std::move(asset);
}

void ResourcesTool::AddCacheInstanceList(const std::string& url, Object& instance) {
    Instances& instances = cacheInstanceHandle[url];
    // Handles of objects destroyed elsewhere are dropped at each addition, so the list of a prefab
    // made again and again does not keep growing.
    std::erase_if(instances, [](const auto& each) { return !each; });
    instances.emplace_back(instance);
}

void ResourcesTool::RequestSprite(LoadSpriteHandler request, const std::function<AssetLoad<Picture>()>& load) {
    // Copied because the request is moved away before the address is last used.
    const std::string url = request.url;
    const Sprite loaded = LoadedSprite(url);
    // Clears requests of images that are gone and outdated ones of this image. If it waits for
    // picture a and now asks for b, the request for a goes, so a arriving late cannot replace b.
    // If b is loaded already, whatever the image waited for goes.
    std::erase_if(waitImageHandler, [&](const LoadSpriteHandler& waiting) {
        return !waiting.image || (waiting.image == request.image && (loaded || waiting.url != url));
    });
    if (loaded) return SetSprite(loaded, request);

    AddWaitLoadSprite(std::move(request));
    const auto earlier = cacheSprite.find(url);
    // An unfinished load will serve the new request too. A finished one gets here only if it
    // failed or gave null, so it is replaced by a new attempt.
    if (earlier != cacheSprite.end() && !earlier->second.IsDone()) return;
    ForeachWaitImageSetSprite(url, cacheSprite.insert_or_assign(url, load()).first->second);
}

ResourcesTool::Sprite ResourcesTool::LoadedSprite(std::string_view url) const {
    const auto found = cacheSprite.find(url);
    return found != cacheSprite.end() && found->second.HasSucceeded() ? found->second.Result() : nullptr;
}

void ResourcesTool::AddWaitLoadSprite(LoadSpriteHandler request) {
    // What is left for this image is a request for the same picture, and that first one stands
    // with its own size flag and action.
    if (std::ranges::count(waitImageHandler, request.image, &LoadSpriteHandler::image) > 0) return;
    waitImageHandler.push_back(std::move(request));
}

engine::Task<> ResourcesTool::ForeachWaitImageSetSprite(std::string url, AssetLoad<Picture> load) {
    // When null comes back, the requests stay in the list, and a later successful load of the
    // address serves them.
    const Sprite sprite = co_await load;
    // One at a time, because a completion action may ask for other pictures.
    while (sprite) {
        const auto next = std::ranges::find(waitImageHandler, url, &LoadSpriteHandler::url);
        if (next == waitImageHandler.end()) break;
        const LoadSpriteHandler request = std::move(*next);
        // Removed before its action runs, since that action may change the list, and so that the
        // search moves on.
        waitImageHandler.erase(next);
        engine::Guarded(request.image, [&] { SetSprite(sprite, request); });
    }
}

void ResourcesTool::SetSprite(const Sprite& sprite, const LoadSpriteHandler& request) {
    if (!request.image) return;
    request.image->SetPicture(sprite);
    if (request.SetNativeSize) request.image->SetNativeSize();
    if (request.Completed) request.Completed(sprite);
}

}  // namespace ravlo

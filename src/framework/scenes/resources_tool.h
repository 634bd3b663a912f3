// The one door to the assets: it knows their folders, remembers what it has loaded or made, and lets go of it all at a
// scene change. Every load completes in a later frame.
#pragma once

#include <map>

#include "engine/assets/templates.h"
#include "engine/core/task.h"
#include "framework/util/singleton.h"

namespace engine {
class Font;
class Image;
class Picture;
class SoundClip;
}  // namespace engine

namespace ravlo {

enum class SoundType { Wav, Ogg, Mp3 };

class ResourcesTool : public Singleton<ResourcesTool> {
public:
    // Fails when the template is faulty. If the scene ends first, nothing is made and whoever waits ends too.
    using ObjectLoad = engine::Task<engine::Handle<engine::Object>>;
    // Gives null, with an error in the log, when the asset is faulty.
    template <class T>
    using AssetLoad = engine::Task<std::shared_ptr<const T>>;
    using Sprite = std::shared_ptr<const engine::Picture>;
    using SpriteAction = std::function<void(Sprite)>;

    // A page or the tip box.
    ObjectLoad LoadUIAssest(std::string_view uiname);
    // A small piece of a page.
    ObjectLoad LoadUIPrefab(std::string_view name);
    ObjectLoad InstanceUIPrefab(std::string_view name, engine::Object& parent);
    // A thing of the world.
    ObjectLoad LoadPrefab(std::string_view assurl);
    ObjectLoad LoadPrefab(std::string_view assurl, engine::Vec3 position, engine::Quat rotation = engine::NoRotation,
                          engine::Object* parent = nullptr);
    // Reads its files and bakes its models now, so that the frame which first loads it need not.
    static void PreparePrefab(std::string_view assurl);

    AssetLoad<engine::SoundClip> LoadSound(std::string_view name, SoundType soundType);
    AssetLoad<engine::Font> LoadFont(std::string_view name);
    AssetLoad<engine::Picture> LoadTexture(std::string_view path);

    // Puts a picture into an image; at once if it is loaded already. An image ends with the picture asked for last.
    void LoadSprite(std::string_view path, engine::Image& image, bool setNativeSize = false,
                    SpriteAction completed = {});
    // The same for a player's head, which is downloaded if it is a web address.
    void LoadAvatar(std::string_view head, engine::Image& image);

    // Any kind of asset, by its full address.
    template <class T>
    AssetLoad<T> LoadAssets(std::string url) {
        co_await engine::NextFrame();
        const std::shared_ptr<const T> asset = T::Load(url);
        AddCacheList(url, asset);
        co_return asset;
    }

    // A copy of an asset, or an instance of a template, at once and not remembered.
    template <class T>
    decltype(auto) LoadInstanceAssets(std::string_view url) {
        if constexpr (std::is_same_v<T, engine::Object>) {
            return engine::Templates::Instantiate(url);
        } else {
            const auto asset = T::Load(url);
            return asset ? std::make_unique<T>(*asset) : nullptr;
        }
    }

    // Releasing an instance destroys it at once, unless it is kept across scenes.
    void ReleasePrefab(engine::Object& res);
    void ReleaseAssets(std::string_view url);
    void UnloadUnusedAssets();

private:
    struct LoadSpriteHandler {
        engine::Handle<engine::Image> image;
        std::string url;
        bool SetNativeSize = false;
        SpriteAction Completed;
    };
    using Instances = std::vector<engine::Handle<engine::Object>>;
    template <class Value>
    using ByAddress = std::map<std::string, Value, std::less<>>;

    static ObjectLoad Instantiate(engine::Owner scope, std::string url, engine::Placement placement = {});
    static void Destroy(const Instances& instances);
    void AddCacheList(const std::string& url, std::shared_ptr<const void> asset);
    void AddCacheInstanceList(const std::string& url, engine::Object& instance);

    void RequestSprite(LoadSpriteHandler request, const std::function<AssetLoad<engine::Picture>()>& load);
    Sprite LoadedSprite(std::string_view url) const;
    void AddWaitLoadSprite(LoadSpriteHandler request);
    engine::Task<> ForeachWaitImageSetSprite(std::string url, AssetLoad<engine::Picture> load);
    static void SetSprite(const Sprite& sprite, const LoadSpriteHandler& request);

    ByAddress<std::shared_ptr<const void>> cacheHandle;
    ByAddress<Instances> cacheInstanceHandle;
    ByAddress<AssetLoad<engine::Picture>> cacheSprite;
    // At most one request for each image.
    std::vector<LoadSpriteHandler> waitImageHandler;
};

}  // namespace ravlo

// What the framework needs of the platform's services. This base is a platform that offers none of them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Picture;
}

namespace ravlo {

class Host {
public:
    using PictureCallback = std::function<void(std::shared_ptr<const engine::Picture>)>;

    virtual ~Host() = default;

    static Host& Current();
    static void Install(std::unique_ptr<Host> host);

    virtual void ShowBanner() {}
    virtual void ShowInner() {}
    virtual void ShowToast(std::string_view /*text*/) {}

    // Storage that follows the player between devices. An empty text means that the key holds nothing.
    virtual std::string GetStorage(std::string_view /*key*/) { return {}; }
    virtual void SetStorage(std::string_view /*key*/, std::string_view /*text*/) {}

    // Downloads a picture and calls back once, with null on failure.
    virtual void GetTexture(std::string_view /*url*/, PictureCallback done) { done(nullptr); }
};

}  // namespace ravlo

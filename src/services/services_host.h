// The services as the framework sees them.
#pragma once

#include "framework/util/host.h"
#include "services/sdk_manager.h"
#include "services/www.h"

namespace ravlo {

class ServicesHost final : public Host {
public:
    void ShowBanner() override { SDKManager::Instance().ShowBanner(); }
    void ShowInner() override { SDKManager::Instance().ShowInner(); }
    void ShowToast(std::string_view text) override { SDKManager::Instance().ShowToast(text); }

    std::string GetStorage(std::string_view key) override { return SDKManager::Instance().GetStorage(key); }
    void SetStorage(std::string_view key, std::string_view text) override {
        SDKManager::Instance().SetStorage(key, text);
    }

    void GetTexture(std::string_view url, PictureCallback done) override {
        // The view becomes a string here because the download outlives this call, and the caller's
        // characters may not.
        WWW::Inst().GetTexture(std::string(url), std::move(done));
    }
};

}  // namespace ravlo

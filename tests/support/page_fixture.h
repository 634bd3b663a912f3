// The whole game with videos that the test plays by hand, for tests of pages. Save what the player should start with,
// then call BootToMenu.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "framework/pages/ui_page.h"
#include "services/sdk_manager.h"
#include "support/game.h"
#include "support/gestures.h"
#include "support/scripted_channel.h"

namespace test {

class PageTest : public testing::Test {
protected:
    static void Open(std::string_view page, const ravlo::ParamList& param = {}) {
        ravlo::GameUICtr::Instance().OpenUI(page, param);
        AwaitPage(page);
    }

    // An element, such as "main_coin/amountTxt", of the newest page that has one.
    static engine::Object& Element(std::string_view path) {
        const auto& pages = ravlo::GameUICtr::Instance().OpenUIPage();
        for (auto entry = pages.rbegin(); entry != pages.rend(); ++entry) {
            if (engine::Object* found = entry->page ? entry->page->FindElement(path) : nullptr) return *found;
        }
        throw engine::Error("no open page has {}", path);
    }

    // A real tap, which must be able to reach the element.
    static void Tap(std::string_view path) {
        EXPECT_TRUE(engine::Pointers::Reaches(Element(path))) << path << " cannot be tapped";
        test::Tap(Element(path));
    }

    static std::string TextOf(std::string_view path) { return Element(path).Require<engine::Text>().Content(); }
    static bool IsShown(std::string_view path) { return Element(path).IsActive(); }

    int Coins() const { return player.GetItem(ravlo::PlayerInfoMode::Coin); }
    static void Configure(std::string_view key, std::string_view value) {
        ravlo::SDKManager::Instance().SetConfig(key, value);
    }

    ScriptedChannel& channel = ScriptedChannel::Install();
    ravlo::PlayerInfoMode player;
};

}  // namespace test

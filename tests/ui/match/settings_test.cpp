/*
 * Presses the buttons of the settings page and compares the captions and values that they change.
 * The fixture boots to the menu and runs one video through SDKManager from opening to success
 * before it opens the page, and each test starts from there.
 */
#include "framework/tables/rows.h"
#include "support/page_fixture.h"
#include "ui/match/settings_ui_ctr.h"

namespace ravlo {
namespace {

using namespace test;

class ExpertTest : public PageTest {
protected:
    ExpertTest() {
        BootToMenu();
        SDKManager::Instance().OpenVideo();
        SDKManager::Instance().SuccessVideo();
        Open(UINameEnum::Settings);
    }
};

TEST_F(ExpertTest, EachButtonFlipsItsOwnSwitch) {
    const struct {
        std::string button;
        // A reference to the page's static switch, so reading it again after the tap gives the new
        // value.
        const bool& value;
        const char* caption;
    } switches[] = {{"setting_aiChasingPlayerBtn", SettingsUICtr::EndlessAIChasingPlayer, "无尽追逐:关"},
                    {"setting_cutaiBtn", SettingsUICtr::CutAI, "削弱ai:开"},
                    {"setting_titleBtn", SettingsUICtr::Title, "顶部标题:关"}};
    for (const auto& each : switches) {
        const bool before = each.value;
        Tap(each.button);
        EXPECT_NE(each.value, before) << each.button;
        EXPECT_EQ(TextOf(each.button + "/label"), each.caption);
    }
}

TEST_F(ExpertTest, TheBackgroundCyclesThroughTheStagesAndBack) {
    for (size_t row = 0; row < BossStageData::GetAllData().size(); ++row) {
        Tap("setting_changeBgBtn");
        EXPECT_EQ(TextOf("setting_changeBgBtn/label"), "切换背景:" + std::to_string(row));
    }
    // Each stage row has taken one tap, captioned from 0; one tap more returns to the default.
    Tap("setting_changeBgBtn");
    EXPECT_EQ(TextOf("setting_changeBgBtn/label"), "切换背景:默认");
}

TEST_F(ExpertTest, TheLevelButtonAddsAHundredThousand) {
    Tap("setting_addLevelBtn");
    // The level starts at 1, and the button adds to it rather than replacing it.
    EXPECT_EQ(player.GetItem(PlayerInfoMode::InitLevel), 100'001);
}

}  // namespace
}  // namespace ravlo

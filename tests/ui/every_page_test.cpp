// Opens whatever page has a template. A child that the code names and the template lacks is logged as an error, which
// fails the test.
#include <filesystem>
#include <set>

#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "support/page_fixture.h"
#include "support/source_folder.h"
#include "ui/common/game_page.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;

using Names = std::set<std::string>;

Names PageNames() {
    Names names;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() + "/assets/UI/UIPrefabs")) {
        if (file.path().stem() != UINameEnum::TipBox) names.insert(file.path().stem());
    }
    return names;
}

ParamList ParametersOf(std::string_view page) {
    const std::vector<GameRoleInfo> ranking{{.Level = 9, .NickName = "Ann"}, {.IsPlayer = true, .Level = 7}};
    if (page == UINameEnum::Result2UI) return {GameMode::Classic, ranking, GameResultReason::TimeOut};
    if (page.ends_with("ResultUI")) return {ranking, GameResultReason::TimeOut};
    if (page.ends_with("RewardUI")) return {1, 100};
    if (page.starts_with("Box_Matching")) return {GameMode::Classic};
    if (page == UINameEnum::GameOver || page == UINameEnum::GameTimeAddUI) return {GameMode::Classic, 0};
    if (page == UINameEnum::GetSkinUI) return {305};
    return {};
}

// The children whose input reaches the page by their names.
Names TaggedChildren(const UIPage& page) {
    Names names;
    page.Self().ForTree([&](const Object& child) {
        if (child.Tag().starts_with("UI")) names.insert(child.Name());
    });
    return names;
}

// The children that the page has a handler for.
Names HandledChildren(const UIPage& page) {
    Names names;
    for (const Handler& handler : page.Handlers().All()) {
        for (const std::string_view input : {"ClickEvent", "TouchDownEvent", "TouchUpEvent"}) {
            if (handler.name.ends_with(input)) names.emplace(handler.name.substr(0, handler.name.rfind(input)));
        }
    }
    return names;
}

class EveryPage : public PageTest, public testing::WithParamInterface<std::string> {
protected:
    static UIPage& OpenIt() {
        Open(GetParam(), ParametersOf(GetParam()));
        return *GameUICtr::Instance().FindPage(GetParam());
    }

    // Sees a press through: its video, its animations and any change of scene.
    void Settle() {
        if (channel.PendingVideos() > 0) channel.FinishVideo();
        RunSeconds(3);
        GamePage::BackToMenu();
        RunSeconds(1);
        AwaitPage(UINameEnum::Main);
    }
};

TEST_P(EveryPage, HasAChildForEachHandlerAndAHandlerForEachButtonAndEachOfThemWorks) {
    BootToMenu();
    const Names buttons = TaggedChildren(OpenIt());
    EXPECT_EQ(buttons, HandledChildren(*GameUICtr::Instance().FindPage(GetParam())));

    // By name rather than by tap, since some are hidden or locked for a new player.
    for (const std::string& button : buttons) {
        SCOPED_TRACE(button);
        Settle();
        OpenIt().Receive(button, "ClickEvent", {});
    }
    Settle();
}

INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, testing::ValuesIn(PageNames()), [](const auto& page) { return page.param; });

}  // namespace
}  // namespace ravlo

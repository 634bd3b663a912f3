/*
 * Shows toasts through SdkToast and reads the result from the objects under ToastGUI, for how long
 * one stays and how it is sized. The fixture registers the service components first, and each test
 * lets time or a frame pass before it looks.
 */
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "services/components.h"
#include "services/sdk/plurn_sdk.h"
#include "services/sdk/toast/toast_gui.h"
#include "support/frames.h"

namespace plurn {
namespace {

class Toast : public testing::Test {
protected:
    Toast() { ravlo::RegisterServicesComponents(); }

    static engine::Object& Background() { return ToastGUI::Instance().Self().Child("background"); }
    static engine::Text& Label() { return Background().Child("label").Require<engine::Text>(); }
};

TEST_F(Toast, ReplacesTheOneBeforeAndStaysItsFullTimeWhileTheGameIsHeld) {
    // With game time stopped, the toast can only end if it counts real time.
    engine::Time::SetScale(0);
    EXPECT_EQ(SdkToast::Toast("first", false, 1), 1);
    test::RunSeconds(0.5);
    EXPECT_EQ(SdkToast::Toast("second", false, 2), 2);
    EXPECT_EQ(Label().Content(), "second");

    // If the first toast's second still counted, it would hide the replacement 0.5 s from here,
    // well before this check at 1.9 s.
    test::RunSeconds(1.9);
    EXPECT_TRUE(Background().IsActive());
    test::RunSeconds(0.2);
    EXPECT_FALSE(Background().IsActive());
}

TEST_F(Toast, FitsTheScreenAndTakesTheLargestTypeThatFitsIt) {
    struct Case {
        int screenWidth;
        std::string text;
        float width, fontSize;
    };
    // 864 is 0.8 of 1080. The same share of 500 and 3000 would be 400 and 2400, but the width is
    // held to 600 and 1920, even where that is wider than the screen.
    const Case cases[] = {
        {1080, "你好", 864, 118}, {500, "一二三四五六七", 600, 64}, {3000, std::string(400, 'x'), 1920, 24}};
    for (const Case& each : cases) {
        engine::Screen::SetSize({each.screenWidth, 1920});
        SdkToast::Toast(each.text, false, 1);
        test::RunFrames();
        const engine::Area area = Background().Require<engine::Rect>().ScreenArea();
        EXPECT_NEAR(area.Size().x, each.width, 0.01);
        EXPECT_NEAR(area.Center().x, each.screenWidth / 2.0, 0.01);
        EXPECT_EQ(Label().FontSize(), each.fontSize);
    }
}

}  // namespace
}  // namespace plurn

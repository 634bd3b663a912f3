/*
 * Taps its way back to the main menu: until IsHome holds, GoHome taps the widget that FindExit
 * picks, lets the game run for GlanceSeconds and looks again. While no exit is in sight it just
 * waits. Once PatienceSeconds of unscaled time are over it throws, and Whereabouts tells where it
 * got stuck.
 */
#include "drive/way_home.h"

#include <fmt/format.h>

#include "drive/elements.h"
#include "drive/gestures.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/scenes/scene_controller.h"
#include "ui/common/rewarded_video.h"

namespace ravlo::drive {

using namespace engine;

namespace {

// Long enough for a showdown, which cannot be skipped, and shorter than a match: sitting one out is no way out.
constexpr double PatienceSeconds = 60;
constexpr double GlanceSeconds = 0.5;

// Parts of widgets' names, the most direct way first.
constexpr std::string_view Exits[] = {"backBtn", "ancel", "lose", "nextBtn", "continueBtn", "gm_settingsBtn"};

bool IsHome() {
    // A scene change or a video under way could still cover a menu that looks ready, so both must
    // be over first.
    const bool isSettled = !SceneController::Instance().IsChanging() && !RewardedVideo::IsPending();
    return isSettled && Time::Scale() == 1 && GameUICtr::Instance().OpenUIPage().size() == 1 &&
           JudgeAt(Path("Box_MainUI/main_playBtn"), IsTappable).holds;
}

const Object* FindExit() {
    const std::vector<Object*> widgets = TappableWidgets();
    // The exits form the outer loop, so a backBtn wins over a nextBtn that comes earlier among the
    // widgets. Case matters in the match, and "ancel" fits both "Cancel" and "cancel".
    for (const std::string_view exit : Exits) {
        for (const Object* widget : widgets) {
            if (widget->Name().find(exit) != std::string::npos) return widget;
        }
    }
    return nullptr;
}

std::string Whereabouts() {
    std::vector<std::string> pages, widgets;
    for (const auto& entry : GameUICtr::Instance().OpenUIPage()) pages.push_back(entry.name);
    for (const Object* widget : TappableWidgets()) widgets.push_back(widget->Name());
    return fmt::format("{} at time scale {}, with the pages [{}] and the widgets [{}]", Scene::Name(), Time::Scale(),
                       fmt::join(pages, " "), fmt::join(widgets, " "));
}

}  // namespace

void GoHome(Game& game) {
    // IsHome is tested before the deadline, so a late arrival still counts, and a game that is
    // already home runs no frame.
    for (const double end = Time::UnscaledNow() + PatienceSeconds; !IsHome(); game.RunFor(GlanceSeconds)) {
        if (Time::UnscaledNow() > end) throw Error("no way leads to the menu from {}", Whereabouts());
        if (const Object* exit = FindExit()) Tap(game, CenterOf(*exit));
    }
}

}  // namespace ravlo::drive

// The base of this game's pages, with the habits that they share.
#pragma once

#include "engine/motion/tween.h"
#include "framework/pages/ui_page.h"
#include "framework/scenes/scene_controller.h"
#include "ui/common/rewarded_video.h"

namespace ravlo {

class GamePage : public UIPage {
public:
    // Has the main page, if it is open, show the saved coins and gems afresh, or whatever else `event` names.
    static void RefreshMainPage(std::string_view event = UIEventEnum::UpdateUI);

    // Tells the present manager that its scene is about to go, then loads the next.
    template <class Manager>
    static void LeaveFor(std::string_view scene, const ParamList& param = {}) {
        AnnounceLeaving();
        SceneController::Instance().LoadScene<Manager>(scene, engine::LoadMode::Single, param);
    }
    // After a match.
    static void BackToMenu();
    // Closes the page of that name and gives the manager its answer. Safe after the page has gone.
    static void CloseAndSend(std::string_view page, std::string_view event, const ParamList& param = {});

    void OnClose(const ParamList& param) override;

protected:
    // The names of a page's two counters.
    struct Purse {
        std::string_view coins, gems;
    };
    // The pieces that fly from the element `from` into a purse.
    struct Burst {
        std::string_view from;
        int coins = 20;
        int gems = 0;
        float radius = 2;
    };

    static constexpr float BoxFadeSeconds = 0.5f;

    void FadeInBox(std::string_view box) const { FadeIn(box, BoxFadeSeconds); }
    // Grows the element from a horizontal line to its full height.
    engine::Tween Unfold(std::string_view name, float seconds) const { return Unfold(Element(name), seconds); }
    static engine::Tween Unfold(engine::Object& element, float seconds);
    // Grows the element from that share of its size.
    void PopUp(std::string_view name, float startScale, float seconds) const;
    // Shows every "ad_icon" or hides them all, as the remote configuration says.
    void ShowVideoMarks() const;
    static bool AreVideoMarksShown();
    // Writes the saved coins and gems into each counter's "amountTxt".
    void ShowPurse(const Purse& purse) const;
    // Needs an ItemBoomEffect on the page's root.
    void FlyInto(const Purse& purse, const Burst& burst, Action arrived) const;
    // Tells the advertising service of a moment, such as "SkinUIOpen".
    static void AdHook(std::string_view key);
    // The same, when this page closes. The key must outlast the page.
    void AdHookAtClose(std::string_view key) { closeHook = key; }
    // Opens the online boards, or the consent page for a player who has not yet agreed to them.
    engine::Task<> OpenLeaderboard(ParamList param = {});

    RewardedVideo video{this};

private:
    static void AnnounceLeaving();

    std::string_view closeHook;
};

}  // namespace ravlo

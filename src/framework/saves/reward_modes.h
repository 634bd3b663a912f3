// Which milestone, sidebar and share rewards the player has taken.
#pragma once

#include "framework/saves/mode_base.h"

namespace ravlo {

class MileageInfoMode final : public ModeBase {
public:
    static constexpr ListKey FreeReward{"FreeReward"};
    static constexpr ListKey VideoReward{"VideoReward"};

    // The two kinds of reward that a milestone has.
    static constexpr std::string_view Free = "Free";
    static constexpr std::string_view Video = "Video";

    std::string_view GetModeName() const override { return "MileageInfoMode"; }

    // The milestones whose reward of that kind has been claimed.
    std::vector<int> GetIndex(std::string_view type) const;
    void SetIndex(std::string_view type, int index);
};

class NavigateToSceneMode final : public ModeBase {
public:
    static constexpr IntKey IsNavigateToScene{"IsNavigateToScene"};  // 1 after entering through the host's sidebar
    static constexpr IntKey IsGet{"IsGet"};

    std::string_view GetModeName() const override { return "NavigateToSceneMode"; }
};

class WelfareCenterMode final : public ModeBase {
public:
    static constexpr StampKey ShareTime{"ShareTime"};

    std::string_view GetModeName() const override { return "WelfareCenterMode"; }
};

}  // namespace ravlo

// The small widgets that pages repeat in their lists.
#pragma once

#include "engine/assets/picture.h"
#include "framework/pages/ui_page.h"

namespace ravlo {

// A row whose template names, as "activeBackground", the picture that marks the player's own.
class RankRow : public UICommonBase {
public:
    void Configure(engine::Settings& settings) override;

    engine::PictureRef activeBackground;
};

// A row of the ladder.
class RankItemUI final : public RankRow {
public:
    using RankRow::Init;
    void Init(int rank, std::string_view name, int score) const;
    void SetActiveBackground() const;
};

// A row of a match's results.
class ResultRankListItemUI final : public RankRow {
public:
    using RankRow::Init;
    void Init(int rank, std::string_view name, int score) const;
    void SetActiveBackground() const;
};

class IconWithTextUI final : public UICommonBase {
public:
    using UICommonBase::Init;
    void Init(std::string_view iconResPath, std::string_view text) const;
};

class SkinGridItemUI final : public UICommonBase {
public:
    void backgroundClickEvent() const;

    RAVLO_HANDLERS(UICommonBase, backgroundClickEvent);
};

}  // namespace ravlo

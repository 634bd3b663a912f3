#include "framework/widgets/list_items.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/ui/image.h"
#include "framework/util/tool.h"

namespace ravlo {

void RankRow::Configure(engine::Settings& settings) {
    if (std::string name; settings.Read("activeBackground", name)) activeBackground = engine::Picture::Named(name);
}

void RankItemUI::Init(int rank, std::string_view name, int score) const {
    SetText("rankTopTxt", rank);
    SetText("rankTxt", rank);
    SetText("nameTxt", name);
    SetText("scoreTxt", score);
}

void RankItemUI::SetActiveBackground() const { Element<engine::Image>("backgroundImg").SetPicture(activeBackground); }

void ResultRankListItemUI::Init(int rank, std::string_view name, int score) const {
    SetText("rankTxt", fmt::format("{0}{1}", rank, Tool::GetNumberSuffix(rank)));
    SetText("nameTxt", name);
    SetText("scoreTxt", Tool::GetNumberAbbreviation(score, 1));
}

void ResultRankListItemUI::SetActiveBackground() const {
    auto& backgroundImg = Element<engine::Image>("background");
    backgroundImg.SetPicture(activeBackground);
    backgroundImg.SetColor(engine::White);
}

void IconWithTextUI::Init(std::string_view iconResPath, std::string_view text) const {
    SetPicture("icon", iconResPath);
    SetText("text", text);
}

void SkinGridItemUI::backgroundClickEvent() const { engine::Log::Info("Skin Grid Item on clicked"); }

}  // namespace ravlo

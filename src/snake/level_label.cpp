/*
 * Fills in the text and the title icons of a label that the caller passes in. The label's children
 * are looked up on each call, so nothing is remembered between calls.
 */
#include "snake/level_label.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/resources_tool.h"
#include "services/rank_data_manager.h"

namespace ravlo::LevelLabel {
namespace {

using namespace engine;

struct TitleRule {
    RankPageEnum page;
    std::string_view word;
    // Places count from 0, so 3 gives titles to places 0, 1 and 2.
    int titledPlaces;
};

constexpr TitleRule TitleRules[]{
    {RankPageEnum::Global, "Global", 3},   {RankPageEnum::Day, "Day", 3},       {RankPageEnum::Kill, "Kill", 3},
    {RankPageEnum::Endless, "Endless", 1}, {RankPageEnum::Bounty, "Bounty", 1},
};

}  // namespace

void SetText(Object& label, std::string_view text) { label.Child("box/lv").Require<Text>().SetContent(text); }

void SetLevel(Object& label, int level) { SetText(label, "Lv" + std::to_string(level)); }

void ShowRankTitles(Object& label) {
    const Object& holder = label.Child("box/rankbox");
    // Hiding every slot first clears titles left from an earlier call.
    for (Object* slot : holder.Children()) slot->SetActive(false);
    int shown = 0;
    for (const TitleRule& rule : TitleRules) {
        const int place = RankDataManager::Instance().GetSelfRankIndex(rule.page);
        // A negative place earns nothing. Once the slots are full the remaining rules are skipped,
        // so the order of the table is the order of preference: with two slots and place 0 on
        // every page, only Global and Day appear.
        if (place < 0 || place >= rule.titledPlaces || shown == holder.ChildCount()) continue;
        Object& slot = holder.Child(shown++);
        ResourcesTool::Instance().LoadSprite(fmt::format("Icon/Title/{}/{}", rule.word, place), slot.Require<Image>());
        slot.SetActive(true);
    }
}

}  // namespace ravlo::LevelLabel

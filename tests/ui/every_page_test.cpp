// Opens every page, and holds the names in its code against the children in its template.
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "engine/assets/assets.h"
#include "framework/pages/ui_page.h"
#include "framework/util/enums.h"
#include "framework/util/match_records.h"
#include "framework/widgets/button_component.h"
#include "support/game.h"
#include "support/game_sources.h"

namespace ravlo {
namespace {

using namespace engine;
using test::Captures;

constexpr size_t PageCount = 44;

// Each class's declaration and member functions, by its name.
std::map<std::string, std::string> ReadClasses() {
    std::map<std::string, std::string> classes;
    for (const std::string& source : test::ReadSources("src/ui")) {
        std::istringstream lines(source);
        std::string owner;
        for (std::string line; std::getline(lines, line);) {
            const bool opensDefinition = std::isalpha(line[0]) && !line.ends_with(':');
            if (opensDefinition) {
                const auto names =
                    Captures(line, line.starts_with("class") ? R"(^class (\w+))" : R"(^[^(]*\b(\w+)::\w+\()");
                owner = names.empty() ? "" : *names.begin();
            }
            classes[owner] += line + '\n';
        }
    }
    return classes;
}

// With that of the family to which it belongs, but not of GamePage, whose helpers few pages need all of.
std::string CodeOf(const std::string& className) {
    static const auto classes = ReadClasses();
    if (className == "GamePage" || !classes.contains(className)) return "";
    std::string code = classes.at(className);
    for (const std::string& base : Captures(code, R"(class \w+(?: final)? : public (\w+))")) code += CodeOf(base);
    return code;
}

std::string CodeOfPage(const std::string& page) {
    std::string code;
    for (const auto& member : Assets::Document("UI/UIPrefabs/" + page).Fields()) {
        if (member.key.ends_with("UICtr")) code += CodeOf(member.key);
    }
    return code;
}

ParamList ParamsOf(const std::string& page) {
    const std::vector<GameRoleInfo> ranking{{.IsPlayer = true, .Level = 90, .SkinIndex = 304}, {.Level = 7}};
    if (page == UINameEnum::Result2UI) return {GameMode::Classic, ranking, GameResultReason::TimeOut};
    if (page.ends_with("ResultUI")) return {ranking, GameResultReason::TimeOut};
    if (page.ends_with("RewardUI")) return {1, 1250};
    if (page == UINameEnum::GameOver || page == UINameEnum::GameTimeAddUI) return {GameMode::Classic, 0};
    if (page.starts_with("Box_Matching")) return {GameMode::Classic};
    if (page == UINameEnum::GetSkinUI) return {305};
    if (page == UINameEnum::NoVideoUI) return {"title"};
    return {};
}

void CheckChildren(const UIPage& page, const std::string& code) {
    const std::string naming = R"re(\b(?:Set(?:Text|Picture|Avatar|Click)|Show|Hide|FadeIn|FadeInBox|Unfold|)re"
                               R"re(Element|GetUIByNames?)(?:<[\w:]+>)?\(\s*"([\w/]+)"[,)])re";
    for (const std::string& name : Captures(code, naming)) {
        EXPECT_TRUE(ElementsOf(page.Self()).FindElement(name)) << "the code names " << name;
    }
}

void CheckButtons(const UIPage& page, const std::string& code) {
    std::set<std::string> bound;
    for (const auto* button : page.Self().GetAllInTree<ButtonComponent>()) {
        EXPECT_TRUE(button->clickHandler || button->downHandler) << button->Self().Name() << " does nothing";
        bound.insert(button->Self().Name());
    }
    EXPECT_THAT(Captures(code, R"(\b(\w+)ClickEvent\()"), testing::IsSubsetOf(bound));
}

TEST(EveryPage, OpensAndHasTheChildrenAndButtonsThatItsCodeNames) {
    test::BootToMenu();
    const auto pages = test::CapturesInSources(R"re(string_view \w+ = "(Box_\w+UI)")re");
    EXPECT_EQ(pages.size(), PageCount);
    for (const std::string& name : pages) {
        SCOPED_TRACE(name);
        GameUICtr::Instance().OpenUI(name, ParamsOf(name));
        ASSERT_TRUE(test::RunUntilOpen(name));
        test::RunSeconds(0.2);

        const UIPage& page = *GameUICtr::Instance().FindPage(name);
        const std::string code = CodeOfPage(name);
        EXPECT_FALSE(code.empty());
        CheckChildren(page, code);
        CheckButtons(page, code);
        if (name != UINameEnum::Main) page.Close();
    }
}

}  // namespace
}  // namespace ravlo

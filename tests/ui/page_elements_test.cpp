// Reads the pages' code for the elements that it names, so as to find a missing one on a branch that no test takes.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/boot.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "framework/pages/elements.h"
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

std::string CodeOfPage(const std::string& address) {
    std::string code;
    for (const auto& member : Assets::Document(address).Fields()) {
        if (member.key.ends_with("UICtr")) code += CodeOf(member.key);
    }
    return code;
}

TEST(PageElements, EachTemplateHasAllThatItsCodeNames) {
    const std::string naming = R"re(\b(?:Set(?:Text|Picture|Avatar|Click)|Show|Hide|FadeIn|FadeInBox|Unfold|PopUp|)re"
                               R"re(Element|GetUIByNames?)(?:<[\w:]+>)?\(\s*"([\w/]+)"[,)])re";
    Assemble();
    const auto pages = test::CapturesInSources(R"re(string_view \w+ = "(Box_\w+UI)")re");
    EXPECT_EQ(pages.size(), PageCount);
    for (const std::string& page : pages) {
        const std::string address = "UI/UIPrefabs/" + page;
        const std::string code = CodeOfPage(address);
        EXPECT_FALSE(code.empty()) << page;
        const ElementsOf elements(Templates::BuildDormant(address));
        for (const std::string& name : Captures(code, naming)) {
            EXPECT_TRUE(elements.FindElement(name)) << page << " lacks " << name;
        }
    }
}

}  // namespace
}  // namespace ravlo

/*
 * Turns the words of a check into a function that can be asked about the game again and again.
 * ParseCheck finds the form by name and lets its parser take the remaining words, so wrong
 * arguments are reported before the check is ever run. Each call gives a verdict with a finding,
 * and Await repeats the call frame by frame until it holds or time is up.
 */
#include "drive/checks.h"

#include "drive/elements.h"
#include "drive/readings.h"
#include "drive/shortcuts.h"
#include "engine/scene/scene.h"

namespace ravlo::drive {

using namespace engine;

namespace {

using Test = std::function<bool(const std::string& value)>;

template <class Compare>
Test Numerically(Words& words) {
    // The bound is read once, while parsing. A value that is not a number fails the comparison
    // instead of throwing.
    return [limit = words.Number("the bound")](const std::string& value) {
        const auto number = ToNumber(value);
        return number && Compare()(*number, limit);
    };
}

Test ParseTest(Words& words) {
    if (words.Accept("<")) return Numerically<std::less<>>(words);
    if (words.Accept("<=")) return Numerically<std::less_equal<>>(words);
    if (words.Accept(">")) return Numerically<std::greater<>>(words);
    if (words.Accept(">=")) return Numerically<std::greater_equal<>>(words);
    if (words.Accept("~"))
        return [part = words.Rest()](const std::string& value) { return value.find(part) != value.npos; };
    // With no operator the test is for equality. For != the same comparison is made and its result
    // must be false.
    const bool equal = !words.Accept("!=");
    return [equal, wanted = Unquoted(words.Rest())](const std::string& value) { return (value == wanted) == equal; };
}

template <Reading (*ParseReading)(Words&)>
Check Compared(Words& words) {
    // The reading takes its own arguments first; what is left is the operator and the value.
    const Reading read = ParseReading(words);
    if (words.AtEnd()) throw Error("VALUE is missing; write \"\" for the empty text");
    return [read, test = ParseTest(words)](Game& game) -> Verdict {
        const Value value = read(game);
        // A reading that finds nothing fails under every operator, != included, and its text then
        // says why.
        if (!value.found) return {false, value.text};
        return {test(value.text), fmt::format("it is \"{}\"", value.text)};
    };
}

// A path that finds nothing fails every check on it, so that a misspelt name cannot pass for a hidden thing.
template <Verdict (*Judge)(Object&)>
Check OnElement(Words& words) {
    // Only the path is fixed here. The lookup runs on each call, so an element that appears later
    // is still found.
    return [path = Path(words.Word("PATH"))](Game&) { return JudgeAt(path, Judge); };
}

Verdict Exists(Object&) { return {true, "it exists"}; }

Check Absent(Words& words) {
    return [path = Path(words.Word("PATH"))](Game&) { return Verdict{!path.Find(), "it exists"}; };
}

Check InScene(Words& words) {
    return [name = words.Word("NAME")](Game&) {
        // The folder may be left out: NAME "Main" also matches the scene "Scenes/Main".
        const bool holds = Scene::Name() == name || Scene::Name() == "Scenes/" + name;
        return Verdict{holds, fmt::format("the scene is \"{}\"", Scene::Name())};
    };
}

Check Logged(Words& words) {
    return [text = words.Rest()](Game& game) { return Verdict{game.HasLogged(text), "no line of the log has that"}; };
}

struct Form {
    std::string_view name;
    Check (*parse)(Words&);
};

constexpr Form Forms[] = {
    {"open", PageIsOpen},
    {"closed", PageIsClosed},
    {"scene", InScene},
    {"exists", OnElement<Exists>},
    {"absent", Absent},
    {"shown", OnElement<IsShown>},
    {"hidden", OnElement<IsHidden>},
    {"covered", OnElement<IsCovered>},
    {"text", Compared<ParseText>},
    {"saved", Compared<ParseSaved>},
    {"count", Compared<ParseCount>},
    {"heading", Compared<ParseHeading>},
    {"skin", Compared<ParseSkin>},
    {"stat", Compared<ParseStat>},
    {"logged", Logged},
};

}  // namespace

Check ParseCheck(Words& words) { return words.Choose("CHECK", Forms).parse(words); }

void Await(Game& game, const Check& check, double seconds) {
    // Kept outside the lambda so that the finding of the last attempt is there for the message.
    Verdict verdict;
    if (game.RunUntil([&] { return (verdict = check(game)).holds; }, seconds)) return;
    // With zero seconds the check was made once and no frame ran, so the message names no time.
    throw seconds > 0 ? Error("after {} s, {}", seconds, verdict.finding) : Error("{}", verdict.finding);
}

}  // namespace ravlo::drive

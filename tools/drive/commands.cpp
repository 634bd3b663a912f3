/*
 * Translates one line of a script into an instruction to be run on the game later. ParseCommand
 * picks a row of the table by its first word, and that row's parser reads the arguments at once
 * and captures them in a lambda. Mistakes in the wording therefore surface while parsing, and only
 * what depends on the game's state fails at run time. Instructions that need a running game are
 * wrapped so that they boot it first.
 */
#include "drive/commands.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "drive/bot.h"
#include "drive/checks.h"
#include "drive/elements.h"
#include "drive/gestures.h"
#include "drive/monkey.h"
#include "drive/readings.h"
#include "drive/shortcuts.h"
#include "drive/way_home.h"
#include "engine/core/clock.h"
#include "engine/platform/prefs.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_layout.h"
#include "engine/render/renderer.h"
#include "framework/util/parse.h"
#include "services/sdk_manager.h"

namespace ravlo::drive {

using namespace engine;

namespace {

// Game time, as are the other limits here: it is counted in frames run, not by a wall clock.
constexpr double UntilSeconds = 300;
constexpr double TapPatienceSeconds = 3;
constexpr double MillisecondsPerSecond = 1000;

// --- Setting up ---

Instruction Save(Words& words) {
    const std::string key = words.Word("KEY");
    const std::string value = words.Rest();
    // Quotes decide the type: "5" in quotes is saved as a text, a bare 5 as an integer.
    if (Unquoted(value) != value) return [key, value](Game&) { Prefs::SetText(key, Unquoted(value)); };
    const auto number = ParseNumber(value);
    if (!number) throw Error("VALUE must be a 32-bit integer, or a text in double quotes");
    return [key, number](Game&) { Prefs::SetInt(key, *number); };
}

Instruction Configure(Words& words) {
    const std::string key = words.Word("KEY");
    return [key, value = Unquoted(words.Rest())](Game&) { SDKManager::Instance().SetConfig(key, value); };
}

Instruction AddAssets(Words& words) {
    // Whether the folder exists, and whether it is still early enough to add one, is checked when
    // the instruction runs.
    return [folder = words.Word("DIR")](Game& game) { game.AddAssetFolder(folder); };
}

Instruction Start(Words& words) {
    return [scene = words.Word("SCENE")](Game& game) { game.StartIn(scene); };
}

Instruction Resize(Words& words) {
    return [size = ParseWindowSize(words.Word("WxH"))](Game&) { Screen::SetSize(size); };
}

Instruction Allow(Words& words) {
    // Every line contains the empty text, so allowing it would let every error pass.
    if (words.AtEnd()) throw Error("TEXT is missing");
    return [text = words.Rest()](Game& game) { game.Allow(text); };
}

// --- Time and checks ---

Instruction Wait(Words& words) {
    return [seconds = words.Seconds()](Game& game) { game.RunFor(seconds); };
}

Instruction MoveClock(Words& words) {
    return [seconds = words.Number("SECONDS")](Game&) {
        // Shifts the simulated clock without running a frame. Seconds are rounded to whole
        // milliseconds, so 1.5 adds 1500.
        Clock::Simulate(Clock::Now() + std::llround(seconds * MillisecondsPerSecond));
    };
}

Instruction Awaiting(Words& words, double seconds) {
    return [check = ParseCheck(words), seconds](Game& game) { Await(game, check, seconds); };
}

// Zero seconds means one look at the present state, with no frame run for it.
Instruction Expect(Words& words) { return Awaiting(words, 0); }
Instruction Until(Words& words) { return Awaiting(words, UntilSeconds); }
// The seconds are an argument of the call, so they are taken off the words before Awaiting parses
// the check behind them.
Instruction InTime(Words& words) { return Awaiting(words, words.Seconds()); }

// --- Input ---

// Waits for the element to be shown and uncovered, and answers its centre.
Vec2 Aim(Game& game, const Path& path) {
    // Throws when the patience runs out, with the reason the element could not be tapped. On
    // return no frame has passed since the verdict, which is why the path can be looked up again
    // without a test for null.
    Await(game, [&](Game&) { return JudgeAt(path, IsTappable); }, TapPatienceSeconds);
    return CenterOf(*path.Find());
}

// Braces evaluate from left to right, so DX is read before DY. Arguments in parentheses would have
// no such order.
Vec2 ParseOffset(Words& words) { return {words.Number("DX"), words.Number("DY")}; }

template <void (*Gesture)(Game&, Vec2)>
Instruction AtElement(Words& words) {
    // The gesture is a template argument, so the lambda captures just the path, and the element is
    // located anew each time it runs.
    return [path = Path(words.Word("PATH"))](Game& game) { Gesture(game, Aim(game, path)); };
}

Instruction DragElement(Words& words) {
    // PATH stands first on the line, so it must be taken before the offset is parsed.
    const Path path(words.Word("PATH"));
    return [path, offset = ParseOffset(words)](Game& game) { Drag(game, Aim(game, path), offset); };
}

Instruction MovePointer(Words& words) {
    return [offset = ParseOffset(words)](Game& game) { Move(game, offset); };
}

Instruction ReleasePointer(Words&) { return Release; }

Instruction TurnWheel(Words& words) {
    const Path path(words.Word("PATH"));
    return [path, notches = Vec2(0, words.Number("NOTCHES"))](Game& game) {
        Send(game, WheelInput{Aim(game, path), notches});
    };
}

Instruction PressKey(Words& words) {
    struct Motion {
        std::string_view name;
        bool down;
        bool up;
    };
    // A tap sets both flags and so sends the press and then the release.
    static constexpr Motion Motions[] = {{"down", true, false}, {"up", false, true}, {"tap", true, true}};
    const Motion motion = words.Choose("the motion", Motions);
    return [motion, key = words.Choose("KEY", Keys()).key](Game& game) {
        if (motion.down) Send(game, KeyInput{key, true});
        if (motion.up) Send(game, KeyInput{key, false});
    };
}

Instruction Type(Words& words) {
    return [text = Unquoted(words.Rest())](Game& game) { Send(game, TextInput{text}); };
}

Instruction Monkey(Words& words) {
    return [seconds = words.Seconds()](Game& game) { RunMonkey(game, seconds); };
}

Instruction Home(Words&) { return GoHome; }

Instruction OrderBot(Words& words) {
    struct Order {
        std::string_view name;
        std::optional<Bot::Aim> aim;
    };
    // The order "off" carries no aim, which SetBot takes as a request for no bot. Giving an order
    // runs no frame itself; the bot acts in the frames that later commands run.
    static constexpr Order Orders[] = {{"play", Bot::Aim::Play}, {"die", Bot::Aim::Die}, {"off", std::nullopt}};
    return [aim = words.Choose("the order", Orders).aim](Game& game) { SetBot(game, aim); };
}

// --- Output ---

Instruction Print(Words& words) {
    struct Subject {
        std::string_view name;
        Reading (*parse)(Words&);
    };
    static constexpr Subject Subjects[] = {{"text", ParseText},       {"saved", ParseSaved}, {"count", ParseCount},
                                           {"heading", ParseHeading}, {"skin", ParseSkin},   {"stat", ParseStat},
                                           {"stats", ParseStats},     {"tree", ParseTree},   {"met", ParseMet},
                                           {"center", ParseCenter}};
    // The subject's parser reads its arguments now and returns the reading, which is taken afresh
    // when the instruction runs.
    return [read = words.Choose("what to print", Subjects).parse(words)](Game& game) {
        const Value value = read(game);
        // The text of a failed reading is the reason, so it goes into the error and not to the
        // output.
        if (!value.found) throw Error("{}", value.text);
        fmt::print("{}\n", value.text);
        // Output to a pipe is usually buffered; flushing lets whoever reads it see each line as it
        // is printed.
        std::fflush(stdout);
    };
}

Instruction Shot(Words& words) {
    // Made absolute while parsing, so a later change of the working directory does not matter and
    // even a bare file name has a parent folder to create.
    return [file = std::filesystem::absolute(words.Word("FILE"))](Game& game) {
        create_directories(file.parent_path());
        game.Draw().SavePng(file);
    };
}

// --- The table ---

struct Command {
    std::string_view name;
    Instruction (*parse)(Words&);
    // False for the commands that leave the boot to others. Adding assets and choosing the start
    // scene must have it so, as both throw once the game has booted.
    bool bootsTheGame = true;
};

// The name is what a script writes, and the note behind a row shows the arguments its parser
// expects, in order.
constexpr Command Commands[] = {
    {"save", Save, false},         // KEY VALUE
    {"config", Configure, false},  // KEY VALUE
    {"size", Resize, false},       // WxH
    {"assets", AddAssets, false},  // DIR
    {"start", Start, false},       // SCENE
    {"allow", Allow, false},       // TEXT

    {"wait", Wait},        // SECONDS
    {"clock", MoveClock},  // SECONDS
    {"expect", Expect},    // CHECK
    {"until", Until},      // CHECK
    {"within", InTime},    // SECONDS CHECK

    {"tap", AtElement<Tap>},      // PATH
    {"press", AtElement<Press>},  // PATH
    {"move", MovePointer},        // DX DY
    {"release", ReleasePointer},
    {"drag", DragElement},  // PATH DX DY
    {"wheel", TurnWheel},   // PATH NOTCHES
    {"key", PressKey},      // down|up|tap KEY
    {"type", Type},         // TEXT

    {"load", LoadScene},  // SCENE
    {"page", OpenPage},   // NAME [JSON list]
    {"send", SendEvent},  // EVENT [JSON list]

    // Players that need no script.
    {"monkey", Monkey},  // SECONDS
    {"bot", OrderBot},   // play|die|off
    {"home", Home},

    {"print", Print},  // READING
    {"shot", Shot},    // FILE
};

}  // namespace

Instruction ParseCommand(std::string_view line) {
    Words words(line);
    const Command& command = words.Choose("the command", Commands);
    const Instruction instruction = command.parse(words);
    // Words left over after the parser is done make the line an error, so surplus arguments are
    // not silently dropped.
    words.RequireEnd();
    if (!command.bootsTheGame) return instruction;
    return [instruction](Game& game) {
        // Boot does nothing after the first time, so the first such command of a script boots the
        // game and the rest go straight to their work.
        game.Boot();
        instruction(game);
    };
}

}  // namespace ravlo::drive

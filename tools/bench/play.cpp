/*
 * Drives the real game from outside: launches it once per process, steps it frame by frame, draws
 * it off screen and moves it between scenes. The helpers build on each other: StartMatch goes
 * through EnterMatch, and that through EnterMenu, which launches the game if need be. Waiting is
 * done by RunUntil, which plays frames until a condition holds. A logged error sets a flag that
 * makes TimeFrame throw, so such a run gives no figures.
 */
#include "bench/play.h"

#include <cstdlib>
#include <utility>

#include "app/boot.h"
#include "bench/meters.h"
#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/frame.h"
#include "engine/platform/screen.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/renderer.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/pages/page_layout.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/scenes/scene_controller.h"
#include "modes/showdown/showdown.h"

namespace ravlo::bench {

using namespace engine;

namespace {

constexpr IVec2 ScreenSize{540, 960};
constexpr int64_t NoonOnAMondayMs = 1'767'614'400'000;
constexpr int PatienceSeconds = 300;

bool hasLaunched = false;
bool hasLoggedError = false;

}  // namespace

void Launch() {
    // The flag is set before the work, so a launch that throws is not tried again.
    if (std::exchange(hasLaunched, true)) return;
    Log::SetThreshold(Log::Level::Error);
    // Listens before anything else is set up, so errors from the start-up count too. The flag is
    // never cleared.
    Log::SetListener([](Log::Level level, std::string_view) { hasLoggedError |= level == Log::Level::Error; });
    // Sounds are mixed as ever, and heard by nobody.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer::OpenDevice();
    // A fixed seed and a simulated clock give each run the same beginning.
    Random::Seed(1);
    Clock::Simulate(NoonOnAMondayMs);
    Screen::SetSize(ScreenSize);
    Assets::SetFolders({AssetFolder()});
    PlayerInfoMode().SetItem(PlayerInfoMode::NewGiftGet, "1");
    Boot();
}

bool HasLaunched() { return hasLaunched; }

double TimeFrame() {
    const auto stopwatch = Stopwatch::Work();
    RunFrame();
    const double seconds = stopwatch.Seconds();
    // Looked at after the stopwatch is read. It also catches errors logged since the last frame,
    // for instance while drawing.
    if (hasLoggedError) throw Error("the game has logged an error");
    return seconds;
}

void RunFor(int seconds) {
    for (int frame = 0; frame < seconds * Time::FramesPerSecond; ++frame) TimeFrame();
}

void RunUntil(const std::function<bool()>& holds) {
    // The condition is tested before the first frame, so nothing is played if it holds already.
    // The limit counts game time, 300 seconds of frames, however long they really take.
    for (int frame = 0; !holds(); ++frame) {
        if (frame == PatienceSeconds * Time::FramesPerSecond) throw Error("the game is stuck in {}", Scene::Name());
        TimeFrame();
    }
}

const Renderer& Draw() {
    // Made at the first call and kept to the end of the process. The context comes first, because
    // the renderer needs it.
    static const OffscreenContext context;
    static Renderer renderer;
    renderer.Draw();
    // Waits for the graphics, so a stopwatch around Draw covers the finished picture and not just
    // the issuing of commands.
    renderer.Finish();
    return renderer;
}

bool IsOpen(std::string_view page) { return GameUICtr::Instance().FindPage(page) != nullptr; }

bool IsShown(std::string_view scene) {
    // The name alone is not enough: the change must be over, and the transition page gone from the
    // root canvas.
    return Scene::Name() == scene && !SceneController::Instance().IsChanging() &&
           !RootCanvas().FindChild(UINameEnum::ChangeScene);
}

void ChangeTo(std::string_view scene) { SceneController::Instance().LoadScene<SceneBase>(scene); }

void ChangeToShowdown() {
    constexpr int Level = 500;
    const ParamList duel{GamingData(),
                         Level,
                         std::string("Player"),
                         ShopInfoMode().CurrentSkin(),
                         Level,
                         ClassicLadder.BossSkin(),
                         std::vector<GameRoleInfo>(),
                         GameResultReason::TimeOut};
    SceneController::Instance().LoadScene<BossManager>(SceneName::Boss, LoadMode::Single, duel);
}

void EnterMenu() {
    // A first launch leads to the menu by itself, while a running game has to be sent there. Both
    // only begin, so the wait below serves either.
    HasLaunched() ? ChangeTo(SceneName::Main) : Launch();
    RunUntil([] { return IsShown(SceneName::Main) && IsOpen(UINameEnum::Main); });
}

TimedMatch& EnterMatch(std::string_view scene) {
    EnterMenu();
    ChangeTo(scene);
    // The order matters: the active match is looked up only once the scene is shown.
    RunUntil([scene] { return IsShown(scene) && IsOpen(SceneBase::Active<Match>()->Rules.hud); });
    return *SceneBase::Active<TimedMatch>();
}

TimedMatch& StartMatch(std::string_view scene) {
    TimedMatch& match = EnterMatch(scene);
    // EnterMatch returns earlier, while the snakes still wait; this plays on until the match
    // reports its start.
    RunUntil([&] { return match.State() == GameState::Start; });
    return match;
}

}  // namespace ravlo::bench

/*
 * Drives the page stack and the binding of scene elements to handlers, with real taps on the bench
 * scene. Pages and widgets note what they are told in the journal, so most checks compare its
 * exact order. Opening is asynchronous: a request takes its place in the stack at once, but the
 * page enters only after frames have run. Open() waits for that and clears the journal, which
 * leaves later checks with the calls under test.
 */
#include "framework/scenes/sound_manager.h"
#include "framework/util/host.h"
#include "on_bench.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

using PageStack = OnBench;

TEST_F(PageStack, TellsPagesWhenTheyAreOpenedCoveredAndUncovered) {
    pages.OpenUI("Bench_A", {1});
    // A repeated request for a page that is still loading changes nothing, and the first
    // parameters stand.
    pages.OpenUI("Bench_A", {2});
    RunFrames(3);
    pages.OpenUI("Bench_B");
    RunFrames();
    EXPECT_THAT(Happened(), ElementsAre("A view", "A opened 1", "A covered", "B view", "B opened"));
    EXPECT_EQ(pages.FindPage("Bench_B")->UITransform().Size(), Vec2(750, 1334));

    // Reopening moves the existing page to the top at once and tells it so again, without building
    // a new view.
    pages.OpenUI("Bench_A", {3});
    EXPECT_THAT(Stack(), ElementsAre("Bench_B", "Bench_A"));
    pages.CloseUI("Bench_B", {4});
    // Closing a page that is no longer open does nothing.
    pages.CloseUI("Bench_B");
    RunFrames();
    EXPECT_THAT(Happened(), ElementsAre("B covered", "A opened 3", "B closed 4", "A uncovered"));
    EXPECT_THAT(Stack(), ElementsAre("Bench_A"));
}

TEST_F(PageStack, ClosesAllInTheOrderOfOpening) {
    for (const char* name : {"Bench_A", "Bench_B", "Bench_C"}) Open(name);
    pages.CloseAll();
    // Each close tells the page then on top that it is uncovered, even if it was on top already. C
    // therefore hears it twice before its own turn.
    EXPECT_THAT(Happened(), ElementsAre("A closed", "C uncovered", "B closed", "C uncovered", "C closed"));

    for (const char* name : {"Bench_A", "Bench_B"}) Open(name);
    pages.OpenAndCloseOtherUI("Bench_A");
    // The others are closed before the page is opened again, so it is told of being uncovered
    // first.
    EXPECT_THAT(Happened(), ElementsAre("B closed", "A uncovered", "A opened"));
}

TEST_F(PageStack, EntersOnlyTheInstanceOfTheLatestRequest) {
    pages.OpenUI("Bench_A", {1});
    pages.CloseUI("Bench_A");
    // Three requests are made before any frame runs. Only this one may enter, with its own
    // parameter 2; what was loading for the closed requests must not show up later.
    pages.OpenUI("Bench_A", {2});
    pages.OpenUI("Bench_B");
    pages.CloseUI("Bench_B");
    RunFrames(2);
    EXPECT_THAT(Happened(), ElementsAre("A view", "A opened 2"));
    EXPECT_THAT(Stack(), ElementsAre("Bench_A"));

    pages.CloseAll();
    RunFrames();
    // Looks through the scene and not the stack, so an instance left behind by an abandoned
    // request would be found.
    EXPECT_EQ(Scene::FindComponent<UIPage>(), nullptr);
}

TEST_F(PageStack, KeepsThePlaceholderOfAPageThatCannotLoad) {
    const LogWatch log;
    pages.OpenUI("Bench_Missing");
    RunFrames(2);
    EXPECT_EQ(log.Count("Bench_Missing"), 1);
    // The failed page keeps its place in the stack and is treated as still loading, so the event
    // is logged and dropped until the page is closed.
    pages.SendEventToUI("Bench_Missing", "Ping", {1});
    EXPECT_EQ(log.Count("still loading"), 1);
    pages.CloseUI("Bench_Missing");
    EXPECT_THAT(pages.OpenUIPage(), IsEmpty());
}

TEST_F(PageStack, CarriesEventsBetweenPagesAndTheManager) {
    const UIPage& page = Open("Bench_A");
    Open("Bench_B");
    page.SendEventToSceneManager("Ping", {1});
    page.SendEventToSceneManager(UIEventEnum::ChangeOpen);
    page.SendEventToUI("Bench_B", "Ping", {2});
    // Bench_C is not open, so this is dropped without an error.
    page.SendEventToUI("Bench_C", "Ping", {3});
    EXPECT_THAT(Happened(), ElementsAre("SceneManager pinged 1", "B pinged 2"));

    // An error in a page's handler reaches the sender and ends the round: B is never asked to run.
    EXPECT_THROW(SceneBase::Active()->SendEventToUI("Run", {[] { throw Error("broken"); }}), Error);
    EXPECT_THAT(Happened(), ElementsAre("A ran"));

    // A closes B in the middle of the round, yet B still runs, because the round covers the pages
    // that were open when it began. B's own attempt to close itself again has no effect.
    SceneBase::Active()->SendEventToUI("Run", {[this] { pages.CloseUI("Bench_B"); }});
    EXPECT_THAT(Happened(), ElementsAre("A ran", "B closed", "A uncovered", "B ran"));

    const LogWatch log;
    SceneBase::Active()->Self().DestroyNow();
    page.SendEventToSceneManager("Ping", {1});
    EXPECT_EQ(log.Count("no scene manager"), 1);
}

TEST_F(PageStack, AsksTheHostForAdvertsAndToasts) {
    struct NotingHost : Host {
        void ShowBanner() override { journal.emplace_back("banner"); }
        void ShowInner() override { journal.emplace_back("interstitial"); }
        void ShowToast(std::string_view text) override { journal.emplace_back(text); }
    };
    UIPage& page = Open("Bench_A");
    Host::Install(std::make_unique<NotingHost>());
    for (const std::string_view name : {UINameEnum::Skin, UINameEnum::Main, UINameEnum::ChangeScene}) {
        page.Self().SetName(std::string(name));
        // The qualified call skips the bench page's override and runs only the base behaviour,
        // which picks the advert by the object's current name.
        page.UIPage::OnOpend({});
    }
    page.ShowTip("toast");
    EXPECT_THAT(Happened(), ElementsAre("banner", "interstitial", "banner", "toast"));
}

TEST_F(PageStack, ATipLetsTapsThroughAndGoesByItself) {
    const UIPage& page = Open("Bench_A");
    page.ShowTip("hello");
    RunSeconds(1.4);
    EXPECT_EQ(TextOf(page.Self(), "tip_lab"), "hello");
    // The box is shown but takes no pointer input, so taps reach what lies beneath it.
    EXPECT_FALSE(Pointers::Reaches(*page.Self().FindDescendant("tip_box")));
    // Brings the total to 1.6 s; the tip was still there at 1.4.
    RunSeconds(0.2);
    EXPECT_EQ(Scene::Find("TipBox"), nullptr);

    page.ShowTip("too late");
    // A tip does not outlive its page, even when its time is not up.
    page.Close();
    RunFrames(2);
    EXPECT_EQ(Scene::Find("TipBox"), nullptr);
}

TEST_F(PageStack, TwoTapsInOneFrameActOnce) {
    const Vec2 button = CenterOf(Open("Bench_A").Element("closeBtn"));
    for (int tap = 0; tap < 2; ++tap) {
        // Post only queues the input, so both taps wait for the same frame. The first closes the
        // page and the second must find nothing to click.
        Input::Post(PointerInput{PointerInput::Phase::Down, button});
        Input::Post(PointerInput{PointerInput::Phase::Up, button});
    }
    RunFrames();
    EXPECT_THAT(Happened(), ElementsAre("A clicked", "A closed"));
}

// Handlers are found by element name plus gesture plus Event. They may take the gesture's value,
// the pointer event, both or neither, and each form appears here. Noted numbers are cut to whole
// ones.
class Controls final : public UICommonBase {
public:
    void loudDownEvent() const { Note(*this, "down"); }
    void loudUpEvent(const PointerEvent&) const { Note(*this, "up"); }
    void loudClickEvent() const { Note(*this, "loud"); }
    void quietClickEvent(const PointerEvent& event) const {
        Note(*this, "quiet", {static_cast<int>(event.position.x)});
    }
    void padTouchMoveEvent(Vec2 move) const { Note(*this, "pad", {static_cast<int>(move.x)}); }
    void padZoomEvent(float zoom) const { Note(*this, "zoom", {static_cast<int>(std::lround(zoom * 100))}); }
    void rockerTouchMoveEvent(Vec2 move, const PointerEvent&) const {
        Note(*this, "rocker", {static_cast<int>(move.x)});
    }

    RAVLO_HANDLERS(UICommonBase, loudDownEvent, loudUpEvent, loudClickEvent, quietClickEvent, padTouchMoveEvent,
                   padZoomEvent, rockerTouchMoveEvent);
};

class Binding : public OnBench {
protected:
    Binding() {
        // The template below names this component, so it is registered before the template is
        // built.
        RegisterComponent<Controls>("Controls");
        // Positions count from the centre of a canvas 750 wide, so at 0 means x 375 on the screen.
        // The nested widget has a quiet child of its own, to show which of the two answers.
        view = Add(R"({"name": "outer", "Controls": {}, "Rect": {"stretch": true}, "children": [
            {"name": "loud", "tag": "UIButton", "Rect": {"size": 100, "at": [-200, 500]}},
            {"name": "quiet", "tag": "UINoScaleButton", "Rect": {"size": 100, "at": [0, 500]}},
            {"name": "unbound", "tag": "UIButton", "Rect": {"size": 100, "at": [200, 500]}},
            {"name": "pad", "tag": "UIRotate", "Rect": {"size": 400}},
            {"name": "rocker", "tag": "UIRockerRotate", "Rect": {"size": 100, "at": [0, -300]}},
            {"name": "inner", "Controls": {}, "Rect": {"size": 100, "at": [0, -500]}, "children": [
                {"name": "quiet", "tag": "UINoScaleButton", "Rect": {"size": 100}}]}]})")
                   .Require<Controls>();
    }

    Handle<Controls> view;
};

TEST_F(Binding, OnlyAHandledButtonClickSounds) {
    Tap(view->Element("quiet"));
    // This button would sound if it had a handler, and the quiet one has a handler but is of the
    // silent kind. Neither may load the sound.
    Tap(view->Element("unbound"));
    EXPECT_FALSE(SoundManager::Instance().HasSound("touch"));

    Object& loud = view->Element("loud");
    PressAt(CenterOf(loud));
    EXPECT_FLOAT_EQ(loud.LocalScale().x, 0.98f);
    ReleaseAt(CenterOf(loud));
    EXPECT_FLOAT_EQ(loud.LocalScale().x, 1);
    EXPECT_TRUE(SoundManager::Instance().HasSound("touch"));
    EXPECT_THAT(Happened(), ElementsAre("outer quiet 375", "outer down", "outer up", "outer loud"));
}

TEST_F(Binding, AWidgetAndItsCopyEachAnswerForTheirOwnChildren) {
    // Finds only the outer child, since the one under inner belongs to the nested widget.
    EXPECT_EQ(view->GetUIByNames("quiet").size(), 1);
    Object& copy = view->Element("inner").Copy({.parent = view->Self()});
    copy.SetName("copy");
    copy.Require<Rect>().SetAnchoredPosition({200, -500});
    Tap(view->Element("inner/quiet"));
    Tap(copy.Require<Controls>().Element("quiet"));
    // The copy answers for its own child under its new name, at 375 + 200 = 575, and the original
    // stays silent.
    EXPECT_THAT(Happened(), ElementsAre("inner quiet 375", "copy quiet 575"));
}

TEST_F(Binding, AMissingChildIsLoggedAndSkipped) {
    const LogWatch log;
    view->SetText("inner/ghost", 5);
    EXPECT_THAT(view->GetUIByNames("ghost"), IsEmpty());
    EXPECT_EQ(view->FindElement("ghost"), nullptr);
    // Three lookups give two warnings, so one of the two for ghost fails silently.
    EXPECT_THAT(log.Lines(), ElementsAre("对象inner/ghost没有找到", "对象ghost没有找到"));
}

TEST_F(Binding, DragAreasReportTheirMovement) {
    for (const char* name : {"pad", "rocker"}) {
        const Vec2 start = CenterOf(view->Element(name));
        PressAt(start);
        MoveTo(start + Vec2(10, 0));
        ReleaseAt(start + Vec2(30, 0));
    }
    // The pad reports the step since its last report, 10 and then 20, while the rocker reports the
    // whole offset from the press, 10 and then 30.
    EXPECT_THAT(Happened(), ElementsAre("outer pad 10", "outer pad 20", "outer rocker 10", "outer rocker 30"));
}

TEST_F(Binding, APinchZoomsWhileBothFingersAreOnTheArea) {
    const Vec2 middle = CenterOf(view->Element("pad"));
    const auto fingersAt = [&](PointerInput::Phase phase, float reach) {
        // The first finger is only queued, so both are handled together when the second is sent.
        Input::Post(PointerInput{phase, middle - Vec2(reach, 0), 0});
        Send(PointerInput{phase, middle + Vec2(reach, 0), 1});
    };
    fingersAt(PointerInput::Phase::Down, 150);
    fingersAt(PointerInput::Phase::Move, 100);
    // The fingers go from 300 apart to 200 and then 600. The pad reaches 200 to each side, so at
    // 300 both are off it and this move gives no zoom.
    fingersAt(PointerInput::Phase::Move, 300);
    // The fingers also count as drags on the pad; those lines are not under test.
    std::erase_if(journal, [](const std::string& line) { return line.starts_with("outer pad"); });
    EXPECT_THAT(Happened(), ElementsAre("outer zoom 100"));
}

}  // namespace
}  // namespace ravlo

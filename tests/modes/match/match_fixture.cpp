/*
 * Sets up a match for the tests and stands in for its pages. The constructor prepares assets,
 * components and tables, Open loads a scene and puts the event log in place of the pages, and
 * Start runs on until play begins. StartStill joins these steps and hands over a running match
 * with idle snakes and an empty log.
 */
#include "match_fixture.h"

#include "app/boot.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "support/source_folder.h"
#include "support/tables.h"

namespace ravlo {

using namespace engine;

void EventLog::GameResultCtrEvent(GameResultReason reason, const Standings::Heads& snakes) {
    Note(reason == GameResultReason::TimeOut ? "TimeOut" : "BeEat", {});
    ranking = snakes;
}

void EventLog::Note(std::string_view event, std::initializer_list<int> values) {
    events.append(events.empty() ? "" : ", ").append(event);
    for (const int value : values) events += " " + std::to_string(value);
}

MatchTest::MatchTest() {
    Assets::SetFolders({test::SourceFolder() + "/tests/modes/match/assets", test::SourceFolder() + "/assets"});
    Assemble();
    RegisterComponent<EventLog>("EventLog");
    test::LoadTables();
}

void MatchTest::Open(std::string_view scene) {
    GameUICtr& pages = GameUICtr::Instance();
    pages.CloseAll();
    Scene::Load(std::string(scene));
    test::RunFrames(2);
    match = SceneBase::Active<Match>();
    match->OnOpend({});

    // Must be read before the next line closes the page that the opening asked for.
    firstPage = pages.OpenUIPage().front().name;
    pages.OpenAndCloseOtherUI("EventLog");
    test::RunSeconds(0.5);
    log = dynamic_cast<EventLog*>(pages.FindPage("EventLog"));
}

void MatchTest::Start() {
    Send(UIEventEnum::GameStart);
    ASSERT_TRUE(test::RunUntil([&] { return match->State() == GameState::Start; }));
}

void MatchTest::StartStill(std::string_view scene) {
    Open(scene);
    Start();
    Freeze();
    test::RunSeconds(0.5);
    // Drops the events of the opening, so that a test hears only what follows.
    Heard();
}

}  // namespace ravlo

#include "services/sdk/archive/local_archive.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "support/answers.h"
#include "support/frames.h"
#include "support/scripted_channel.h"
#include "support/temp_folder.h"

namespace plurn {
namespace {

namespace Prefs = engine::Prefs;
using testing::ElementsAre;

constexpr const char* PrefsKey = "PLURN_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";

// Ends as a killed program would, with nothing closed or flushed.
[[noreturn]] void WriteRecordsAndDie(const std::string& folder) {
    Prefs::Open(folder);
    PlurnSdk::Instance().CloudArchive_SetData("a", 2, "older");
    PlurnSdk::Instance().CloudArchive_SetData("a", 3, "x");
    PlurnSdk::Instance().CloudArchive_SetData("b", 5'000'000'000, "");
    test::RunFrames();
    std::_Exit(EXIT_SUCCESS);
}

TEST(CloudArchive, SurvivesARestart) {
    const test::TempFolder folder;
    ASSERT_EXIT(WriteRecordsAndDie(folder.Path()), testing::ExitedWithCode(EXIT_SUCCESS), "");
    ASSERT_FALSE(PlurnSdk::HasInstance());

    Prefs::Open(folder.Path());
    EXPECT_EQ(Prefs::GetText(PrefsKey),
              R"({"a":{"Key":"a","Version":3,"Content":"x"},"b":{"Key":"b","Version":5000000000,"Content":""}})");
    test::Answers answers;
    PlurnSdk::Instance().CloudArchive_GetData("a", answers.Ok(), answers.Fail());
    PlurnSdk::Instance().CloudArchive_GetData("c", answers.Ok(), answers.Fail());
    PlurnSdk::Instance().CloudArchive_GetKeys(answers.Ok(), answers.Fail());
    EXPECT_THAT(answers.Take(),
                ElementsAre(R"(ok {"Key":"a","Version":3,"Content":"x"})", R"(ok {"Key":"c","Version":0,"Content":""})",
                            R"(ok {"KeyVersion":[{"key":"a","version":3},{"key":"b","version":5000000000}]})"));
    Prefs::Close();
}

TEST(CloudArchive, ADamagedTextIsAnEmptyArchive) {
    for (const char* damaged : {" ", "{oops", "[1]", R"({"a":{"Version":"x"}})"}) {
        Prefs::SetText(PrefsKey, damaged);
        LocalHostCloudArchiveServer::Instance().StartServer(30);
        LocalHostCloudArchiveServer::Instance().UploadSync();
        EXPECT_EQ(Prefs::GetText(PrefsKey), "{}") << damaged;
    }
}

TEST(CloudArchive, AChannelWithAnArchiveOfItsOwnGetsTheRequests) {
    AppConfigAsset::Instance().CHANNEL = AppChannel::WeChat;
    test::ScriptedChannel::Install();
    test::Answers answers;

    PlurnSdk::Instance().CloudArchive_SetData("a", 1, "x");
    PlurnSdk::Instance().CloudArchive_GetData("a", answers.Ok(), answers.Fail());

    EXPECT_THAT(answers.Take(), ElementsAre(R"(fail "no support")"));
    EXPECT_FALSE(engine::Scene::FindComponent<LocalHostCloudArchiveServer>());
}

TEST(CloudArchive, InEditorModeAWriteWaitsForTheNextSynchronisation) {
    test::Answers events;
    PlurnSdk::OnCloudArchiveSyncBeginEvent.Add(events.Noting("begin"));
    PlurnSdk::OnCloudArchiveSyncEndEvent.Add(events.Noting("end"));
    auto& server = LocalHostCloudArchiveServer::Instance();
    server.StartServer(0);
    server.IsEditorMode = true;

    server.SetData("a", 1, "x");
    test::RunSeconds(4.9);
    EXPECT_FALSE(Prefs::Has(PrefsKey));
    test::RunSeconds(20);
    EXPECT_TRUE(Prefs::Has(PrefsKey));
    EXPECT_THAT(events.Take(), ElementsAre("begin", "end"));
}

}  // namespace
}  // namespace plurn

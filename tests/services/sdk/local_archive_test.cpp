#include "services/sdk/archive/local_archive.h"

#include <gmock/gmock.h>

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

TEST(CloudArchive, SurvivesARestart) {
    const test::TempFolder folder;
    Prefs::Open(folder.Path());
    PlurnSdk::Instance().CloudArchive_SetData("a", 2, "older");
    PlurnSdk::Instance().CloudArchive_SetData("a", 3, "x");
    EXPECT_EQ(Prefs::GetText(PrefsKey), R"({"a":{"Key":"a","Version":3,"Content":"x"}})");
    PlurnSdk::Instance().CloudArchive_SetData("b", 5'000'000'000, "");
    test::RunFrames();
    EXPECT_THAT(folder.Read("save.json"), testing::HasSubstr("5000000000"));

    Prefs::Close();
    LocalHostCloudArchiveServer::Instance().Self().DestroyNow();
    PlurnSdk::Instance().Self().DestroyNow();
    Prefs::Open(folder.Path());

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

// The records' way to and from JSON, the channel numbers, and the handlers that wait for an answer.
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/assets.h"
#include "services/sdk/config/vexto_channels.h"
#include "services/sdk/listeners/callback_handler.h"
#include "services/sdk/records/h5_audio.h"
#include "services/sdk/records/responses.h"
#include "services/sdk/records/store.h"
#include "services/sdk/web/vexto_api_response.h"
#include "support/answers.h"
#include "support/temp_folder.h"

namespace plurn {
namespace {

// Parses the text and writes it straight back, so the comparison covers both directions at once.
// The match is exact: a dropped or renamed key, another member order or an added space fails it.
template <class T>
void ExpectRoundTrip(const std::string& json) {
    EXPECT_EQ(XJson::ToJson(XJson::FromJson<T>(json)), json);
}

TEST(Records, TravelUnderTheirMembersNames) {
    ExpectRoundTrip<HttpPostRsp>(R"({"success":true,"succesResult":{"data":"d","header":{"a":"b"},"statusCode":200},)"
                                 R"("errResult":{"errMsg":"m","errno":4}})");
    ExpectRoundTrip<PayOrders>(R"({"orders_num":1,"orders":[{"order_id":2,)"
                               R"("product":{"product_id":3,"product_no":"n","price":4,"name":"gems"}}]})");
    // PayRsp nests in itself: the outer result holds an inner one whose own result is null, which
    // ends the nesting.
    ExpectRoundTrip<PayRsp>(R"({"ret":"ok","error":"","result":{"ret":"","error":"","result":null,"success":true,)"
                            R"("productId":"p","orderId":"o"},"success":false,"productId":"","orderId":""})");
    ExpectRoundTrip<H5AudioActionData>(R"({"ActionType":4,"Param":[1.5,"x"]})");
    ExpectRoundTrip<XJsonObject>(R"({"a":null,"b":{"c":1}})");
    // Nothing was read, so nothing may be written, not even a default.
    ExpectRoundTrip<Account>("{}");
}

TEST(Records, AnEnvelopeIsReadOnlyWhenItReportsSuccess) {
    SessionCallBackResult<InitSdkRsp> session(1, {});
    session.Parser(R"({"ret":"OK","unknown":1})");
    EXPECT_FALSE(session.Rsp.IsOK());

    EXPECT_EQ(VextoApiResponse<>({R"({"name":"Ann"})", {}, 200}).ToResponse<User>().Body.name, "Ann");
    // The body is no JSON, yet at status 204 the caller gets a default User instead of an error.
    EXPECT_EQ(VextoApiResponse<>({"<html>", {}, 204}).ToResponse<User>().Body.name, "");
}

TEST(VextoChannels, TheAssetIsLookedForUntilItIsThere) {
    // The assignment yields the asset's own CHANNEL, so setting this reference further down
    // switches the channel for the code under test.
    AppChannel& channel = AppConfigAsset::Instance().CHANNEL = AppChannel::Douyin_Dorsk_IOS;
    const test::TempFolder assets;
    engine::Assets::SetFolders({assets.Path()});
    // This miss must not be remembered: the same call has to find the file once it is written
    // below.
    EXPECT_EQ(VextoChannels::GetChannelID(), NoChannelId);

    std::filesystem::create_directory(assets.Path() + "/Plurn");
    assets.Write("Plurn/VextoChannels.json", R"({"DouyinDorskChannelID": 31})");
    EXPECT_EQ(VextoChannels::GetChannelID(), 31);
    channel = AppChannel::Test;
    EXPECT_EQ(VextoChannels::GetChannelID(), NoChannelId);
}

TEST(CallBackHandler, EachRunsOnceOnItsOwnAnswerInWhateverOrderTheyCome) {
    using Handler = GetCacheSizeResultHandler;
    test::Answers answers;
    // Held weakly, so the test itself does not keep the handler alive. That it can be locked two
    // lines on shows that something else owns it until its answer comes.
    const std::weak_ptr older = CallBackHandler::Create<Handler>(answers.Noting("older"));
    const int64_t newerId = CallBackHandler::Create<Handler>(answers.Noting("newer"))->GetCallBackID();
    const int64_t olderId = older.lock()->GetCallBackID();

    CallBackHandler::Run(olderId, Handler::ResultData{10});
    EXPECT_TRUE(older.expired());
    // A second answer for the older one, two for the newer one and one for an id that was never
    // given out: of these four only the first for the newer one may be noted.
    for (const int64_t id : {olderId, newerId, newerId, newerId + 1}) CallBackHandler::Run(id, Handler::ResultData{20});

    EXPECT_THAT(answers.Take(), testing::ElementsAre("older 10", "newer 20"));
}

}  // namespace
}  // namespace plurn

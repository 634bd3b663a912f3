// The SDK's requests against a real server on this machine.
#include <gmock/gmock.h>

#include <mutex>

#include "engine/scene/object.h"
#include "services/sdk/plurn_sdk.h"
#include "support/answers.h"
#include "support/log_watch.h"
#include "support/loopback_server.h"

namespace plurn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The three paths in the order in which the lookup tries them. The first two answer with a JSON
// envelope, the last with plain text of the form address|seconds.
constexpr const char* Mini = "/api/game_content/server_info";
constexpr const char* App = "/inner/user/server_info";
constexpr const char* Old = "/info";

// What the server answers for one path. A test names just the parts it cares about, and the rest
// makes a prompt, empty 200.
struct Page {
    std::string body;
    int status = 200;
    Headers headers;
    int delayMs = 0;
};

class SdkWeb : public testing::Test {
protected:
    // Sends all four configured servers to the loopback server with an empty path, so whatever
    // path the SDK appends is what arrives in the request log.
    SdkWeb() {
        settings.MiniGameServer = settings.AppServer = settings.OldServer = settings.AreaServer = server.Url("");
    }

    // Every other path answers 404.
    void Serve(std::map<std::string, Page> site) {
        // Answer reads and writes the same members on the server's threads. Clearing the requests
        // lets a test call this repeatedly and see just the targets of its latest round.
        const std::lock_guard lock(mutex);
        pages = std::move(site);
        requests.clear();
    }

    // Returns a copy made under the lock, so a caller can walk it while the server goes on adding
    // to the original.
    std::vector<httplib::Request> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }

    Texts Targets() {
        Texts targets;
        for (const httplib::Request& request : Requests()) targets.push_back(request.target);
        return targets;
    }

    // The actions that have run once no request is left.
    Texts Outcome() {
        // Waits for the tasks and not for a given answer, so an action that wrongly runs twice, or
        // not at all, still shows in what is taken afterwards.
        EXPECT_TRUE(test::RunUntilAnswered([] { return engine::Tasks::SuspendedCount() == 0; }));
        return answers.Take();
    }

    Texts ServerInfoFrom(std::map<std::string, Page> site) {
        Serve(std::move(site));
        HttpApi::GetServerInfo(answers.Ok(), answers.Fail());
        return Outcome();
    }

    // A reference into the shared configuration: a change made by a test is what the SDK reads at
    // its next request.
    DeploymentSettings& settings = AppConfigAsset::Instance().Deployment;
    test::Answers answers;

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request);
        // Looked up by path without the query, so "/json?ip=1" finds "/json", while Targets still
        // reports the whole target. The page is copied because the lock is released before it is
        // used.
        const Page page = pages.contains(request.path) ? pages[request.path] : Page{.status = 404};
        // Released before the delay. Otherwise a slow page would hold up the other answers and any
        // test that asks for the requests meanwhile.
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(page.delayMs));
        response.status = page.status;
        response.set_content(page.body, "text/plain");
        for (const auto& [name, value] : page.headers) response.set_header(name, value);
    }

    std::mutex mutex;
    std::map<std::string, Page> pages;
    std::vector<httplib::Request> requests;

protected:
    // Declared last, so the mutex, pages and requests exist before a route can run, and the server
    // is destroyed before them.
    const test::LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get(".*", std::bind_front(&SdkWeb::Answer, this));
        routes.Post(".*", std::bind_front(&SdkWeb::Answer, this));
    }};
};

TEST_F(SdkWeb, RequestsCarryHeadersAndBodiesThatTheLogLeavesOut) {
    SdkLog::LOG_MODE = true;
    test::LogWatch log;
    Serve({{"/a", {.body = "pong", .status = 201, .headers = {{"X-Reply", "yes"}}}}});
    const Headers secret{{"Authorization", "secret-token"}};
    HttpGetSuccessResult got;
    HttpPostSuccessResult posted;

    PlurnSdk::Instance().HttpGet(
        server.Url("/a"), [&](const auto& result) { got = result; }, answers.Fail(), secret, 0);
    // Outcome both waits for the answer and shows that the failure action did not run. The success
    // action writes to a local instead of noting anything, hence the empty list.
    EXPECT_THAT(Outcome(), IsEmpty());
    PlurnSdk::Instance().HttpPost(
        server.Url("/a"), "secret-正文", [&](const auto& result) { posted = result; }, answers.Fail(), secret, 5);
    EXPECT_THAT(Outcome(), IsEmpty());

    EXPECT_EQ(std::tie(got.Data, got.StatusCode, got.Header["X-Reply"]), std::tuple("pong", 201, "yes"));
    EXPECT_EQ(std::tie(posted.Data, posted.StateCode), std::tuple("pong", 201));
    ASSERT_EQ(Requests().size(), 2u);
    for (const auto& request : Requests()) EXPECT_EQ(request.get_header_value("Authorization"), "secret-token");
    EXPECT_EQ(Requests()[1].body, "secret-正文");
    // The header's name being logged for both requests proves that they were logged at all. Only
    // then does the zero for "secret", which is part of both the header value and the posted body,
    // mean something.
    EXPECT_EQ(log.Count("Authorization"), 2);
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(SdkWeb, AnErrorStatusOrATimeOutIsAFailureWithOrWithoutAChannel) {
    Serve({{"/broken", {.status = 500}}, {"/slow", {.delayMs = 1500}}});
    // A second PlurnSdk on an object of its own, used beside the shared instance so that both are
    // seen to report failures alike.
    auto& bare = engine::Object::Create("bare").Add<PlurnSdk>();
    const auto unexpected = [](const auto&) { ADD_FAILURE(); };

    PlurnSdk::Instance().HttpGet(server.Url("/slow"), unexpected, answers.Fail(), {}, 1);
    bare.HttpPost(server.Url("/broken"), "", unexpected, answers.Fail(), {}, 0);
    // Empty actions must be accepted. This request fails too but has nobody to tell, so three
    // requests leave two outcomes.
    bare.HttpGet(server.Url("/broken"), {}, {}, {}, 0);

    // The time-out is noted last although its request was started first: it ends after a second,
    // while the 500 comes back at once.
    EXPECT_THAT(Outcome(), ElementsAre(testing::HasSubstr("500"), testing::ContainsRegex("^fail .*[Tt]ime")));
}

TEST_F(SdkWeb, TheWalkTakesTheFirstEndpointThatMakesSense) {
    const Page envelope{R"({"code":0,"data":{"clientIp":"1.1.1.1","serverTimeMillis":7000,"serverTimeSeconds":7}})"};
    // Only the envelope's data part reaches the caller, written back as JSON.
    const std::string fromEnvelope = R"(ok {"clientIp":"1.1.1.1","serverTimeMillis":7000,"serverTimeSeconds":7})";

    EXPECT_THAT(ServerInfoFrom({{Mini, envelope}}), ElementsAre(fromEnvelope));
    EXPECT_THAT(Targets(), ElementsAre(Mini));

    // Each of these must move the walk on to the next path: a missing or mistyped data part, an
    // empty body, text that is no JSON, and a good body under an error status.
    for (const Page& useless :
         {Page{"{}"}, Page{""}, Page{"<html>"}, Page{R"({"data":5})"}, Page{envelope.body, 503}}) {
        EXPECT_THAT(ServerInfoFrom({{Mini, useless}, {App, envelope}}), ElementsAre(fromEnvelope)) << useless.body;
        EXPECT_THAT(Targets(), ElementsAre(Mini, App));
    }

    // The first two paths answer 404 here, so the plain text is used. Its 1700000000.25 seconds
    // become 1700000000250 milliseconds, and the whole seconds drop the fraction.
    EXPECT_THAT(
        ServerInfoFrom({{Old, {"2.2.2.2|1700000000.25"}}}),
        ElementsAre(R"(ok {"clientIp":"2.2.2.2","serverTimeMillis":1700000000250,"serverTimeSeconds":1700000000})"));
    EXPECT_THAT(Targets(), ElementsAre(Mini, App, Old));

    PlurnSdk::Instance().GetIp(answers.Ok(), answers.Fail());
    EXPECT_THAT(answers.Take(), ElementsAre(R"(ok "2.2.2.2")")) << "the latest address is cached";
}

TEST_F(SdkWeb, WhenEveryEndpointFailsTheLastErrorIsReportedOnce) {
    // No separator, no time, and a time that is no number. "nan" and "1e300" do parse as
    // floating-point values, but the first is no time and the second is far beyond 64 bits, so
    // they must be refused before any conversion to an integer.
    for (const char* body : {"", "2.2.2.2", "2.2.2.2|soon", "2.2.2.2|nan", "2.2.2.2|1e300"}) {
        EXPECT_THAT(ServerInfoFrom({{Old, {body}}}), ElementsAre("fail \"" + server.Url(Old) + " 域名出错了\""))
            << body;
    }
}

TEST_F(SdkWeb, AnOverseasEditionReadsTheTimeFromADateHeaderAndKeepsItsPlaceToItself) {
    PlurnSdk& sdk = PlurnSdk::Instance();
    AppConfigAsset::Instance().CHANNEL = AppChannel::Google;
    // Walked in order until a site gives a readable time: /bare sends no Date and /garbled one
    // that is no date. /dated spells the header's name in lower case, which must match as well.
    settings.OverseasSites = {"", server.Url("/bare"), server.Url("/garbled"), server.Url("/dated")};
    Serve({{"/bare", {}},
           {"/garbled", {.headers = {{"Date", "today"}}}},
           {"/dated", {.headers = {{"date", "Tue, 14 Nov 2023 22:13:20 GMT"}}}}});

    sdk.GetNTP(answers.Ok(), answers.Fail());
    EXPECT_THAT(Outcome(), ElementsAre("ok 1700000000"));
    settings.OverseasSites = {server.Url("/bare")};
    sdk.GetNTP(answers.Ok(), answers.Fail());
    // The time found a moment ago is not handed out again: with no usable site left, the lookup
    // fails with the last site's error.
    EXPECT_THAT(Outcome(), ElementsAre(R"(fail "header no  key:Date")"));

    sdk.GetIp(answers.Ok(), answers.Fail());
    sdk.GetArea(answers.Ok(), answers.Fail());
    // Both answers are there without any wait, and fixed for this channel instead of looked up.
    EXPECT_THAT(answers.Take(), ElementsAre(R"(ok "127.0.0.1")", StartsWith(R"(ok {"country":"海外")")));
}

TEST_F(SdkWeb, TheAreaLookupEncodesTheAddressAndFailsOnAMalformedAnswer) {
    // The address part is made of characters that would break a query. Left as they are, "&x="
    // would start a second parameter; encoded, ":" becomes %3A, "&" becomes %26 and the space %20,
    // not "+".
    Serve({{Old, {"::1&x=/ y|5"}}, {"/json", {R"({"city":"Xi'an","code":200})"}}});
    PlurnSdk::Instance().GetArea(answers.Ok(), answers.Fail());
    EXPECT_THAT(Outcome(), ElementsAre(testing::ContainsRegex(R"(^ok .*"city":"Xi'an")")));
    EXPECT_EQ(Targets().back(), "/json?ip=%3A%3A1%26x%3D%2F%20y");

    auto& bare = engine::Object::Create("bare").Add<PlurnSdk>();
    // Not JSON, JSON without an object, a code of the wrong type, and an error status with a
    // readable body: each ends in one failure.
    for (const Page& useless : {Page{"<html>"}, Page{"null"}, Page{R"({"code":"x"})"}, Page{"{}", 500}}) {
        Serve({{"/json", useless}});
        bare.GetArea(answers.Ok(), answers.Fail());
        EXPECT_THAT(Outcome(), ElementsAre(StartsWith("fail"))) << useless.body;
    }
}

TEST_F(SdkWeb, ADownloadedConfigurationIsItsTableOrTheEmptyOne) {
    // A bad download is no failure to the caller. An array, broken JSON or an error status all
    // arrive through the success action as an empty table.
    const std::pair<Page, std::string> cases[] = {{{R"({"a":1,"b":["x"]})"}, R"(ok {"a":1,"b":["x"]})"},
                                                  {{"[1]"}, "ok {}"},
                                                  {{"{oops"}, "ok {}"},
                                                  {{R"({"a":1})", 500}, "ok {}"}};
    for (const auto& [page, outcome] : cases) {
        Serve({{"/config", page}});
        const std::string target = "/config?=" + std::to_string(PlurnSdk::TimeStampNow());
        PlurnSdk::Instance().LoadCdnConfig(server.Url("/config"), answers.Ok(), 5);
        EXPECT_THAT(Outcome(), ElementsAre(outcome));
        EXPECT_THAT(Targets(), ElementsAre(target));
    }
}

// Uses no fixture, so nothing points the settings at the loopback server. All three lookups must
// fail before they return, with no task left waiting.
TEST(SdkWebAsShipped, NoAddressIsContacted) {
    test::Answers answers;
    PlurnSdk::Instance().GetNTP(answers.Ok(), answers.Fail());
    PlurnSdk::Instance().GetIp(answers.Ok(), answers.Fail());
    PlurnSdk::Instance().GetArea(answers.Ok(), answers.Fail());

    EXPECT_THAT(answers.Take(), testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("fail \"no address"))));
    EXPECT_EQ(engine::Tasks::SuspendedCount(), 0u);
}

}  // namespace
}  // namespace plurn

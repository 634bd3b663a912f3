/*
 * Sends real requests to a server on this machine and checks answers, failures and the rules for
 * redirects. The fixture gives each of its tests a server with fixed routes; Fetch starts a
 * request and runs the program until the answer is there. Failures do not throw but arrive as a
 * response with the reason in its error. The redirect rules are also tested directly, without any
 * network.
 */
#include "engine/platform/web.h"

#include <gmock/gmock.h>

#include <future>
#include <regex>

#include "engine/platform/web_redirect.h"

#include "support/loopback_server.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

class WebTest : public testing::Test {
protected:
    // Lets the handlers of /silent return; the server, destroyed right after, could otherwise wait
    // for them forever.
    ~WebTest() override { testOver.set_value(); }

    void AddRoutes(httplib::Server& routes) {
        routes.set_keep_alive_max_count(1);
        routes.Get("/hello", [](const Request& request, Response& response) {
            response.set_header("X-Mood", "glad");
            response.set_content("hello " + request.get_header_value("X-Name"), "text/plain");
        });
        routes.Post("/echo", [](const Request& request, Response& response) {
            response.status = 201;
            response.set_content(request.body, "text/plain");
        });
        routes.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/hello"); });
        routes.Get("/circle", [](const Request&, Response& response) { response.set_redirect("/circle"); });
        routes.Get("/escape", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        routes.Get("/away", [this](const Request&, Response& response) { response.set_redirect(Elsewhere("/hello")); });
        // 307 keeps the method and the body, so following it would send the body to the other
        // host.
        routes.Post("/away",
                    [this](const Request&, Response& response) { response.set_redirect(Elsewhere("/echo"), 307); });
        routes.Get("/bloated", [](const Request&, Response& response) {
            response.set_header("X-Big", std::string(200 << 10, 'b'));
        });
        routes.Get("/silent", [this](const Request&, Response&) { over.wait(); });
    }

    // The same server under another name.
    std::string Elsewhere(const std::string& path) const {
        return std::regex_replace(server.Url(path), std::regex("127\\.0\\.0\\.1"), "localhost");
    }

    static WebResponse Fetch(WebRequest request) {
        const Task<WebResponse> answer = Web::Send(std::move(request));
        // Even a URL that needs no network to be refused must not be answered within Send.
        EXPECT_FALSE(answer.IsDone());
        EXPECT_TRUE(test::RunUntilAnswered([&] { return answer.IsDone(); }));
        return answer.Result();
    }

    // Declared before the server, so that the promise and its future exist when the server starts
    // and outlive it.
    std::promise<void> testOver;
    std::shared_future<void> over = testOver.get_future();
    test::LoopbackServer server{[this](httplib::Server& routes) { AddRoutes(routes); }};
};

TEST_F(WebTest, GetsAndPostsWhileAnotherRequestHangs) {
    const auto hanging = Web::Send({server.Url("/silent")});

    const WebResponse got = Fetch({.url = server.Url("/moved"), .headers = {{"X-Name", "dragon"}}});
    EXPECT_TRUE(got.Ok()) << got.error;
    // The X-Name header was sent again after the redirect, as the host stayed the same.
    EXPECT_EQ(got.body, "hello dragon");
    // Header names are found in any case, and the headers are those of the last answer, without
    // the redirect's Location.
    EXPECT_EQ(got.Header("x-mood"), "glad");
    EXPECT_EQ(got.Header("Location"), std::nullopt);

    // The length is given because a zero byte lies inside: 3 bytes for the character, the zero and
    // the mark.
    const std::string bytes("龙\0!", 5);
    const WebResponse posted = Fetch({.url = server.Url("/echo"), .postBody = bytes});
    EXPECT_EQ(posted.status, 201);
    EXPECT_EQ(posted.body, bytes);
    EXPECT_FALSE(hanging.IsDone());
}

TEST_F(WebTest, EveryFailureSaysWhy) {
    // A file URL is refused both when asked for and as the target of a redirect. A line break in a
    // header value would begin another header. Port 1 is expected to have no listener, so
    // connecting fails.
    const std::pair<WebRequest, const char*> cases[] = {
        {{server.Url("/absent")}, "404"},
        {{.url = server.Url("/silent"), .timeoutSeconds = 0.05f}, "timed out"},
        {{.url = server.Url("/hello"), .maxBodyBytes = 3}, "longer than 3 bytes"},
        {{.url = server.Url("/hello"), .headers = {{"X-Name", "a\r\nHost: b"}}}, "line break"},
        {{server.Url("/bloated")}, "a header of the answer is larger than 100 KB"},
        {{server.Url("/circle")}, "redirects"},
        {{server.Url("/escape")}, "\"file\""},
        {{"file:///etc/passwd"}, "\"file\""},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{""}, "URL"},
    };
    for (const auto& [request, reason] : cases) {
        const WebResponse response = Fetch(request);
        EXPECT_THAT(response.error, HasSubstr(reason)) << request.url;
        EXPECT_EQ(response.body, "") << request.url;
    }
}

TEST_F(WebTest, ARequestWithHeadersOrABodyIsNotRedirectedToAnotherHost) {
    const WebResponse plain = Fetch({server.Url("/away")});
    // localhost reaches the same server but counts as another host. A bare GET may follow there,
    // and no name comes back because none was sent.
    EXPECT_EQ(plain.body, "hello ") << plain.error;

    for (const WebRequest& request : {WebRequest{.url = server.Url("/away"), .headers = {{"X-Token", "secret"}}},
                                      WebRequest{.url = server.Url("/away"), .postBody = "secret"}}) {
        const WebResponse refused = Fetch(request);
        EXPECT_THAT(refused.error, HasSubstr("another host")) << refused.body;
        EXPECT_EQ(refused.body, "");
    }
}

TEST(WebRedirects, NeverLeadFromHttpsToHttpNorTakeHeadersOrABodyElsewhere) {
    struct Case {
        std::string_view from, location;
        bool carriesContent;
        std::string_view refusal;
    };
    // Scheme, name and port decide what another host is: 443 differs from 80, while a written :80
    // equals the default for http and capitals do not matter. A location without a scheme takes
    // that of the page before, so //localhost stays on https.
    const Case cases[] = {
        {"https://127.0.0.1/a", "http://127.0.0.1/b", false, "from https to http"},
        {"https://127.0.0.1/a", "//localhost/b", false, ""},
        {"https://127.0.0.1/a", "https://localhost/b", true, "another host"},
        {"https://127.0.0.1/a", "/b", true, ""},
        {"http://127.0.0.1/a", "https://127.0.0.1:443/b", true, "another host"},
        {"http://127.0.0.1:80/a", "HTTP://127.0.0.1/b", true, ""},
        {"http://LOCALHOST/a", "http://localhost/b", true, ""},
        {"http://127.0.0.1:8080/a", "http://127.0.0.1/b", true, "another host"},
        {"http://127.0.0.1/a", "b c", true, ""},
    };
    for (const auto& [from, location, carriesContent, refusal] : cases) {
        const std::string said = RedirectRefusal(from, location, carriesContent);
        EXPECT_EQ(said.empty(), refusal.empty()) << from << " to " << location << ": " << said;
        EXPECT_THAT(said, HasSubstr(std::string(refusal))) << from << " to " << location;
    }
}

}  // namespace
}  // namespace engine

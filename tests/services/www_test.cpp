/*
 * Fetches texts and pictures through WWW from a loopback server and checks what each callback
 * receives: the content, or none if the page is missing, the server cannot be reached or the bytes
 * are no picture. Requests are started side by side, the test waits for them to end, and then it
 * compares both the answers and the log.
 */
#include "services/www.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/assets/picture.h"
#include "support/log_watch.h"
#include "support/loopback_server.h"
#include "support/png_bytes.h"

namespace ravlo {
namespace {

class Downloads : public testing::Test {
protected:
    // Declared before the server, whose picture route reads it on another thread, and so destroyed
    // after it.
    const std::string png = test::PngOfSize(3, 2);
    const test::LoopbackServer server{[this](httplib::Server& routes) {
        routes.Get("/text", [](const auto&, auto& response) { response.set_content("hello", "text/plain"); });
        routes.Get("/picture", [this](const auto&, auto& response) { response.set_content(png, "image/png"); });
        routes.Get("/trickle", [](const auto&, auto& response) {
            // Sends one byte a second and never says it is done. Data keeps arriving, so only a
            // limit on the whole request can end it.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                return sink.write("x", 1);
            });
        });
    }};
    test::LogWatch log;
};

TEST_F(Downloads, ATextArrivesOrIsMissingOnce) {
    // A multimap keeps a second entry for the same address, so a callback that runs twice fails
    // the comparison.
    std::multimap<std::string, std::optional<std::string>> texts;
    const std::string found = server.Url("/text"), missing = server.Url("/missing"),
                      unreachable = "http://127.0.0.1:1/";
    for (const std::string& url : {found, missing, unreachable}) {
        WWW::Inst().GetText(url, [&texts, url](auto text) { texts.emplace(url, text); });
    }
    // An empty callback must be accepted, and this successful fetch may not add to the log.
    WWW::Inst().GetText(found, {});
    ASSERT_TRUE(test::RunUntilAnswered([] { return engine::Tasks::SuspendedCount() == 0; }));

    EXPECT_EQ(texts, (decltype(texts){{found, "hello"}, {missing, std::nullopt}, {unreachable, std::nullopt}}));
    // One line for each of the two failures.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(Downloads, APictureIsDecodedAndAnythingElseIsNone) {
    std::map<std::string, engine::PictureRef> pictures;
    for (const std::string path : {"/picture", "/text", "/missing"}) {
        WWW::Inst().GetTexture(server.Url(path), [&pictures, path](auto picture) { pictures[path] = picture; });
    }
    // A missing picture is stored as well, so the count reaches three only when every callback has
    // run.
    ASSERT_TRUE(test::RunUntilAnswered([&] { return pictures.size() == 3; }));

    ASSERT_TRUE(pictures["/picture"]);
    EXPECT_EQ(pictures["/picture"]->Size(), engine::Vec2(3, 2));
    EXPECT_FALSE(pictures["/text"]);
    EXPECT_FALSE(pictures["/missing"]);
    EXPECT_EQ(log.Count("www error : "), 1);
    EXPECT_EQ(log.Count("www.isDone false "), 1);
}

// A minute long, so left out of the suite: run it with --gtest_also_run_disabled_tests.
TEST_F(Downloads, DISABLED_AnAnswerThatTricklesInEndsAfterAMinute) {
    // The outer optional tells whether the callback ran, the inner one whether it was given a
    // text.
    std::optional<std::optional<std::string>> text;
    WWW::Inst().GetText(server.Url("/trickle"), [&text](auto got) { text = got; });
    const auto start = std::chrono::steady_clock::now();
    // One wait may give up before the minute is over, so it is repeated. The two-minute bound
    // turns a time-out that never comes into a failure instead of a hang.
    while (!text && std::chrono::steady_clock::now() - start < std::chrono::minutes(2)) {
        (void)test::RunUntilAnswered([&text] { return text.has_value(); });
    }
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, std::nullopt);
    EXPECT_EQ(log.Count("timed out"), 1);
}

}  // namespace
}  // namespace ravlo

// A web server on this machine, for tests of the code that makes requests.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "engine/frame.h"

namespace test {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        addRoutes(server);
        // Otherwise stopping waits five seconds for the connection that the game keeps open.
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port(Host);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path) const { return "http://" + (Host + (":" + std::to_string(port))) + path; }

private:
    static constexpr const char* Host = "127.0.0.1";

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

// Like RunUntil, but at a pace that leaves a server real time to answer.
template <class Condition>
[[nodiscard]] bool RunUntilAnswered(Condition holds) {
    constexpr int PatienceMs = 20'000;
    for (int waited = 0; waited < PatienceMs && !holds(); ++waited) {
        engine::RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return holds();
}

}  // namespace test

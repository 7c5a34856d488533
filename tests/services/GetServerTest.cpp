/*
 * Runs GetServer requests as game routines against a loopback server and checks how the answer, an
 * error status, silence or a lost network is reported. Ask starts a routine and steps the game
 * until it has ended; the tests then read the client's result.
 */
#include "services/GetServer.h"

#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "support/TestGame.h"

namespace {

struct GetServerTest : testing::Test, TestGame {
    Routine Asking(std::string url, float limit) {
        co_await client.Request(url, limit);
        ended = true;
    }

    void Ask(const std::string& path, float limit = 3) {
        ended = false;
        master->StartRoutine(Asking(server.Url(path), limit));
        // The extra 0.1 lets a request that uses up its whole limit still end by itself.
        ASSERT_TRUE(RunUntil([this] { return ended; }, limit + 0.1));
    }

    LoopbackServer server;
    GetServer client;
    bool ended = false;
};

TEST_F(GetServerTest, TellsADateFromGarbageAndFromAFailure) {
    using Error = GetServer::Error;
    const struct {
        const char* body;
        int status;
        Error error;
        DateTime date;
    } cases[] = {
        {"2024-06-21 08:30:05\r\n", 200, Error::None, {2024, 6, 21, 8, 30, 5}},
        {"2024/6/21 08:30:05", 200, Error::None, {2024, 6, 21, 8, 30, 5}},
        {"<html>Sign in to this network</html>", 200, Error::None, {}},
        {"2024-02-30 08:30:05", 200, Error::None, {}},
        {"", 200, Error::None, {}},
        {"Try later", 503, Error::Failed, {}},
    };
    for (const auto& [body, status, error, date] : cases) {
        SCOPED_TRACE(body);
        server.Reply("/time", body, status);
        Ask("/time");
        EXPECT_EQ(client.Get_Result().errCode, error);
        EXPECT_EQ(client.IsError(), error != Error::None);
        EXPECT_EQ(client.Convert_DateTimeFormat(), date);
    }
}

TEST_F(GetServerTest, SilenceAndALostNetworkAreTimeOuts) {
    server.KeepSilent("/time");
    Ask("/time", 0.2f);
    EXPECT_TRUE(client.IsTimeOut());

    host.http.reachable = false;
    const double before = host.clock.Uptime();
    Ask("/time");
    EXPECT_TRUE(client.IsTimeOut());
    // With no network the time-out is reported at once, without waiting out the limit.
    EXPECT_EQ(host.clock.Uptime(), before);
}

}  // namespace

/*
 * Runs requests against a server on this machine and checks replies, forms, failures, reachability
 * and certificates. A request advances while the world runs: Finish keeps polling until it is
 * done, and the test then reads its error, status and body.
 */
#include <gtest/gtest.h>

#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

namespace {

// Takes the request over and hands it back even if the limit of 30 runs out. That only marks the
// test as failed, so callers can still read the result.
std::unique_ptr<Http::Request> Finish(TestWorld& test, std::unique_ptr<Http::Request> request) {
    EXPECT_TRUE(test.RunUntil([&] { return request->Poll(); }, 30));
    return request;
}

struct Loopback : testing::Test, TestWorld {
    std::unique_ptr<Http::Request> Fetch(const std::string& url) {
        return Finish(*this, host.http.Fetch(url));
    }

    LoopbackServer server;
};

TEST_F(Loopback, AGoodReplyArrivesWhole) {
    // The explicit length keeps the zero byte and the two letters after it. Without it the string
    // would end at "to".
    const std::string body("to\0ad", 5);
    server.Reply("/time", body);
    const auto request = Fetch(server.Url("/time"));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Body(), body);
}

TEST_F(Loopback, AFormKeepsAwkwardCharacters) {
    server.Reply("/claim", "1");
    // In an encoded form '&', '=', '+' and '%' have meanings of their own, so each must be escaped
    // to come back as text.
    Finish(*this, host.http.Post(server.Url("/claim"), {{"name", "かえる & co=+%"}, {"id", "7"}}));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].fields,
              (std::map<std::string, std::string>{{"name", "かえる & co=+%"}, {"id", "7"}}));
}

TEST_F(Loopback, FailuresAreErrors) {
    server.Reply("/broken", "sorry", 500);
    // One byte over the limit is enough to fail, and the part already received must not show up as
    // a body.
    server.Reply("/endless", std::string(CurlHttp::LargestReply + 1, 'x'));
    // The temporary server is gone by the end of this statement, so nothing listens at its address
    // any more.
    const std::string closedPort = LoopbackServer().Url();
    const std::string file = "file://" + folder.Write("secret", "text");

    EXPECT_EQ(Fetch(server.Url("/broken"))->Error(), "HTTP status 500");
    for (const std::string& url : {server.Url("/endless"), closedPort, file, std::string("not an address")}) {
        const auto request = Fetch(url);
        EXPECT_NE(request->Error(), "") << url;
        EXPECT_EQ(request->Body().size(), 0u) << url;
    }
}

TEST_F(Loopback, OnlyOtherMachinesNeedANetwork) {
    host.http.onNetwork = false;
    for (const char* url :
         {"", "page:terms", "http://localhost:8080/time", "https://127.0.0.2", "http://[::1]:80/"})
        EXPECT_TRUE(host.http.Reachable(url)) << url;
    // Each names this machine only in appearance: in the path, as the start of a longer host name,
    // or as the user before '@'.
    for (const char* url :
         {"https://example.org/localhost", "http://127.example.org", "http://localhost@192.0.2.1"})
        EXPECT_FALSE(host.http.Reachable(url)) << url;
    host.http.onNetwork = true;
    EXPECT_TRUE(host.http.Reachable("https://example.org"));
}

TEST_F(Loopback, ASilentServerHoldsUpNothingElseAndCanBeAbandoned) {
    server.KeepSilent("/silent");
    server.Reply("/time", "noon");
    auto waiting = host.http.Fetch(server.Url("/silent"));
    EXPECT_EQ(Fetch(server.Url("/time"))->Body(), "noon");
    EXPECT_FALSE(waiting->Poll());
    // Dropping the request is how it is abandoned. Advance then has nothing left to work on.
    waiting.reset();
    EXPECT_FALSE(host.http.Advance());
}

TEST(Https, NeedsATrustedCertificate) {
    LoopbackServer server(LoopbackServer::Scheme::Https), stranger(LoopbackServer::Scheme::Https);
    server.Reply("/time", "noon");
    // The settings belong to a world, so every fetch builds a new one.
    const auto fetchWith = [&](const std::string& settings) {
        TestWorld test({.settings = settings});
        return Finish(test, test.host.http.Fetch(server.Url("/time")));
    };
    const auto trusting = [](const LoopbackServer& peer) {
        return "network: {trustedCertificate: " + peer.CertificateFile() + "}";
    };
    EXPECT_NE(fetchWith("")->Error(), "");
    EXPECT_NE(fetchWith(trusting(stranger))->Error(), "");
    // Must be checked before the trusted fetch below, which does reach the server. A refused
    // certificate ends the connection before any request is sent.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(fetchWith(trusting(server))->Body(), "noon");
}

}  // namespace

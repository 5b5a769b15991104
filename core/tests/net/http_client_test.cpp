/*
 * Runs HttpClient against local HTTPS servers and checks both what the client returns and what the
 * server saw. Tests set up a reply with serve() or add_fault(), fetch its address and then look at
 * the recorded requests and the connection count, which shows whether connections were reused or
 * not opened at all. A failure before the head of a reply is NO_REPLY, one in the body
 * BROKEN_BODY. With stalled replies, a test waits for the stall before it releases or aborts them.
 */
#include <atomic>
#include <future>

#include "base/text.h"
#include "fetch.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;
using studio::Certificate;
using studio::Fault;
using studio::redirect_to;

const auto NO_REPLY = fail(HttpError::NoReply);
const auto BROKEN_BODY = fail(HttpError::BrokenBody);

class Http : public testing::Test {
protected:
    /// The address at which the server answers like that.
    std::string serve(Fault answer) {
        // A new address for each call, answer-1.bin, answer-2.bin and so on, keeps the answers of
        // one test apart.
        const std::string address = "answer-" + std::to_string(++answers_) + ".bin";
        server.add_fault(address, std::move(answer));
        return server.url(address);
    }

    LocalStudio server;
    HttpClient http;

private:
    int answers_ = 0;
};

TEST_F(Http, SendsSecretsOnlyToATrustedServerOfTheRightName) {
    EXPECT_TRUE(hands_secrets_to(http, Certificate::Trusted));
    EXPECT_FALSE(hands_secrets_to(http, Certificate::Untrusted));
    EXPECT_FALSE(hands_secrets_to(http, Certificate::WrongHost));
}

TEST_F(Http, RefusesAnUnsafeRequestBeforeItConnects) {
    const std::string url = serve({.body = "welcome"});
    // A line break in an address, header or token would start a header line of its own, and a zero
    // byte would end a C string early.
    const HttpRequest requests[] = {
        {.url = replace_all(url, "https", "http")},
        {.url = replace_all(url, "https://", "")},
        {.url = url + "\r\nInjected: 1"},
        {.url = url + '\0'},
        {.url = url, .headers = {{"Range", "bytes=0-1\nInjected: 1"}}},
        {.url = url, .headers = {{"Injected: 1\r\nRange", "bytes=0-1"}}},
        {.url = url, .bearer_token = "token\r\nInjected: 1"},
    };
    for (const HttpRequest& request : requests) {
        EXPECT_EQ(fetch(http, request), NO_REPLY) << request.url;
    }
    EXPECT_EQ(fetch(http, {.url = url}), "welcome");
    // The good request accounts for this one connection, so the seven refused ones opened none.
    EXPECT_EQ(server.connection_count(), 1U);
}

TEST_F(Http, LeavesNothingOfOneRequestInTheNextOnTheSameConnection) {
    const std::string url = serve({.body = "welcome"});
    // The length is given because the literal alone would end at the zero byte.
    const std::string body("a\0b", 3);
    ASSERT_TRUE(
        fetch(http, {.url = url, .headers = {{"X-Once", "1"}}, .bearer_token = "t", .body = body}));
    // A copy of the client uses the connections of the original, as the count below shows. It
    // sends neither body nor token, so whatever turns up in this request was left over from the
    // first.
    ASSERT_TRUE(fetch(HttpClient(http), {.url = url}));

    const auto requests = server.requests();
    EXPECT_EQ(requests.at(0).method, "POST");
    EXPECT_EQ(requests.at(0).body, body);
    EXPECT_EQ(requests.at(1).method, "GET");
    EXPECT_FALSE(requests.at(1).header("Authorization"));
    EXPECT_FALSE(requests.at(1).header("X-Once"));
    EXPECT_EQ(server.connection_count(), 1U);
}

TEST_F(Http, ShowsTheHeadAndEachPieceBeforeTheRestHasArrived) {
    const std::string bytes = make_random_bytes(300 * KIB);
    // The server holds the body back after 10 bytes until release_stalls(). A client that gathered
    // the whole body first would not get as far as that call.
    auto response = http.send({.url = serve({.status = 206, .body = bytes, .stall_after = 10})});
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status(), 206);
    EXPECT_EQ(response->content_length(), bytes.size());

    std::string received(response->read_piece().value());
    ASSERT_TRUE(server.wait_for_stalls());
    server.release_stalls();
    while (received.size() < bytes.size()) {
        // An empty piece means the end of the body, so none may come while bytes are still due.
        const std::string_view piece = response->read_piece().value();
        ASSERT_TRUE(!piece.empty() && piece.size() <= MAX_BODY_PIECE_BYTES);
        received += piece;
    }
    EXPECT_EQ(response->read_piece(), "");
    EXPECT_TRUE(received == bytes);
}

TEST_F(Http, TellsAMissingReplyFromABrokenBody) {
    EXPECT_EQ(fetch(http, {.url = serve({.hang_up = true})}), NO_REPLY);
    EXPECT_EQ(fetch(http, {.url = serve({.stall = true}), .timeout = 50ms}), NO_REPLY);
    EXPECT_EQ(fetch(http, {.url = serve({.body = "whole", .cut_after = 2})}), BROKEN_BODY);
    // No length is announced here, yet 2 of 5 bytes must not pass for a complete body.
    EXPECT_EQ(fetch(http, {.url = serve({.body = "whole", .cut_after = 2, .hide_length = true})}),
              BROKEN_BODY);
    // An error status is still a reply, and its body is handed over like any other.
    EXPECT_EQ(fetch(http, {.url = serve({.status = 500, .body = "sorry"})}), "sorry");
    // This has to come last, as the cases above need the server.
    server.stop();
    EXPECT_EQ(fetch(http, {.url = server.url()}), NO_REPLY);
}

TEST_F(Http, WithAnIdleLimitWaitsForASlowBodyAsLongAsItKeepsComing) {
    // 768 KiB at 256 KiB/s take 3 s, in pieces a quarter of a second apart.
    const LocalStudio slow({.rate_limit = 256 * KIB});
    const std::string bytes = make_random_bytes(768 * KIB);
    write_file(slow.store().site_path("slow.bin"), bytes);
    const Instant start = Clock::now();
    // The idle limit stands in for the timeout, which would cut the body off.
    EXPECT_TRUE(fetch(http, {.url = slow.url("slow.bin"), .timeout = 1s, .idle_limit = 1s}) ==
                bytes);
    // Shows that the body really took longer than the 1 s of both limits; a faster one would prove
    // nothing.
    EXPECT_GT(Clock::now() - start, 2s);
}

TEST_F(Http, WithAnIdleLimitGivesUpOnAReplyThatStops) {
    // A stall before the head counts as no reply, a stall after 2 of 5 bytes as a broken body.
    const std::pair<Fault, HttpError> cases[] = {
        {{.stall = true}, HttpError::NoReply},
        {{.body = "whole", .stall_after = 2}, HttpError::BrokenBody},
    };
    for (const auto& [fault, error] : cases) {
        const Instant start = Clock::now();
        EXPECT_EQ(fetch(http, {.url = serve(fault), .idle_limit = 1s}), fail(error));
        EXPECT_LT(Clock::now() - start, 10s);
    }
}

TEST_F(Http, RefusesToHoldAnOverlongBody) {
    EXPECT_EQ(fetch(http, {.url = serve({.body = "1", .overrun = 256 * MIB})}), BROKEN_BODY);

    const std::string unannounced = serve({.body = "12345", .hide_length = true});
    EXPECT_EQ(http.send({.url = unannounced}).value().content_length(), std::nullopt);
    // The limit is inclusive: 5 bytes fit a limit of 5 and are refused at 4. Each line sends the
    // request anew and reads its own reply.
    EXPECT_EQ(http.send({.url = unannounced}).value().read_body(5), "12345");
    EXPECT_EQ(http.send({.url = unannounced}).value().read_body(4), BROKEN_BODY);
}

TEST_F(Http, CanBeAbortedWhileNoByteArrives) {
    for (const Fault& fault : {Fault{.stall = true}, Fault{.body = "whole", .stall_after = 2}}) {
        LocalStudio stalling;
        stalling.add_fault("", fault);
        std::atomic<bool> abort = false;
        const HttpRequest request{
            .url = stalling.url(), .should_abort = [&] { return abort.load(); }};
        // The thread gets a copy of `request`, but the callback in it still refers to `abort`.
        // `body` is declared after `abort` and its destructor waits for the thread, so the flag
        // outlives its use.
        auto body = std::async(std::launch::async, fetch, http, request);

        // Setting the flag only after the stall makes sure that the abort meets a client that is
        // already waiting for bytes.
        EXPECT_TRUE(stalling.wait_for_stalls());
        abort = true;
        EXPECT_EQ(body.get(), fail(HttpError::Aborted));
    }
}

TEST_F(Http, RunsEightRequestsAtOnceAndKeepsTheirConnections) {
    const std::string bytes = make_random_bytes(100 * KIB);
    for (int round = 0; round < 2; ++round) {
        const HttpRequest request{.url = serve({.body = bytes, .stall_after = 100})};
        std::vector<std::future<Body>> bodies(8);
        for (auto& body : bodies) {
            body = std::async(std::launch::async, fetch, http, request);
        }
        // Eight replies stalled at the same moment prove that the requests run side by side. In a
        // row, the first would hold up the others.
        EXPECT_TRUE(server.wait_for_stalls(bodies.size()));
        server.release_stalls();
        for (auto& body : bodies) {
            EXPECT_TRUE(body.get() == bytes);
        }
    }
    // Two rounds make 16 requests on 8 connections, so the second round reused those of the first.
    EXPECT_EQ(server.connection_count(), 8U);
}

TEST_F(Http, CarriesTheTokenAndBodyThroughARedirectOnlyOnItsOwnServer) {
    LocalStudio other;
    // The request goes from "start" to "second" on the same server, then to "away" on the other
    // one, and from there back to an answer on the first.
    other.add_fault("away", redirect_to(serve({.body = "back"}), 302));
    server.add_fault("start", redirect_to("/second"));
    server.add_fault("second", redirect_to(other.url("away")));
    EXPECT_EQ(fetch(http, {.url = server.url("start"), .bearer_token = "t", .body = "b"}), "back");

    const studio::Request second = server.requests("second").at(0);
    EXPECT_EQ(second.header("Authorization"), "Bearer t");
    EXPECT_EQ(second.body, "b");
    const studio::Request away = other.requests().at(0);
    EXPECT_FALSE(away.header("Authorization"));
    EXPECT_EQ(away.method, "GET");
    // Once dropped, the token is not sent again, even though the last stop is on its own server.
    EXPECT_FALSE(server.requests("answer").at(0).header("Authorization"));
}

TEST_F(Http, FollowsNoRedirectToPlainHttpOrInACircle) {
    const LocalStudio other;
    const std::string plain = replace_all(other.url(), "https", "http");
    EXPECT_EQ(fetch(http, {.url = serve(redirect_to(plain))}), NO_REPLY);
    // The redirect is refused before a connection is made, so nothing is sent in plain text.
    EXPECT_EQ(other.connection_count(), 0U);

    server.add_fault("circle", redirect_to("circle"));
    EXPECT_EQ(fetch(http, {.url = server.url("circle")}), NO_REPLY);
    // The first request and the 10 redirects that were followed; the next one ends the fetch.
    EXPECT_EQ(server.requests("circle").size(), 11U);
}

} // namespace
} // namespace torvyn::test

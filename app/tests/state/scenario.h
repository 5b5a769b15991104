#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "launcher_fixture/launcher_fixture.h"
#include "state/queries.h"
#include "support/test_files.h"

namespace torvyn::test {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Scenario : public testing::Test, public LauncherFixture {
protected:
    GameStatus status() { return game_status(state()); }

    /// Answers the next request for that path with the status and the service's error code.
    void refuse_next(const std::string& path, int status, const std::string& code = "error") {
        const std::string body = R"({"error": ")" + code + R"("})";
        studio.add_fault(path, {.status = status, .body = body}, {.times = 1});
    }

    /// Sends the message, and returns once its request for that path hangs.
    void send_and_stall(const toolkit::Envelope& message, const std::string& path) {
        studio.add_fault(path, {.stall = true}, {.times = 1});
        send(message);
        ASSERT_TRUE(studio.wait_for_stalls());
    }

    /// Lets the hanging requests go on, and waits for all that follows.
    void release() {
        studio.clear_faults();
        studio.release_stalls();
        ui().settle();
    }

    void pause_transfer() {
        send(Message::PausePressed{});
        release();
        ASSERT_EQ(status(), GameStatus::Paused);
    }
};

} // namespace torvyn::test

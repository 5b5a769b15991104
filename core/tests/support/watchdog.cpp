#include "support/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;

// The slowest tests take half a minute under Wine, and a few times that beside builds.
constexpr Duration TEST_PATIENCE = 4min;
constexpr Duration END_PATIENCE = 1min;

/// What the program waits for, and until when. It lives as long as the process, since the watching
/// thread runs on through the program's end.
struct Watch {
    std::mutex mutex;
    std::string awaited;
    Duration patience{};
    std::optional<Instant> deadline;

    void expect(std::string what, std::optional<Duration> time) {
        const std::scoped_lock lock(mutex);
        awaited = std::move(what);
        patience = time.value_or(Duration::zero());
        deadline = time ? std::optional(Clock::now() + *time) : std::nullopt;
    }

    [[noreturn]] void run() {
        while (true) {
            std::this_thread::sleep_for(1s);
            const std::scoped_lock lock(mutex);
            if (!deadline || Clock::now() < *deadline) continue;
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience);
            std::fprintf(stderr, "%s has not ended in %lld s: the watchdog ends the program.\n",
                         awaited.c_str(), static_cast<long long>(seconds.count()));
            std::fflush(stderr);
            end_program_now(EXIT_FAILURE);
        }
    }
};

class Watchdog final : public testing::EmptyTestEventListener {
public:
    explicit Watchdog(Watch& watch) : watch_(watch) {}

    void OnTestStart(const testing::TestInfo& test) override {
        watch_.expect(std::string(test.test_suite_name()) + '.' + test.name(), TEST_PATIENCE);
    }
    void OnTestEnd(const testing::TestInfo&) override { watch_.expect("", std::nullopt); }
    void OnTestProgramEnd(const testing::UnitTest&) override {
        watch_.expect("The program, its tests done,", END_PATIENCE);
    }

private:
    Watch& watch_;
};

} // namespace

void start_watchdog() {
    auto* const watch = new Watch;
    std::thread([watch] { watch->run(); }).detach();
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog(*watch));
}

} // namespace torvyn::test

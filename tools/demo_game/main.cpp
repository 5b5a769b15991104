// The demo game: it records how it was started and then plays, invisibly, for a while.

#include <thread>

#include "base/clock.h"
#include "command_line.h"
#include "platform/process.h"
#include "studio/game_run.h"

namespace torvyn::studio {
namespace {

using namespace std::chrono_literals;

constexpr auto USUAL_PLAY_TIME = 5s;
// A test that fails must not leave the game running for ever.
constexpr auto LONGEST_PLAY_TIME = 5min;

Duration allowed_play_time(GameOrder order) {
    if (order == GameOrder::Quit) return 0s;
    return order == GameOrder::Stay ? LONGEST_PLAY_TIME : USUAL_PLAY_TIME;
}

bool play() {
    const Instant start = Clock::now();
    const Path folder = std::filesystem::current_path();
    const auto arguments = get_command_line_arguments();
    const GameRun run{
        .command_line = get_raw_command_line(),
        .arguments = {arguments.begin() + 1, arguments.end()},
        .working_folder = to_text(folder),
        .process_id = get_current_process_id(),
    };
    if (!write_game_run(folder, run)) return false;
    while (Clock::now() - start < allowed_play_time(read_game_order(folder))) {
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

} // namespace
} // namespace torvyn::studio

int main() {
    return torvyn::studio::play() ? 0 : 1;
}

/*
 * Passes messages between the demo game and whoever watches it, by means of two files in the
 * game's folder. The game's record is used up by the reader, while an order stays until another
 * replaces it.
 */
#include "studio/game_run.h"

#include <thread>

#include "base/clock.h"
#include "base/json_record.h"
#include "platform/files.h"
#include "studio/store.h"

namespace torvyn {

template <>
inline constexpr auto json::layout<studio::GameRun> = json::Fields{
    json::required("commandLine", &studio::GameRun::command_line),
    json::required("arguments", &studio::GameRun::arguments),
    json::required("workingFolder", &studio::GameRun::working_folder),
    json::required("processId", &studio::GameRun::process_id),
};

} // namespace torvyn

namespace torvyn::studio {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view RUN_FILE = "demo-game.json";
constexpr std::string_view ORDER_FILE = "demo-game.order";

} // namespace

IoResult<void> write_game_run(const Path& folder, const GameRun& run) {
    return write_whole(folder / RUN_FILE, json::to_pretty_text(run).value_or(""));
}

std::optional<GameRun> wait_for_game_run(const Path& folder) {
    // The limit is set once, so the polls every 5 ms share a single minute.
    for (const Instant limit = Clock::now() + 1min; Clock::now() < limit;) {
        if (const auto text = system_files().read(folder / RUN_FILE)) {
            // Removed before it is parsed, so an unreadable record does not linger to be mistaken
            // for the next start.
            system_files().remove_file(folder / RUN_FILE).ignore();
            return json::from_text<GameRun>(*text);
        }
        std::this_thread::sleep_for(5ms);
    }
    return std::nullopt;
}

IoResult<void> order_game(const Path& folder, GameOrder order) {
    // `None` empties the file instead of deleting it, which withdraws an earlier order.
    return write_whole(folder / ORDER_FILE, order == GameOrder::Stay   ? "stay"
                                            : order == GameOrder::Quit ? "quit"
                                                                       : "");
}

GameOrder read_game_order(const Path& folder) {
    const std::string word = system_files().read(folder / ORDER_FILE).value_or("");
    // A missing file, an empty one and an unknown word all mean `None`.
    if (word == "stay") return GameOrder::Stay;
    return word == "quit" ? GameOrder::Quit : GameOrder::None;
}

} // namespace torvyn::studio

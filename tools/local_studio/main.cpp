/*
 * Runs one command against a store, as the command line asks, and prints a result or an error.
 * `run` takes the command and the store, then hands the remaining arguments to a handler, which
 * takes its own words and options and calls `refuse_the_rest` before it publishes or serves
 * anything, so that a mistyped option stops it early. Three handlers publish and return, while
 * `serve` stays in its loop until the process ends. Failures travel up through TRY as text, and
 * `main` turns them into the exit status.
 */
#include <cstdio>
#include <limits>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "arguments.h"
#include "base/build_settings.h"
#include "base/text.h"
#include "demo_release.h"
#include "platform/files.h"
#include "platform/process.h"
#include "studio/demo_account.h"
#include "studio/publisher.h"
#include "studio/server.h"

namespace torvyn::studio {
namespace {

constexpr std::string_view USAGE = R"(usage: local-studio COMMAND STORE ...

  serve STORE                   serves the store, and whatever is published into it meanwhile
      --port=N                  in place of the port this build's launcher uses; 0 for any
      --rate=N                  bytes per second for all replies together
      --log=FILE                appends each request's method, path and range
      --stall-after=N           answers N requests for objects and leaves the others waiting
  release STORE FOLDER VERSION  publishes the folder as the game's latest release, with deltas
      --game=ID --build=ID --launch=PATH --chunk-size=N --compress
      --argument=TEXT --note=TEXT    each as often as needed
  demo STORE GAME_EXECUTABLE    publishes the next release of the demo game
  launcher STORE FILE VERSION   publishes a signed launcher build in the update feed
      --note=TEXT               as often as needed
      --required                also makes it the oldest version that the client policy allows
)";

// Fits `IoError` to the text errors that `Result` carries here, so that one function can pass on
// both kinds with TRY.
std::string describe(const IoError& error) {
    return error.message;
}

void announce(const Release& release) {
    fmt::print("Published version {}: {} files, {} MB\n", release.version, release.files.size(),
               release.total_size / 1'000'000);
}

std::uint64_t get_launcher_port() {
    return parse_integer<std::uint16_t>(split(GAME_SITE, ":/").at(4)).value_or(443);
}

Result<std::function<void(const Request&)>> open_log(const std::string& path) {
    const std::shared_ptr<File> file = TRY(
        system_files().open(to_path(path), OpenMode::Append).map_error(describe));
    // The callback shares ownership of the file, which stays open while any copy of the callback
    // exists. A failed write is ignored, so it cannot affect the reply.
    return [file](const Request& request) {
        const std::string range = request.header("Range").value_or("-");
        file->write(fmt::format("{} {} {}\n", request.method, request.path, range)).ignore();
    };
}

Result<void> serve(const Store& store, Arguments& arguments) {
    const std::uint64_t port = TRY(arguments.take_number("--port")).value_or(get_launcher_port());
    // Checked before the cast, which would turn 65536 into 0 and so into a request for any port.
    if (port > std::numeric_limits<std::uint16_t>::max()) return fail("there is no such port");
    ServerOptions options{.port = static_cast<std::uint16_t>(port)};
    options.rate_limit = TRY(arguments.take_number("--rate")).value_or(0);
    if (const auto log = arguments.take_option("--log")) options.on_request = TRY(open_log(*log));
    const auto stall_after = TRY(arguments.take_number("--stall-after"));
    TRY(arguments.refuse_the_rest());

    Server server(store, options);
    // Added before the start, so that no request slips past the count. With 3, three requests for
    // objects are answered and every later one waits, as nothing here releases the stalls.
    if (stall_after) server.add_fault("/objects/", {.stall = true}, {.after = *stall_after});
    TRY(server.start());
    fmt::print("Serving {} - sign in as {} with the password {}\n", server.url(), DEMO_EMAIL,
               DEMO_PASSWORD);
    // The loop below never returns, so a program reading this through a pipe could otherwise wait
    // for a line that is still in the buffer.
    std::fflush(stdout);
    while (true) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
}

Result<void> release(const Store& store, Arguments& arguments) {
    const Path folder = to_path(TRY(arguments.take_word("FOLDER")));
    ReleaseOptions options{.delta_patches = true};
    options.version = TRY(arguments.take_word("VERSION"));
    options.game = arguments.take_option("--game").value_or(options.game);
    options.build = arguments.take_option("--build").value_or("");
    options.launch = arguments.take_option("--launch").value_or("");
    options.chunk_size = TRY(arguments.take_number("--chunk-size")).value_or(options.chunk_size);
    options.whole_patches = arguments.take_option("--compress").has_value();
    // Without any such option the default of `ReleaseOptions` stays in force, rather than being
    // replaced by an empty list.
    if (auto list = arguments.take_list("--argument"); !list.empty()) options.arguments = list;
    if (auto list = arguments.take_list("--note"); !list.empty()) {
        options.notes = {{"Changes", list}};
    }
    TRY(arguments.refuse_the_rest());
    if (options.chunk_size < MIB) return fail("a chunk has at least 1048576 bytes");

    announce(TRY(publish_release(store, folder, options).map_error(describe)));
    return {};
}

Result<void> demo(const Store& store, Arguments& arguments) {
    const Path game = to_path(TRY(arguments.take_word("GAME_EXECUTABLE")));
    TRY(arguments.refuse_the_rest());
    announce(TRY(publish_demo_release(store, game).map_error(describe)));
    return {};
}

Result<void> launcher(const Store& store, Arguments& arguments) {
    const Path file = to_path(TRY(arguments.take_word("FILE")));
    const std::string version = TRY(arguments.take_word("VERSION"));
    const auto notes = arguments.take_list("--note");
    const bool required = arguments.take_option("--required").has_value();
    TRY(arguments.refuse_the_rest());

    const std::string executable = TRY(system_files().read(file).map_error(describe));
    TRY(publish_launcher(store, executable, {version, notes}).map_error(describe));
    // The policy comes last: if publishing the launcher fails, no policy demands a version that
    // the feed lacks.
    if (required) TRY(publish_policy(store, {version, notes}).map_error(describe));
    fmt::print("Published launcher {}\n", version);
    return {};
}

Result<void> run(Arguments arguments) {
    const std::map<std::string, Result<void> (*)(const Store&, Arguments&)> commands = {
        {"serve", serve},
        {"release", release},
        {"demo", demo},
        {"launcher", launcher},
    };
    // A missing command becomes an empty name, which is not in the table, and so gets the usage
    // text like an unknown one.
    const auto command = commands.find(arguments.take_word("COMMAND").value_or(""));
    if (command == commands.end()) return fail(fmt::format("which command?\n{}", USAGE));
    const Store store{to_path(TRY(arguments.take_word("STORE")))};
    return command->second(store, arguments);
}

} // namespace
} // namespace torvyn::studio

int main() {
    using namespace torvyn;
    const auto words = get_command_line_arguments();
    // Skips the first word, the program's own name, which `run` would otherwise take for the
    // command.
    const auto outcome = studio::run(studio::Arguments({words.begin() + 1, words.end()}));
    if (!outcome) fmt::print(stderr, "local-studio: {}\n", outcome.error());
    return outcome ? 0 : 1;
}

/*
 * Sets up a scratch folder with a server process of its own, runs shell scripts and publishing
 * there, and turns the server's request log into counts and bytes. The constructor's steps depend
 * on their order: the site's address comes from what the server writes, and the token from signing
 * in at that address. Both are then reused by each request that is built. The scripts, the
 * release, the store and the log meet through their names inside the one folder.
 */
#include "workshop.h"

#include <unordered_map>

#include "api/manifest_request.h"
#include "api/session.h"
#include "base/text.h"
#include "harness/measure.h"
#include "platform/executable.h"
#include "studio/demo_account.h"
#include "studio/publisher.h"

namespace torvyn::bench {
namespace {

/// The server is told to end with this program, however that ends.
constexpr const char* SERVE_SCRIPT =
    R"(exec setpriv --pdeathsig KILL "$1" serve store --port=0 --log=requests.log > server.txt)";

Command make_shell_command(const Path& folder, const std::string& script,
                           const std::vector<std::string>& arguments) {
    // With -e the script stops at its first failing command. The word "sh" fills $0, so the first
    // of the arguments is $1, as SERVE_SCRIPT expects.
    Command command{
        .program = "/bin/sh", .arguments = {"-ec", script, "sh"}, .working_folder = folder};
    command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
    return command;
}

bool run_script(const Path& folder, const std::string& script,
                const std::vector<std::string>& arguments = {}) {
    const auto shell = start_process(make_shell_command(folder, script, arguments));
    // A shell that cannot be started counts as a failed script, just like a nonzero exit status.
    return shell && (*shell)->wait() == 0;
}

/// The size of every object of the release, by its name.
std::unordered_map<std::string, std::uint64_t> list_object_sizes(const Manifest& manifest) {
    std::unordered_map<std::string, std::uint64_t> sizes;
    for (const FileEntry& file : manifest.files) {
        sizes.emplace(file.sha256, file.size);
        for (const Patch& patch : file.patches) {
            sizes.emplace(patch.sha256, patch.size);
        }
    }
    return sizes;
}

/// A range such as "bytes=0-1023" asks for its two ends and what lies between them.
std::uint64_t measure_range(std::string_view range) {
    const auto ends = split(range.substr(range.find('=') + 1), "-");
    // Both ends are included, so "bytes=0-1023" gives 1023 - 0 + 1 = 1024. A range without its
    // second number throws.
    return parse_integer<std::uint64_t>(ends.at(1)).value() -
           parse_integer<std::uint64_t>(ends.at(0)).value() + 1;
}

} // namespace

Cost measure_cost(const std::function<bool()>& work) {
    Usage usage;
    // The time includes forking and waiting for the child, while the peak is the child's alone.
    const double seconds = measure_seconds([&] { usage = measure_in_child(work); });
    return {.seconds = seconds, .peak_mib = usage.peak_mib};
}

Workshop::Workshop() {
    // Beside the program, because the system's temporary folder may live in memory.
    const Path programs = get_current_exe_or_empty().parent_path();
    folder_ = programs / "delivery-scratch";
    // Files of an earlier run must go first, or the wait below could find an old server.txt and
    // take its address.
    system_files().remove_tree(folder_).ignore();
    if (!system_files().create_folder(folder_)) stop_program("cannot make the scratch folder");

    const std::string studio = to_text(programs.parent_path() / "tools/local-studio");
    server_ = start_process(make_shell_command(folder_, SERVE_SCRIPT, {studio})).value();
    // The shell creates server.txt before the server has written to it, so the wait is for the
    // text and not for the file. After 30 seconds the script fails, which stops the program.
    prepare("timeout 30 sh -c 'until grep -qs https server.txt; do sleep 0.1; done'");
    site_ = split_words(system_files().read(folder_ / "server.txt").value()).at(1);
    const ApiClient client = build_api_client(CLIENT_VERSION, site_);
    token_ = sign_in(client, studio::DEMO_EMAIL, studio::DEMO_PASSWORD, false).value().token;
}

Workshop::~Workshop() {
    system_files().remove_tree(folder_).ignore();
}

void Workshop::prepare(const std::string& script) const {
    if (!run_script(folder_, script)) stop_program("failed: " + script);
}

Cost Workshop::measure_script(const std::string& script,
                              const std::vector<std::string>& arguments) const {
    // The shell runs under a forked copy of this program, so the copy's own memory is the least
    // that the peak can be.
    return measure_cost([&] { return run_script(folder_, script, arguments); });
}

Manifest Workshop::publish() const {
    // In a child, so that the publisher's memory does not count towards later peaks.
    measure_in_child([&] {
        const studio::Store store{folder_ / "store"};
        return publish_release(store, folder_ / "release", {.chunk_size = 16 * MIB}).has_value();
    });
    // Flushing the file system here keeps the writes of publishing out of the times measured
    // later.
    prepare("rm -r release; sync -f .");
    const InstallRequest request = make_request();
    return request_manifest(request.api_client, token_, request.game_id).value();
}

Fetches Workshop::count_fetches(const Manifest& manifest) const {
    const auto sizes = list_object_sizes(manifest);
    const std::string log = system_files().read(folder_ / "requests.log").value_or("");
    Fetches fetches;
    for (const std::string_view line : split(log, "\n")) {
        const auto words = split_words(line);
        if (words.size() != 3 || !words[1].starts_with("/objects/")) continue;
        const auto size = sizes.find(std::string(words[1].substr(words[1].rfind('/') + 1)));
        if (size == sizes.end()) continue;
        ++fetches.requests;
        // A line with "/objects/x/abc" and "bytes=0-1023" looks up abc and adds 1024 bytes, while
        // "-" adds the whole size of abc. Objects that this manifest does not list are passed over
        // above.
        fetches.bytes += words[2] == "-" ? size->second : measure_range(words[2]);
    }
    return fetches;
}

InstallRequest Workshop::make_request() const {
    return {
        .api_client = build_api_client(CLIENT_VERSION, site_),
        .session_token = token_,
        .game_id = std::string(BUILTIN_GAME_ID),
        .install_path = install_folder(),
        .live_transfer = new_live_transfer(),
        .control = std::make_shared<TransferControl>(),
    };
}

} // namespace torvyn::bench

/*
 * Runs a studio server out of a temporary folder for tests and publishes releases, launcher builds
 * and policies into its store. A failure in this setup ends the program at once, so tests need not
 * check for it.
 */
#include "studio_fixture/local_studio.h"

namespace torvyn::test {
namespace {

template <typename T>
T insist(IoResult<T> result) {
    if (!result) stop_program("the local studio cannot publish: " + result.error().message);
    return std::move(result).take();
}

} // namespace

// The Server base is built before token_, so the session is opened on a complete server that has
// not started yet.
LocalStudio::LocalStudio(studio::ServerOptions options)
    : Server({TemporaryFolder::path()}, std::move(options)), token_(open_session()) {
    if (const auto started = start(); !started) stop_program(started.error());
}

studio::Release LocalStudio::publish(const Tree& files, const studio::ReleaseOptions& options) {
    // The source folder lasts only for this call.
    const TemporaryFolder source;
    write_tree(source.path(), files);
    return insist(studio::publish_release(store(), source.path(), options));
}

studio::LauncherBuild
LocalStudio::publish_launcher(std::string_view executable, const studio::LauncherOptions& options) {
    return insist(studio::publish_launcher(store(), executable, options));
}

void LocalStudio::publish_policy(const studio::PolicyOptions& options) {
    insist(studio::publish_policy(store(), options));
}

const std::string& read_demo_game() {
    // Read on the first call and shared afterwards, so the returned reference stays valid.
    static const std::string bytes = read_file(find_helper_program("../tools/demo-game"));
    return bytes;
}

} // namespace torvyn::test

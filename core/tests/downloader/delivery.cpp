#include "delivery.h"

#include "api/manifest_request.h"
#include "base/digest.h"

namespace torvyn::test {

std::string make_edited(std::string bytes) {
    return bytes.replace(bytes.size() / 2, 6, "edited");
}

void InstallFolderTest::list_files(const Tree& tree) {
    manifest = {.version = "2.0", .build = "b2", .chunk_size = MIB};
    for (const auto& [path, bytes] : tree) {
        manifest.files.push_back({.path = path, .size = bytes.size(), .sha256 = hash_bytes(bytes)});
        manifest.total_size += bytes.size();
    }
}

Tree InstallFolderTest::read_game_files() const {
    Tree tree = read_tree(folder);
    std::erase_if(tree, [](const auto& file) { return file.first.starts_with(CLIENT_FOLDER); });
    return tree;
}

studio::Release DeliveryTest::publish(const Tree& tree, const studio::ReleaseOptions& options) {
    studio::Release release = server.publish(tree, options);
    manifest = request_manifest(request.api_client, server.token(), request.game_id).value();
    server.clear_requests();
    return release;
}

std::string DeliveryTest::install() {
    const auto installed = read_complete_installed(folder);
    request.installed_build = installed ? std::optional(installed->build) : std::nullopt;
    request.control = control;
    const auto result = run_install_task(request, machine);
    if (!result) return result.error();
    EXPECT_EQ(read_complete_installed(folder), result->record);
    return result->outcome;
}

std::vector<std::string> DeliveryTest::list_fetches() const {
    std::vector<std::string> fetches;
    for (const studio::Request& fetch : server.requests("/objects/")) {
        const auto range = fetch.header("Range");
        fetches.push_back(
            fetch.path.substr(fetch.path.rfind('/') + 1) + (range ? " " + *range : ""));
    }
    return fetches;
}

} // namespace torvyn::test

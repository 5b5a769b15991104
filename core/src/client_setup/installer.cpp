#include "client_setup/installer.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/contain.h"
#include "client_setup/uninstall_entry.h"
#include "platform/executable.h"
#include "platform/process.h"
#include "platform/shortcuts.h"
#include "platform/startup.h"

namespace torvyn {
namespace {

constexpr std::uint32_t DEFAULT_ESTIMATED_SIZE_KB = 18000;

Result<void> check_destination(const Path& folder, FileSystem& files) {
    if (folder.empty()) return fail("install folder cannot be empty");
    const auto space = get_disk_free_space(folder, files);
    if (space && space->free < SETUP_MIN_FREE_BYTES) {
        return fail("not enough free disk space in destination folder");
    }
    return {};
}

bool is_same_file(const Path& a, const Path& b, FileSystem& files) {
    const auto resolved_a = files.resolve(a);
    const auto resolved_b = files.resolve(b);
    return resolved_a && resolved_b && *resolved_a == *resolved_b;
}

/// The target may be running. It can then be moved aside, but not overwritten.
IoResult<void> replace_binary(const Path& staging, const Path& target, FileSystem& files) {
    const Path old = get_old_exe_path(target);
    files.remove_file(old).ignore();
    const bool moved_aside = files.move(target, old).has_value();

    auto placed = files.move(staging, target);
    if (!placed && moved_aside) files.move(old, target).ignore();
    files.remove_file(placed ? old : staging).ignore();
    return placed;
}

std::vector<Path> create_shortcuts(const SetupOptions& options, std::string_view name,
                                   const Path& exe) {
    std::vector<Path> created;
    const auto create = [&](const std::optional<Path>& shortcut) {
        if (shortcut && create_shortcut(*shortcut, name, exe)) created.push_back(*shortcut);
    };
    const ShortcutPaths paths = get_shortcut_paths(name);
    if (options.desktop_shortcut) create(paths.desktop);
    if (options.start_menu_shortcut) create(paths.start_menu);
    return created;
}

std::uint32_t estimate_size_kb(const Path& exe, FileSystem& files) {
    const auto status = files.examine_target(exe);
    if (!status) return DEFAULT_ESTIMATED_SIZE_KB;
    return static_cast<std::uint32_t>(std::clamp<std::uint64_t>(status->size / KIB, 1, UINT32_MAX));
}

} // namespace

Result<Path> run_install_client_task(const SetupOptions& options, const BrandConfig& brand,
                                     Guarded<std::optional<SetupProgress>>& progress) {
    const auto report_setup_progress = [&](SetupProgress latest) {
        progress.set(std::move(latest));
    };
    const auto install = [&]() -> Result<Path> {
        return TRY(install_client(options, brand, CLIENT_VERSION, report_setup_progress)).exe_path;
    };
    return contain_exceptions(install, fail("Setup task failed"));
}

Result<ClientInstallReceipt>
install_client(const SetupOptions& options, const BrandConfig& brand, std::string_view version,
               const SetupProgressFn& report, FileSystem& files) {
    report({.message = "Checking destination and disk space", .percent = 12, .step = 0});
    TRY(check_destination(options.install_dir, files));
    // A copy left running would go on in place of the new one, which would find it there and give
    // way to it: the player would see nothing start.
    if (!is_within(get_current_exe_or_empty(), options.install_dir) &&
        is_process_running_in(options.install_dir)) {
        return fail(fmt::format(
            "{} is running from this folder. Close it and try again.", brand.client_name));
    }

    report({.message = fmt::format("Installing {}", brand.client_name), .percent = 42, .step = 1});
    const Path exe = TRY(copy_client_binary(get_current_exe_or_empty(), options.install_dir,
                                            fmt::format("{}.exe", brand.exe_name), files));

    report({.message = "Creating shortcuts", .percent = 72, .step = 2});
    const ClientInstallReceipt receipt{
        .install_dir = options.install_dir,
        .exe_path = exe,
        .version = std::string(version),
        .owned_shortcuts = create_shortcuts(options, brand.client_name, exe),
    };

    const std::string registering = fmt::format("Registering {} with OS", brand.studio_name);
    report({.message = registering, .percent = 90, .step = 3});
    register_uninstall_entry({
        .app_id = brand.app_id,
        .display_name = brand.client_name,
        .publisher = brand.publisher,
        .version = version,
        .install_dir = options.install_dir,
        .exe = exe,
        .estimated_size_kb = estimate_size_kb(exe, files),
    });
    if (options.launch_at_startup) set_startup_entry(exe, /*enable=*/true, /*background=*/true);
    TRY(save_client_install_receipt(receipt, files));

    report({.message = fmt::format("{} is ready", brand.client_name), .percent = 100, .step = 4});
    return receipt;
}

Result<Path> copy_client_binary(const Path& source, const Path& folder, std::string_view name,
                                FileSystem& files) {
    if (!files.is_file(source)) return fail("source executable not found");
    TRY(files.create_folders(folder).map_error(explain_as("cannot create install folder: {}")));

    Path target = folder / to_path(name);
    if (is_same_file(source, target, files)) return target;

    const Path staging = with_suffix(target, ".staging");
    files.remove_file(staging).ignore();
    TRY(files.copy(source, staging).map_error(explain_as("failed to copy client binary: {}")));

    if (files.exists(target)) {
        TRY(replace_binary(staging, target, files)
                .map_error(explain_as("failed to replace existing binary: {}")));
    } else {
        TRY(files.move(staging, target).map_error(explain_as("failed to place client binary: {}")));
    }
    return target;
}

Result<void> launch_installed_client(const Path& exe) {
    const Command command{
        .program = exe,
        .arguments = {"--post-install"},
        .working_folder = exe.parent_path(),
    };
    TRY(start_process(command).map_error(explain_as("failed to launch installed client: {}")));
    return {};
}

} // namespace torvyn

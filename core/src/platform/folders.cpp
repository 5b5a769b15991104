#include "platform/folders.h"

#include <algorithm>

#include "base/text.h"
#include "base/units.h"
#include "platform/files.h"

namespace torvyn {
namespace {

constexpr std::uint64_t PREFERRED_FREE_BYTES = 32 * GIB;

Path get_local_app_data() {
    if (auto folder = get_environment_path("LOCALAPPDATA")) return *folder;
    return get_known_folder(KnownFolder::LocalAppData).value_or("C:\\");
}

Path join_games_dir(const Path& base) {
    return base / "Torvyn" / "Games";
}

std::string get_system_drive() {
    const auto drive = get_environment_path("SystemDrive");
    return drive && is_valid_unicode(*drive) ? to_text(*drive) : "C:";
}

std::string name_drive(const Drive& drive) {
    return {drive.letter, ':'};
}

} // namespace

Path get_config_dir() {
    return get_known_folder(KnownFolder::RoamingAppData).value_or(".") / "com.torvynstudio.client";
}

Path get_local_app_data_subdir(std::string_view first, std::string_view second) {
    return get_local_app_data() / to_path(first) / to_path(second);
}

Path get_fallback_games_dir() {
    return join_games_dir(get_local_app_data());
}

std::optional<Path> choose_games_drive(std::span<const Drive> drives,
                                       std::string_view system_drive) {
    const auto best = std::ranges::max_element(drives, {}, [&](const Drive& drive) {
        const bool preferred = drive.free >= PREFERRED_FREE_BYTES &&
                               !equals_ignoring_ascii_case(name_drive(drive), system_drive);
        return std::pair(preferred, drive.free);
    });
    if (best == drives.end()) return std::nullopt;
    return name_drive(*best) + '\\';
}

Path choose_default_games_dir() {
    const auto root = choose_games_drive(list_fixed_drives(), get_system_drive());
    return root ? join_games_dir(*root) : get_fallback_games_dir();
}

std::optional<Path> get_saved_games_dir(std::string_view subfolder) {
    const auto saved_games = get_known_folder(KnownFolder::SavedGames);
    if (!saved_games) return std::nullopt;
    Path folder = *saved_games / to_path(subfolder);
    if (!system_files().create_folders(folder)) return std::nullopt;
    return folder;
}

std::string format_display_path(const Path& path) {
    const auto profile = get_known_folder(KnownFolder::Profile);
    if (!profile || !is_within(path, *profile)) return to_text(path);

    Path shown = Path("~") / "";
    const auto rest = std::ranges::mismatch(path, *profile).in1;
    std::for_each(rest, path.end(), [&](const Path& part) { shown /= part; });
    return to_text(shown);
}

} // namespace torvyn

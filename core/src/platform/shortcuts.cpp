#include "platform/shortcuts.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/shortcut_file.h"

namespace torvyn {
namespace {

std::optional<Path> locate_shortcut(KnownFolder place, std::string_view name) {
    const auto folder = get_known_folder(place);
    if (!folder) return std::nullopt;
    return *folder / with_suffix(to_path(name), SHORTCUT_EXTENSION);
}

} // namespace

ShortcutPaths get_shortcut_paths(std::string_view name) {
    return {
        .desktop = locate_shortcut(KnownFolder::Desktop, name),
        .start_menu = locate_shortcut(KnownFolder::StartMenuPrograms, name),
    };
}

bool create_shortcut(const Path& shortcut, std::string_view description, const Path& target) {
    FileSystem& files = system_files();
    if (!files.examine_target(target) || !is_valid_unicode(target.parent_path())) return false;
    const auto content = encode_shortcut(description, target);
    const Path folder = shortcut.parent_path();
    if (!content || folder.empty() || !files.create_folders(folder)) return false;

    if (files.replace(shortcut, *content)) return true;
    files.remove_file(get_partial_path(shortcut)).ignore();
    return false;
}

} // namespace torvyn

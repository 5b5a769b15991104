#include "client_setup/uninstaller.h"

#include <fmt/format.h>

#include "base/contain.h"
#include "base/text.h"
#include "client_setup/receipt.h"
#include "client_setup/uninstall_entry.h"
#include "platform/credentials.h"
#include "platform/delayed_delete.h"
#include "platform/folders.h"
#include "platform/shortcuts.h"
#include "platform/startup.h"
#include "updater/leftovers.h"

namespace torvyn {
namespace {

/// What could not be removed, in words for the player.
class Remains {
public:
    void note_unless(bool removed, std::string name) {
        if (!removed) names_.push_back(std::move(name));
    }

    /// What was already missing is not left.
    void note(const IoResult<void>& removal, const Path& path) {
        note_unless(
            removal || removal.error().kind == IoErrorKind::NotFound, format_display_path(path));
    }

    Result<void> to_outcome() const {
        if (names_.empty()) return {};
        return fail(fmt::format("Could not remove {}.", fmt::join(names_, ", ")));
    }

private:
    std::vector<std::string> names_;
};

std::vector<Path> list_usual_shortcuts(const BrandConfig& brand) {
    const ShortcutPaths usual = get_shortcut_paths(brand.client_name);
    std::vector<Path> shortcuts;
    if (usual.desktop) shortcuts.push_back(*usual.desktop);
    if (usual.start_menu) shortcuts.push_back(*usual.start_menu);
    return shortcuts;
}

/// The command interpreter acts on these characters even between double quotes, and would look for
/// a relative path in its own folder.
bool is_safe_to_delete_by_command(const Path& path) {
    const std::string text = to_text(path);
    return path.is_absolute() && text.find_first_of("\"%!") == std::string::npos &&
           !contains_control_char(text);
}

} // namespace

ClientUninstall uninstall_client(const BrandConfig& brand, bool remove_data, FileSystem& files) {
    const auto receipt = load_client_install_receipt();
    Remains remains;

    for (const Path& shortcut : receipt ? receipt->owned_shortcuts : list_usual_shortcuts(brand)) {
        remains.note(files.remove_file(shortcut), shortcut);
    }
    remains.note_unless(
        apply_launch_at_startup(/*enable=*/false, /*background=*/false), "the startup entry");
    remains.note_unless(remove_uninstall_entry(brand.app_id), "the entry in Installed apps");

    const Path receipt_path = get_client_install_receipt_path();
    remains.note(files.remove_file(receipt_path), receipt_path);
    if (remove_data) {
        remains.note(files.remove_tree(get_config_dir()), get_config_dir());
        remains.note_unless(delete_session_token(), "the stored sign-in");
    }

    ClientUninstall uninstall{.outcome = remains.to_outcome()};
    if (receipt) {
        // What an interrupted update left would keep the folder from going with the executable.
        remove_staged_copies(receipt->exe_path, files);
        uninstall.self_delete = {receipt->exe_path, receipt->install_dir};
    }
    return uninstall;
}

ClientUninstall run_uninstall_client_task(const BrandConfig& brand, bool remove_data) {
    return contain_exceptions([&] { return uninstall_client(brand, remove_data); },
                              ClientUninstall{.outcome = fail("Uninstall task failed")});
}

bool schedule_client_self_delete(const SelfDelete& target) {
    return is_safe_to_delete_by_command(target.exe_path) &&
           is_safe_to_delete_by_command(target.install_dir) &&
           start_delayed_delete(target.exe_path, target.install_dir).has_value();
}

} // namespace torvyn

#include "client_setup/uninstall_entry.h"

#include <fmt/format.h>

#include "base/text.h"
#include "platform/registry.h"

namespace torvyn {
namespace {

std::optional<std::string> get_entry_key(std::string_view app_id) {
    // Windows would end the name at a zero, and so could be left with the Uninstall key itself.
    if (app_id.empty() || contains(app_id, "\\") || contains_control_char(app_id)) {
        return std::nullopt;
    }
    return fmt::format("{}\\{}", UNINSTALL_KEY, app_id);
}

} // namespace

void register_uninstall_entry(const UninstallEntry& entry) {
    const auto key = get_entry_key(entry.app_id);
    if (!key) return;

    const std::string exe = to_text(entry.exe);
    set_registry_text(*key, "DisplayName", entry.display_name);
    set_registry_text(*key, "Publisher", entry.publisher);
    set_registry_text(*key, "DisplayVersion", entry.version);
    set_registry_text(*key, "InstallLocation", to_text(entry.install_dir));
    set_registry_text(*key, "DisplayIcon", fmt::format("{},0", exe));
    set_registry_text(*key, "UninstallString", fmt::format("\"{}\" --uninstall-client", exe));
    set_registry_number(*key, "EstimatedSize", entry.estimated_size_kb);
    set_registry_number(*key, "NoModify", 1);
    set_registry_number(*key, "NoRepair", 1);
}

bool remove_uninstall_entry(std::string_view app_id) {
    const auto key = get_entry_key(app_id);
    return !key || delete_registry_tree(*key);
}

} // namespace torvyn

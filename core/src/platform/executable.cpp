#include "platform/executable.h"

#include "base/text.h"
#include "platform/files.h"

namespace torvyn {

Path get_old_exe_path(const Path& exe) {
    return with_suffix(exe, ".old");
}

bool has_old_exe() {
    const Path exe = get_current_exe_or_empty();
    return !exe.empty() && system_files().is_file(get_old_exe_path(exe));
}

void remove_old_exe() {
    if (!has_old_exe()) return;
    system_files().remove_file(get_old_exe_path(get_current_exe_or_empty())).ignore();
}

bool is_installer_exe_name(const Path& exe) {
    if (!is_valid_unicode(exe.filename())) return false;
    const std::string name = to_ascii_lower(to_text(exe.filename()));
    return contains(name, "setup") || contains(name, "installer");
}

} // namespace torvyn

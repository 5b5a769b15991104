#pragma once

#include <cstdint>
#include <string_view>

#include "base/path.h"

/// The launcher's entry among the system's installed applications. An app id that is empty or
/// holds a backslash names no entry, so that it can never reach another program's.
namespace torvyn {

constexpr std::string_view UNINSTALL_KEY = R"(Software\Microsoft\Windows\CurrentVersion\Uninstall)";

struct UninstallEntry {
    std::string_view app_id;
    std::string_view display_name;
    std::string_view publisher;
    std::string_view version;
    Path install_dir;
    Path exe;
    std::uint32_t estimated_size_kb = 0;
};

/// Writes each value as far as it can.
void register_uninstall_entry(const UninstallEntry& entry);

/// True when no entry is left, also when there was none.
bool remove_uninstall_entry(std::string_view app_id);

} // namespace torvyn

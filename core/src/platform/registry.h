#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The current user's part of the registry; on POSIX, a file that stands in for it. A key is a
/// path with backslashes. Whatever writes or deletes gives true on success.
namespace torvyn {

/// Both create the key when it is missing.
bool set_registry_text(std::string_view key, std::string_view name, std::string_view text);
bool set_registry_number(std::string_view key, std::string_view name, std::uint32_t number);

/// A value that is already missing counts as deleted.
bool delete_registry_value(std::string_view key, std::string_view name);

/// Deletes the key with its values and subkeys. A key that is already missing counts as deleted.
bool delete_registry_tree(std::string_view key);

// The launcher reads nothing back. The rest lets its tests see what it wrote, on either system.

/// None when the value is missing or of the other type.
std::optional<std::string> get_registry_text(std::string_view key, std::string_view name);
std::optional<std::uint32_t> get_registry_number(std::string_view key, std::string_view name);

bool has_registry_key(std::string_view key);

} // namespace torvyn

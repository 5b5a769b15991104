#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"

namespace torvyn {

/// The names under which the launcher presents and registers itself. Any of them may be empty.
struct BrandConfig {
    /// Names the launcher's entry among the installed applications.
    std::string app_id;
    std::string studio_name;
    std::string client_name;
    std::string client_short;
    std::string publisher;
    std::string signed_by;
    std::string tagline;
    std::string default_theme;
    /// The last part of the launcher's default install folder.
    std::string install_folder;
    /// Without ".exe".
    std::string exe_name;
    std::string website_label;
    // Keys of the interface's table of links, not addresses.
    std::string website_link;
    std::string discord_link;
    std::string youtube_link;

    bool operator==(const BrandConfig&) const = default;
};

Path get_brand_path();

/// brand.json over the built-in brand, key by key. A file that is broken anywhere is not used, and
/// one that names a file of the launcher with a path, a device or what Windows refuses is broken.
BrandConfig load_brand();

BrandConfig load_embedded_brand();

/// Keys that the text leaves out take their built-in values.
std::optional<BrandConfig> deserialize_brand_config(std::string_view text);

} // namespace torvyn

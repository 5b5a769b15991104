#include "brand/brand.h"

#include <algorithm>

#include "base/build_settings.h"
#include "base/json_record.h"
#include "base/safe_path.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace torvyn {

/// assets/brand.json, with "{game_host}" where the build's host name belongs.
extern const std::string_view EMBEDDED_BRAND;

namespace {

/// `field` says whether the keys are required or optional.
constexpr auto list_fields(decltype(json::required<BrandConfig, std::string>) field) {
    return json::Fields{
        field("app_id", &BrandConfig::app_id),
        field("studio_name", &BrandConfig::studio_name),
        field("client_name", &BrandConfig::client_name),
        field("client_short", &BrandConfig::client_short),
        field("publisher", &BrandConfig::publisher),
        field("signed_by", &BrandConfig::signed_by),
        field("tagline", &BrandConfig::tagline),
        field("default_theme", &BrandConfig::default_theme),
        field("install_folder", &BrandConfig::install_folder),
        field("exe_name", &BrandConfig::exe_name),
        field("website_label", &BrandConfig::website_label),
        field("website_link", &BrandConfig::website_link),
        field("discord_link", &BrandConfig::discord_link),
        field("youtube_link", &BrandConfig::youtube_link),
    };
}

/// These become the names of the launcher's folders, its executable and its shortcuts.
bool names_only_plain_files(const BrandConfig& brand) {
    const std::string_view names[] = {
        brand.studio_name, brand.client_name, brand.install_folder, brand.exe_name};
    return std::ranges::all_of(names, is_plain_file_name);
}

std::optional<BrandConfig> read_brand(std::string_view text, const auto& fields,
                                      BrandConfig brand) {
    const auto value = json::parse(text);
    if (!value || !json::read_record(*value, fields, brand) || !names_only_plain_files(brand)) {
        return std::nullopt;
    }
    return brand;
}

std::optional<BrandConfig> deserialize_brand_defaults(std::string_view text) {
    return read_brand(text, list_fields(json::required), {});
}

} // namespace

Path get_brand_path() {
    return get_config_dir() / "brand.json";
}

BrandConfig load_embedded_brand() {
    auto brand = deserialize_brand_defaults(replace_all(EMBEDDED_BRAND, "{game_host}", GAME_HOST));
    if (!brand) stop_program("embedded brand.json must be valid");
    return std::move(*brand);
}

std::optional<BrandConfig> deserialize_brand_config(std::string_view text) {
    return read_brand(text, list_fields(json::optional), load_embedded_brand());
}

BrandConfig load_brand() {
    const auto text = system_files().read(get_brand_path());
    auto brand = text ? deserialize_brand_config(*text) : std::nullopt;
    return brand ? std::move(*brand) : load_embedded_brand();
}

} // namespace torvyn

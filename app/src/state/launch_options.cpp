#include "state/launch_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "platform/executable.h"

namespace torvyn {
namespace {

constexpr std::string_view PLAY_PREFIX = "--play=";

/// None unless the text is a number that can size a window.
std::optional<float> parse_length(std::string_view text) {
    text = trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    float length = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, length);
    if (error != std::errc() || stop != end) return std::nullopt;
    if (!std::isfinite(length) || length <= 0) return std::nullopt;
    return length;
}

std::optional<toolkit::Size> parse_window_size(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parse_length(text.substr(0, cross));
    const auto height = parse_length(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return toolkit::Size{*width, *height};
}

std::optional<toolkit::Size> find_window_size(std::span<const std::string> arguments) {
    const auto option = std::ranges::find(arguments, "--window");
    if (arguments.end() - option < 2) return std::nullopt;
    return parse_window_size(option[1]);
}

std::optional<std::string> find_game_to_play(std::span<const std::string> arguments) {
    for (const std::string& argument : arguments) {
        if (argument.starts_with(PLAY_PREFIX)) return argument.substr(PLAY_PREFIX.size());
    }
    return std::nullopt;
}

} // namespace

LaunchOptions parse_launch_options(std::span<const std::string> arguments, const Path& exe) {
    const auto has = [&](std::string_view option) {
        return std::ranges::find(arguments, option) != arguments.end();
    };
    return {
        .play = find_game_to_play(arguments),
        .window_size = find_window_size(arguments),
        .background = has("--background"),
        .install = has("--install") || is_installer_exe_name(exe),
        .uninstall_client = has("--uninstall-client"),
        .post_install = has("--post-install"),
        .post_update = has("--post-update"),
    };
}

} // namespace torvyn

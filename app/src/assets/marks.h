#pragma once

#include <string_view>

/// The embedded marks and logos, each a whole file.
namespace torvyn {

/// 768 × 753. Its last path is the accent, and all its path commands are absolute.
extern const std::string_view STUDIO_MARK_SVG;
extern const std::string_view STUDIO_WORDMARK_SVG;
/// 72 × 100.
extern const std::string_view GAME_SYMBOL_SVG;
/// 496 × 100.
extern const std::string_view GAME_WORDMARK_SVG;

extern const std::string_view DISCORD_LOGO_SVG;
extern const std::string_view YOUTUBE_LOGO_SVG;

/// 32 × 32.
extern const std::string_view TRAY_ICON_PNG;
/// 64 × 64.
extern const std::string_view WINDOW_ICON_PNG;

} // namespace torvyn

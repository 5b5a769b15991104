/*
 * Holds the icons as SVG text built at compile time, and wraps them in functions of one common
 * type. The macros put path data into a shared 24 by 24 frame, and each resulting constant becomes
 * a template argument of `build_icon`. A control can then take an `IconBuilder` and choose size
 * and colour itself, while `view_icon` draws a constant directly. The macros are undefined after
 * the last constant, so files that include this one do not see them.
 */
#pragma once

#include <string_view>

#include "assets/marks.h"
#include "widgets/layout.h"

namespace torvyn {

// These attributes sit on the `svg` element and are inherited by the path, so an attribute on the
// path itself takes precedence.
#define ICON_ATTRIBUTES                                                                            \
    R"( viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="1.5")"                 \
    R"( stroke-linecap="square" stroke-linejoin="miter")"
// Joins adjacent string literals, so both arguments have to be literals too. A `std::string_view`
// constant would not compile here.
#define ICON(path, attributes)                                                                     \
    "<svg xmlns=\"http://www.w3.org/2000/svg\"" ICON_ATTRIBUTES ">"                                \
    "<path d=\"" path "\"" attributes "/></svg>"
// Only the stroke shows, as the path inherits `fill="none"`.
#define LINE_ICON(path) ICON(path, "")
// Fills the shape and keeps the 1.5 wide stroke, so the drawing reaches 0.75 beyond its path.
#define FILLED_ICON(path) ICON(path, R"( fill="currentColor")")
// Without a stroke, the shape ends exactly at its path.
#define SOLID_ICON(path) ICON(path, R"( fill="currentColor" stroke="none")")

// `inline` gives each constant a single address across the program, so `build_icon` with the same
// constant is the same function in every source file.
inline constexpr std::string_view ICON_APPEARANCE =
    LINE_ICON("M4 4h7v7H4zM13 13h7v7h-7zM13 4l7 7M4 13l7 7");
inline constexpr std::string_view ICON_ARROW_RIGHT = LINE_ICON("M4.5 12h15M13.5 6l6 6-6 6");
inline constexpr std::string_view ICON_BELL =
    LINE_ICON("M6 16.5V10a6 6 0 0 1 12 0v6.5l1.5 1.5h-15zM10 21h4");
inline constexpr std::string_view ICON_CHECK = LINE_ICON("M5 12.5l4.5 4.5L19 7.5");
// Further pairs after an `M` are lines, so this draws from (15, 5.5) to (8.5, 12) before the
// relative line. It mirrors the right chevron about x 12.
inline constexpr std::string_view ICON_CHEVRON_LEFT = LINE_ICON("M15 5.5 8.5 12l6.5 6.5");
inline constexpr std::string_view ICON_CHEVRON_RIGHT = LINE_ICON("M9 5.5l6.5 6.5L9 18.5");
inline constexpr std::string_view ICON_CHIP =
    LINE_ICON("M7 7h10v10H7zM10 3v4M14 3v4M10 17v4M14 17v4M3 10h4M3 14h4M17 10h4M17 14h4");
inline constexpr std::string_view ICON_CLOSE = LINE_ICON("M6 6l12 12M18 6 6 18");
inline constexpr std::string_view ICON_DOCUMENT =
    LINE_ICON("M6 3.5h9l3.5 3.5v13.5H6zM15 3.5V7h3.5M9 12h6.5M9 16h6.5");
inline constexpr std::string_view ICON_DOWNLOAD =
    LINE_ICON("M12 3.5v12M6.5 10l5.5 5.5 5.5-5.5M4 20.5h16");
inline constexpr std::string_view ICON_EXTERNAL_LINK =
    LINE_ICON("M14 4h6v6M20 4l-9 9M18 13.5V20H4V6h6.5");
inline constexpr std::string_view ICON_FOLDER = LINE_ICON("M3.5 5.5h6l2 2.5h9v11.5h-17z");
// The two literals form one path; the `M` that opens the second also separates them. The circle
// consists of two half arcs, since an SVG arc that ends where it starts draws nothing.
inline constexpr std::string_view ICON_GLOBE = LINE_ICON(
    "M12 3.5a8.5 8.5 0 1 0 0 17 8.5 8.5 0 0 0 0-17zM3.5 12h17"
    "M12 3.5c2.3 2.4 3.4 5.2 3.4 8.5S14.3 18.1 12 20.5C9.7 18.1 8.6 15.3 8.6 12S9.7 5.9 12 3.5z");
inline constexpr std::string_view ICON_GRID =
    LINE_ICON("M4 4h7v7H4zM13 4h7v7h-7zM4 13h7v7H4zM13 13h7v7h-7z");
inline constexpr std::string_view ICON_HOME =
    LINE_ICON("M3.5 10.5 12 3.5l8.5 7V20.5h-6v-6h-5v6h-6z");
inline constexpr std::string_view ICON_IMAGE =
    LINE_ICON("M3.5 5h17v14h-17zM3.5 16l5-5 4 4 3-3 5 5M15 8.5h2v2h-2z");
inline constexpr std::string_view ICON_INFO =
    LINE_ICON("M12 3.5a8.5 8.5 0 1 0 0 17 8.5 8.5 0 0 0 0-17zM12 11v6M12 7.5v1.5");
inline constexpr std::string_view ICON_MINUS = LINE_ICON("M6 12.5h12");
// Three squares of 2, each 6.5 to the right of the one before. The stroke makes them 3.5 wide.
inline constexpr std::string_view ICON_MORE =
    FILLED_ICON("M4.5 11h2v2h-2zM11 11h2v2h-2zM17.5 11h2v2h-2z");
// Two bars of 3.5 with a gap of 3, centred on x 12.
inline constexpr std::string_view ICON_PAUSE = SOLID_ICON("M7 5h3.5v14H7zM13.5 5H17v14h-3.5z");
inline constexpr std::string_view ICON_PLAY = SOLID_ICON("M7 4.5 19.5 12 7 19.5z");
inline constexpr std::string_view ICON_REFRESH =
    LINE_ICON("M19.5 12a7.5 7.5 0 1 1-2.2-5.3M19.5 4v5h-5");
inline constexpr std::string_view ICON_SHIELD_CHECK =
    LINE_ICON("M12 3 19.5 6v6c0 4.6-3.2 7.8-7.5 9-4.3-1.2-7.5-4.4-7.5-9V6zM8.8 12l2.2 2.2 4.2-4.4");
// Each of the three lines stops at its upright handle and goes on 4 further right, as from 13 to
// 17 in the first.
inline constexpr std::string_view ICON_SLIDERS =
    LINE_ICON("M4 6.5h9M17 6.5h3M4 12h3M11 12h9M4 17.5h11M19 17.5h1M13 4.5v4M7 10v4M15 15.5v4");
inline constexpr std::string_view ICON_SQUARE = LINE_ICON("M6.5 6.5h11v11h-11z");
inline constexpr std::string_view ICON_TRASH =
    LINE_ICON("M4 7h16M9.5 7V4h5v3M6 7l1 13.5h10L18 7M10 11v6M14 11v6");
inline constexpr std::string_view ICON_USER = LINE_ICON(
    "M4.5 20.5v-1.5a5 5 0 0 1 5-5h5a5 5 0 0 1 5 5v1.5"
    "M12 3.5a4.2 4.2 0 1 1 0 8.4 4.2 4.2 0 0 1 0-8.4z");
// The front figure has the same path data as the one in `ICON_USER_PLUS`, so a change to it
// belongs in both.
inline constexpr std::string_view ICON_USERS = LINE_ICON(
    "M2.5 20v-1.5A4.5 4.5 0 0 1 7 14h4a4.5 4.5 0 0 1 4.5 4.5V20"
    "M9 3.5a4 4 0 1 1 0 8 4 4 0 0 1 0-8zM17 3.8a4 4 0 0 1 0 7.4M21.5 20v-1.5a4.5 4.5 0 0 0-3-4.2");
inline constexpr std::string_view ICON_USER_PLUS = LINE_ICON(
    "M2.5 20v-1.5A4.5 4.5 0 0 1 7 14h4a4.5 4.5 0 0 1 4.5 4.5V20"
    "M9 3.5a4 4 0 1 1 0 8 4 4 0 0 1 0-8zM19 8v6M16 11h6");
inline constexpr std::string_view ICON_WINDOW = LINE_ICON("M4 4.5h16v15H4zM4 9h16M8 4.5v4.5");

#undef SOLID_ICON
#undef FILLED_ICON
#undef LINE_ICON
#undef ICON
#undef ICON_ATTRIBUTES

/// A square drawing in one colour, whatever colours its SVG names.
inline Element view_icon(std::string_view icon, float size, Color tint) {
    return svg(icon, {.width = size, .height = size, .tint = tint});
}

/// An icon for a control that chooses the size and the colour itself.
using IconBuilder = Element (*)(float size, Color tint);

// Takes the constant by reference as a template argument, which needs an object with static
// storage. The result captures nothing and is therefore a plain function pointer, which can also
// be null where an icon is optional.
template <const std::string_view& Icon>
Element build_icon(float size, Color tint) {
    return view_icon(Icon, size, tint);
}

// A new icon needs an entry here only if a control takes it as an `IconBuilder`; the others are
// used through `view_icon`.
constexpr IconBuilder icon_appearance = build_icon<ICON_APPEARANCE>;
constexpr IconBuilder icon_check = build_icon<ICON_CHECK>;
constexpr IconBuilder icon_chevron_right = build_icon<ICON_CHEVRON_RIGHT>;
constexpr IconBuilder icon_chip = build_icon<ICON_CHIP>;
constexpr IconBuilder icon_close = build_icon<ICON_CLOSE>;
constexpr IconBuilder icon_document = build_icon<ICON_DOCUMENT>;
constexpr IconBuilder icon_download = build_icon<ICON_DOWNLOAD>;
constexpr IconBuilder icon_external_link = build_icon<ICON_EXTERNAL_LINK>;
constexpr IconBuilder icon_folder = build_icon<ICON_FOLDER>;
constexpr IconBuilder icon_image = build_icon<ICON_IMAGE>;
constexpr IconBuilder icon_info = build_icon<ICON_INFO>;
constexpr IconBuilder icon_pause = build_icon<ICON_PAUSE>;
constexpr IconBuilder icon_play = build_icon<ICON_PLAY>;
constexpr IconBuilder icon_refresh = build_icon<ICON_REFRESH>;
constexpr IconBuilder icon_shield_check = build_icon<ICON_SHIELD_CHECK>;
constexpr IconBuilder icon_trash = build_icon<ICON_TRASH>;
constexpr IconBuilder icon_user = build_icon<ICON_USER>;
constexpr IconBuilder icon_user_plus = build_icon<ICON_USER_PLUS>;
constexpr IconBuilder icon_window = build_icon<ICON_WINDOW>;

// The logos go through the same template, so they too are drawn in the single tint that the
// control passes.
constexpr IconBuilder icon_discord = build_icon<DISCORD_LOGO_SVG>;
constexpr IconBuilder icon_youtube = build_icon<YOUTUBE_LOGO_SVG>;

} // namespace torvyn

#pragma once

#include <string>
#include <string_view>

#include "state/message.h"
#include "state/queries.h"
#include "widgets/vocabulary.h"

/// What every view includes: the state, its messages, the widgets, and a few shared pieces.
namespace torvyn {

/// The title of a page, clear of the top bar. `trailing` sits at the right end of its line.
Element view_page_heading(const PaletteColors& colors, std::string title,
                          std::string_view caption = {}, Element trailing = {});

/// A label with an icon after it, which brightens under the pointer.
Element view_icon_link(const PaletteColors& colors, std::string label, IconBuilder icon,
                       Envelope on_press);

/// A text after a small square, which sits `drop` below the top of the line.
Element view_bullet_line(Element square, float drop, Element content);

Element view_studio_mark(float size, float opacity = 1);

/// The game's name, in bone.
Element view_game_wordmark(const PaletteColors& colors, float width, float height);

/// A painting under its shade, with a label at the bottom left.
Element view_labelled_art(Element art, Element shade, Padding margin, Element label);

/// A cross-fade between two paintings, with a progress from 0 to 1.
struct ArtBlend {
    ArtId from;
    ArtId to;
    float progress;
};

Element view_blended_art(const PaletteColors& colors, const ArtBlend& blend, const ArtCut& cut);

/// What stands in the place of a list without entries.
Element view_empty_list(const PaletteColors& colors, std::string notice, float height);

/// The outline of a card that can be pressed. It brightens under the pointer.
Element view_card_outline(const PaletteColors& colors, float cut, Element content);

/// The content, which scrolls when it is higher than its room.
Element view_scrolling(const PaletteColors& colors, Extent extent, Element content);

ArtId get_mood_art(BackdropMood mood);

/// The content with that much room above it. A negative offset does not move it.
Element offset_element(float offset, Element content);

/// How far below its place something is that fades in or out and now shows at `visibility`.
float measure_slide(const AppState& state, float visibility);

} // namespace torvyn

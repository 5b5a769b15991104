#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "views/common.h"

/// The parts of the screens that are one card in the window: setup, update and uninstaller.
namespace torvyn {

/// The panel behind a form, filled at that alpha. In a window too low for it, the form scrolls.
Element view_form_card(const PaletteColors& colors, float alpha, Padding padding, Element content);

/// The content on a card in the middle of the window, with the title bar.
Element view_flow_card(const AppState& state, const PaletteColors& colors, std::string_view title,
                       bool closable, Element content);

/// The studio mark over a title.
Element view_flow_title(const PaletteColors& colors, std::string title);
Element view_success_header(const PaletteColors& colors, std::string title, std::string body);

Element view_body_text(const PaletteColors& colors, std::string body);
Element view_error_line(const PaletteColors& colors, std::string message);

Element view_flow_progress(const PaletteColors& colors, float fraction);
/// The bar over its whole percent at the left and `value` at the right.
Element view_progress_row(const PaletteColors& colors, double percent, std::string value);

/// The steps before `current` are done, and so all of them when it lies past the last.
Element view_steps(const PaletteColors& colors, std::span<const std::string_view> steps,
                   std::size_t current);

/// The buttons at the bottom right of a card.
Element view_actions_row(Elements buttons);

} // namespace torvyn

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "theme/palette.h"
#include "widgets/cut.h"
#include "widgets/icons.h"

/// The controls and small parts that every screen is made of.
namespace torvyn {

enum class ButtonKind : std::uint8_t { Primary, Secondary, Ghost, Danger };

CutPanelStyle button_panel_style(const PaletteColors& colors, ButtonKind kind);

struct ButtonLook {
    IconBuilder icon = nullptr;
    Length width;
    float height = 44;
};

/// Without a message it is disabled, and drawn faint.
Element view_button(const PaletteColors& colors, ButtonKind kind, std::string label,
                    Envelope on_press, const ButtonLook& look = {});

Element view_icon_button(const PaletteColors& colors, ButtonKind kind, IconBuilder icon, float size,
                         Envelope on_press);

/// The plate of the game's own buttons, the same in every theme.
CutPanelStyle game_plate_style(const PaletteColors& colors);

/// An icon on the game's plate. An active one stays lit.
Element view_square_icon_button(const PaletteColors& colors, Element icon, float size,
                                Envelope on_press, bool active = false);

Element view_checkbox(const PaletteColors& colors, bool checked, std::string label,
                      Envelope on_press);

Element view_toggle_switch(const PaletteColors& colors, bool on, Envelope on_press);

struct Choice {
    std::string label;
    bool selected = false;
    Envelope on_press;
};

Element view_choice_row(const PaletteColors& colors, const std::vector<Choice>& choices);

/// The 44 high frame around an input.
Element view_input_frame(const PaletteColors& colors, Length width, Element input);
/// The same around anything, at the full width.
Element view_control_frame(const PaletteColors& colors, Element content);

/// An input in the launcher's colours, in a frame of the input's width.
Element view_text_field(const PaletteColors& colors, TextInputOptions input);

Element view_progress_bar(Color track, Color fill, float fraction, float height);
Element view_divider(Color color);
Element view_color_square(Color color, float size);
Element view_initial_avatar(const PaletteColors& colors, std::string_view name, float size);

/// Small, dim capitals, on at most so many lines.
Element view_caption(const PaletteColors& colors, std::string_view caption, int lines = 1);

/// One line at the full width, cut off where it does not fit.
Element view_path_label(const PaletteColors& colors, const Path& path);

} // namespace torvyn

#pragma once

#include "theme/palette.h"
#include "widgets/layout.h"

/// The looks of the toolkit's own widgets, which stay plain: panels and canvases draw the rest.
namespace torvyn {

/// No background; the colour is for the texts inside that have none of their own.
ButtonStyle text_button_style(Color text);

/// A label in `text_muted` that brightens under the pointer.
ButtonStyle link_text_style(const PaletteColors& colors);

/// A tab of the settings page.
ButtonStyle settings_choice_style(const PaletteColors& colors, Color text, bool selected);

ContainerStyle panel_container_style(Color fill, Color border = {});
ScrollableStyle scrollable_style(Color thumb);
TextInputStyle text_input_style(Color base, Color muted, Color highlight);
SliderStyle volume_slider_style(const PaletteColors& colors);

} // namespace torvyn

/*
 * Shows the notes of a release on a sheet at the right edge of the window. view_patch_notes puts a
 * fixed header over a scrolling body, which view_notes builds section by section from
 * state.patch_notes. The whole sheet is then placed and shifted by place_side_panel.
 */
#include "views/overlays/bodies.h"
#include "views/overlays/parts.h"
#include "views/title_bar.h"

namespace torvyn {
namespace {

std::string name_release(const AppState& state) {
    if (state.latest_manifest) return state.latest_manifest->version;
    return state.installed ? state.installed->version : "Latest";
}

Element view_note(const PaletteColors& colors, const std::string& note) {
    return row({.spacing = 14}, {
        padded({.top = 9}, view_color_square(colors.fixed(CRIMSON), 5)),
        text(note, barlow(15, colors.text_muted).leading(1.5F)),
    });
}

Element view_section(const PaletteColors& colors, const NoteSection& section) {
    Elements notes;
    // Each section owns its divider, so none is drawn when there are no sections.
    for (const std::string& note : section.items) notes.push_back(view_note(colors, note));

    return column({
        view_divider(colors.fixed(BONE, 0.13F)),
        column({.spacing = 12, .padding = Padding::symmetric(20, 0)}, {
            text(to_upper(section.title), barlow_semibold(13, colors.fixed(BONE))),
            column({.spacing = 10}, std::move(notes)),
        }),
    });
}

Element view_notes(const AppState& state, const PaletteColors& colors) {
    Elements sections;
    for (const NoteSection& section : state.patch_notes) {
        sections.push_back(view_section(colors, section));
    }
    // The link is part of the scrolled column and comes after the last section.
    return column({.padding = {0, 32, 32, 32}, .width = FILL}, {
        column(std::move(sections)),
        button({.on_press = Message::LinkOpened{"dispatches"}},
            row({.spacing = 6, .align = Align::Center}, {
                text("All dispatches", barlow(14, colors.text_muted)),
                icon_external_link(16, colors.text_muted),
            })),
    });
}

} // namespace

Element view_patch_notes(const AppState& state, const PaletteColors& colors, float offset) {
    const Element sheet = column({.width = 451, .height = FILL}, {
        padded({28, 32, 20, 32},
            view_sheet_header(colors, "PATCH NOTES", to_upper(name_release(state)), 40)),
        view_scrolling(colors, {FILL, FILL}, view_notes(state, colors)),
    });
    // The top margin leaves the title bar uncovered. The line of 1 and the sheet of 451 make the
    // panel 452 wide.
    return place_side_panel({.top = TITLE_BAR_HEIGHT}, offset, row({
        block({1, FILL}, colors.fixed(BONE, 0.34F)),
        container({.style = {colors.fixed(DARK_PLATE, 0.97F)}}, sheet),
    }));
}

} // namespace torvyn

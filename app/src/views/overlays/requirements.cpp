/*
 * Shows a fixed table of system requirements in a centred dialog. It needs no AppState, because
 * the texts are constants and only the palette and the slide offset vary.
 */
#include "views/overlays/bodies.h"
#include "views/overlays/parts.h"

namespace torvyn {
namespace {

// The rows appear in this order. Labels are written in normal case and turned to capitals when
// drawn.
constexpr std::pair<const char*, const char*> REQUIREMENTS[] = {
    {"Operating System", "Windows 10 or 11, 64-bit (Linux and macOS planned)"},
    {"Processor", "Six cores at 3.0 GHz or faster"},
    {"Graphics", "DirectX 12 card with 6 GB of video memory"},
    {"Memory", "16 GB RAM"},
    {"Storage", "SSD advised for content-addressed delta patching"},
    {"Network", "Broadband internet connection"},
};

// The label has a fixed width of 160, so the values start at the same place in each row, and a
// long value wraps beside its label.
Element view_requirement(const PaletteColors& colors, const char* label, const char* value) {
    return column({
        view_divider(colors.fixed(BONE, 0.13F)),
        row({.spacing = 16, .padding = Padding::symmetric(12, 0), .align = Align::Center}, {
            text(to_upper(label), barlow_semibold(12, colors.fixed(SAND)).wide(160)),
            text(value, barlow(15, colors.text_muted).leading(1.45F)),
        }),
    });
}

} // namespace

Element view_system_requirements(const PaletteColors& colors, float offset) {
    Elements rows;
    for (const auto& [label, value] : REQUIREMENTS) {
        rows.push_back(view_requirement(colors, label, value));
    }
    return center_dialog(offset, view_game_dialog(colors, 28,
        column({.spacing = 16, .width = 544}, {
            view_sheet_header(colors, "KESTRUNE", "SYSTEM REQUIREMENTS", 32),
            column(std::move(rows)),
        })));
}

} // namespace torvyn

/*
 * Builds the settings page by walking one table of sections. A single pass over it makes a tab for
 * each entry and, for the one that matches `state.settings_section`, calls its builder for the
 * groups beside or below the tabs. A press on a tab merely sends a message, so the page changes
 * when it is next built from the new state.
 */
#include "views/pages/settings.h"

#include "views/pages/parts.h"
#include "views/settings/sections.h"

namespace torvyn {
namespace {

// On a narrower page, as a small window with a larger interface gives, the rows need its room.
constexpr float TAB_COLUMN_FROM_WIDTH = 840;

struct Section {
    SettingsSection id;
    const char* label;
    IconBuilder icon;
    Elements (*view_groups)(const AppState&, const PaletteColors&);
};

// Table order is tab order. A new section needs an entry here to get a tab and to have its groups
// shown.
constexpr Section SECTIONS[] = {
    {SettingsSection::General, "General", icon_window, view_general_settings},
    {SettingsSection::Downloads, "Downloads", icon_download, view_download_settings},
    {SettingsSection::Appearance, "Appearance", icon_appearance, view_appearance_settings},
    {SettingsSection::Account, "Account", icon_user, view_account_settings},
    {SettingsSection::About, "About", icon_info, view_about_settings},
};

// The mark is laid out for unselected tabs too, in the default colour, so the icon and label keep
// their place when the selection moves.
Element view_tab(const PaletteColors& colors, const Section& section, bool selected, Length width) {
    const Color ink = selected ? colors.text : colors.text_dim;
    const ButtonOptions tab{
        .padding = {.right = 12},
        .width = width,
        .height = 36,
        .style = settings_choice_style(colors, ink, selected),
        .on_press = Message::SettingsSectionSelected{section.id},
    };
    return button(tab, row({.align = Align::Center}, {
        block({2, 20}, selected ? colors.mark : Color{}),
        padded({.right = 12, .left = 10}, section.icon(18, ink)),
        text(section.label, sans_medium(14).lines(1)),
    }));
}

} // namespace

Element view_settings_page(const AppState& state, const PaletteColors& colors, float width) {
    const bool wide = width >= TAB_COLUMN_FROM_WIDTH;
    Elements tabs;
    Element groups;
    for (const Section& section : SECTIONS) {
        const bool selected = section.id == state.settings_section;
        // Tabs fill the 208 wide column, but shrink to their labels when they share one row.
        tabs.push_back(view_tab(colors, section, selected, wide ? FILL : SHRINK));
        // The other sections' builders are not called. If no entry matched, `groups` would stay an
        // empty element.
        if (selected) groups = column({.spacing = 16}, section.view_groups(state, colors));
    }
    const Element body = wide
        ? row({.spacing = 32}, {column({.spacing = 2, .width = 208}, std::move(tabs)), groups})
        : column({.spacing = 16}, {row({.spacing = 2}, std::move(tabs)), groups});

    return view_page_column(colors, {
        view_page_heading(colors, "Settings"),
        body,
    });
}

} // namespace torvyn

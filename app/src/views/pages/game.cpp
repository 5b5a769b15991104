/*
 * Builds the Game page as a stack of layers: the hero block at the bottom left, the backdrop
 * markers at the right edge, the side cards at the bottom right, and the actions menu over them.
 * Everything is derived anew from the state, and presses leave as messages. The page shares two
 * things with the menu: the widths from which side cards replace menu entries, and the open flag
 * that the menu button and the click catcher both toggle. The hero hangs from the bottom, so a
 * transfer line under the buttons pushes them up.
 */
#include "views/pages/game.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/build_settings.h"
#include "theme/links.h"
#include "views/pages/game_menu.h"
#include "views/pages/parts.h"
#include "views/primary_action.h"

namespace torvyn {
namespace {

// Also the width of the transfer bar, which thus lines up with the button above it. The menu
// button follows this one in the row, so a change here moves it and MENU_LEFT of the menu has to
// follow.
constexpr float ACTION_WIDTH = 248;

// The order here is the order of the markers from top to bottom. A mood without an entry cannot be
// picked on this page, and no marker would show as selected for it.
constexpr std::pair<BackdropMood, const char*> BACKDROP_MARKERS[] = {
    {BackdropMood::FactionA, "THE ORDER"},
    {BackdropMood::MapScene, "VASHEL"},
    {BackdropMood::FactionB, "THE EMPIRE"},
};

// The four working phases of a transfer share one badge. There is no default case, so a compiler
// that checks enum switches can point out a status added later; the empty label at the end serves
// values without a case.
StatusLabel choose_badge(GameStatus status, const PaletteColors& colors) {
    using enum GameStatus;
    switch (status) {
        case CheckingAccess: return {"CHECKING ACCESS", colors.text_dim};
        case AccessUnconfirmed: return {"ACCESS UNCONFIRMED", colors.text_dim};
        case Starting: return {"STARTING", colors.ok};
        case ComingSoon: return {"COMING SOON", colors.text_dim};
        case NotInstalled: return {"NOT INSTALLED", colors.text_dim};
        case CheckingFiles:
        case Downloading:
        case Verifying:
        case PlacingFiles: return {"DOWNLOADING", colors.mark};
        case Paused: return {"PAUSED", colors.text_dim};
        case UpdateReady: return {"UPDATE READY", colors.mark};
        case Ready: return {"INSTALLED", colors.ok};
        case Running: return {"RUNNING", colors.ok};
    }
    return {};
}

// Empty while access is being checked or is unconfirmed, so no version is shown then. With an
// update ready, the new version and its download size go first; otherwise the installed version
// wins over the latest one, which stands in when nothing is installed.
std::string describe_version(const AppState& state) {
    const GameStatus status = game_status(state);
    if (status == GameStatus::CheckingAccess || status == GameStatus::AccessUnconfirmed) return {};

    const std::string latest = state.latest_manifest ? state.latest_manifest->version : "";
    if (status == GameStatus::UpdateReady) {
        const std::string size = format_bytes(state.update_download_size);
        return fmt::format("{}   /   {} download", latest, size);
    }
    return state.installed ? state.installed->version : latest;
}

// An empty version leaves its slot blank, and a long one is held to one line within 400, so the
// row keeps its height.
Element view_badge_row(const AppState& state, const PaletteColors& colors) {
    const StatusLabel badge = choose_badge(game_status(state), colors);
    const std::string version = to_upper(describe_version(state));
    const TextStyle detail = barlow_semibold(12, colors.text_muted).lines(1);

    return row({.spacing = 16, .align = Align::Center}, {
        row({.spacing = 8, .align = Align::Center}, {
            view_color_square(badge.color, 8),
            text(badge.text, barlow_semibold(12, colors.fixed(BONE))),
        }),
        version.empty() ? Element{} : container({.max_width = 400}, text(version, detail)),
        text("PRE-ALPHA", detail),
    });
}

// A brand's key counts only when the table of links has it.
std::string choose_link(const std::string& branded, const char* fallback) {
    return find_link(branded) ? branded : fallback;
}

// The key is an entry in the table of links, not an address, and travels in the message when the
// button is pressed.
Element view_social_link(const PaletteColors& colors, std::string_view icon, std::string key,
                         std::string_view label) {
    const Color ink = colors.fixed(BONE);
    const ContainerStyle tip{colors.fixed(DARK_PLATE), colors.fixed(BONE, 0.18F)};
    return tooltip({.side = Side::Top, .gap = 6},
        button({.on_press = Message::LinkOpened{std::move(key)}},
            view_cut_box(double_cut(8), game_plate_style(colors), {44, 44},
                view_icon(icon, 18, ink))),
        container({.padding = Padding::symmetric(6, 10), .style = tip},
            text(std::string(label), barlow(12, ink))));
}

Element view_actions(const AppState& state, const PaletteColors& colors) {
    const BrandConfig& brand = state.brand;
    return row({.spacing = 12, .align = Align::Center}, {
        view_primary_action(state, colors, {.width = ACTION_WIDTH, .height = 60, .font_size = 24}),
        view_square_icon_button(colors, view_icon(ICON_MORE, 20, colors.fixed(BONE)), 60,
                                Message::ActionsMenuToggled{}, state.actions_menu_open),
        block({1, 28}, colors.fixed(BONE, 0.34F)),
        view_social_link(colors, DISCORD_LOGO_SVG, choose_link(brand.discord_link, "discord"),
                         "Discord"),
        view_social_link(colors, YOUTUBE_LOGO_SVG, choose_link(brand.youtube_link, "journey"),
                         "YouTube"),
        view_social_link(colors, ICON_GLOBE, choose_link(brand.website_link, "site"), GAME_HOST),
    });
}

// Gives an empty element without a transfer. A paused transfer keeps its line, with "Paused" in
// place of the speed.
Element view_transfer_line(const AppState& state, const PaletteColors& colors) {
    if (!state.transfer) return {};
    const ShownProgress progress = measure_shown_progress(state, *state.transfer);
    const bool paused = game_status(state) == GameStatus::Paused;
    const std::string pace = paused ? "Paused" : format_speed(state.transfer->speed_bps);
    const Color track = colors.fixed(BONE, 0.13F);

    // The text may outrun the bar: a second line would make the whole column jump.
    return column({.spacing = 8, .padding = {.top = 20}}, {
        container({.width = ACTION_WIDTH},
            view_progress_bar(track, colors.fixed(CRIMSON), progress.fraction, 4)),
        text(fmt::format("{}  /  {}", pace, progress.sizes), mono(12, colors.text_muted)),
    });
}

Element view_hero(const AppState& state, const PaletteColors& colors, float page_width) {
    // The room between the margins is held to 320 to 640: 200 becomes 320 and 900 becomes 640. The
    // wordmark stops growing at 520 and keeps its 520 to 105 shape, so a width of 416 gives a
    // height of 84.
    const float width = std::clamp(page_width - 2 * PAGE_MARGIN, 320.0F, 640.0F);
    const float wordmark_width = std::min(width, 520.0F);

    return column({.width = width}, {
        view_badge_row(state, colors),
        gap(20),
        view_game_wordmark(colors, wordmark_width, wordmark_width * 105 / 520),
        gap(14),
        text("TWO BANNERS. ONE LAND. NO RETREAT.", inscription(13, colors.fixed(SAND))),
        gap(32),
        view_actions(state, colors),
        view_transfer_line(state, colors),
    });
}

// The button measures 44 by 30 whether selected or not, so the column does not shift when the
// longer bar moves to another marker. The bars are aligned to the right edge and grow to the left.
Element view_marker(const PaletteColors& colors, BackdropMood mood, const char* label,
                    bool selected) {
    const Element bar = selected ? block({34, 2}, colors.fixed(CRIMSON))
                                 : block({12, 1}, colors.fixed(Color::rgb(0x8E877B)));
    return tooltip({.side = Side::Left, .gap = 4},
        button({.width = 44, .height = 30, .on_press = Message::BackdropSelected{mood}},
            placed(Align::End, Align::Center, {}, bar)),
        text(label, inscription(11, colors.fixed(BONE))));
}

Element view_markers(const AppState& state, const PaletteColors& colors) {
    Elements markers;
    for (const auto& [mood, label] : BACKDROP_MARKERS) {
        markers.push_back(view_marker(colors, mood, label, mood == state.settings.backdrop_mood));
    }
    return column(std::move(markers));
}

// One card at the bottom right: the page width from which it appears, what it shows, and the
// overlay that a press toggles.
struct SideCard {
    float from_width;
    ArtId art;
    const char* kicker;
    const char* title;
    Overlay opens;
};

constexpr SideCard SIDE_CARDS[] = {
    {PATCH_NOTES_CARD_FROM_WIDTH, ArtId::SiegeLines, "PATCH NOTES", "From the front",
     Overlay::PatchNotes},
    {MEDIA_CARD_FROM_WIDTH, ArtId::HighVashel, "MEDIA", "The lands of Vashel",
     Overlay::MediaGallery},
};

Element view_side_card(const PaletteColors& colors, const SideCard& card) {
    constexpr ArtCut thumbnail{{96, 56}, CutCorners::TopLeftAndBottomRight, 6};
    const FlexOptions line{
        .spacing = 14,
        .padding = Padding::symmetric(0, 12),
        .width = 268,
        .height = 80,
        .align = Align::Center,
    };
    CutPanelStyle style = game_plate_style(colors);
    style.fill = colors.fixed(DARK_PLATE, 0.62F);
    style.hover_fill = colors.fixed(Color::rgb(0x1C1A18), 0.8F);

    return button({.on_press = Message::OverlayToggled{card.opens}},
        view_cut_panel(double_cut(10), style, row(line, {
            cut_image_element(card.art, thumbnail, colors.opacity),
            column({.spacing = 4}, {
                text(card.kicker, barlow_semibold(11, colors.fixed(SAND))),
                text(card.title, barlow(15, colors.fixed(BONE))),
            }),
        })));
}

// The width limits are those the menu uses for its own entries. At 1000 the patch notes card is
// here and Media is in the menu; from 1196 on, both are cards.
Element view_side_cards(const PaletteColors& colors, float page_width) {
    Elements cards;
    for (const SideCard& card : SIDE_CARDS) {
        if (page_width >= card.from_width) cards.push_back(view_side_card(colors, card));
    }
    return row({.spacing = 12}, std::move(cards));
}

// Covers the whole page while the menu is open, so that a press outside the menu closes it. The
// message is a toggle: if this layer stayed after closing, the next press would open the menu
// again. It therefore follows the open flag and not the fade.
Element view_click_catcher(const AppState& state) {
    if (!state.actions_menu_open) return {};
    return mouse_area({.on_press = Message::ActionsMenuToggled{}}, space({FILL, FILL}));
}

} // namespace

// The order of the layers matters: the catcher lies over the page's buttons but under the menu,
// whose entries would otherwise be covered.
Element view_game_page(const AppState& state, const PaletteColors& colors, float width) {
    return stack({
        placed(Align::Start, Align::End, {.bottom = PAGE_MARGIN, .left = PAGE_MARGIN},
            view_hero(state, colors, width)),
        placed(Align::End, Align::Center, {.right = 28}, view_markers(state, colors)),
        placed(Align::End, Align::End, {.right = PAGE_MARGIN, .bottom = PAGE_MARGIN},
            view_side_cards(colors, width)),
        view_click_catcher(state),
        view_game_menu(state, colors, width),
    });
}

} // namespace torvyn

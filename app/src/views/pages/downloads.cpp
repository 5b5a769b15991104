/*
 * Builds the Downloads page as an element tree from the state, with a panel on top and the recent
 * installs below. With a transfer in the state, the panel shows its figures, controls and speed
 * graph; without one it says what is installed and may offer to verify the files. Buttons carry
 * messages, so a press changes nothing here directly. The bar, percentage and sizes come from a
 * smoothed byte count, while speed, time left and file counts come straight from the transfer
 * snapshot.
 */
#include "views/pages/downloads.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "views/pages/parts.h"

namespace torvyn {
namespace {

constexpr std::size_t HISTORY_ROWS_SHOWN = 8;
// In megabytes per second.
constexpr float SPEED_GRAPH_MIN_SCALE = 150;
// Halves of a multiple of 50 are multiples of 25, so the graph's lower label prints whole: 250
// gives 125.
constexpr float SPEED_GRAPH_SCALE_STEP = 50;
// On a narrower page, as a small window with a larger interface gives, the figures need its room.
constexpr float ART_FROM_WIDTH = 840;

// The missing install has to be ruled out first, because the next line reads through the optional.
// Statuses without a case, such as Running, get the plain sentence with the version.
std::string describe_install(const AppState& state) {
    if (!state.installed) return "KESTRUNE is not installed on this PC";
    const std::string& version = state.installed->version;
    switch (game_status(state)) {
        case GameStatus::UpdateReady:
            return fmt::format("KESTRUNE {} is installed; an update is ready", version);
        case GameStatus::Ready:
            return fmt::format("KESTRUNE {} is installed and up to date", version);
        default: return fmt::format("KESTRUNE {} is installed", version);
    }
}

// A status without a case reads as a download, so a new transfer phase needs its own case to be
// named.
std::string name_phase(GameStatus status) {
    switch (status) {
        case GameStatus::CheckingFiles: return "Checking files";
        case GameStatus::Verifying: return "Verifying";
        case GameStatus::PlacingFiles: return "Placing files";
        case GameStatus::Paused: return "Paused";
        default: return "Downloading";
    }
}

// Without a manifest, or with an empty version in it, the phase stands alone, so no bare slash is
// left at the end.
std::string describe_phase(const AppState& state) {
    const std::string phase = name_phase(game_status(state));
    const auto& release = state.latest_manifest;
    const bool named = release && !release->version.empty();
    return named ? fmt::format("{}  /  {}", phase, release->version) : phase;
}

// Units are cut, not rounded, and the smaller one is padded to two digits. 3725 seconds leaves 125
// after the hour and gives "1h 02m"; 125 seconds gives "2m 05s". An empty value means there is no
// estimate yet, unlike 0, which shows as "0s".
std::string format_time_left(std::optional<std::uint64_t> seconds) {
    if (!seconds) return "Estimating...";
    if (*seconds >= 3600) return fmt::format("{}h {:02}m", *seconds / 3600, *seconds % 3600 / 60);
    if (*seconds >= 60) return fmt::format("{}m {:02}s", *seconds / 60, *seconds % 60);
    return fmt::format("{}s", *seconds);
}

std::string format_files(const TransferSnapshot& transfer) {
    if (transfer.files_total == 0) return "-";
    return fmt::format("{} of {}", transfer.files_done, transfer.files_total);
}

// Starting from the minimum gives an empty or slow history a scale of 150. Otherwise the largest
// sample is rounded up to the next step: 162 / 50 is 3.24, which becomes 4 and gives 200. A peak
// already on a step, such as 200, stays there and reaches the top of the scale.
float choose_graph_scale(const std::vector<float>& samples) {
    float largest = SPEED_GRAPH_MIN_SCALE;
    for (const float sample : samples) largest = std::fmax(largest, sample);
    return std::ceil(largest / SPEED_GRAPH_SCALE_STEP) * SPEED_GRAPH_SCALE_STEP;
}

Element view_panel(const PaletteColors& colors, Element content) {
    const CutPanelStyle style{colors.ink_900.faded(0.82F), colors.text.faded(0.18F)};
    return view_cut_panel(corner_cut(14), style, Padding::all(24), std::move(content));
}

// The verify button is placed only when can_verify allows it; otherwise an empty element fills its
// slot in the row.
Element view_idle_panel(const AppState& state, const PaletteColors& colors) {
    const Element verify = view_button(colors, ButtonKind::Secondary, "Verify files",
        Message::VerifyPressed{}, {.icon = icon_shield_check, .height = 36});

    return view_panel(colors, row({.spacing = 20, .align = Align::Center}, {
        view_cut_box(corner_cut(8), {.border = colors.text.faded(0.18F)}, {48, 48},
            icon_check(20, colors.ok)),
        column({.spacing = 4, .width = FILL}, {
            text("Nothing is downloading", sans_medium(18, colors.text)),
            text(describe_install(state), sans(14, colors.text_muted)),
        }),
        can_verify(state) ? verify : Element{},
    }));
}

Element view_art_card(const PaletteColors& colors) {
    const Color shade = colors.fixed(DARK_PLATE);
    return view_labelled_art(
        cut_image_element(ArtId::March, {.size = {256, 144}, .cut = 10}, colors.opacity),
        view_gradient_cut(corner_cut(10), shade, {{0, 0}, {0.5F, 0.1F}, {1, 0.85F}}),
        {.bottom = 12, .left = 14}, view_game_wordmark(colors, 120, 24));
}

Element view_label_value(const PaletteColors& colors, std::string_view label, std::string value) {
    return column({.spacing = 6}, {
        view_caption(colors, label),
        text(std::move(value), sans_medium(15, colors.text).lines(1)),
    });
}

// Progress is measured once, so the percentage, the sizes and the bar agree on one byte count.
// While paused, fixed text replaces speed and time left, as the snapshot's numbers would suggest
// that data still moves.
Element view_figures(const AppState& state, const PaletteColors& colors,
                     const TransferSnapshot& transfer) {
    const bool paused = game_status(state) == GameStatus::Paused;
    const std::string time_left = paused ? "-" : format_time_left(transfer.eta_secs);
    const ShownProgress progress = measure_shown_progress(state, transfer);

    return column({.spacing = 26, .width = FILL}, {
        row({.spacing = 12, .align = Align::Center}, {
            text("KESTRUNE", sans_medium(18, colors.text)),
            view_caption(colors, describe_phase(state)),
        }),
        row({.spacing = 14, .align = Align::End}, {
            text(fmt::format("{}%", progress.percent), sans_medium(56, colors.text).leading(1)),
            text(progress.sizes, mono(13, colors.text_muted)),
        }),
        view_progress_bar(colors.text.faded(0.1F), colors.mark, progress.fraction, 4),
        row({.spacing = 24}, {
            view_label_value(colors, "Speed", paused ? "Paused" : format_speed(transfer.speed_bps)),
            view_label_value(colors, "Time left", time_left),
            view_label_value(colors, "Files", format_files(transfer)),
        }),
    });
}

// Pause and resume share the first place and swap with the status; cancel is offered in both
// cases.
Element view_controls(const AppState& state, const PaletteColors& colors) {
    const auto control = [&](IconBuilder icon, Envelope on_press) {
        return view_icon_button(colors, ButtonKind::Secondary, icon, 36, std::move(on_press));
    };
    return row({.spacing = 8}, {
        game_status(state) == GameStatus::Paused ? control(icon_play, Message::ResumePressed{})
                                                 : control(icon_pause, Message::PausePressed{}),
        control(icon_close, Message::CancelTransferPressed{}),
    });
}

// One scale feeds both the graph and the labels. Computing it separately for either would let the
// labels name the wrong heights.
Element view_graph(const AppState& state, const PaletteColors& colors) {
    const float scale = choose_graph_scale(state.speed_samples);
    const TextStyle label = mono(10, colors.text_dim);
    return stack({
        view_speed_graph(colors, {state.speed_samples, scale, FILL, 120}),
        column({.spacing = 40, .padding = {.top = 4}, .width = FILL, .align = Align::End}, {
            text(fmt::format("{:.0f} MB/s", scale), label),
            text(fmt::format("{:.0f}", scale / 2), label),
        }),
    });
}

Element view_transfer_panel(const AppState& state, const PaletteColors& colors,
                            const TransferSnapshot& transfer, float page_width) {
    return view_panel(colors, column({.spacing = 24}, {
        row({.spacing = 28}, {
            page_width >= ART_FROM_WIDTH ? view_art_card(colors) : Element{},
            view_figures(state, colors, transfer),
            view_controls(state, colors),
        }),
        view_graph(state, colors),
    }));
}

Element view_history_row(const PaletteColors& colors, const HistoryEntry& entry) {
    const TextStyle detail = mono(12, colors.text_dim).lines(1);
    return column({
        row({.spacing = 14, .height = 47, .align = Align::Center}, {
            icon_check(18, colors.ok),
            text(entry.what, sans(14, colors.text).lines(1)),
            text(entry.version, detail),
            text(format_age(entry.at), detail),
        }),
        view_divider(colors.text.faded(0.1F)),
    });
}

// Keeps the stored order of the selected game's history, so of twelve entries the first eight get
// a row.
Element view_history(const AppState& state, const PaletteColors& colors) {
    const GameSettings game = get_game_settings(state.settings, state.selected_game.game);
    if (game.history.empty()) return view_empty_list(colors, "No installs on this PC yet", 48);

    Elements rows;
    for (const HistoryEntry& entry : game.history) {
        if (rows.size() < HISTORY_ROWS_SHOWN) rows.push_back(view_history_row(colors, entry));
    }
    return column(std::move(rows));
}

} // namespace

// The width handed down is that of the whole page, not of the column capped at 1040, and
// ART_FROM_WIDTH is compared with it.
Element view_downloads_page(const AppState& state, const PaletteColors& colors, float width) {
    return view_page_column(colors, {
        view_page_heading(colors, "Downloads"),
        column({.max_width = 1040}, {
            state.transfer ? view_transfer_panel(state, colors, *state.transfer, width)
                           : view_idle_panel(state, colors),
            gap(40),
            view_caption(colors, "Recent"),
            gap(8),
            view_history(state, colors),
        }),
    });
}

} // namespace torvyn

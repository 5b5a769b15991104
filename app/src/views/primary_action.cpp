/*
 * Turns the game's status into a short label and into the main control, which is either a red
 * button with a message or a plain plate. Both switches read `game_status(state)`, so a label and
 * a control built from the same state agree. Plate and button take their cut, padding and type
 * size from the same helpers and the same `ActionSize`, so one can replace the other without
 * moving what surrounds it.
 */
#include "views/primary_action.h"

#include <cmath>

#include <fmt/format.h>

namespace torvyn {
namespace {

constexpr std::chrono::milliseconds HOVER_SWEEP_DURATION{520};

std::string append_version(const AppState& state, std::string label) {
    std::string_view version;
    if (state.latest_manifest) version = state.latest_manifest->version;
    if (state.installed) version = state.installed->version;
    return version.empty() ? label : fmt::format("{}  /  {}", label, version);
}

// Integer division rounds down, so 999 of 1000 bytes reads 99% and 100% waits for the last byte.
// With no transfer, or a total of zero, it gives 0% and never divides.
std::string format_transfer_percent(const AppState& state) {
    const auto& transfer = state.transfer;
    const bool sized = transfer && transfer->bytes_total > 0;
    return fmt::format("{}%", sized ? transfer->bytes_done * 100 / transfer->bytes_total : 0);
}

// The cut grows with the height and is rounded to a whole number: a height of 56 gives 11.2, so
// 11, and 48 gives 9.6, so 10.
float measure_action_cut(const ActionSize& size) {
    return std::round(0.2F * size.height);
}

// The inset has two steps and does not scale: 28 from a height of 56 up, 18 below it.
Padding measure_action_padding(const ActionSize& size) {
    return Padding::symmetric(0, size.height >= 56 ? 28 : 18);
}

// It has no button around it, so it takes no press. That suits statuses in which the player can
// only wait.
Element view_status_plate(const PaletteColors& colors, std::string label, Color color,
                          const ActionSize& size) {
    const CutPanelStyle style{DARK_PLATE.with_alpha(0.55F), colors.fixed(BONE, 0.18F)};
    return view_cut_box(double_cut(measure_action_cut(size)), style, {size.width, size.height},
        padded(measure_action_padding(size),
            text(std::move(label), display(size.font_size, color).lines(1))));
}

} // namespace

StatusLabel game_status_label(const AppState& state, const PaletteColors& colors) {
    using enum GameStatus;
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // status left out here. The return after the switch serves values outside the enum.
    switch (game_status(state)) {
        case CheckingAccess: return {"Checking access", colors.text_dim};
        case AccessUnconfirmed: return {"Check access", colors.text_dim};
        case Starting: return {"Starting", colors.ok};
        case ComingSoon: return {"Coming soon", colors.text_dim};
        case NotInstalled: return {append_version(state, "Not installed"), colors.text_muted};
        // The four stages of a transfer share one label, so the text does not flicker as the work
        // passes from checking to placing files.
        case CheckingFiles:
        case Downloading:
        case Verifying:
        case PlacingFiles: return {"Downloading", colors.mark};
        case Paused: return {"Paused", colors.text_muted};
        case UpdateReady: return {append_version(state, "Update ready"), colors.mark};
        case Ready: return {append_version(state, "Ready"), colors.ok};
        case Running: return {"Running", colors.ok};
    }
    return {};
}

// `action` is taken by value because its label and message are moved into the elements. The label
// is moved while `content` is built and the message after that, so neither may be read again
// further down.
Element view_action_button(const AppState& state, const PaletteColors& colors, GameAction action,
                           const ActionSize& size) {
    const Color ink = colors.fixed(BONE);
    const HoverSweep plate{
        .cut = measure_action_cut(size),
        .base = colors.fixed(DEEP_RED),
        .sweep = colors.fixed(CRIMSON),
        .duration = is_motion_reduced(state) ? std::chrono::milliseconds(0) : HOVER_SWEEP_DURATION,
    };
    const Element content =
        row({.spacing = 12, .padding = measure_action_padding(size), .align = Align::Center}, {
            action.icon ? action.icon(std::round(0.66F * size.font_size), ink) : Element{},
            text(std::move(action.label), display(size.font_size, ink).lines(1)),
        });
    return button({.on_press = std::move(action.on_press)},
        view_hover_sweep(plate, centered({size.width, size.height}, content)));
}

Element view_primary_action(const AppState& state, const PaletteColors& colors,
                            const ActionSize& size) {
    const auto plate = [&](std::string label, Color color) {
        return view_status_plate(colors, std::move(label), color, size);
    };
    const auto offer = [&](std::string label, IconBuilder icon, Envelope on_press) {
        return view_action_button(state, colors, {std::move(label), icon, std::move(on_press)},
                                  size);
    };

    using enum GameStatus;
    // A fresh install opens a dialog first, whereas an update sends `InstallPressed` directly.
    // During a transfer the button shows the percentage and leads to the Downloads page.
    switch (game_status(state)) {
        case CheckingAccess: return plate("CHECKING", colors.text_dim);
        case AccessUnconfirmed: return offer("RETRY", nullptr, Message::RetryAccessPressed{});
        case Starting: return plate("STARTING", colors.text_dim);
        case ComingSoon: return plate("COMING SOON", colors.text_dim);
        case NotInstalled: return offer("INSTALL", icon_download, Message::InstallDialogOpened{});
        case CheckingFiles:
        case Downloading:
        case Verifying:
        case PlacingFiles:
            return offer(format_transfer_percent(state), icon_pause,
                         Message::PageSelected{Page::Downloads});
        case Paused: return offer("RESUME", icon_play, Message::ResumePressed{});
        case UpdateReady: return offer("UPDATE", icon_download, Message::InstallPressed{});
        case Ready: return offer("PLAY", icon_play, Message::PlayPressed{});
        case Running: return plate("RUNNING", colors.ok);
    }
    return {};
}

} // namespace torvyn

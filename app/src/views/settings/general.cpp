/*
 * Builds the General section: how the window and tray behave, then notifications and sound. Most
 * rows are switches made from a message type and the current value of a setting. The launch choice
 * and the volume need more than on and off, so they have builders of their own.
 */
#include <algorithm>

#include <fmt/format.h>

#include "views/settings/parts.h"
#include "views/settings/sections.h"

namespace torvyn {
namespace {

Element view_game_launch_row(const Settings& settings, const PaletteColors& colors) {
    // One place compares a choice with the setting and puts the same value in its message, so the
    // highlighted choice and the one that is sent cannot disagree. The fields of `Choice` are
    // filled by position here, so their order matters.
    const auto offer = [&](const char* label, OnGameLaunch choice) {
        const bool selected = choice == settings.on_game_launch;
        return Choice{label, selected, Message::OnGameLaunchSelected{choice}};
    };
    return view_settings_row(view_settings_label(colors, "When a game starts"), {
        view_choice_row(colors, {
            offer("Stay open", OnGameLaunch::Open),
            offer("Hide to tray", OnGameLaunch::Tray),
            offer("Quit", OnGameLaunch::Quit),
        }),
    });
}

Element view_volume_row(const Settings& settings, const PaletteColors& colors) {
    return view_settings_row(view_settings_label(colors, "Volume"), {
        slider({
            .value = std::min(settings.volume, MAX_VOLUME),
            .max = MAX_VOLUME,
            .width = 180,
            .style = volume_slider_style(colors),
            .on_change = on_volume_slide,
        }),
        text(fmt::format("{}%", settings.volume), mono(12, colors.text_muted).wide(40)),
        view_settings_button(colors, ButtonKind::Secondary, "Test", Message::TestSoundPressed{}),
    });
}

} // namespace

Elements view_general_settings(const AppState& state, const PaletteColors& colors) {
    const Settings& settings = state.settings;
    return {
        view_settings_group(colors, "Window", {
            view_switch_row<Message::CloseToTrayToggled>(
                colors, "Close to the tray", settings.close_to_tray),
            view_game_launch_row(settings, colors),
            view_switch_row<Message::LaunchOnStartupToggled>(
                colors, "Launch when Windows starts", settings.launch_on_startup),
        }),
        view_settings_group(colors, "Notifications and sound", {
            view_switch_row<Message::NotifyDownloadsToggled>(
                colors, "Tell me when a download finishes", settings.notify_download),
            view_switch_row<Message::SoundsToggled>(colors, "Interface sounds", settings.sounds),
            view_volume_row(settings, colors),
        }),
    };
}

} // namespace torvyn

/*
 * Draws the client's update screen: a title, the current and the target version, and a body that
 * depends on the progress. A downloaded update comes first and gives the restart view; otherwise
 * client_updating decides between the running view and the offer. The target version and the notes
 * both go through find_offered_update, so an offer that is too old is left out of both. The
 * buttons send messages, and nothing is downloaded or installed here.
 */
#include "views/update_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/version.h"
#include "views/flows.h"

namespace torvyn {
namespace {

// describe_stage returns indexes into this list, so a change in its order or length has to be made
// there too.
constexpr std::string_view UPDATE_STEPS[] = {"Download", "Check download", "Prepare update"};

// The bar is not to look finished before the launcher has restarted.
constexpr double MAX_SHOWN_PERCENT = 98;

struct StageLine {
    std::string text;
    std::size_t step = 0;
};

// Five stages share three steps: Checking and Downloading are both step 0, and Restarting stays on
// step 2 with Preparing. A stage without a case gives an empty text and step 0.
StageLine describe_stage(UpdateStage stage) {
    switch (stage) {
        case UpdateStage::Checking: return {"Checking for the latest version...", 0};
        case UpdateStage::Downloading: return {"Downloading update...", 0};
        case UpdateStage::Verifying: return {"Verifying the download...", 1};
        case UpdateStage::Preparing: return {"Preparing the update...", 2};
        case UpdateStage::Restarting: return {"Restarting Torvyn Client...", 2};
    }
    return {};
}

// Null also when the offered update is older than the version that is required.
const AvailableUpdate* find_offered_update(const AppState& state) {
    if (!state.client_update) return nullptr;
    const auto& required = state.required_client_version;
    // An offer equal to the required version passes. If 2.1 is required, 2.1 and 2.2 are offered,
    // but 2.0 is not.
    if (required && is_version_older(state.client_update->version, *required)) return nullptr;
    // The pointer leads into state.client_update, so it must not be kept after the state changes.
    return &*state.client_update;
}

// The downloaded version wins over the offered one, as that is what a restart will install. With
// neither, the required version is shown, or "Latest" if none is known.
std::string choose_target_version(const AppState& state) {
    if (state.downloaded_update) return state.downloaded_update->version;
    if (const AvailableUpdate* offered = find_offered_update(state)) return offered->version;
    return state.required_client_version.value_or("Latest");
}

// The span does not own the notes; they stay in the state, which must outlive it. Notes of a
// usable offer come before those of the policy, and they win even when they are empty.
std::span<const std::string> choose_notes(const AppState& state) {
    if (const AvailableUpdate* offered = find_offered_update(state)) return offered->notes;
    if (state.client_policy) return state.client_policy->notes;
    return {};
}

// Tests downloaded_update first, as view_phase does, so the title and the body agree even if
// client_updating is still set.
std::string choose_title(const AppState& state) {
    if (state.downloaded_update) return "Update ready";
    if (state.client_updating) return fmt::format("Updating {}", state.brand.client_name);
    return state.update_notice_open ? "Update available" : "Update required";
}

std::string describe_downloaded_bytes(const AppState& state) {
    // The byte counts are left out while the total is unknown, so the line never reads as a share
    // of zero.
    if (state.update_stage != UpdateStage::Downloading || state.update_bytes_total == 0) return "";
    return fmt::format("{} / {}", format_bytes(state.update_bytes_done),
                       format_bytes(state.update_bytes_total));
}

Element view_versions(const AppState& state, const PaletteColors& colors) {
    return row({.spacing = 12, .align = Align::Center}, {
        text(std::string(CLIENT_VERSION), mono(13, colors.text_muted)),
        view_icon(ICON_ARROW_RIGHT, 16, colors.text_dim),
        text(choose_target_version(state), mono(13, colors.text).lines(1)),
    });
}

Element view_notes(const AppState& state, const PaletteColors& colors) {
    // A notice takes the place of the notes altogether.
    if (state.update_notice) return text(*state.update_notice, sans(14, colors.warn));

    Elements lines;
    for (const std::string& note : choose_notes(state)) {
        lines.push_back(view_bullet_line(view_color_square(colors.mark, 5), 8,
            text(note, sans(14, colors.text_muted).leading(1.4F))));
    }
    // Long notes scroll within this height, so the button below stays in view.
    return container({.max_height = 136},
        scrollable({.width = FILL, .style = scrollable_style(colors.text)},
            column({.spacing = 8, .padding = {.right = 16}}, std::move(lines))));
}

Element view_action(const PaletteColors& colors, std::string label, Envelope on_press) {
    return view_actions_row({
        view_button(colors, ButtonKind::Primary, std::move(label), std::move(on_press),
                    {.width = FILL}),
    });
}

Element view_offer(const AppState& state, const PaletteColors& colors) {
    // The Update button stays in place but is disabled during a check.
    const bool idle = !state.update_check_running;
    return column({.spacing = 18, .padding = {.top = 18}}, {
        view_notes(state, colors),
        view_action(colors, "Update", only_if(idle, Message::UpdateClientPressed{})),
    });
}

Element view_running(const AppState& state, const PaletteColors& colors) {
    const StageLine stage = describe_stage(state.update_stage);
    // A smoothed value of 99.5 is still shown as 98.
    const double percent = std::clamp(state.smoothed_update_percent, 0.0, MAX_SHOWN_PERCENT);
    return column({.padding = {.top = 24}}, {
        view_body_text(colors, stage.text),
        gap(12),
        view_progress_row(colors, percent, describe_downloaded_bytes(state)),
        gap(20),
        view_steps(colors, UPDATE_STEPS, stage.step),
    });
}

Element view_ready(const PaletteColors& colors) {
    return column({.padding = {.top = 18}}, {
        view_body_text(colors, "Restart Torvyn Client to finish updating."),
        view_action(colors, "Restart", Message::RestartToUpdatePressed{}),
    });
}

Element view_phase(const AppState& state, const PaletteColors& colors) {
    if (state.downloaded_update) return view_ready(colors);
    return state.client_updating ? view_running(state, colors) : view_offer(state, colors);
}

} // namespace

Element view_update_screen(const AppState& state, const PaletteColors& colors) {
    // The card can be closed in the offer and the restart view, but not while client_updating is
    // set.
    return view_flow_card(state, colors, state.brand.client_name, !state.client_updating,
        column({
            view_flow_title(colors, choose_title(state)),
            gap(16),
            view_versions(state, colors),
            view_phase(state, colors),
        }));
}

} // namespace torvyn

/*
 * Lists the scenes of the overlays, from the friends panel to the system requirements.
 * with_overlay takes the overlay and, if given, a function that fills the state; leaving that out
 * gives bare variants such as friends-none.
 */
#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;
using enum Overlay;

// Starts from a filled company and sets the failed and the busy flag together, so one scene covers
// the error and the pending action.
void arrange_friend_trouble(AppState& state) {
    arrange_company(state);
    state.friend_name_input = "Nobody";
    state.friend_tag_input = "0000";
    state.friends_error = "No player has that name and tag.";
    state.friends_failed = true;
    state.friend_action_busy = true;
}

void show_longest_caption(AppState& state) {
    // Tied to the gallery's content: if the captions change, the longest may sit at another index.
    state.gallery_index = 2;
}

// Opens the panel by a timed change from the plain home page, where the other scenes use
// with_overlay, so the scene stands 30 ms into the opening.
void open_friends_slowly(Stage& stage) {
    stage.change([](AppState& state) { state.overlay = Friends; }, 30ms);
}

} // namespace

Scenes list_overlay_scenes() {
    return {
        {"friends-none", with_overlay(Friends)},
        {"friends", with_overlay(Friends, arrange_company)},
        {"friends-trouble", with_overlay(Friends, arrange_friend_trouble)},
        {"friends-long-names", with_overlay(Friends, arrange_long_content)},
        {"friends-opening", on_page(Page::Home), open_friends_slowly},
        {"notifications-none", with_overlay(Notifications)},
        {"notifications", with_overlay(Notifications, arrange_company)},
        {"notifications-long-names", with_overlay(Notifications, arrange_long_content)},
        {"patch-notes-none", with_overlay(PatchNotes)},
        {"patch-notes", with_overlay(PatchNotes, arrange_content)},
        {"patch-notes-long-names", with_overlay(PatchNotes, arrange_long_content)},
        {"install-unknown-drive", with_overlay(InstallDialog)},
        {"install", with_overlay(InstallDialog, arrange_content)},
        {"install-long-names", with_overlay(InstallDialog, arrange_long_content)},
        {"uninstall-game", with_overlay(UninstallGame)},
        {"uninstall-game-long-names", with_overlay(UninstallGame, arrange_long_content)},
        {"gallery", with_overlay(MediaGallery)},
        {"gallery-longest-caption", with_overlay(MediaGallery, show_longest_caption)},
        {"requirements", with_overlay(SystemRequirements)},
    };
}

} // namespace torvyn::test

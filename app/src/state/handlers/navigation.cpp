/*
 * Answers the clicks and keys that move through the user interface: pages, overlays, menus, the
 * gallery, links and focus. Apart from opening Friends and moving the focus, the handlers change
 * the state directly and return no task. At most one overlay is open, because `overlay` holds a
 * single optional value. The splash, the update notice and the actions menu have fields of their
 * own, so Escape has to choose among them.
 */
#include "state/handlers/navigation.h"

#include <fmt/core.h>

#include "state/cues.h"
#include "state/handlers/friends.h"
#include "theme/links.h"

namespace torvyn {
namespace {

void step_gallery(AppState& state, int step) {
    constexpr int count = GALLERY_IMAGES;
    // The remainder keeps the sign of `step`, so `count` is added to avoid a negative index. With
    // 5 images, step -1 from index 0 adds 4 and lands on 4; step -7 adds 3.
    state.gallery_index = (state.gallery_index + (step % count + count)) % GALLERY_IMAGES;
}

// An update that is in progress or waiting for its restart keeps the notice open.
bool can_dismiss_update_notice(const AppState& state) {
    return state.update_notice_open && !state.client_updating && !state.downloaded_update;
}

} // namespace

Task handle(AppState& state, const Message::PageSelected& message) {
    play_cue(state, SoundCue::Navigate);
    state.page = message.page;
    state.overlay.reset();
    return Task::none();
}

Task handle(AppState& state, const Message::SettingsSectionSelected& message) {
    play_cue(state, SoundCue::Navigate);
    state.page = Page::Settings;
    state.settings_section = message.section;
    return Task::none();
}

Task handle(AppState& state, const Message::OverlayToggled& message) {
    play_cue(state, SoundCue::Click);
    // Asking for the overlay that is already open closes it; a different one replaces it.
    if (state.overlay == message.overlay) {
        state.overlay.reset();
        return Task::none();
    }
    state.overlay = message.overlay;
    if (message.overlay == Overlay::Notifications) {
        // Opening the list counts as reading it.
        for (Notification& notification : state.notifications) {
            notification.unread = false;
        }
    }
    // `refresh_friends` may still decline, for example when a load is already running.
    return message.overlay == Overlay::Friends ? refresh_friends(state) : Task::none();
}

Task handle(AppState& state, const Message::OverlayClosed&) {
    play_cue(state, SoundCue::Back);
    state.overlay.reset();
    return Task::none();
}

Task handle(AppState& state, const Message::ActionsMenuToggled&) {
    play_cue(state, SoundCue::Click);
    state.actions_menu_open = !state.actions_menu_open;
    return Task::none();
}

Task handle(AppState& state, const Message::CarouselSlideSelected& message) {
    play_cue(state, SoundCue::Click);
    // An index past the last slide wraps to a valid one.
    state.carousel_index = message.index % CAROUSEL_SLIDES;
    return Task::none();
}

Task handle(AppState& state, const Message::CarouselHovered& message) {
    state.carousel_hovered = message.hovered;
    state.last_frame = state.anim_clock;
    return Task::none();
}

Task handle(AppState& state, const Message::GalleryStepped& message) {
    play_cue(state, SoundCue::Click);
    step_gallery(state, message.step);
    return Task::none();
}

Task handle(AppState& state, const Message::GallerySelected& message) {
    play_cue(state, SoundCue::Click);
    state.gallery_index = message.index % GALLERY_IMAGES;
    return Task::none();
}

Task handle(AppState& state, const Message::ToastDismissed& message) {
    dismiss_toast(state, message.id);
    return Task::none();
}

Task handle(AppState& state, const Message::SplashSkipped&) {
    state.splash_started.reset();
    return Task::none();
}

Task handle(AppState& state, const Message::LinkOpened& message) {
    play_cue(state, SoundCue::Click);
    // The hint for "join" is set only when the link has opened.
    if (!open_link(message.key)) {
        push_error_toast(
            state, "Browser unavailable", fmt::format("Open {} in your browser.", GAME_HOST));
    } else if (message.key == "join") {
        state.registration_hint = true;
    }
    return Task::none();
}

Task handle(AppState& state, const Message::ArticleOpened& message) {
    play_cue(state, SoundCue::Click);
    open_article(message.url);
    return Task::none();
}

// Closes the topmost layer only.
Task handle(AppState& state, const Message::EscapePressed&) {
    // The notice outranks the rest. When it cannot be dismissed, Escape passes on to the splash,
    // then the actions menu, then the overlay.
    if (can_dismiss_update_notice(state)) {
        state.update_notice_open = false;
        state.update_notice.reset();
    } else if (state.splash_started) {
        state.splash_started.reset();
    } else if (state.actions_menu_open) {
        state.actions_menu_open = false;
    } else {
        state.overlay.reset();
    }
    return Task::none();
}

Task handle(AppState& state, const Message::ArrowKeyPressed& message) {
    // Without this test, arrow keys would turn the gallery while it is not shown.
    if (state.overlay == Overlay::MediaGallery) step_gallery(state, message.step);
    return Task::none();
}

Task handle(AppState&, const Message::TabPressed& message) {
    return message.shift ? Task::focus_previous() : Task::focus_next();
}

} // namespace torvyn

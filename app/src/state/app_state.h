#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/api_client.h"
#include "api/catalog.h"
#include "api/friends.h"
#include "api/profile.h"
#include "base/guarded.h"
#include "brand/brand.h"
#include "client_setup/installer.h"
#include "client_setup/uninstaller.h"
#include "downloader/install_record.h"
#include "downloader/live_transfer.h"
#include "game/move.h"
#include "manifest/manifest.h"
#include "news/news.h"
#include "policy/policy.h"
#include "settings/settings.h"
#include "sound/sound.h"
#include "state/screens.h"
#include "state/toasts.h"
#include "theme/animation.h"
#include "theme/palette.h"
#include "toolkit/services.h"
#include "toolkit/task.h"
#include "updater/download.h"

namespace torvyn {

using toolkit::Task;

constexpr std::size_t MAX_SPEED_SAMPLES = 64;

/// An entry of the notifications panel. It lasts as long as the launcher runs.
struct Notification {
    std::string title;
    std::string body;
    /// In Unix milliseconds.
    std::uint64_t at = 0;
    bool unread = true;
};

/// How far the launcher's setup or its uninstaller has come.
struct RunState {
    enum Phase : std::uint8_t { None, Running, Done, Failed };

    Phase phase = None;
    /// Of a run that has `Failed`.
    std::string error;
};

/// All that the launcher knows. It belongs to the main thread, where `update` changes it and the
/// views read it; a task reaches it only through its message and through the shared records.
/// Default-constructed, it is a first start that has read no file.
struct AppState {
    // The window and what it shows.
    /// None while it is hidden to the tray.
    std::optional<toolkit::WindowId> main_window;
    std::optional<toolkit::Size> window_size;
    bool window_focused = true;
    /// Null when the desktop has none.
    std::shared_ptr<toolkit::Tray> tray;
    Page page = Page::Home;
    SettingsSection settings_section = SettingsSection::General;
    std::optional<Overlay> overlay;
    bool actions_menu_open = false;
    std::size_t carousel_index = 0;
    /// The seconds for which the carousel has run on this slide.
    float carousel_timer = 0;
    bool carousel_hovered = false;
    std::size_t gallery_index = 0;
    std::optional<Instant> splash_started;
    /// Oldest first.
    std::vector<Toast> toasts;
    std::uint64_t next_toast_id = 1;

    // Transitions. `shown_` is what the last update saw, and `previous_` what came before that.
    /// The time of the message being handled, and so the "now" of every handler and view.
    Instant anim_clock;
    Instant last_frame;
    Page shown_page = Page::Home;
    std::optional<Page> previous_page;
    Tween page_enter = tween_at_rest(1);
    Tween page_exit = tween_at_rest(0);
    /// The position of the rail's marker, in pages.
    Tween page_slide = tween_at_rest(0);
    std::optional<Overlay> shown_overlay;
    std::optional<Overlay> closing_overlay;
    Fade overlay_fade;
    Fade closing_overlay_fade;
    Fade actions_menu_fade;
    std::optional<BackdropMood> shown_backdrop;
    std::optional<BackdropMood> previous_backdrop;
    BackdropShade shown_backdrop_page = BackdropShade::Gate;
    BackdropShade previous_backdrop_page = BackdropShade::Gate;
    Tween backdrop_blend = tween_at_rest(1);
    std::size_t shown_slide = 0;
    std::size_t previous_slide = 0;
    Instant carousel_slide_started;
    Tween carousel_blend = tween_at_rest(1);
    std::size_t shown_gallery_index = 0;
    std::size_t previous_gallery_index = 0;
    Tween gallery_blend = tween_at_rest(1);
    AppMode shown_mode = AppMode::Main;
    Fade mode_fade;

    // The account.
    std::string email_input;
    std::string password_input;
    bool stay_signed_in_input = true;
    bool signing_in = false;
    std::optional<std::string> sign_in_error;
    /// The page for creating an account was opened.
    bool registration_hint = false;
    std::optional<std::string> session_token;
    /// The stored token is being checked.
    bool restoring_session = false;
    std::optional<Profile> profile;

    // The catalog and the selected game.
    std::vector<CatalogGame> catalog = {make_builtin_catalog_entry()};
    CatalogGame selected_game = make_builtin_catalog_entry();
    bool catalog_loading = false;
    bool catalog_failed = false;
    /// Launch tickets carry it too.
    std::uint64_t catalog_generation = 0;
    /// Null while no release is known.
    std::shared_ptr<const Manifest> latest_manifest;
    std::vector<NoteSection> patch_notes;
    std::vector<NewsItem> news;
    /// Only ever a complete record.
    std::optional<Installed> installed;
    /// The sum of the sizes of its files.
    std::uint64_t installed_size = 0;
    /// What the update from it to `latest_manifest` would download.
    std::uint64_t update_download_size = 0;
    std::string launch_args_input;
    bool launch_pending = false;
    bool game_running = false;

    // The install dialog.
    std::optional<Path> install_dialog_folder;
    bool install_desktop_shortcut = true;
    bool install_start_menu_shortcut = true;
    /// Of the drive that the install dialog or the setup form points to.
    std::optional<DiskSpace> drive_space;

    // Transfers and moves.
    /// Null unless a transfer runs.
    std::shared_ptr<TransferControl> transfer_control;
    std::shared_ptr<LiveTransfer> live_transfer = new_live_transfer();
    /// The tick's copy of `live_transfer`. It stays while the transfer is paused.
    std::optional<TransferSnapshot> transfer;
    /// The phase of a running transfer, or `Paused`.
    std::optional<GameStatus> transfer_status;
    std::uint64_t transfer_generation = 0;
    /// A transfer that a sign-out has cancelled has yet to let go of the install folder.
    bool transfer_abandoned = false;
    std::optional<std::string> last_transfer_error;
    /// In megabytes per second, oldest first.
    std::vector<float> speed_samples;
    double smoothed_bytes = 0;
    std::string speed_limit_input;
    /// Null unless a move runs.
    std::shared_ptr<MoveControl> move_control;
    /// The user has quit during the move.
    bool quit_after_move = false;

    // Friends and notifications.
    std::vector<FriendEntry> friends;
    std::vector<FriendEntry> incoming_requests;
    std::vector<FriendEntry> outgoing_requests;
    std::string friend_name_input;
    std::string friend_tag_input;
    bool friends_loading = false;
    bool friend_action_busy = false;
    bool friends_failed = false;
    std::optional<std::string> friends_error;
    std::uint64_t friends_generation = 0;
    /// When the last request started.
    std::optional<Instant> friends_refreshed_at;
    /// Newest first.
    std::vector<Notification> notifications;

    // The launcher's own update.
    bool update_check_running = false;
    bool update_check_by_user = false;
    bool policy_loading = false;
    std::optional<ClientPolicy> client_policy;
    /// The feed's answer, while it waits for the policy.
    std::optional<UpdateCheck> parked_update_check;
    std::optional<AvailableUpdate> client_update;
    std::optional<std::string> required_client_version;
    std::optional<std::string> update_notice;
    /// The user's own check has opened the update screen.
    bool update_notice_open = false;
    /// A build is being downloaded or applied.
    bool client_updating = false;
    std::shared_ptr<Guarded<UpdateProgress>> update_progress =
        std::make_shared<Guarded<UpdateProgress>>();
    UpdateStage update_stage = UpdateStage::Checking;
    std::uint64_t update_bytes_done = 0;
    std::uint64_t update_bytes_total = 0;
    float update_percent = 0;
    double smoothed_update_percent = 0;
    std::optional<DownloadedUpdate> downloaded_update;
    /// The toast about a finished update waits for the window to open.
    bool show_update_complete = false;

    // Its setup and its uninstaller.
    bool installer_mode = false;
    bool uninstaller_mode = false;
    /// This is the first start after the setup.
    bool post_install = false;
    Path setup_folder;
    bool setup_desktop_shortcut = true;
    bool setup_start_menu_shortcut = true;
    bool setup_launch_on_startup = false;
    RunState setup_state;
    std::shared_ptr<Guarded<std::optional<SetupProgress>>> setup_progress =
        std::make_shared<Guarded<std::optional<SetupProgress>>>();
    double smoothed_setup_percent = 0;
    /// The installed executable.
    std::optional<Path> setup_result;
    bool uninstall_remove_data = false;
    RunState uninstall_state;
    /// What the uninstaller has left to be deleted once this process has ended.
    std::optional<SelfDelete> self_delete;

    // Settings and services.
    Path settings_path;
    Settings settings;
    BrandConfig brand = load_embedded_brand();
    Palette palette = load_theme(settings.theme_preset, settings.accent_override);
    ApiClient api = build_api_client(CLIENT_VERSION);
    /// Plays a WAV file without waiting for its end.
    std::function<void(std::string)> speaker = play_sound_detached;
};

} // namespace torvyn

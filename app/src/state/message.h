#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "api/catalog_request.h"
#include "api/friends.h"
#include "api/launch_ticket.h"
#include "api/session.h"
#include "client_setup/uninstaller.h"
#include "downloader/install_task.h"
#include "game/move.h"
#include "news/news.h"
#include "policy/policy.h"
#include "settings/settings.h"
#include "state/one_of.h"
#include "state/screens.h"
#include "toolkit/envelope.h"
#include "toolkit/window.h"
#include "updater/download.h"

namespace torvyn {

/// Everything that can happen to the launcher: what the user does, what the window and the clocks
/// report, and the result of each task. A result's `generation` is that of its request, by which
/// one that is no longer wanted is known. Each kind has one `handle` in state/handlers.
struct Message {
    // clang-format off
    // The window and its clocks.
    struct WindowOpened { toolkit::WindowId window; };
    struct WindowHandleReady { toolkit::NativeHandle handle; };
    struct WindowCloseRequested { toolkit::WindowId window; };
    struct WindowClosed { toolkit::WindowId window; };
    struct WindowFocusChanged { bool focused; };
    struct TitleBarDragged {};
    struct MinimizePressed {};
    struct MaximizePressed {};
    struct ClosePressed {};
    struct Tick {};
    struct Frame { Instant at; };

    // Finding one's way around.
    struct PageSelected { Page page; };
    struct SettingsSectionSelected { SettingsSection section; };
    struct OverlayToggled { Overlay overlay; };
    struct OverlayClosed {};
    struct ActionsMenuToggled {};
    struct CarouselSlideSelected { std::size_t index; };
    struct CarouselHovered { bool hovered; };
    struct GalleryStepped { int step; };
    struct GallerySelected { std::size_t index; };
    struct ToastDismissed { std::uint64_t id; };
    struct SplashSkipped {};
    struct LinkOpened { std::string key; };
    struct ArticleOpened { std::string url; };
    struct EscapePressed {};
    struct ArrowKeyPressed { int step; };
    struct TabPressed { bool shift; };

    // Signing in and out.
    struct EmailChanged { std::string text; };
    struct PasswordChanged { std::string text; };
    struct StaySignedInToggled { bool on; };
    struct SignInSubmitted {};
    struct SignInFinished { Result<SignedIn> result; };
    struct SessionChecked { Result<Profile> result; };
    struct SignOutPressed {};
    struct SignOutEverywherePressed {};
    struct SignedOut { SignOutOutcome outcome; };

    // The catalog and the news.
    struct CatalogLoaded { ApiResult<LoadedCatalog> result; std::uint64_t generation; };
    struct NewsLoaded { std::vector<NewsItem> items; };
    struct GameSelected { std::string game; };
    struct RetryAccessPressed {};

    // Friends and notifications.
    struct FriendsRefreshPressed {};
    struct FriendsLoaded { ApiResult<FriendsList> result; std::uint64_t generation; };
    struct FriendQueryChanged { std::string text; };
    struct FriendTagChanged { std::string text; };
    struct FriendRequestSubmitted {};
    struct AcceptFriendPressed { std::string player; };
    struct DeclineFriendPressed { std::string player; };
    struct FriendActionFinished {
        FriendAction action;
        ApiResult<FriendsList> result;
        std::uint64_t generation;
    };
    struct CopyFriendIdPressed {};
    struct NotificationsCleared {};

    // Installing, updating and verifying the game.
    struct InstallDialogOpened {};
    struct InstallDesktopShortcutToggled {};
    struct InstallStartMenuShortcutToggled {};
    struct InstallConfirmed {};
    struct InstallPressed {};
    struct VerifyPressed {};
    struct PausePressed {};
    struct ResumePressed {};
    struct CancelTransferPressed {};
    struct TransferFinished { Result<InstallSuccess> result; std::uint64_t generation; };

    // Playing it.
    struct PlayPressed {};
    struct LaunchTicketReceived { ApiResult<LaunchTicket> result; std::uint64_t generation; };
    struct GameExited {};

    // Its folder.
    struct BrowseInstallFolderPressed {};
    struct InstallFolderPicked { std::optional<Path> folder; };
    struct CancelMovePressed {};
    struct MoveFinished { MovePlan plan; std::string game; };
    struct OpenInstallFolderPressed {};
    struct UninstallConfirmed {};

    // The settings.
    struct CloseToTrayToggled { bool on; };
    struct OnGameLaunchSelected { OnGameLaunch choice; };
    struct LaunchOnStartupToggled { bool on; };
    struct NotifyDownloadsToggled { bool on; };
    struct AutomaticUpdatesToggled { bool on; };
    struct PauseWhilePlayingToggled { bool on; };
    struct LimitDownloadToggled { bool on; };
    struct SpeedLimitChanged { std::string text; };
    struct LaunchArgumentsChanged { std::string text; };
    struct LaunchArgumentsSaved {};
    struct ThemeSelected { std::string id; };
    struct AccentChanged { std::optional<std::string> color; };
    struct BackdropSelected { BackdropMood mood; };
    struct InterfaceSizeSelected { std::uint16_t percent; };
    struct ReducedMotionToggled { bool on; };
    struct SoundsToggled { bool on; };
    struct VolumeChanged { std::uint8_t volume; };
    struct TestSoundPressed {};

    // The launcher's own update.
    struct CheckForUpdatesPressed {};
    struct ClientPolicyLoaded { std::optional<ClientPolicy> policy; };
    struct UpdateCheckFinished { UpdateCheck check; };
    struct UpdateClientPressed {};
    struct UpdateDownloaded { Result<DownloadedUpdate> result; };
    struct RestartToUpdatePressed {};
    struct UpdateApplied { Result<void> result; };

    // Its setup and its uninstaller.
    struct SetupDesktopShortcutToggled {};
    struct SetupStartMenuShortcutToggled {};
    struct SetupLaunchOnStartupToggled {};
    struct BrowseSetupFolderPressed {};
    struct SetupFolderPicked { std::optional<Path> folder; };
    struct SetupInstallPressed {};
    struct ClientSetupFinished { Result<Path> result; };
    struct SetupFinishPressed {};
    struct LeaveSetupPressed {};
    struct RemoveClientDataToggled {};
    struct UninstallClientPressed {};
    struct ClientUninstallFinished { ClientUninstall result; };

    using Content = OneOf<
        WindowOpened, WindowHandleReady, WindowCloseRequested, WindowClosed, WindowFocusChanged,
        TitleBarDragged, MinimizePressed, MaximizePressed, ClosePressed, Tick, Frame,
        PageSelected, SettingsSectionSelected, OverlayToggled, OverlayClosed, ActionsMenuToggled,
        CarouselSlideSelected, CarouselHovered, GalleryStepped, GallerySelected, ToastDismissed,
        SplashSkipped, LinkOpened, ArticleOpened, EscapePressed, ArrowKeyPressed, TabPressed,
        EmailChanged, PasswordChanged, StaySignedInToggled, SignInSubmitted, SignInFinished,
        SessionChecked, SignOutPressed, SignOutEverywherePressed, SignedOut,
        CatalogLoaded, NewsLoaded, GameSelected, RetryAccessPressed,
        FriendsRefreshPressed, FriendsLoaded, FriendQueryChanged, FriendTagChanged,
        FriendRequestSubmitted, AcceptFriendPressed, DeclineFriendPressed, FriendActionFinished,
        CopyFriendIdPressed, NotificationsCleared,
        InstallDialogOpened, InstallDesktopShortcutToggled, InstallStartMenuShortcutToggled,
        InstallConfirmed, InstallPressed, VerifyPressed, PausePressed, ResumePressed,
        CancelTransferPressed, TransferFinished,
        PlayPressed, LaunchTicketReceived, GameExited,
        BrowseInstallFolderPressed, InstallFolderPicked, CancelMovePressed, MoveFinished,
        OpenInstallFolderPressed, UninstallConfirmed,
        CloseToTrayToggled, OnGameLaunchSelected, LaunchOnStartupToggled, NotifyDownloadsToggled,
        AutomaticUpdatesToggled, PauseWhilePlayingToggled, LimitDownloadToggled,
        SpeedLimitChanged, LaunchArgumentsChanged, LaunchArgumentsSaved, ThemeSelected,
        AccentChanged, BackdropSelected, InterfaceSizeSelected, ReducedMotionToggled,
        SoundsToggled, VolumeChanged, TestSoundPressed,
        CheckForUpdatesPressed, ClientPolicyLoaded, UpdateCheckFinished, UpdateClientPressed,
        UpdateDownloaded, RestartToUpdatePressed, UpdateApplied,
        SetupDesktopShortcutToggled, SetupStartMenuShortcutToggled, SetupLaunchOnStartupToggled,
        BrowseSetupFolderPressed, SetupFolderPicked, SetupInstallPressed, ClientSetupFinished,
        SetupFinishPressed, LeaveSetupPressed, RemoveClientDataToggled, UninstallClientPressed,
        ClientUninstallFinished>;
    // clang-format on

    template <typename Kind>
    requires Content::ADMITS<Kind> Message(Kind kind) : content(std::move(kind)) {}

    /// Null for a message of another kind.
    template <typename Kind>
    const Kind* get_if() const {
        return content.get_if<Kind>();
    }

    /// True for a message of any of these kinds.
    template <typename... Kinds>
    bool is() const {
        return ((get_if<Kinds>() != nullptr) || ...);
    }

    Content content;
};

// What the text fields and the volume slider send.
constexpr auto on_email_input = toolkit::as<Message::EmailChanged>;
constexpr auto on_password_input = toolkit::as<Message::PasswordChanged>;
constexpr auto on_friend_query_input = toolkit::as<Message::FriendQueryChanged>;
constexpr auto on_friend_tag_input = toolkit::as<Message::FriendTagChanged>;
constexpr auto on_launch_arguments_input = toolkit::as<Message::LaunchArgumentsChanged>;
constexpr auto on_speed_limit_input = toolkit::as<Message::SpeedLimitChanged>;
constexpr auto on_volume_slide = [](auto volume) {
    return toolkit::Envelope(Message::VolumeChanged{static_cast<std::uint8_t>(volume)});
};

} // namespace torvyn

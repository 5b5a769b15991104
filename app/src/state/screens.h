#pragma once

#include <cstddef>
#include <cstdint>

/// The names of what the window can show.
namespace torvyn {

/// What fills the window. `Main` is the sign-in gate or, once signed in, the shell.
enum class AppMode : std::uint8_t { Setup, ClientUpdate, Uninstaller, Main };

/// In the order of the navigation rail.
enum class Page : std::uint8_t { Home, Library, Game, Downloads, Settings };

enum class SettingsSection : std::uint8_t { General, Downloads, Appearance, Account, About };

/// A panel or dialog over the page.
enum class Overlay : std::uint8_t {
    Friends,
    Notifications,
    InstallDialog,
    UninstallGame,
    PatchNotes,
    MediaGallery,
    SystemRequirements,
};

/// How the edges of the backdrop are shaded.
enum class BackdropShade : std::uint8_t { Pages, Home, Game, Gate };

enum class GameStatus : std::uint8_t {
    /// The session or the catalog is being asked for.
    CheckingAccess,
    /// Nobody is signed in, or the last catalog request failed.
    AccessUnconfirmed,
    /// The launch ticket is being asked for.
    Starting,
    /// No release is known.
    ComingSoon,
    NotInstalled,
    CheckingFiles,
    Downloading,
    Verifying,
    PlacingFiles,
    Paused,
    UpdateReady,
    Ready,
    Running,
};

constexpr std::size_t CAROUSEL_SLIDES = 3;
/// How long the carousel shows a slide.
constexpr float CAROUSEL_SECONDS = 8;
constexpr std::size_t GALLERY_IMAGES = 6;

} // namespace torvyn

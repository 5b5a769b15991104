#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/cues.h"
#include "state/launcher.h"
#include "state/message.h"
#include "studio_fixture/local_studio.h"
#include "support/harness.h"
#include "support/sandbox.h"
#include "support/temporary_folder.h"

namespace torvyn::test {

/// The whole launcher, with its real tasks and files, in an empty user profile and against a local
/// studio of its own. Only the desktop, the clock and the speaker are stand-ins.
class LauncherFixture {
public:
    /// Without a view the window stays empty, and a test sends the messages itself.
    explicit LauncherFixture(Launcher::View root_view = {});
    ~LauncherFixture();

    /// Starts the launcher, after ending the one that runs. `start` also waits for its first tasks.
    void boot(const LaunchOptions& options = {});
    void start(const LaunchOptions& options = {});
    /// Also ends the launcher's transfer and its game.
    void stop();

    AppState& state() { return launcher_->state(); }
    Harness& ui() { return *harness_; }
    DesktopRecord& desktop() { return harness_->desktop(); }

    /// `send` returns at once, and `run` when all the tasks that follow from it have ended.
    void send(const toolkit::Envelope& message);
    void run(const toolkit::Envelope& message);

    /// Signs the demo account in, and forgets the toasts and cues up to here.
    void sign_in();
    /// Starts a launcher, signs in and installs a release of these files.
    void start_with_game(const Tree& files);
    /// Starts an install or update whose download then hangs until `studio.release_stalls`.
    void start_stalled_transfer();

    /// Takes the toasts out of the state, as in "Error: Move failed / Invalid folder.".
    std::vector<std::string> take_toasts();
    /// The cues that were played since the last call.
    std::vector<SoundCue> take_cues();

    /// Changes settings.json for the next start.
    static void store_settings(const std::function<void(Settings&)>& change);
    static Settings stored_settings();

    /// The built-in game's install folder in the games folder.
    Path game_folder() const;

    Sandbox sandbox;
    /// Holds the games folder, and has room for others.
    TemporaryFolder disk;
    LocalStudio studio;
    /// For the next start.
    HarnessOptions harness_options;

private:
    Launcher::View root_view_;
    std::vector<SoundCue> cues_;
    std::optional<Launcher> launcher_;
    std::optional<Harness> harness_;
};

/// A small release that is only ever installed, and one that can also be played.
Tree make_small_game(std::string_view data = "first");
Tree make_playable_game();

} // namespace torvyn::test

/*
 * Runs a complete launcher for tests: it feeds messages in, waits for the tasks they start, and
 * collects the toasts and cues that come out. boot builds the launcher and then the harness around
 * it, and stop takes them down in reverse. Steps such as sign_in and start_with_game build on
 * these, and one that misses its expected state ends the program through insist, so a test never
 * goes on from a half-prepared launcher.
 */
#include "launcher_fixture/launcher_fixture.h"

#include <array>
#include <utility>

#include <fmt/core.h>

#include "assets/fonts.h"
#include "state/queries.h"
#include "studio/game_run.h"

namespace torvyn::test {
namespace {

void insist(bool condition, std::string_view step) {
    if (!condition) stop_program(fmt::format("the launcher's fixture could not {}", step));
}

// Scales each embedded cue to the same volume and compares the whole contents. The sizes are
// compared first, which spares scaling a file that cannot match.
SoundCue recognise_cue(const std::string& wav, std::uint8_t volume) {
    for (int index = 0; index <= static_cast<int>(SoundCue::Launch); ++index) {
        const auto cue = static_cast<SoundCue>(index);
        const std::string_view file = get_embedded_cue(cue);
        if (file.size() == wav.size() && scale_wav_volume(file, volume) == wav) return cue;
    }
    stop_program("the launcher played a sound that is no cue");
}

} // namespace

LauncherFixture::LauncherFixture(Launcher::View root_view) : root_view_(std::move(root_view)) {
    if (root_view_) {
        harness_options.fonts = get_embedded_fonts();
    } else {
        root_view_ = [](const AppState&) { return toolkit::Element(); };
    }
    // Written before any boot, so that the first launcher already finds its games folder on this
    // fixture's temporary disk.
    store_settings([&](Settings& settings) { settings.games_folder = disk / "Games"; });
}

LauncherFixture::~LauncherFixture() {
    stop();
}

void LauncherFixture::boot(const LaunchOptions& options) {
    stop();
    launcher_.emplace(options, root_view_, studio.url());
    // The volume is read when a cue plays, not when the launcher boots, so a test may change it in
    // between.
    state().speaker = [this](const std::string& wav) {
        cues_.push_back(recognise_cue(wav, state().settings.volume));
    };
    harness_.emplace(*launcher_, harness_options);
}

void LauncherFixture::start(const LaunchOptions& options) {
    boot(options);
    ui().settle();
}

void LauncherFixture::stop() {
    // boot and the destructor both call this without knowing whether a launcher runs; before the
    // first boot, or after an earlier stop, it ends here.
    if (!harness_) return;
    if (state().transfer_control) state().transfer_control->cancel();
    if (state().game_running) {
        studio::order_game(selected_install_dir(state()), studio::GameOrder::Quit).ignore();
    }
    // Faults and stalled replies are lifted before the harness goes, so that no task is left
    // waiting for an answer from the studio.
    studio.clear_faults();
    studio.release_stalls();
    // The harness was built on the launcher and must go before it.
    harness_.reset();
    launcher_.reset();
}

void LauncherFixture::send(const toolkit::Envelope& message) {
    ui().send(message);
}

void LauncherFixture::run(const toolkit::Envelope& message) {
    ui().send(message);
    ui().settle();
}

void LauncherFixture::sign_in() {
    send(Message::EmailChanged{std::string(studio::DEMO_EMAIL)});
    send(Message::PasswordChanged{std::string(studio::DEMO_PASSWORD)});
    send(Message::SignInSubmitted{});
    const auto has_arrived = [&] {
        return !state().signing_in && !state().catalog_loading && !state().friends_loading;
    };
    // The three flags being clear says only that the work has ended, so is_signed_in has to tell
    // success from refusal.
    insist(ui().wait_until(has_arrived) && is_signed_in(state()), "sign in");
    take_toasts();
    take_cues();
}

void LauncherFixture::start_with_game(const Tree& files) {
    studio.publish(files);
    start();
    sign_in();
    run(Message::InstallPressed{});
    insist(game_status(state()) == GameStatus::Ready, "install the game");
    take_toasts();
    take_cues();
}

void LauncherFixture::start_stalled_transfer() {
    // The fault must be in place before the install begins, or the download could finish without
    // hanging.
    studio.add_fault("/objects/", {.stall = true});
    send(Message::InstallPressed{});
    const auto is_downloading = [&] { return game_status(state()) == GameStatus::Downloading; };
    insist(studio.wait_for_stalls() && ui().wait_until(is_downloading), "start a download");
    take_cues();
}

std::vector<std::string> LauncherFixture::take_toasts() {
    // Indexed by the value of ToastKind, so the names must keep the order of that enum.
    constexpr std::array kind_names = {"Info", "Success", "Error"};
    std::vector<std::string> lines;
    for (const Toast& toast : std::exchange(state().toasts, {})) {
        const char* const kind = kind_names.at(static_cast<std::size_t>(toast.kind));
        lines.push_back(fmt::format("{}: {} / {}", kind, toast.title, toast.body));
    }
    return lines;
}

std::vector<SoundCue> LauncherFixture::take_cues() {
    return std::exchange(cues_, {});
}

void LauncherFixture::store_settings(const std::function<void(Settings&)>& change) {
    Settings settings = stored_settings();
    change(settings);
    insist(save_settings(settings, get_settings_path()).has_value(), "store the settings");
}

Settings LauncherFixture::stored_settings() {
    return load_settings(get_settings_path());
}

Path LauncherFixture::game_folder() const {
    return disk / "Games/KESTRUNE";
}

Tree make_small_game(std::string_view data) {
    return {{"Game.exe", "no program"}, {"Content/data.pak", std::string(data)}};
}

Tree make_playable_game() {
    return {{"Game.exe", read_demo_game()}};
}

} // namespace torvyn::test

/*
 * Checks the label and the button that a game's status leads to, and the message that the button
 * carries. A table pairs statuses with the expected texts and a predicate on the message. For each
 * row a fresh state is arranged, its label is read from game_status_label, and the view is built
 * in a harness where the button is looked up by its text. A second test pins how the percentage of
 * a download is rounded.
 */
#include "views/primary_action.h"

#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "scenes/samples.h"
#include "support/harness.h"

namespace torvyn::test {
namespace {

using enum GameStatus;

template <typename Kind>
bool sends(const Envelope& message) {
    return message && message->is<Kind>();
}

bool sends_nothing(const Envelope& message) {
    return !message;
}

// The view function keeps a reference to the state, so the state must outlive the returned
// harness.
Harness show_action(const AppState& state) {
    const auto action = [&state] {
        return view_primary_action(state, state.palette.colors, {248, 60, 24});
    };
    return Harness(action, {.fonts = get_embedded_fonts()});
}

TEST(PrimaryAction, FollowsTheStatusOfTheGame) {
    const struct {
        GameStatus status;
        const char* label;
        const char* action;
        bool (*is_right)(const Envelope&);
    } cases[] = {
        {CheckingAccess, "Checking access", "CHECKING", sends_nothing},
        {AccessUnconfirmed, "Check access", "RETRY", sends<Message::RetryAccessPressed>},
        {Starting, "Starting", "STARTING", sends_nothing},
        {ComingSoon, "Coming soon", "COMING SOON", sends_nothing},
        {NotInstalled, "Not installed  /  0.10.0", "INSTALL", sends<Message::InstallDialogOpened>},
        {Verifying, "Downloading", "42%", sends<Message::PageSelected>},
        {Paused, "Paused", "RESUME", sends<Message::ResumePressed>},
        {UpdateReady, "Update ready  /  0.9.2", "UPDATE", sends<Message::InstallPressed>},
        {Ready, "Ready  /  0.10.0", "PLAY", sends<Message::PlayPressed>},
        {Running, "Running", "RUNNING", sends_nothing},
    };
    for (const auto& [status, label, action, is_right] : cases) {
        AppState state;
        arrange_player(state, status);
        EXPECT_EQ(game_status_label(state, state.palette.colors).text, label);

        const auto control = show_action(state).find(action);
        ASSERT_TRUE(control) << action;
        EXPECT_TRUE(is_right(control->message)) << action;
    }
}

// 999 of 1000 bytes is 99.9 %, which must read 99%, not 100%, while a byte is still to come. A
// default snapshot and no snapshot both read 0%.
TEST(PrimaryAction, RoundsThePercentDownAndStartsAtZero) {
    AppState state;
    arrange_player(state, Downloading);
    state.transfer = {.bytes_done = 999, .bytes_total = 1000};
    EXPECT_TRUE(show_action(state).shows("99%"));
    state.transfer = TransferSnapshot{};
    EXPECT_TRUE(show_action(state).shows("0%"));
    state.transfer.reset();
    EXPECT_TRUE(show_action(state).shows("0%"));
}

} // namespace
} // namespace torvyn::test

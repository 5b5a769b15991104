/*
 * Drives the sign-in view on a stage with given contents in its two fields. The tests press, type
 * and move the focus as a user would, then look at the messages that were sent, at the focus or at
 * the position of a field. They cover when the button is enabled, the order of the messages, and
 * the layout in small windows.
 */
#include <gtest/gtest.h>

#include "scenes/stage.h"

namespace torvyn::test {
namespace {

// The lambda copies both strings, so it may be kept and run after the arguments, often
// temporaries, are gone.
Arrange typed(const std::string& email, const std::string& password) {
    return [=](AppState& state) {
        state.email_input = email;
        state.password_input = password;
    };
}

// Spaces alone make a valid password but not an address, so only the address may be trimmed before
// it is tested for being empty.
TEST(SignInView, OffersToSignInOnlyWithAnAddressAndAPassword) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"a@b.c", "secret", true},
        {"a@b.c", "  ", true},
        {"  ", "secret", false},
        {"a@b.c", "", false},
    };
    for (const auto& [email, password, enabled] : cases) {
        Stage stage(typed(email, password));
        EXPECT_EQ(stage.press_for<Message::SignInSubmitted>("Sign in").has_value(), enabled)
            << email << '/' << password;
    }
}

TEST(SignInView, DisablesBothButtonsWhileItIsBusy) {
    const std::pair<bool AppState::*, const char*> cases[] = {
        {&AppState::signing_in, "Signing in"},
        {&AppState::restoring_session, "Restoring session"},
    };
    for (const auto& [flag, label] : cases) {
        Stage stage(typed("a@b.c", "secret"));
        // The member pointer is copied into the capture under a name of its own, and raises one of
        // the two flags per round.
        stage.change([busy = flag](AppState& state) { state.*busy = true; });
        stage.press(label);
        stage.press("Create account in browser");
        EXPECT_TRUE(stage.take_messages().empty()) << label;
    }
}

TEST(SignInView, ReportsEachFieldAndSubmitsOnEnter) {
    Stage stage(typed("", ""));
    stage.press("you@example.com");
    stage.type("a");
    stage.perform(Task::focus_next());
    stage.type("b");
    stage.press_key(toolkit::Key::Enter);

    // Read once, at the end, so that the order is checked too. The count of three also shows that
    // pressing a field and moving the focus send nothing.
    const auto messages = stage.take_messages();
    ASSERT_EQ(messages.size(), 3U);
    EXPECT_TRUE(messages[0]->is<Message::EmailChanged>());
    EXPECT_TRUE(messages[1]->is<Message::PasswordChanged>());
    EXPECT_TRUE(messages[2]->is<Message::SignInSubmitted>());
}

// An error and a toast add elements to a view that is already in use. The field must be recognized
// as the same one afterwards, or typing would stop in the middle.
TEST(SignInView, KeepsTheFocusWhenAnErrorAndAToastAppear) {
    Stage stage(typed("a@b.c", "secret"));
    stage.press("Password");
    stage.change([](AppState& state) {
        state.sign_in_error = "Refused";
        push_error_toast(state, "Oh", "");
    });
    EXPECT_TRUE(stage.shows("Refused"));
    EXPECT_TRUE(stage.find("Password")->focused);
}

TEST(SignInView, KeepsItsLinksWithinReachInTheSmallestWindow) {
    Stage stage([](AppState& state) { state.sign_in_error = "Refused"; }, {{960, 600}, 1.25F});
    const auto link = [&](const char* label) {
        return stage.press_for<Message::LinkOpened>(label).value().key;
    };
    EXPECT_EQ(link("Create account in browser"), "join");
    EXPECT_EQ(link("Forgot password"), "reset");
    EXPECT_EQ(link("Manage account"), "account");
    EXPECT_FALSE(stage.press_for<Message::StaySignedInToggled>("Stay signed in").value().on);
}

// At 720 the layout is still the normal one, and one less makes it compact, which moves the field
// up by about 55.
TEST(SignInView, IsCompactBelowAHeightOf720) {
    Stage stage(typed("", ""), {{1320, 720}});
    const float normal = stage.find("Email")->bounds.y;
    stage.resize({1320, 719});
    EXPECT_NEAR(normal - stage.find("Email")->bounds.y, 55, 1);
}

} // namespace
} // namespace torvyn::test

#include "platform/credentials.h"
#include "scenario.h"

namespace torvyn::test {
namespace {

using Session = Scenario;

constexpr const char* EXPIRED = "Your session expired. Sign in again.";

TEST_F(Session, LastsOverARestartUntilTheUserSignsOut) {
    start();
    sign_in();
    const std::string token = state().session_token.value();
    EXPECT_EQ(status(), GameStatus::ComingSoon);
    EXPECT_EQ(state().email_input + state().password_input, "");
    EXPECT_EQ(load_session_token(), token);
    EXPECT_THAT(read_file(get_settings_path()), Not(testing::HasSubstr(token)));

    boot();
    EXPECT_EQ(status(), GameStatus::CheckingAccess);
    send(Message::SignOutPressed{});
    ui().settle();
    ASSERT_TRUE(is_signed_in(state())) << "a sign-out waits for the session check";
    EXPECT_EQ(state().profile->name, studio::DEMO_PLAYER.name);

    take_toasts();
    run(Message::SignOutPressed{});
    EXPECT_FALSE(is_signed_in(state()) || load_session_token() || studio.has_session(token));
    EXPECT_FALSE(stored_settings().last_profile);
    EXPECT_THAT(stored_settings().catalog, IsEmpty());
    EXPECT_THAT(state().friends, IsEmpty());
    EXPECT_THAT(take_toasts(), IsEmpty());
    EXPECT_TRUE(studio.has_session(studio.token()));
}

TEST_F(Session, LeavesNothingStoredWhenTheUserDoesNotStaySignedIn) {
    ASSERT_TRUE(store_session_token(studio.token()));
    store_settings([](Settings& settings) { settings.stay_signed_in = false; });
    start();
    EXPECT_FALSE(state().session_token || state().stay_signed_in_input);
    sign_in();
    EXPECT_FALSE(load_session_token() || stored_settings().last_profile);
}

TEST_F(Session, AFailedSignInShowsWhyAndForgetsThePassword) {
    start();
    send(Message::EmailChanged{"  "});
    send(Message::PasswordChanged{"wrong"});
    send(Message::SignInSubmitted{});
    EXPECT_FALSE(state().signing_in);

    send(Message::EmailChanged{std::string(studio::DEMO_EMAIL)});
    send(Message::SignInSubmitted{});
    send(Message::StaySignedInToggled{false});
    run(Message::SignInSubmitted{});
    EXPECT_THAT(studio.requests("login"), SizeIs(1));
    EXPECT_TRUE(state().sign_in_error && state().stay_signed_in_input);
    EXPECT_EQ(state().password_input, "");
    EXPECT_THAT(take_cues(), ElementsAre(SoundCue::Confirm, SoundCue::Error));
}

TEST_F(Session, AStoredTokenSurvivesAnOutageButNotARefusal) {
    ASSERT_TRUE(store_session_token(studio.token()));
    refuse_next("/me", 503);
    start();
    EXPECT_FALSE(is_signed_in(state()));
    EXPECT_EQ(state().sign_in_error,
              "Could not restore your session. Check your connection and sign in.");
    EXPECT_TRUE(load_session_token());

    studio.revoke_sessions();
    start();
    EXPECT_FALSE(is_signed_in(state()) || state().sign_in_error || load_session_token());
}

TEST_F(Session, SignOutTellsWhatTheServiceConfirmed) {
    start();
    sign_in();
    refuse_next("logout", 500);
    run(Message::SignOutPressed{});
    EXPECT_FALSE(is_signed_in(state()));
    EXPECT_THAT(take_toasts(), ElementsAre("Error: Signed out on this device / "
                                           "Could not confirm session removal online."));
    sign_in();
    run(Message::SignOutEverywherePressed{});
    EXPECT_FALSE(studio.has_session(studio.token()));
    EXPECT_THAT(take_toasts(), ElementsAre("Success: Signed out everywhere / "
                                           "All active device sessions revoked."));
}

TEST_F(Session, EndsWhenAnyRequestIsAnswered401) {
    start_with_game(make_small_game());
    const toolkit::Envelope requests[] = {
        Message::RetryAccessPressed{},
        Message::FriendsRefreshPressed{},
        Message::AcceptFriendPressed{"p-1"},
        Message::VerifyPressed{},
        Message::PlayPressed{},
    };
    for (const toolkit::Envelope& request : requests) {
        SCOPED_TRACE(&request - requests);
        studio.revoke_sessions();
        run(request);
        EXPECT_FALSE(is_signed_in(state()) || load_session_token());
        EXPECT_EQ(state().sign_in_error, EXPIRED);
        EXPECT_THAT(take_toasts(), IsEmpty());
        sign_in();
    }
}

TEST_F(Session, A426BringsUpTheUpdateScreenFromAnyRequest) {
    start_with_game(make_small_game());
    const toolkit::Envelope requests[] = {
        Message::RetryAccessPressed{}, Message::VerifyPressed{}, Message::PlayPressed{}};
    for (const toolkit::Envelope& request : requests) {
        studio.require_launcher("0.0.0");
        start();
        studio.require_launcher("2.1.0");
        run(request);
        EXPECT_EQ(state().required_client_version, "2.1.0") << &request - requests;
    }
    start();
    EXPECT_EQ(app_mode(state()), AppMode::ClientUpdate);

    state().required_client_version.reset();
    send(Message::EmailChanged{"a"});
    send(Message::PasswordChanged{"b"});
    run(Message::SignInSubmitted{});
    EXPECT_EQ(app_mode(state()), AppMode::ClientUpdate);
}

TEST_F(Session, AFailedCatalogIsExplainedAndAskedForAgainByPlay) {
    start_with_game(make_small_game());
    const std::pair<int, std::string> rows[] = {
        {426, "This build is out of date. Checking for an update."},
        {429, "Too many attempts. Try again later."},
        {500, "Could not verify access. Try again."},
    };
    for (const auto& [http_status, text] : rows) {
        refuse_next("catalog", http_status);
        run(Message::RetryAccessPressed{});
        EXPECT_EQ(status(), GameStatus::AccessUnconfirmed);
        EXPECT_THAT(take_toasts(), ElementsAre("Error: KESTRUNE / " + text));
    }
    run(Message::PlayPressed{});
    EXPECT_EQ(status(), GameStatus::Ready);
    EXPECT_THAT(studio.handovers(), IsEmpty());
}

TEST_F(Session, AnswersFromBeforeASignOutAreDropped) {
    start_with_game(make_playable_game());
    const toolkit::Envelope requests[] = {
        Message::RetryAccessPressed{},
        Message::AcceptFriendPressed{std::string(studio::REQUESTING_PLAYER.player)},
        Message::PlayPressed{},
        Message::VerifyPressed{},
    };
    for (const toolkit::Envelope& request : requests) {
        SCOPED_TRACE(&request - requests);
        // The token stays good, so the late answer is a success.
        refuse_next("logout", 500);
        send(request);
        run(Message::SignOutPressed{});
        EXPECT_FALSE(state().latest_manifest || state().game_running || state().sign_in_error);
        EXPECT_THAT(state().friends, IsEmpty());
        EXPECT_THAT(state().toasts, Each(Field(&Toast::title, "Signed out on this device")));
        sign_in();
        EXPECT_EQ(status(), GameStatus::Ready);
    }
    EXPECT_THAT(state().notifications, SizeIs(1));
}

TEST_F(Session, OnlyTheNewestCatalogRequestCounts) {
    studio.publish(make_small_game());
    studio.publish(make_small_game(), {.game = "second", .version = "2.0.0"});
    start();
    sign_in();
    send_and_stall(Message::RetryAccessPressed{}, "catalog");
    send(Message::GameSelected{"second"});
    ASSERT_TRUE(ui().wait_until([&] { return !state().catalog_loading; }));
    release();
    EXPECT_EQ(state().latest_manifest->version, "2.0.0");
    EXPECT_EQ(state().page, Page::Game);
    EXPECT_EQ(stored_settings().selected, "second");

    send(Message::LaunchArgumentsChanged{"-second"});
    run(Message::SignOutPressed{});
    EXPECT_EQ(state().selected_game.game, "kestrune");
    EXPECT_EQ(state().launch_args_input, "");
}

} // namespace
} // namespace torvyn::test

#include "state/tasks.h"

#include "game/launch.h"
#include "state/message.h"
#include "updater/apply.h"

namespace torvyn {

Task task_sign_in(const ApiClient& api, const std::string& email, const std::string& password,
                  bool remember) {
    return Task::run(
        [=] { return Message::SignInFinished{sign_in(api, email, password, remember)}; },
        Message::SignInFinished{fail(describe_sign_in_failure(make_unusable_reply_error()))});
}

Task task_check_session(const ApiClient& api, const std::string& token) {
    return Task::run([=] { return Message::SessionChecked{check_session(api, token)}; },
                     Message::SessionChecked{fail(SESSION_OFFLINE)});
}

Task task_sign_out(const ApiClient& api, const std::string& token, bool everywhere) {
    return Task::run([=] { return Message::SignedOut{sign_out(api, token, everywhere)}; },
                     Message::SignedOut{{.everywhere = everywhere, .confirmed = false}});
}

Task task_load_catalog(const ApiClient& api, const std::string& token, const std::string& game,
                       std::uint64_t generation) {
    return Task::run(
        [=] {
            return Message::CatalogLoaded{load_catalog(api, token, game), generation};
        },
        Message::CatalogLoaded{fail(make_unusable_reply_error()), generation});
}

Task task_fetch_news(const ApiClient& api) {
    return Task::run(
        [=] { return Message::NewsLoaded{fetch_news(api.http, api.site)}; }, Message::NewsLoaded{});
}

Task task_load_friends(const ApiClient& api, const std::string& token, std::uint64_t generation) {
    return Task::run(
        [=] {
            return Message::FriendsLoaded{load_friends(api, token), generation};
        },
        Message::FriendsLoaded{fail(make_unusable_reply_error()), generation});
}

Task task_send_friend_action(const ApiClient& api, const std::string& token,
                             const FriendAction& action, std::uint64_t generation) {
    return Task::run(
        [=] {
            auto result = send_friend_action(api, token, action);
            return Message::FriendActionFinished{action, std::move(result), generation};
        },
        Message::FriendActionFinished{action, fail(make_unusable_reply_error()), generation});
}

Task task_run_install(const InstallRequest& request, std::uint64_t generation) {
    return Task::run(
        [=] {
            return Message::TransferFinished{run_install_task(request), generation};
        },
        Message::TransferFinished{fail("Download task failed"), generation});
}

Task task_pick_install_folder(const Path& start) {
    return Task::pick_folder(start, toolkit::as<Message::InstallFolderPicked>);
}

Task task_move_game(const std::string& game, const MovePlan& plan,
                    const std::shared_ptr<MoveControl>& control) {
    MovePlan stopped = plan;
    stopped.error = "The move stopped unexpectedly. The game stays where it was.";
    return Task::run(
        [=] {
            return Message::MoveFinished{run_move_game_task(plan, *control), game};
        },
        Message::MoveFinished{std::move(stopped), game});
}

Task task_request_launch_ticket(const ApiClient& api, const std::string& token,
                                const std::string& game, const std::string& build,
                                std::uint64_t generation) {
    return Task::run(
        [=] {
            auto result = request_launch_ticket(api, token, game, build);
            return Message::LaunchTicketReceived{std::move(result), generation};
        },
        Message::LaunchTicketReceived{fail(make_unusable_reply_error()), generation});
}

// A watch that fails can no longer tell when the game ends, so the launcher stops waiting for it.
Task task_watch_game(std::unique_ptr<Process> game) {
    return Task::run(
        [process = std::move(game)] {
            watch_game_exit(*process);
            return Message::GameExited{};
        },
        Message::GameExited{});
}

Task task_fetch_client_policy(const ApiClient& api) {
    return Task::run(
        [=] { return Message::ClientPolicyLoaded{fetch_client_policy(api.http, api.site)}; },
        Message::ClientPolicyLoaded{std::nullopt});
}

Task task_check_client_update(const ApiClient& api) {
    return Task::run(
        [=] { return Message::UpdateCheckFinished{check_client_update(api.http, api.site)}; },
        Message::UpdateCheckFinished{{.outcome = UpdateCheck::Failed}});
}

Task task_download_client_update(const UpdateRequest& request,
                                 const std::shared_ptr<Guarded<UpdateProgress>>& progress) {
    return Task::run(
        [=] { return Message::UpdateDownloaded{download_client_update(request, *progress)}; },
        Message::UpdateDownloaded{fail("Update download failed")});
}

Task task_apply_client_update(const DownloadedUpdate& update) {
    return Task::run(
        [=] { return Message::UpdateApplied{run_apply_update_task(update.path, update.sha256)}; },
        Message::UpdateApplied{fail("Installation interrupted.")});
}

Task task_pick_setup_folder(const Path& start) {
    return Task::pick_folder(start, toolkit::as<Message::SetupFolderPicked>);
}

Task task_set_up_client(const SetupOptions& options, const BrandConfig& brand,
                        const std::shared_ptr<Guarded<std::optional<SetupProgress>>>& progress) {
    return Task::run(
        [=] {
            return Message::ClientSetupFinished{run_install_client_task(options, brand, *progress)};
        },
        Message::ClientSetupFinished{fail("Setup task failed")});
}

Task task_uninstall_client(const BrandConfig& brand, bool remove_data) {
    return Task::run(
        [=] {
            return Message::ClientUninstallFinished{run_uninstall_client_task(brand, remove_data)};
        },
        Message::ClientUninstallFinished{{.outcome = fail("Uninstall task failed")}});
}

Task task_window_handle(toolkit::WindowId window) {
    return Task::read_native_handle(window, toolkit::as<Message::WindowHandleReady>);
}

} // namespace torvyn

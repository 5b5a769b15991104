#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "api/friends.h"
#include "client_setup/installer.h"
#include "downloader/install_task.h"
#include "game/move.h"
#include "platform/process.h"
#include "state/app_state.h"
#include "updater/download.h"

/// Every request and long job of the launcher. A task owns copies of what it is given, runs a
/// blocking function of the core off the main thread, and always ends in exactly one message. A
/// job that throws, for want of memory say, ends in its failure: a request in a reply that could
/// not be used.
namespace torvyn {

Task task_sign_in(const ApiClient& api, const std::string& email, const std::string& password,
                  bool remember);
Task task_check_session(const ApiClient& api, const std::string& token);
Task task_sign_out(const ApiClient& api, const std::string& token, bool everywhere);

Task task_load_catalog(const ApiClient& api, const std::string& token, const std::string& game,
                       std::uint64_t generation);
Task task_fetch_news(const ApiClient& api);

Task task_load_friends(const ApiClient& api, const std::string& token, std::uint64_t generation);
Task task_send_friend_action(const ApiClient& api, const std::string& token,
                             const FriendAction& action, std::uint64_t generation);

Task task_run_install(const InstallRequest& request, std::uint64_t generation);
Task task_pick_install_folder(const Path& start);
Task task_move_game(const std::string& game, const MovePlan& plan,
                    const std::shared_ptr<MoveControl>& control);

Task task_request_launch_ticket(const ApiClient& api, const std::string& token,
                                const std::string& game, const std::string& build,
                                std::uint64_t generation);
Task task_watch_game(std::unique_ptr<Process> game);

Task task_fetch_client_policy(const ApiClient& api);
Task task_check_client_update(const ApiClient& api);
Task task_download_client_update(const UpdateRequest& request,
                                 const std::shared_ptr<Guarded<UpdateProgress>>& progress);
Task task_apply_client_update(const DownloadedUpdate& update);

Task task_pick_setup_folder(const Path& start);
Task task_set_up_client(const SetupOptions& options, const BrandConfig& brand,
                        const std::shared_ptr<Guarded<std::optional<SetupProgress>>>& progress);
Task task_uninstall_client(const BrandConfig& brand, bool remove_data);

Task task_window_handle(toolkit::WindowId window);

} // namespace torvyn

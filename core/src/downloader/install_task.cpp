#include "downloader/install_task.h"

#include "api/manifest_request.h"
#include "base/contain.h"
#include "downloader/install_folder.h"
#include "downloader/place.h"
#include "downloader/staging.h"

namespace torvyn {
namespace {

constexpr int MAX_PASSES = 3;

/// Empty when the download grant has expired, so that a new manifest is needed.
using PassResult = Result<std::optional<InstallSuccess>>;

std::string describe_manifest_failure(const ApiError& error) {
    if (error.status == 401) return std::string(TRANSFER_EXPIRED);
    if (error.status == 403 || error.status == 404) return std::string(TRANSFER_DENIED);
    return "Cannot load the release. Check your connection and try again.";
}

Result<Manifest> fetch_manifest(const InstallRequest& request) {
    const TransferControl& control = *request.control;
    auto manifest = request_manifest(request.api_client, request.session_token, request.game_id,
                                     [&control] { return control.is_stopped(); });
    TRY(control.check().map_error(install_error_hint));
    return std::move(manifest).map_error(describe_manifest_failure);
}

std::string name_outcome(const InstallRequest& request) {
    if (request.verify) return "Verified";
    return request.installed_build ? "Updated" : "Installed";
}

PassResult bring_up_to_date(const InstallRequest& request, const InstallPass& pass) {
    const NeededFiles needed = TRY(contain_exceptions(
        [&] { return check_files(pass, request.verify).map_error(install_error_hint); },
        fail("Check task failed")));
    if (needed.empty()) {
        auto record = read_complete_installed(pass.folder, pass.machine.files);
        if (record && record->build == pass.manifest.build) {
            // A release in place needs nothing that an interrupted run left.
            remove_unfinished_work(pass.folder, pass.machine.files);
            return InstallSuccess{.record = std::move(*record), .outcome = "Verified"};
        }
    }

    auto staged = stage_files(pass, needed, {request.api_client.http, request.rate_limit});
    if (!staged && staged.error().kind == DownloadError::Kind::TokenExpired) return std::nullopt;
    TRY(std::move(staged).map_error(install_error_hint));

    Installed record = TRY(contain_exceptions(
        [&] { return place_files(pass, needed).map_error(install_error_hint); },
        fail("Place task failed")));
    return InstallSuccess{.record = std::move(record), .outcome = name_outcome(request)};
}

Result<InstallSuccess> run_passes(const InstallRequest& request, const Machine& machine) {
    Guarded estimator(SpeedEstimator(machine.now()));
    const ProgressSink sink = [&](const TransferProgress& progress) {
        report_transfer_progress(estimator, *request.live_transfer, progress, machine.now());
    };
    for (int passes = 0; passes < MAX_PASSES; ++passes) {
        const Manifest manifest = TRY(fetch_manifest(request));
        const InstallPass pass{
            .folder = request.install_path,
            .manifest = manifest,
            .control = *request.control,
            .report = sink,
            .machine = machine,
        };
        if (auto success = TRY(bring_up_to_date(request, pass))) return std::move(*success);
    }
    return fail("Download token expired repeatedly");
}

} // namespace

Result<InstallSuccess> run_install_task(const InstallRequest& request, const Machine& machine) {
    return contain_exceptions(
        [&] { return run_passes(request, machine); }, fail("Download task failed"));
}

} // namespace torvyn

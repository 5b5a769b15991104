#include "downloader/chunk_download.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "base/digest.h"
#include "downloader/install_folder.h"
#include "downloader/resume.h"

namespace torvyn {
namespace {

using namespace std::chrono_literals;
using enum DownloadError::Kind;

/// One for each attempt, taken when it has failed.
constexpr std::array RETRY_PAUSES = {1s, 2s, 4s};
constexpr double MAX_THROTTLE_SECONDS = 2;

/// A request that the player's Pause or Cancel broke off is no failure of the network.
DownloadError explain_interruption(const TransferControl& control) {
    const auto running = control.check();
    return running ? DownloadError{Network} : running.error();
}

DownloadResult<HttpResponse> request_chunk(const DownloadContext& context, const ChunkRef& chunk) {
    const TransferControl& control = context.pass.control;
    HttpRequest request{
        .url = context.pass.manifest.object_url + chunk.job->name,
        .idle_limit = context.connection.stall_limit,
        .should_abort = [&control] { return control.is_stopped(); },
    };
    if (chunk.job->is_chunked()) {
        const std::uint64_t last = chunk.offset + chunk.length - 1;
        request.headers.push_back({"Range", fmt::format("bytes={}-{}", chunk.offset, last)});
    }
    auto response = context.connection.http.send(std::move(request));
    if (!response) return fail(explain_interruption(control));

    const std::uint16_t status = response->status();
    if (status == 403 || status == 404 || status == 410) return fail(DownloadError{TokenExpired});
    if (status != (chunk.job->is_chunked() ? 206 : 200)) return fail(DownloadError{Network});
    return std::move(*response);
}

/// Waits for as long as the requests together are ahead of the rate limit.
void throttle(DownloadContext& context, std::size_t arrived) {
    const std::uint64_t rate_limit = context.connection.rate_limit;
    if (rate_limit == 0) return;
    const Machine& machine = context.pass.machine;
    const auto counted = static_cast<double>(context.throttle_counter += arrived);
    const double ahead = counted / static_cast<double>(rate_limit) -
                         seconds_between(context.start, machine.now());
    if (ahead <= 0) return;
    const std::chrono::duration<double> pause(std::min(ahead, MAX_THROTTLE_SECONDS));
    machine.wait(std::chrono::round<Duration>(pause), context.pass.control);
}

/// Fetches an object that travels whole into a file made afresh for the attempt. A file that the
/// open itself makes is the launcher's own; whatever else stands at the name is judged first.
DownloadResult<std::unique_ptr<File>>
open_whole_object(const InstallPass& pass, const ChunkRef& chunk) {
    FileSystem& files = pass.machine.files;
    const Path path = object_path(pass.folder, chunk.job->name);
    if (auto made = files.open_plain(path, OpenMode::CreateNew)) return std::move(*made);
    return open_own_file(path, OpenMode::Replace, files);
}

/// `received` counts the bytes that the attempt has added to the progress.
DownloadResult<void> attempt_chunk(DownloadContext& context, const ChunkRef& chunk,
                                   std::uint64_t& received) {
    const InstallPass& pass = context.pass;
    const bool is_chunked = chunk.job->is_chunked();
    std::unique_ptr<File> whole;
    SharedObject* shared = nullptr;
    if (is_chunked) {
        shared = &context.objects.at(chunk.job);
        if (!TRY(shared->open(pass, *chunk.job))) return {};
    } else {
        whole = TRY(open_whole_object(pass, chunk));
    }
    HttpResponse response = TRY(request_chunk(context, chunk));
    Sha256 hash;
    while (true) {
        const auto piece = response.read_piece();
        if (!piece) return fail(explain_interruption(pass.control));
        if (piece->empty()) break;
        if (piece->size() > chunk.length - received) return fail(DownloadError{Corrupt});
        hash.add(*piece);
        if (shared) {
            TRY(shared->write_at(chunk.offset + received, *piece));
        } else {
            TRY(whole->write(*piece).map_error(map_io_error));
        }
        received += piece->size();
        context.downloaded += piece->size();
        throttle(context, piece->size());
    }
    if (received != chunk.length) return fail(DownloadError{Network});
    if (hash.finish() != chunk.sha256()) return fail(DownloadError{Corrupt});
    if (!is_chunked) {
        // The bytes went into this file as they were hashed, so it is the one proved.
        pass.proven.note(chunk.job->name, TRY(whole->identify().map_error(map_io_error)));
        return {};
    }

    const std::lock_guard lock(context.sidecar_lock);
    return record_chunk(pass, chunk);
}

DownloadResult<void> fetch_chunk(DownloadContext& context, const ChunkRef& chunk) {
    const InstallPass& pass = context.pass;
    TRY(pass.control.check());
    DownloadResult<void> result;
    for (const Duration pause : RETRY_PAUSES) {
        std::uint64_t received = 0;
        result = attempt_chunk(context, chunk, received);
        if (result) break;
        context.downloaded -= received;
        if (result.error().kind != Network && result.error().kind != Corrupt) break;
        pass.machine.wait(pause, pass.control);
        TRY(pass.control.check());
    }
    return result;
}

} // namespace

DownloadResult<bool> SharedObject::open(const InstallPass& pass, const ObjectJob& job) {
    const std::lock_guard lock(lock_);
    if (file_ || is_gone_) return !is_gone_;
    FileSystem& files = pass.machine.files;
    const Path path = object_path(pass.folder, job.name);
    TRY(discard_foreign_entry(path, files));
    auto opened = files.open_plain(path, OpenMode::Update);
    if (opened) {
        file_ = std::move(*opened);
        return true;
    }
    const IoErrorKind kind = opened.error().kind;
    if (kind != IoErrorKind::NotFound && kind != IoErrorKind::NotPlain) {
        return fail(map_io_error(opened.error()));
    }
    // Gone as it was opened, or taken by what is no file of the launcher's own, which goes: what
    // stands there by the final hash is judged by its bytes, and the object is fetched again whole.
    TRY(discard_foreign_entry(path, files));
    is_gone_ = true;
    return false;
}

DownloadResult<void> SharedObject::write_at(std::uint64_t offset, std::string_view bytes) {
    const std::lock_guard lock(lock_);
    TRY(file_->seek(offset).map_error(map_io_error));
    return file_->write(bytes).map_error(map_io_error);
}

void SharedObject::finish_chunk() {
    const std::lock_guard lock(lock_);
    if (--chunks_left_ == 0) file_.reset();
}

void share_objects(DownloadContext& context, const std::vector<ChunkRef>& chunks) {
    for (const ChunkRef& chunk : chunks) {
        if (chunk.job->is_chunked()) context.objects[chunk.job].add_chunk();
    }
}

DownloadResult<void> download_chunk(DownloadContext& context, const ChunkRef& chunk) {
    auto result = fetch_chunk(context, chunk);
    if (chunk.job->is_chunked()) context.objects.at(chunk.job).finish_chunk();
    return result;
}

} // namespace torvyn

#include "downloader/download.h"

#include <algorithm>
#include <deque>
#include <future>

#include "downloader/chunk_queue.h"
#include "downloader/file_hash.h"
#include "downloader/install_folder.h"
#include "downloader/resume.h"

namespace torvyn {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MAX_REQUESTS = 8;
constexpr std::size_t MAX_FINAL_HASHES = 4;
constexpr std::uint64_t DOWNLOAD_RESERVE = 64 * MIB;
constexpr Duration REPORT_INTERVAL = 200ms;

/// What a step has left to do, given what the staging folder holds.
struct Backlog {
    std::vector<ChunkRef> chunks;
    std::uint64_t total_bytes = 0;
    std::uint64_t present_bytes = 0;
    /// The part of the total for which the volume has set nothing aside yet.
    std::uint64_t unallocated_bytes = 0;
};

DownloadResult<void> add_to_backlog(const InstallPass& pass, const ObjectJob& job,
                                    Backlog& backlog) {
    FileSystem& files = pass.machine.files;
    const Path object = object_path(pass.folder, job.name);
    std::set<std::uint64_t> verified_chunks;
    std::uint64_t allocated = 0;
    if (job.is_chunked()) {
        TRY(discard_link(object, files));
        verified_chunks = TRY(resume_chunks(pass, job));
        if (verified_chunks.empty()) files.remove_file(sidecar_path(object)).ignore();
        allocated = files.measure_allocation(object).value_or(0);
    } else {
        files.remove_file(object).ignore();
    }

    backlog.total_bytes += job.size;
    backlog.unallocated_bytes += job.size - std::min(allocated, job.size);
    for (const ChunkRef& chunk : list_chunks(job, pass.manifest.chunk_size)) {
        if (verified_chunks.contains(chunk.index)) {
            backlog.present_bytes += chunk.length;
        } else {
            backlog.chunks.push_back(chunk);
        }
    }
    return {};
}

DownloadResult<void> check_free_space(const InstallPass& pass, std::uint64_t bytes) {
    const auto space = get_disk_free_space(staging_dir(pass.folder), pass.machine.files);
    if (!space || space->free >= bytes + DOWNLOAD_RESERVE) return {};
    return fail(DownloadError{DownloadError::Kind::DiskFull});
}

DownloadResult<void> give_full_length(const InstallPass& pass, const ObjectJob& job) {
    const Path path = object_path(pass.folder, job.name);
    const auto object = TRY(open_own_file(path, OpenMode::Write, pass.machine.files));
    return object->resize(job.size).map_error(map_io_error);
}

void work_through(ChunkQueue& queue, DownloadContext& context) {
    while (const auto chunk = queue.take()) {
        queue.finish(download_chunk(context, *chunk));
    }
}

/// Reports the progress until every worker has ended.
void run_progress_ticker(const DownloadContext& context, TransferProgress progress,
                         std::vector<std::future<void>>& workers) {
    Instant next_report = Clock::now() + REPORT_INTERVAL;
    for (std::future<void>& worker : workers) {
        while (worker.wait_until(next_report) == std::future_status::timeout) {
            progress.done = context.downloaded;
            context.pass.report(progress);
            next_report = Clock::now() + REPORT_INTERVAL;
        }
        worker.get();
    }
}

DownloadResult<void> fetch_backlog(const InstallPass& pass, const Connection& connection,
                                   Backlog backlog, std::size_t object_count) {
    const TransferProgress progress{
        .done = backlog.present_bytes,
        .total = backlog.total_bytes,
        .files_total = object_count,
        .phase = TransferPhase::Downloading,
    };
    pass.report(progress);

    // The rate limit counts from here: the time spent on the disk must not buy a burst.
    DownloadContext context{
        .pass = pass,
        .connection = connection,
        .downloaded = backlog.present_bytes,
        .start = pass.machine.now(),
    };
    const std::size_t worker_count = std::min(MAX_REQUESTS, backlog.chunks.size());
    ChunkQueue queue(std::move(backlog.chunks));
    std::vector<std::future<void>> workers;
    while (workers.size() < worker_count) {
        workers.push_back(std::async(std::launch::async, [&] { work_through(queue, context); }));
    }
    run_progress_ticker(context, progress, workers);
    return queue.result();
}

DownloadResult<void> prove_object(const InstallPass& pass, const ObjectJob& job) {
    const Path object = object_path(pass.folder, job.name);
    if (TRY(hash_file(object, pass.control, pass.machine.files)) == job.name) return {};
    remove_object(object, pass.machine.files);
    return fail(DownloadError{DownloadError::Kind::Corrupt});
}

/// Hashes a few objects side by side, but reports and judges them in order. An object that
/// travelled whole was proved by its request.
DownloadResult<void>
prove_chunked_objects(const InstallPass& pass, const std::vector<ObjectJob>& jobs) {
    std::deque<std::future<DownloadResult<void>>> running;
    auto next = jobs.begin();
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        if (!jobs[index].is_chunked()) continue;
        pass.report(count_items(TransferPhase::Verifying, index, jobs.size()));
        for (; next != jobs.end() && running.size() < MAX_FINAL_HASHES; ++next) {
            if (!next->is_chunked()) continue;
            running.push_back(std::async(
                std::launch::async, [&pass, next] { return prove_object(pass, *next); }));
        }
        TRY(running.front().get());
        running.pop_front();
    }
    return {};
}

} // namespace

DownloadResult<void> download_objects(const InstallPass& pass, const std::vector<ObjectJob>& jobs,
                                      const Connection& connection, std::uint64_t extra_bytes) {
    Backlog backlog;
    for (const ObjectJob& job : jobs) {
        TRY(pass.control.check());
        TRY(add_to_backlog(pass, job, backlog));
    }
    TRY(check_free_space(pass, backlog.unallocated_bytes + extra_bytes));
    for (const ObjectJob& job : jobs) {
        if (job.is_chunked()) TRY(give_full_length(pass, job));
    }
    TRY(fetch_backlog(pass, connection, std::move(backlog), jobs.size()));
    return prove_chunked_objects(pass, jobs);
}

} // namespace torvyn

#include "downloader/download.h"

#include <algorithm>
#include <deque>
#include <future>

#include "downloader/chunk_queue.h"
#include "downloader/file_hash.h"
#include "downloader/file_proof.h"
#include "downloader/folder_listings.h"
#include "downloader/install_folder.h"
#include "downloader/resume.h"

namespace torvyn {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MAX_REQUESTS = 8;
/// A second round fetches what another program deleted or replaced during the first.
constexpr int MAX_ROUNDS = 2;
constexpr std::size_t MAX_FINAL_HASHES = 4;
constexpr std::uint64_t DOWNLOAD_RESERVE = 64 * MIB;
constexpr Duration REPORT_INTERVAL = 200ms;

/// A chunked object that is not yet known to be whole, and where its final hash goes on from.
struct PendingProof {
    /// In the job list.
    std::size_t index = 0;
    const ObjectJob* job = nullptr;
    Sha256 head_hash;
    std::uint64_t hashed_bytes = 0;
    /// The file that the chunks are written into, once it has its full length. The head hash and
    /// the final hash hold only for it.
    std::optional<FileId> file;
};

using Jobs = std::vector<const ObjectJob*>;

/// What a step has left to do, given what the staging folder holds.
struct Backlog {
    std::vector<ChunkRef> chunks;
    /// In list order.
    std::vector<PendingProof> proofs;
    std::uint64_t total_bytes = 0;
    std::uint64_t present_bytes = 0;
    /// The part of the total for which the volume has set nothing aside yet.
    std::uint64_t unallocated_bytes = 0;
};

DownloadResult<void>
add_to_backlog(const InstallPass& pass, std::size_t index, const ObjectJob& job,
               FolderListings& staging, Backlog& backlog) {
    FileSystem& files = pass.machine.files;
    const Path object = object_path(pass.folder, job.name);
    const Path sidecar = sidecar_path(object);
    const auto status = staging.may_hold(object) ? TRY(find_own_file(object, files)) : std::nullopt;
    // Only a chunked object has a list of its chunks.
    if (job.is_chunked() && staging.may_hold(sidecar)) TRY(discard_foreign_entry(sidecar, files));
    StagedObject staged = status ? TRY(find_staged_object(pass, job, *status)) : StagedObject();
    backlog.total_bytes += job.size;
    if (staged.is_whole) {
        pass.proven.note(job.name, *staged.file);
        backlog.present_bytes += job.size;
        return {};
    }
    if (staged.chunks.empty()) {
        // What proves nothing is fetched afresh, into a file that holds nothing of the old one if
        // it can be deleted, and otherwise over it, for the final hash to judge.
        if (status) files.remove_file(object).ignore();
        if (job.is_chunked()) files.remove_file(sidecar).ignore();
    }

    std::uint64_t allocated = 0;
    if (job.is_chunked()) {
        // The proved chunks count only while they are in the file written into.
        std::optional<FileId> file;
        if (staged.held) {
            TRY(staged.held->resize(job.size).map_error(map_io_error));
            file = staged.file;
        }
        allocated = files.measure_allocation(object).value_or(0);
        backlog.proofs.push_back({
            .index = index,
            .job = &job,
            .head_hash = std::move(staged.head_hash),
            .hashed_bytes = staged.hashed_bytes,
            .file = file,
        });
    }
    backlog.unallocated_bytes += job.size - std::min(allocated, job.size);
    for (const ChunkRef& chunk : list_chunks(job, pass.manifest.chunk_size)) {
        if (staged.chunks.contains(chunk.index)) {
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

/// An object with no proved chunks is made, or made over, only once the space for it is known.
DownloadResult<void> give_full_length(const InstallPass& pass, PendingProof& proof) {
    if (proof.file) return {};
    const Path path = object_path(pass.folder, proof.job->name);
    const auto object = TRY(open_own_file(path, OpenMode::Write, pass.machine.files));
    TRY(object->resize(proof.job->size).map_error(map_io_error));
    proof.file = TRY(object->identify().map_error(map_io_error));
    return {};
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
                                   Backlog& backlog, std::size_t object_count) {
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
    share_objects(context, backlog.chunks);
    const std::size_t worker_count = std::min(MAX_REQUESTS, backlog.chunks.size());
    ChunkQueue queue(std::move(backlog.chunks));
    std::vector<std::future<void>> workers;
    while (workers.size() < worker_count) {
        workers.push_back(std::async(std::launch::async, [&] { work_through(queue, context); }));
    }
    run_progress_ticker(context, progress, workers);
    return queue.result();
}

/// The hash goes on from the proved head only in the file that the chunks were proved in. Any other
/// file under the object's name is proved by all of its bytes, and when they are wrong, it is
/// removed and the object fetched again: false.
DownloadResult<bool> finish_proof(const InstallPass& pass, PendingProof& proof) {
    FileSystem& files = pass.machine.files;
    const Path object = object_path(pass.folder, proof.job->name);
    auto opened = open_own_file(object, OpenMode::Read, files);
    if (!opened && !files.exists(object)) return false;
    const auto file = TRY(std::move(opened));
    const FileId seen = TRY(file->identify().map_error(map_io_error));
    const bool goes_on = proof.file && is_same_file(*proof.file, seen, Holding::Closed);
    if (!goes_on) {
        proof.head_hash = Sha256();
        proof.hashed_bytes = 0;
    }
    TRY(file->seek(proof.hashed_bytes).map_error(map_io_error));
    TRY(add_rest_of_file(*file, proof.head_hash, pass.control));
    if (proof.head_hash.finish() == proof.job->name) {
        pass.proven.note(proof.job->name, seen);
        return true;
    }
    remove_object(object, files);
    if (goes_on) return fail(DownloadError{DownloadError::Kind::Corrupt});
    return false;
}

/// Hashes a few objects side by side, but reports and judges them in order, and gives those that
/// are to be fetched again. An object that travelled whole was proved by its request, and one that
/// the staging folder held whole by `find_staged_object`.
DownloadResult<Jobs> finish_proofs(const InstallPass& pass, std::vector<PendingProof>& proofs,
                                   std::size_t job_count) {
    Jobs lost;
    std::deque<std::future<DownloadResult<bool>>> running;
    auto next = proofs.begin();
    for (const PendingProof& proof : proofs) {
        pass.report(count_items(TransferPhase::Verifying, proof.index, job_count));
        for (; next != proofs.end() && running.size() < MAX_FINAL_HASHES; ++next) {
            running.push_back(std::async(std::launch::async, [&pass, &pending = *next] {
                return finish_proof(pass, pending);
            }));
        }
        if (!TRY(running.front().get())) lost.push_back(proof.job);
        running.pop_front();
    }
    return lost;
}

/// Gives the jobs whose files were lost on the way.
DownloadResult<Jobs> fetch_round(const InstallPass& pass, const Jobs& jobs,
                                 const Connection& connection, std::uint64_t extra_bytes) {
    Backlog backlog;
    FolderListings staging(pass.machine.files);
    for (std::size_t index = 0; index < jobs.size(); ++index) {
        TRY(pass.control.check());
        TRY(add_to_backlog(pass, index, *jobs[index], staging, backlog));
    }
    TRY(check_free_space(pass, backlog.unallocated_bytes + extra_bytes));
    for (PendingProof& proof : backlog.proofs) {
        TRY(give_full_length(pass, proof));
    }
    TRY(fetch_backlog(pass, connection, backlog, jobs.size()));
    return finish_proofs(pass, backlog.proofs, jobs.size());
}

} // namespace

DownloadResult<void> download_objects(const InstallPass& pass, const std::vector<ObjectJob>& jobs,
                                      const Connection& connection, std::uint64_t extra_bytes) {
    Jobs round;
    for (const ObjectJob& job : jobs) {
        round.push_back(&job);
    }
    for (int rounds = 1; !round.empty(); ++rounds) {
        if (rounds > MAX_ROUNDS) return fail(DownloadError{DownloadError::Kind::Corrupt});
        round = TRY(fetch_round(pass, round, connection, extra_bytes));
    }
    return {};
}

} // namespace torvyn

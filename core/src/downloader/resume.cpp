#include "downloader/resume.h"

#include <fmt/core.h>

#include "base/text.h"
#include "base/utf8.h"
#include "downloader/file_hash.h"
#include "downloader/install_folder.h"

namespace torvyn {
namespace {

std::optional<std::uint64_t> parse_chunk_index(std::string_view line) {
    return parse_integer<std::uint64_t>(trim(line));
}

std::set<std::uint64_t> read_sidecar(const Path& sidecar, FileSystem& files) {
    const auto text = files.read_plain(sidecar);
    if (!text || !is_valid_utf8(*text)) return {};
    std::set<std::uint64_t> listed;
    for (const std::string_view line : split(*text, "\n")) {
        if (const auto index = parse_chunk_index(line)) listed.insert(*index);
    }
    return listed;
}

/// Proves chunks of one object, which come in order. The head hash takes in the bytes of the proved
/// chunks for as long as they follow each other from the object's start.
class ChunkProver {
public:
    /// An object that travels whole is its one chunk, and needs no head hash beside that.
    ChunkProver(const InstallPass& pass, const ObjectJob& job, File& object)
        : pass_(pass), object_(object), head_is_open_(job.is_chunked()) {}

    /// Proves the chunk and adds it to `staged` when it is right.
    DownloadResult<bool> prove(const ChunkRef& chunk, StagedObject& staged) {
        const bool extends_head = head_is_open_ && staged.hashed_bytes == chunk.offset;
        Sha256 hash;
        std::uint64_t count = 0;
        if (object_.seek(chunk.offset)) {
            const auto take = [&](std::string_view bytes) {
                hash.add(bytes);
                if (extends_head) staged.head_hash.add(bytes);
            };
            const auto read = read_next_bytes(object_, chunk.length, pass_.control, take);
            // Bytes that cannot be read prove nothing, but a stopped run ends here.
            if (!read) TRY(pass_.control.check());
            count = read.value_or(0);
        }
        const bool is_right = count == chunk.length && hash.finish() == chunk.sha256();
        if (is_right) {
            staged.chunks.insert(chunk.index);
            if (extends_head) staged.hashed_bytes += chunk.length;
        } else if (extends_head) {
            // The head hash has taken in wrong bytes, so the final hash must start afresh.
            staged.head_hash = Sha256();
            staged.hashed_bytes = 0;
            head_is_open_ = false;
        }
        return is_right;
    }

private:
    const InstallPass& pass_;
    File& object_;
    bool head_is_open_;
};

/// Settles whether the proved head is the whole object.
StagedObject finish_head(const ObjectJob& job, StagedObject staged) {
    if (staged.hashed_bytes != job.size) return staged;
    staged.is_whole = staged.head_hash.finish() == job.name;
    if (!staged.is_whole) {
        // The chunks are right but do not add up to the object: the final hash will say so.
        staged.head_hash = Sha256();
        staged.hashed_bytes = 0;
    }
    return staged;
}

DownloadResult<StagedObject>
find_whole_object(const InstallPass& pass, const ObjectJob& job, File& object) {
    StagedObject staged;
    ChunkProver prover(pass, job, object);
    for (const ChunkRef& chunk : list_chunks(job, pass.manifest.chunk_size)) {
        if (!TRY(prover.prove(chunk, staged))) return StagedObject();
    }
    if (!job.is_chunked()) {
        // Its one chunk is the object itself.
        staged.is_whole = true;
        return staged;
    }
    staged = finish_head(job, std::move(staged));
    return staged.is_whole ? std::move(staged) : StagedObject();
}

DownloadResult<StagedObject>
find_listed_chunks(const InstallPass& pass, const ObjectJob& job, const FileStatus& status,
                   File& object, const std::set<std::uint64_t>& listed) {
    StagedObject staged;
    ChunkProver prover(pass, job, object);
    for (const ChunkRef& chunk : list_chunks(job, pass.manifest.chunk_size)) {
        if (listed.contains(chunk.index)) TRY(prover.prove(chunk, staged));
    }
    // Bytes beyond the object's end leave the verdict to the final hash, which comes once the file
    // is cut to size and goes on from the proved head.
    if (status.size != job.size) return staged;
    return finish_head(job, std::move(staged));
}

} // namespace

DownloadResult<void> record_chunk(const InstallPass& pass, const ChunkRef& chunk) {
    const Path path = sidecar_path(object_path(pass.folder, chunk.job->name));
    const auto sidecar = TRY(open_own_file(path, OpenMode::Append, pass.machine.files));
    return sidecar->write(fmt::format("{}\n", chunk.index)).map_error(map_io_error);
}

DownloadResult<StagedObject>
find_staged_object(const InstallPass& pass, const ObjectJob& job, const FileStatus& status) {
    FileSystem& files = pass.machine.files;
    const Path path = object_path(pass.folder, job.name);
    // A chunked object is given its full length through the same file that proves its chunks.
    const OpenMode mode = job.is_chunked() ? OpenMode::Update : OpenMode::Read;
    auto object = open_own_file(path, mode, files);
    if (!object) return StagedObject();
    const auto file = (*object)->identify();
    if (!file) return StagedObject();

    const auto listed = job.is_chunked() ? read_sidecar(sidecar_path(path), files)
                                         : std::set<std::uint64_t>();
    StagedObject staged;
    if (!listed.empty()) {
        staged = TRY(find_listed_chunks(pass, job, status, **object, listed));
    } else if (status.size == job.size) {
        staged = TRY(find_whole_object(pass, job, **object));
    }
    staged.file = *file;
    if (!staged.is_whole && !staged.chunks.empty()) staged.held = std::move(*object);
    return staged;
}

} // namespace torvyn

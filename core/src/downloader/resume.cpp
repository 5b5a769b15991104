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
    const auto text = files.read(sidecar);
    if (!text || !is_valid_utf8(*text)) return {};
    std::set<std::uint64_t> listed;
    for (const std::string_view line : split(*text, "\n")) {
        if (const auto index = parse_chunk_index(line)) listed.insert(*index);
    }
    return listed;
}

bool holds_chunk(File& object, const ChunkRef& chunk, const TransferControl& control) {
    if (!object.seek(chunk.offset)) return false;
    const auto digest = hash_next_bytes(object, chunk.length, control);
    return digest && *digest == chunk.sha256();
}

} // namespace

DownloadResult<void> record_chunk(const InstallPass& pass, const ChunkRef& chunk) {
    const Path path = sidecar_path(object_path(pass.folder, chunk.job->name));
    const auto sidecar = TRY(open_own_file(path, OpenMode::Append, pass.machine.files));
    return sidecar->write(fmt::format("{}\n", chunk.index)).map_error(map_io_error);
}

DownloadResult<std::set<std::uint64_t>>
resume_chunks(const InstallPass& pass, const ObjectJob& job) {
    FileSystem& files = pass.machine.files;
    const Path path = object_path(pass.folder, job.name);
    std::set<std::uint64_t> verified_chunks;
    const auto object = files.open(path, OpenMode::Read);
    if (!object) return verified_chunks;

    const auto listed = read_sidecar(sidecar_path(path), files);
    for (const ChunkRef& chunk : list_chunks(job, pass.manifest.chunk_size)) {
        if (!listed.contains(chunk.index)) continue;
        if (holds_chunk(**object, chunk, pass.control)) verified_chunks.insert(chunk.index);
        // A hash that was cut short must not pass for a bad chunk, or the sidecar would be lost.
        TRY(pass.control.check());
    }
    return verified_chunks;
}

} // namespace torvyn

/*
 * Builds the job for one object and splits it into the byte ranges to request.
 */
#include "downloader/object_job.h"

#include <algorithm>

namespace torvyn {

ObjectJob new_object_job(const std::string& sha256, std::uint64_t size,
                         const std::vector<std::string>& chunks, std::uint64_t chunk_size) {
    ObjectJob job{.name = sha256, .size = size};
    // An object of exactly one chunk's size still travels whole, under its own hash.
    if (size > chunk_size) job.chunks = chunks;
    return job;
}

std::vector<ChunkRef> list_chunks(const ObjectJob& job, std::uint64_t chunk_size) {
    if (!job.is_chunked()) return {{.job = &job, .length = job.size}};
    std::vector<ChunkRef> chunks;
    for (std::uint64_t index = 0; index < job.chunks.size(); ++index) {
        const std::uint64_t offset = index * chunk_size;
        // The last chunk is what remains: size 10 in chunks of 4 gives 4, 4 and 2.
        const std::uint64_t length = std::min(chunk_size, job.size - offset);
        chunks.push_back({.job = &job, .index = index, .offset = offset, .length = length});
    }
    return chunks;
}

} // namespace torvyn

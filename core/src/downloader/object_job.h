#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torvyn {

/// One file or patch to fetch into the staging folder.
struct ObjectJob {
    /// Its SHA-256, which is also its file name and the end of its address.
    std::string name;
    /// The SHA-256 of each chunk; empty for an object that travels whole.
    std::vector<std::string> chunks;
    std::uint64_t size = 0;

    bool is_chunked() const { return !chunks.empty(); }
};

ObjectJob new_object_job(const std::string& sha256, std::uint64_t size,
                         const std::vector<std::string>& chunks, std::uint64_t chunk_size);

/// What one request fetches: a chunk of an object, or as chunk 0 an object that travels whole.
struct ChunkRef {
    const ObjectJob* job = nullptr;
    std::uint64_t index = 0;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;

    const std::string& sha256() const { return job->is_chunked() ? job->chunks[index] : job->name; }
};

/// The job's chunks in order. They point to the job.
std::vector<ChunkRef> list_chunks(const ObjectJob& job, std::uint64_t chunk_size);

} // namespace torvyn

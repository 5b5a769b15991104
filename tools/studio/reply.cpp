/*
 * Builds replies whose bodies are produced only when the connection sends them. Text is kept
 * inside the reply, while a file is examined at once for its size but opened and read when
 * `write_body` runs. The status, headers and length are therefore fixed before the first byte of a
 * file is read.
 */
#include "studio/reply.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/text.h"
#include "base/units.h"
#include "platform/files.h"

namespace torvyn::studio {
namespace {

struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t length = 0;
};

/// "bytes=FIRST-LAST" or "bytes=FIRST-".
std::optional<ByteRange> parse_range(std::string_view header, std::uint64_t size) {
    // Several ranges, as in "bytes=0-1,5-6", give more than three pieces and are refused.
    const auto pieces = split(header, "=-");
    if (pieces.size() != 3 || pieces[0] != "bytes") return std::nullopt;
    const auto first = parse_integer<std::uint64_t>(pieces[1]);
    const auto last = pieces[2].empty() ? size : parse_integer<std::uint64_t>(pieces[2]);
    if (!first || !last || *first > *last || *first >= size) return std::nullopt;
    // For a file of 500 bytes, "bytes=100-" sets `last` to 500, which is cut to 499, and gives a
    // length of 400. An empty file has no valid range, as `first` is never below its size.
    return ByteRange{*first, std::min(*last, size - 1) - *first + 1};
}

bool send_range(const Path& path, ByteRange range, const Send& send) {
    const auto file = system_files().open(path, OpenMode::Read);
    if (!file || !(*file)->seek(range.first)) return false;
    std::array<char, 64 * KIB> buffer;
    while (range.length > 0) {
        const auto wanted = std::min<std::uint64_t>(buffer.size(), range.length);
        const std::size_t count = (*file)->read({buffer.data(), wanted}).value_or(0);
        // An early end of the file counts as failure, because the promised length can no longer be
        // met.
        if (count == 0 || !send({buffer.data(), count})) return false;
        range.length -= count;
    }
    return true;
}

} // namespace

Reply make_text_reply(int status, std::string text, std::string content_type) {
    Reply reply{.status = status,
                .headers = {{"Content-Type", std::move(content_type)}},
                .length = text.size()};
    reply.write_body = [text = std::move(text)](const Send& send) { return send(text); };
    return reply;
}

Reply make_file_reply(const Path& path, const Request& request) {
    const auto status = system_files().examine_target(path);
    if (!status || status->kind != FileKind::File) return {.status = 404};

    Reply reply{.headers = {{"Content-Type", "application/octet-stream"}}};
    ByteRange range{.length = status->size};
    if (const auto header = request.header("Range")) {
        const auto asked = parse_range(*header, status->size);
        // A header that `parse_range` cannot use is answered with an error, not with the whole
        // file.
        if (!asked) return {.status = 416};
        range = *asked;
        reply.status = 206;
        reply.headers["Content-Range"] = fmt::format(
            "bytes {}-{}/{}", range.first, range.first + range.length - 1, status->size);
    }
    reply.length = range.length;
    // Path and range are captured by value, since the body is sent after this function has
    // returned.
    reply.write_body = [path, range](const Send& send) { return send_range(path, range, send); };
    return reply;
}

} // namespace torvyn::studio

/*
 * Nothing is kept in memory: opening, checking and closing a session each go straight to the file
 * system, so every process that uses the same store folder sees the same sessions.
 */
#include "studio/sessions.h"

#include <openssl/rand.h>

#include "base/digest.h"
#include "platform/files.h"

namespace torvyn::studio {
namespace {

Path sessions_folder(const Store& store) {
    return store.folder / "sessions";
}

Path session_path(const Store& store, std::string_view token) {
    // The file name gives away only the digest, and the token's own characters never reach the
    // path.
    return sessions_folder(store) / hash_bytes(token);
}

} // namespace

std::string make_token() {
    Digest bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) stop_program("no random bytes for a token");
    return hex_digest(bytes);
}

std::string open_session(const Store& store) {
    std::string token = make_token();
    const auto written = write_whole(session_path(store, token), "");
    if (!written) stop_program("cannot write to the store: " + written.error().message);
    return token;
}

bool has_session(const Store& store, std::string_view token) {
    return system_files().exists(session_path(store, token));
}

void close_session(const Store& store, std::string_view token) {
    // The result is dropped, so closing a session that is already gone is no error.
    system_files().remove_file(session_path(store, token)).ignore();
}

void close_all_sessions(const Store& store) {
    system_files().remove_tree(sessions_folder(store)).ignore();
}

} // namespace torvyn::studio

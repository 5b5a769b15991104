#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "downloader/install_pass.h"

/// When a file's identity may stand in for a proof of its bytes, and when the bytes are proved
/// again. An identity only spares a proof: a file that does not show the proved identity is judged
/// by its bytes, and only bytes that are not the object's make it foreign.
namespace torvyn {

/// Whether the file whose identity is compared has been open since the proved identity was read,
/// or both identities were read while it was.
enum class Holding { Closed, Held };

/// True when `seen` is surely the file whose identity `proved` was. A file that is held keeps its
/// number, and no other file can take it meanwhile. Once it is closed, another file may take its
/// number: then only a birth or creation time tells them apart, with the generation where the file
/// system keeps one, since a file made again at once may get the same time. A number of 0 is
/// unknown, and never shows the same file.
bool is_same_file(const FileId& proved, const FileId& seen, Holding holding);

/// Hashes the open file from its start: true when its bytes are those of the SHA-256.
DownloadResult<bool> prove_bytes(File& file, std::string_view sha256,
                                 const TransferControl& control);

/// Opens the staged object for placing, while another program's hold on it lasts at most a few
/// seconds. It is the file that the pass proved under the object's name, or one that its bytes
/// prove again. Anything else is removed, and the run fails `Corrupt`.
DownloadResult<std::unique_ptr<File>>
open_proven_object(const InstallPass& pass, std::string_view sha256);

/// After the held file has been moved by name to `target`: what stands there must be that file, or
/// a plain file with its bytes. Anything else is removed as it stands, a link as a link, and the
/// run fails `Corrupt`, so that the next one fetches the file. Gives the status of the file that
/// was seen to be the held one; none for one that its bytes proved.
DownloadResult<std::optional<FileStatus>>
confirm_moved(const InstallPass& pass, File& held, const Path& target, std::string_view sha256);

} // namespace torvyn

#include "platform/credential_store.h"

#include <fcntl.h>

#include "platform/files.h"
#include "platform/posix/system.h"

namespace torvyn {

std::optional<std::string> Credential::read() const {
    const auto path = locate_state_file(target());
    if (!path) return std::nullopt;
    auto bytes = system_files().read(*path);
    return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
}

bool Credential::write(std::string_view bytes) const {
    const auto path = locate_state_file(target());
    // Only a new file is sure to have the permissions given here.
    if (!path || !remove()) return false;
    const auto file = Descriptor::open(*path, O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    return file && file->write(bytes);
}

bool Credential::remove() const {
    const auto path = locate_state_file(target());
    return !path || system_files().remove_file(*path) || !system_files().exists(*path);
}

} // namespace torvyn

#include "platform/posix/system.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace torvyn {
namespace {

IoErrorKind classify_error(int code) {
    switch (code) {
        case ENOENT:
        case ENOTDIR: return IoErrorKind::NotFound;
        case EEXIST: return IoErrorKind::AlreadyExists;
        case EACCES:
        case EPERM:
        case EISDIR: return IoErrorKind::AccessDenied;
        case EBUSY:
        case ETXTBSY: return IoErrorKind::SharingViolation;
        case ENOSPC:
        case EDQUOT: return IoErrorKind::DiskFull;
        default: return IoErrorKind::Other;
    }
}

} // namespace

IoError make_system_error(int code) {
    return {classify_error(code), std::generic_category().message(code)};
}

IoResult<void> check_call(long status) {
    if (status < 0) return fail(make_system_error());
    return {};
}

IoResult<Descriptor> Descriptor::open(const Path& path, int flags, unsigned permissions) {
    const int number = ::open(path.c_str(), flags | O_CLOEXEC, permissions);
    TRY(check_call(number));
    return Descriptor(number);
}

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

IoResult<void> Descriptor::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
        TRY(check_call(count));
        bytes.remove_prefix(count);
    }
    return {};
}

} // namespace torvyn

#include "platform/io_error.h"

namespace torvyn {

std::string_view describe_error_kind(IoErrorKind kind) {
    switch (kind) {
        case IoErrorKind::NotFound: return "entity not found";
        case IoErrorKind::AlreadyExists: return "entity already exists";
        case IoErrorKind::AccessDenied: return "permission denied";
        case IoErrorKind::SharingViolation: return "resource busy";
        case IoErrorKind::DiskFull: return "no storage space";
        case IoErrorKind::InvalidData: return "invalid data";
        case IoErrorKind::NotPlain: return "not a plain file or folder";
        case IoErrorKind::Other: break;
    }
    return "other error";
}

IoError make_error_of_kind(IoErrorKind kind) {
    return {kind, std::string(describe_error_kind(kind))};
}

} // namespace torvyn

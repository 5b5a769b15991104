#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace torvyn {

/// What the launcher's logic needs to know of a failed system call.
enum class IoErrorKind {
    NotFound,
    AlreadyExists,
    /// Windows error 5, which is also what a file held open by another program gives.
    AccessDenied,
    /// Windows error 32.
    SharingViolation,
    /// Windows errors 39 and 112.
    DiskFull,
    InvalidData,
    Other,
};

struct IoError {
    IoErrorKind kind = IoErrorKind::Other;
    /// The system's own text, fit to be shown.
    std::string message;
};

template <typename T>
using IoResult = Result<T, IoError>;

/// A few words for the kind, such as "permission denied".
std::string_view describe_error_kind(IoErrorKind kind);

} // namespace torvyn

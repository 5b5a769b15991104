#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "base/text.h"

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
    /// Not the plain file or folder that was asked for: a link, a device, or a file with other
    /// names.
    NotPlain,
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

/// An error of that kind whose text is those words.
IoError make_error_of_kind(IoErrorKind kind);

/// For `map_error`: makes a text of the pattern, with the system's own text in place of its "{}".
inline auto explain_as(std::string_view pattern) {
    return [pattern](const IoError& error) { return replace_all(pattern, "{}", error.message); };
}

} // namespace torvyn

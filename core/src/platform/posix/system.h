#pragma once

#include <cerrno>
#include <optional>

#include "base/path.h"
#include "platform/io_error.h"

/// What the files of this folder share.
namespace torvyn {

IoError make_system_error(int code = errno);

/// The outcome of a call that gives a negative number and sets `errno` when it fails.
IoResult<void> check_call(long status);

/// A file in the user's state folder, which this creates. There the launcher keeps what Windows
/// would keep for it, out of reach of a removal of the configuration folder.
std::optional<Path> locate_state_file(std::string_view name);

/// An open file descriptor, closed with this object.
class Descriptor {
public:
    /// No started program inherits it. `permissions` are those of a file that this creates.
    static IoResult<Descriptor> open(const Path& path, int flags, unsigned permissions = 0666);
    /// Takes over a descriptor that a call gave.
    static Descriptor adopt(int number) { return Descriptor(number); }

    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();

    int get() const { return number_; }

    IoResult<void> write(std::string_view bytes) const;

private:
    explicit Descriptor(int number) : number_(number) {}

    int number_;
};

} // namespace torvyn

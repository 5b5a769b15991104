#pragma once

#include <memory>

namespace torvyn::test {

/// An empty user profile for as long as this object lives: no settings, session token, registry
/// values, shortcuts, saved games or default install folders. Started programs see it too.
///
/// On POSIX it is a new home folder. Under Wine all test programs share one profile, so they take
/// turns with it.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

private:
    struct Lease;

    std::unique_ptr<Lease> lease_;
};

} // namespace torvyn::test

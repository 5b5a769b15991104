#pragma once

#include <string_view>

namespace torvyn::bench {

/// Prints each figure as it comes, beside its target.
class Report {
public:
    void at_most(std::string_view what, double figure, double target, std::string_view unit);
    void at_least(std::string_view what, double figure, double target, std::string_view unit);

    /// A figure that has no target of its own, such as one side of a ratio.
    static void note(std::string_view what, double figure, std::string_view unit);

    /// For `main` to return: 1 when a figure missed its target.
    int exit_code() const { return missed_ ? 1 : 0; }

private:
    void judge(std::string_view figure, std::string_view target, bool met);

    bool missed_ = false;
};

/// What `main` returns: that of `measure`, or 2 when something kept it from finishing.
int run_measurements(int (*measure)());

} // namespace torvyn::bench

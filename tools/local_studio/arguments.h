#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace torvyn::studio {

/// A command line of plain words and of options written "--name=value". Each is taken out as it is
/// read, so that what no command asked for can be refused.
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& arguments);

    /// `meaning` names the word when it is missing.
    Result<std::string> take_word(std::string_view meaning);
    std::optional<std::string> take_option(const std::string& name);
    /// Of an option that may be repeated.
    std::vector<std::string> take_list(const std::string& name);
    Result<std::optional<std::uint64_t>> take_number(const std::string& name);

    Result<void> refuse_the_rest() const;

private:
    std::vector<std::string> words_;
    std::map<std::string, std::vector<std::string>> options_;
};

} // namespace torvyn::studio

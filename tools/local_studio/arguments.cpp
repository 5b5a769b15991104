/*
 * Sorts a command line into plain words, kept in order, and options, kept by name with all their
 * values. Taking removes what it returns, so refuse_the_rest belongs after the last take: what is
 * left by then was asked for by nobody.
 */
#include "arguments.h"

#include <fmt/format.h>

#include "base/text.h"

namespace torvyn::studio {

Arguments::Arguments(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument.starts_with("--")) {
            // The first "=" splits, and the name keeps its dashes: "--a=b=c" is stored as "--a"
            // with the value "b=c".
            const std::size_t equals = argument.find('=');
            const bool has_value = equals != std::string::npos;
            options_[argument.substr(0, equals)].push_back(
                has_value ? argument.substr(equals + 1) : "");
        } else {
            words_.push_back(argument);
        }
    }
}

Result<std::string> Arguments::take_word(std::string_view meaning) {
    if (words_.empty()) return fail(fmt::format("{} is missing", meaning));
    std::string word = std::move(words_.front());
    words_.erase(words_.begin());
    return word;
}

std::optional<std::string> Arguments::take_option(const std::string& name) {
    const auto values = take_list(name);
    if (values.empty()) return std::nullopt;
    // When an option is repeated, the last value wins and the others are dropped with it.
    return values.back();
}

std::vector<std::string> Arguments::take_list(const std::string& name) {
    const auto entry = options_.extract(name);
    return entry ? entry.mapped() : std::vector<std::string>();
}

Result<std::optional<std::uint64_t>> Arguments::take_number(const std::string& name) {
    const auto text = take_option(name);
    const auto number = parse_integer<std::uint64_t>(text.value_or(""));
    // An absent option is no error and comes back as an empty optional. Only one that was given
    // without a readable number fails.
    if (text && !number) return fail(fmt::format("{} needs a number, as in {}=1024", name, name));
    return number;
}

Result<void> Arguments::refuse_the_rest() const {
    if (!options_.empty()) return fail("unknown option " + options_.begin()->first);
    if (!words_.empty()) return fail("unexpected argument " + words_.front());
    return {};
}

} // namespace torvyn::studio

/*
 * Turns JSON text into a `Value` tree, and looks up and sorts object members. `parse` hands a
 * `ValueBuilder` to nlohmann's event parser: containers still open wait on a stack, and each
 * finished value goes into the one on top, or becomes the root when the stack is empty. A handler
 * that returns false ends the parse, so bad syntax and excess depth both give no value.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace torvyn::json {
namespace {

constexpr std::size_t MAX_DEPTH = 128;
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

void keep_last_of_each_key(Object& members) {
    sort_by_key(members);
    const auto same_key = [](const Member& a, const Member& b) { return a.key == b.key; };
    // Over reversed iterators `unique` keeps the last of each run and packs the kept members at
    // the back, so the front is erased. From a:1, b:2, a:3 the sort makes a:1, a:3, b:2, and a:3,
    // b:2 remain. The order of reading is lost.
    members.erase(members.begin(), std::unique(members.rbegin(), members.rend(), same_key).base());
}

/// Builds a `Value` from the parser's events. The library's own tree would hide repeated keys.
class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit ValueBuilder(RepeatedKeys repeated) : repeated_(repeated) {}

    Value take_root() { return std::move(root_); }

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_unsigned(std::uint64_t number) override { return add(number); }
    // The library reports only negative integers here; those too large for 64 bits arrive as
    // floats.
    bool number_integer(std::int64_t) override { return add(OtherNumber{}); }
    bool number_float(double, const std::string&) override { return add(OtherNumber{}); }
    bool string(std::string& text) override { return add(text); }
    bool binary(binary_t&) override { return false; }

    bool start_array(std::size_t) override { return open(Array{}); }
    bool end_array() override { return close(); }

    bool start_object(std::size_t) override { return open(Object{}); }

    bool key(std::string& name) override {
        open_.back().get<Object>()->push_back({.key = name});
        return true;
    }

    bool end_object() override {
        if (repeated_ == RepeatedKeys::KeepLast) keep_last_of_each_key(*open_.back().get<Object>());
        return close();
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override {
        return false;
    }

private:
    bool add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (auto* elements = open_.back().get<Array>()) {
            elements->push_back(std::move(value));
        } else {
            // `key` has already added the member with a null value, which this replaces.
            open_.back().get<Object>()->back().value = std::move(value);
        }
        return true;
    }

    bool open(Value container) {
        open_.push_back(std::move(container));
        // The 128th nested container passes and the 129th ends the parse.
        return open_.size() <= MAX_DEPTH;
    }

    bool close() {
        // The container must leave the stack first, since `add` takes the top for its parent.
        Value container = std::move(open_.back());
        open_.pop_back();
        return add(std::move(container));
    }

    RepeatedKeys repeated_;
    std::vector<Value> open_;
    Value root_;
};

} // namespace

const Value& Value::operator[](std::string_view key) const {
    // Static because it is returned by reference; lookups can thus be chained through missing
    // members.
    static const Value null;
    const auto* members = get<Object>();
    if (members == nullptr) return null;
    const auto member = std::ranges::find(*members, key, &Member::key);
    return member == members->end() ? null : member->value;
}

void sort_by_key(Object& members) {
    std::ranges::stable_sort(members, {}, &Member::key);
}

std::optional<Value> parse(std::string_view text, RepeatedKeys repeated) {
    // The library would skip the mark, and take a zero byte for the end of the text.
    if (text.starts_with(BYTE_ORDER_MARK) || text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    ValueBuilder builder(repeated);
    if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
    return builder.take_root();
}

} // namespace torvyn::json

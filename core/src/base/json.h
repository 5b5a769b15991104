#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// JSON text and its values. json_record.h turns values into records and back.
namespace torvyn::json {

class Value;
struct Member;

using Array = std::vector<Value>;
/// Members in the order in which they were read or are to be written.
using Object = std::vector<Member>;

/// A negative, fractional or overlarge number. No record of ours holds one, so it has no value.
struct OtherNumber {};

class Value {
public:
    /// Null.
    Value() = default;
    Value(std::same_as<bool> auto flag) : content_(flag) {}
    Value(std::uint64_t number);
    Value(OtherNumber number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(Array elements);
    Value(Object members);

    bool is_null() const { return std::holds_alternative<std::monostate>(content_); }

    /// The content when it is a `T`, else null.
    template <typename T>
    const T* get() const {
        return std::get_if<T>(&content_);
    }

    template <typename T>
    T* get() {
        return std::get_if<T>(&content_);
    }

    /// The member of that name; a null value when there is none or this is no object.
    const Value& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, std::uint64_t, OtherNumber, std::string, Array, Object>
        content_;
};

struct Member {
    std::string key;
    Value value;
};

// Clang wants `Member` complete before anything builds the variant.
inline Value::Value(std::uint64_t number) : content_(number) {}
inline Value::Value(OtherNumber number) : content_(number) {}
inline Value::Value(std::string text) : content_(std::move(text)) {}
inline Value::Value(std::string_view text) : content_(std::string(text)) {}
inline Value::Value(const char* text) : content_(std::string(text)) {}
inline Value::Value(Array elements) : content_(std::move(elements)) {}
inline Value::Value(Object members) : content_(std::move(members)) {}

enum class RepeatedKeys {
    /// As in files: all stay, and a record that finds one of its own keys twice is unreadable.
    KeepAll,
    /// As in the account service's replies.
    KeepLast,
};

/// Exactly one value in valid UTF-8, without a byte-order mark, nested at most 128 deep.
std::optional<Value> parse(std::string_view text, RepeatedKeys repeated = RepeatedKeys::KeepAll);

/// Puts the members in ascending byte order of their keys. Equal keys keep their order.
void sort_by_key(Object& members);

/// Without any white space.
std::string write_compact(const Value& value);

/// One member or element to a line, indented by two spaces, with no final line break.
std::string write_pretty(const Value& value);

} // namespace torvyn::json

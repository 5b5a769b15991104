#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <tuple>

#include "base/json.h"
#include "base/path.h"

/// The one reader and writer of records. A record says what it holds in a table:
///
///     template <>
///     inline constexpr auto json::layout<HistoryEntry> = json::Fields{
///         json::required("version", &HistoryEntry::version),
///         json::optional("at", &HistoryEntry::at),
///     };
///
/// It is read from an object, whose unknown keys are skipped and whose known keys may not repeat,
/// or from an array of its values in the table's order. It is written as an object with every key.
namespace torvyn::json {

/// Specialised with `Fields` for a record and with an array of `Name` for an enumeration.
template <typename T>
inline constexpr std::nullptr_t layout = nullptr;

template <typename Record, typename Type>
struct Field {
    std::string_view key;
    Type Record::*member;
    bool needed_in_object;
    bool needed_in_array;
};

template <typename Record, typename Type>
constexpr Field<Record, Type> required(std::string_view key, Type Record::*member) {
    return {key, member, true, true};
}

/// When it is missing, the member keeps its default.
template <typename Record, typename Type>
constexpr Field<Record, Type> optional(std::string_view key, Type Record::*member) {
    return {key, member, false, false};
}

/// May be missing from an object, but the array form must hold at least a null for it.
template <typename Record, typename Type>
constexpr Field<Record, Type> nullable(std::string_view key, Type Record::*member) {
    return {key, member, false, true};
}

template <typename... Each>
struct Fields {
    constexpr explicit Fields(Each... each) : table(each...) {}

    std::tuple<Each...> table;
};

/// An enumeration is written as its name, and read from that or from {"name": null}.
template <typename Enum>
struct Name {
    std::string_view text;
    Enum value;
};

template <typename Enum>
constexpr Name<Enum> name(std::string_view text, Enum value) {
    return {text, value};
}

/// `read` overwrites `out` and says whether the value had the type's form; `write` gives none for
/// what JSON cannot hold.
template <typename T>
struct Codec;

template <typename T>
bool read_into(const Value& value, T& out) {
    return Codec<T>::read(value, out);
}

/// None only when a path in it is not valid Unicode.
template <typename T>
std::optional<Value> to_value(const T& source) {
    return Codec<T>::write(source);
}

template <typename T>
std::optional<T> from_value(const Value& value) {
    T result{};
    if (!read_into(value, result)) return std::nullopt;
    return result;
}

/// Reads the text of a file or feed.
template <typename T>
std::optional<T> from_text(std::string_view text) {
    const auto value = parse(text);
    return value ? from_value<T>(*value) : std::nullopt;
}

/// The text of a file. None only when a path in it is not valid Unicode.
template <typename T>
std::optional<std::string> to_pretty_text(const T& source) {
    const auto value = to_value(source);
    return value ? std::optional(write_pretty(*value)) : std::nullopt;
}

template <typename Record, typename Type>
bool read_field(const Object& members, const Field<Record, Type>& field, Record& out) {
    bool found = false;
    for (const Member& member : members) {
        if (member.key != field.key) continue;
        if (std::exchange(found, true) || !read_into(member.value, out.*field.member)) return false;
    }
    return found || !field.needed_in_object;
}

template <typename Record, typename Type>
bool read_field(const Array& elements, std::size_t index, const Field<Record, Type>& field,
                Record& out) {
    if (index >= elements.size()) return !field.needed_in_array;
    return read_into(elements[index], out.*field.member);
}

template <typename Record, typename... Each>
bool read_record(const Value& value, const Fields<Each...>& fields, Record& out) {
    const auto read_all = [&](const Each&... field) {
        if (const auto* members = value.get<Object>()) {
            return (read_field(*members, field, out) && ...);
        }
        const auto* elements = value.get<Array>();
        std::size_t index = 0;
        return elements != nullptr && elements->size() <= sizeof...(Each) &&
               (read_field(*elements, index++, field, out) && ...);
    };
    return std::apply(read_all, fields.table);
}

template <typename T>
bool add_member(Object& members, std::string_view key, const T& source) {
    auto value = to_value(source);
    if (value) members.push_back({std::string(key), std::move(*value)});
    return value.has_value();
}

template <typename T>
struct Codec {
    static bool read(const Value& value, T& out) { return read_record(value, layout<T>, out); }

    static std::optional<Value> write(const T& record) {
        Object members;
        const auto add_all = [&](const auto&... field) {
            members.reserve(sizeof...(field));
            return (add_member(members, field.key, record.*field.member) && ...);
        };
        if (!std::apply(add_all, layout<T>.table)) return std::nullopt;
        return members;
    }
};

/// For a member that can take several forms and is looked at after reading.
template <>
struct Codec<Value> {
    static bool read(const Value& value, Value& out) {
        out = value;
        return true;
    }

    static std::optional<Value> write(const Value& value) { return value; }
};

template <typename T>
concept Plain = std::same_as<T, bool> || std::same_as<T, std::string>;

template <Plain T>
struct Codec<T> {
    static bool read(const Value& value, T& out) {
        const T* content = value.get<T>();
        if (content != nullptr) out = *content;
        return content != nullptr;
    }

    static std::optional<Value> write(const T& content) { return Value(content); }
};

template <typename T>
concept Number = std::unsigned_integral<T> && !std::same_as<T, bool>;

template <Number T>
struct Codec<T> {
    static bool read(const Value& value, T& out) {
        const auto* number = value.get<std::uint64_t>();
        if (number == nullptr || *number > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(*number);
        return true;
    }

    static std::optional<Value> write(T number) { return Value(std::uint64_t{number}); }
};

template <typename T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration T>
struct Codec<T> {
    static bool read(const Value& value, T& out) {
        const auto* text = value.get<std::string>();
        const auto* members = value.get<Object>();
        if (members != nullptr && members->size() == 1 && members->front().value.is_null()) {
            text = &members->front().key;
        }
        if (text == nullptr) return false;
        const auto found = std::ranges::find(layout<T>, *text, &Name<T>::text);
        if (found != layout<T>.end()) out = found->value;
        return found != layout<T>.end();
    }

    static std::optional<Value> write(T value) {
        return Value(std::ranges::find(layout<T>, value, &Name<T>::value)->text);
    }
};

template <>
struct Codec<Path> {
    static bool read(const Value& value, Path& out) {
        const auto* text = value.get<std::string>();
        if (text != nullptr) out = to_path(*text);
        return text != nullptr;
    }

    static std::optional<Value> write(const Path& path) {
        if (!is_valid_unicode(path)) return std::nullopt;
        return Value(to_text(path));
    }
};

template <typename T>
struct Codec<std::optional<T>> {
    static bool read(const Value& value, std::optional<T>& out) {
        out.reset();
        return value.is_null() || read_into(value, out.emplace());
    }

    static std::optional<Value> write(const std::optional<T>& source) {
        return source ? to_value(*source) : Value();
    }
};

template <typename T>
struct Codec<std::vector<T>> {
    static bool read(const Value& value, std::vector<T>& out) {
        const auto* elements = value.get<Array>();
        out.clear();
        return elements != nullptr && std::ranges::all_of(*elements, [&](const Value& element) {
                   return read_into(element, out.emplace_back());
               });
    }

    static std::optional<Value> write(const std::vector<T>& items) {
        Array elements;
        elements.reserve(items.size());
        for (const T& item : items) {
            auto element = to_value(item);
            if (!element) return std::nullopt;
            elements.push_back(std::move(*element));
        }
        return elements;
    }
};

/// Unlike a record's key, a map's may repeat: the later entry wins.
template <typename T, typename Order>
struct Codec<std::map<std::string, T, Order>> {
    static bool read(const Value& value, std::map<std::string, T, Order>& out) {
        const auto* members = value.get<Object>();
        out.clear();
        return members != nullptr && std::ranges::all_of(*members, [&](const Member& member) {
                   return read_into(member.value, out[member.key] = T{});
               });
    }

    static std::optional<Value> write(const std::map<std::string, T, Order>& entries) {
        Object members;
        for (const auto& [key, entry] : entries) {
            if (!add_member(members, key, entry)) return std::nullopt;
        }
        return members;
    }
};

} // namespace torvyn::json

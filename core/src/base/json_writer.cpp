/*
 * Turns a `Value` tree into JSON text, compact or pretty. A `Writer` walks the tree by recursion
 * and appends to a single string. Arrays and objects share `write_list`, which calls the overload
 * of `write` that fits an element or a member. The depth it counts serves only for the indent.
 */
#include <fmt/format.h>

#include "base/json.h"
#include "base/utf8.h"

namespace torvyn::json {
namespace {

class Writer {
public:
    explicit Writer(bool pretty) : pretty_(pretty) {}

    // Moves the text out, so a writer serves for one document and is called as a temporary.
    std::string write_document(const Value& value) && {
        write(value);
        return std::move(text_);
    }

private:
    void write(const Value& value) {
        if (const auto* flag = value.get<bool>()) {
            text_ += *flag ? "true" : "false";
        } else if (const auto* number = value.get<std::uint64_t>()) {
            text_ += std::to_string(*number);
        } else if (const auto* text = value.get<std::string>()) {
            write_string(*text);
        } else if (const auto* elements = value.get<Array>()) {
            write_list('[', *elements, ']');
        } else if (const auto* members = value.get<Object>()) {
            write_list('{', *members, '}');
        } else {
            // Null and `OtherNumber` both end here, so a parsed -1 or 1.5 is written as null.
            text_ += "null";
        }
    }

    void write(const Member& member) {
        write_string(member.key);
        text_ += pretty_ ? ": " : ":";
        write(member.value);
    }

    template <typename Item>
    void write_list(char opening, const std::vector<Item>& items, char closing) {
        text_ += opening;
        ++depth_;
        for (const Item& item : items) {
            if (&item != &items.front()) text_ += ',';
            break_line();
            write(item);
        }
        // Lowered before the break, so that the closing bracket lines up with the line that opened
        // the list. An empty list gets no break and stays [] or {}.
        --depth_;
        if (!items.empty()) break_line();
        text_ += closing;
    }

    void break_line() {
        if (pretty_) text_.append(1, '\n').append(2 * depth_, ' ');
    }

    /// An invalid sequence is written as U+FFFD, so that what is written can always be read.
    void write_string(std::string_view text) {
        text_ += '"';
        for (const Character character : Characters(text)) {
            write_character(character.code);
        }
        text_ += '"';
    }

    void write_character(char32_t code) {
        switch (code) {
            case '"': text_ += "\\\""; return;
            case '\\': text_ += "\\\\"; return;
            case '\b': text_ += "\\b"; return;
            case '\t': text_ += "\\t"; return;
            case '\n': text_ += "\\n"; return;
            case '\f': text_ += "\\f"; return;
            case '\r': text_ += "\\r"; return;
            default: break;
        }
        if (code < 0x20) {
            text_ += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
        } else {
            append_utf8(text_, code);
        }
    }

    bool pretty_;
    std::size_t depth_ = 0;
    std::string text_;
};

} // namespace

std::string write_compact(const Value& value) {
    return Writer(false).write_document(value);
}

std::string write_pretty(const Value& value) {
    return Writer(true).write_document(value);
}

} // namespace torvyn::json

/*
 * Supplies the program that the toolkit's tests run, together with helpers that read what it did.
 * Toy answers the runtime's calls from its own fields, so a test sets its behaviour by assigning
 * to them. Words mark what happened: say wraps one in a message, and take_words later unwraps
 * those that reached the program.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>

#include "assets/fonts.h"
#include "support/harness.h"

namespace torvyn {

/// The messages of the programs in these tests.
struct Message {
    struct Said {
        std::string word;
    };
    struct Typed {
        std::string text;
    };
    struct Slid {
        int value = 0;
    };
    using Content = std::variant<Said, Typed, Slid>;

    // Implicit, so that a bare Said or Typed can stand where a message is wanted. The constraint
    // makes other types count as not convertible instead of failing inside the constructor.
    template <typename Kind>
    requires std::is_constructible_v<Content, Kind> Message(Kind kind) : content(std::move(kind)) {}

    Content content;
};

} // namespace torvyn

namespace torvyn::test {

using namespace std::chrono_literals;
using namespace toolkit;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Color WHITE = Color::rgb(0xFFFFFF);
inline constexpr Color RED = Color::rgb(0xFF0000);

/// A program whose parts a test fills in.
struct Toy : Program {
    Task start() override { return Task::open_window(window, {.size = {400, 300}}, {}); }
    Task update(const Message& message) override { return on_message(message); }
    Element view() const override { return on_view(); }
    Subscription subscription() const override { return listens_to; }
    Appearance appearance() const override { return appears; }
    void finish() override { ++finishes; }

    // Taken before the window is opened, so that a test can name the window in tasks and callbacks
    // from the start.
    WindowId window = next_window_id();
    // The defaults do nothing but must be there, because calling an empty std::function throws.
    std::function<Task(const Message&)> on_message = [](const Message&) { return Task::none(); };
    std::function<Element()> on_view = [] { return Element(); };
    Subscription listens_to;
    Appearance appears;
    int finishes = 0;
};

inline HarnessOptions small_window(float display_scale = 1) {
    return {.fonts = get_embedded_fonts(), .size = {400, 300}, .display_scale = display_scale};
}

inline Envelope say(std::string word) {
    return Message::Said{std::move(word)};
}

/// The words that have been said since the last call.
inline std::vector<std::string> take_words(Harness& harness) {
    std::vector<std::string> words;
    // Taking the messages empties the harness's list, so the kinds skipped here are gone as well.
    for (const Envelope& message : harness.take_messages()) {
        if (const auto* said = std::get_if<Message::Said>(&message->content)) {
            words.push_back(said->word);
        }
    }
    return words;
}

/// A button without content that says its name.
inline Element box(std::string name, Length width, Length height) {
    return button({.width = width, .height = height, .on_press = say(std::move(name))}, {});
}

// Finds a control by the word it would send, since a box has no label to search for. If there is
// none, the result lies at -1, -1, which makes a comparison fail without stopping the test.
inline Rect bounds_of(Harness& harness, const std::string& name) {
    const auto is_named = [&](const Message& message) {
        const auto* said = std::get_if<Message::Said>(&message.content);
        return said && said->word == name;
    };
    return harness.find_sending(is_named).value_or(Control{.bounds = {-1, -1}}).bounds;
}

// Records a failure when the label is not found, yet returns a default control so that the test
// can run on.
inline Control control_of(Harness& harness, std::string_view label) {
    const std::optional<Control> found = harness.find(label);
    EXPECT_TRUE(found) << label;
    return found.value_or(Control{});
}

} // namespace torvyn::test

namespace torvyn::toolkit {

// GoogleTest finds this by the namespace of its argument, so it has to stand in the one that holds
// Rect.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

} // namespace torvyn::toolkit

/*
 * Drives two text inputs by keys, pointer and clipboard and checks the text, caret, focus and
 * repainting that follow. Typed text reaches the program as a message, the fixture keeps it in a
 * field, and the next view hands that field back as the input's value, so the program has the last
 * word on the text. Tests also set the fixture's fields directly and mostly send some message
 * afterwards to have the view follow.
 */
#include "toy.h"

namespace torvyn::test {
namespace {

/// A name field, and far below it a masked one that the program does not listen to.
class TextInput : public testing::Test {
protected:
    // The harness member has already been built on Toy's defaults when this body runs, so the
    // first view it could ask for was the empty one.
    TextInput() {
        toy.on_view = [this] { return view(); };
        toy.on_message = [this](const Message& message) {
            if (const auto* typed = std::get_if<Message::Typed>(&message.content)) {
                name = typed->text;
                // Refusing a character makes the value that comes back shorter than what was
                // typed: "ab#d" returns as "abd".
                std::erase(name, '#');
            }
            return Task::none();
        };
    }

    Element view() const {
        const TextInputStyle style{.text = WHITE, .selection = RED};
        // An empty element stands in for the hidden error, so the list has the same length either
        // way. The space of 600 puts the second input well below the 300 that the window shows.
        const Element form = column({
            shows_error ? text("Wrong") : Element(),
            text_input({.value = name,
                        .placeholder = "Name",
                        .width = 120,
                        .style = style,
                        .on_input = as<Message::Typed>,
                        .on_submit = say("submit")}),
            space({.height = 600}),
            text_input({.value = secret, .placeholder = "Secret", .masked = true, .style = style}),
        });
        return stack(
            {scrollable({}, form), shows_dialog ? opaque(space({FILL, FILL})) : Element()});
    }

    std::string focused() {
        for (const Control& control : harness.controls()) {
            if (control.focused) return control.label;
        }
        return "";
    }

    std::string name;
    std::string secret = "iiii";
    bool shows_error = false;
    bool shows_dialog = false;
    Toy toy;
    // Declared after toy because it is built from it, and members are built in the order of their
    // declaration.
    Harness harness{toy, small_window()};
};

TEST_F(TextInput, EditsLikeAnyLineEdit) {
    // No input has the focus yet, so this text must not turn up in the name.
    harness.type("lost");
    harness.press("Name");
    harness.type("Zoë 😀");
    // One Backspace has to remove the whole emoji, although it takes four bytes in UTF-8.
    harness.press_keys("Backspace");
    harness.press_keys("Home");
    harness.type("A ");
    EXPECT_EQ(name, "A Zoë ");

    harness.set_clipboard("pas\r\nted");
    harness.press_keys("Ctrl+A");
    harness.press_keys("Ctrl+V");
    EXPECT_EQ(name, "pasted");

    // Undo takes back the "!" and leaves the paste before it alone.
    harness.type("!");
    harness.press_keys("Ctrl+Z");
    harness.press_key(Key::Enter);
    EXPECT_EQ(name, "pasted");
    EXPECT_THAT(take_words(harness), ElementsAre("submit"));
}

TEST_F(TextInput, KeepsItsCaretThroughARefusedCharacterAndAChangingForm) {
    harness.press("Name");
    harness.type("ad");
    harness.press_key(Key::Left);
    // The caret stands between a and d, so the input holds "ab#d" until the program returns "abd".
    // A caret that still counted the refused character would put the c behind the d and give
    // "abdc".
    harness.type("b#");
    shows_error = true;
    harness.send(say("failed"));
    harness.type("c");
    EXPECT_EQ(name, "abcd");
}

TEST_F(TextInput, SelectsByDraggingAndByDoubleClick) {
    name = "one two";
    harness.move_pointer({110, 15});
    harness.press_pointer();
    // The drag ends left of the window and must still select back to the first letter.
    harness.move_pointer({-20, 15});
    harness.release_pointer();
    harness.press_keys("Ctrl+C");
    EXPECT_EQ(harness.clipboard(), "one two");

    harness.move_pointer({15, 15});
    // The 2 makes this a double click, which selects "one" for the next typed character to
    // replace.
    harness.press_pointer(2);
    harness.release_pointer();
    harness.type("1");
    EXPECT_EQ(name, "1 two");
}

TEST_F(TextInput, ScrollsALongTextToItsCaretAndBlinksOnlyThere) {
    harness.press("Name");
    harness.type(std::string(60, 'm'));
    // Painting the typed text first leaves the blinking caret as the one thing for the second
    // render to repaint.
    harness.render();
    harness.advance(500ms);
    harness.render();
    EXPECT_EQ(harness.repainted().width, 1);
    EXPECT_NEAR(harness.repainted().x, 113, 1);
}

TEST_F(TextInput, NeitherShowsNorCopiesAMaskedText) {
    harness.set_clipboard("before");
    harness.press("Secret");
    harness.press_keys("Ctrl+A");
    harness.press_keys("Ctrl+C");
    EXPECT_EQ(harness.clipboard(), "before");

    harness.press_key(Key::Escape);
    const std::vector<Rgba> narrow = harness.render().pixels();
    // Four wide letters take the place of four narrow ones, so a mask that kept the letters'
    // widths would change the picture.
    secret = "WWWW";
    harness.send(say("changed"));
    EXPECT_TRUE(harness.render().pixels() == narrow);
}

TEST_F(TextInput, TheFocusGoesRoundAndBringsItsInputIntoSight) {
    // With nothing focused, going back starts at the last input, which has to be scrolled up into
    // the window. Going on from there wraps round to the first. The extra 0.01 allows for
    // rounding.
    harness.perform(Task::focus_previous());
    EXPECT_EQ(focused(), "Secret");
    EXPECT_LE(control_of(harness, "Secret").bounds.bottom(), 300.01);
    harness.perform(Task::focus_next());
    EXPECT_EQ(focused(), "Name");
    EXPECT_EQ(control_of(harness, "Name").bounds.y, 0);

    harness.click({200, 200});
    EXPECT_EQ(focused(), "");
}

TEST_F(TextInput, TakesNeitherKeysNorFocusUnderADialog) {
    harness.press("Name");
    shows_dialog = true;
    harness.send(say("opened"));
    harness.type("x");
    EXPECT_EQ(name, "");

    harness.press_key(Key::Escape);
    harness.perform(Task::focus_next());
    EXPECT_EQ(focused(), "");
}

TEST_F(TextInput, TellsTheProgramWhichKeysItHasUsed) {
    toy.listens_to.on_event = [](const WindowEvent& event) {
        return say(std::get<KeyPressed>(event).captured ? "used" : "free");
    };
    // The subscription was changed after the harness was built, so a message goes through first to
    // have it read again; Slid adds no word to the list.
    harness.send(Message::Slid{});
    harness.press_key(Key::Left);
    harness.press("Name");
    harness.press_key(Key::Left);
    harness.press_key(Key::Tab);
    EXPECT_THAT(take_words(harness), ElementsAre("free", "used", "free"));
}

} // namespace
} // namespace torvyn::test

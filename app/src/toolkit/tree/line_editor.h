#pragma once

#include <memory>
#include <string>

class QEvent;

namespace torvyn::toolkit {

/// What a text input shows. Positions count the UTF-16 units of `text`.
struct EditorDisplay {
    std::string text;
    int caret = 0;
    int selection_start = 0;
    int selection_end = 0;
    /// What an input method is still composing.
    int composition_start = 0;
    int composition_end = 0;
};

/// The bullets that stand for a masked text.
std::string mask_text(const std::string& text);

/// The editing of one line, done by a QLineEdit that is never shown.
class LineEditor {
public:
    LineEditor();
    ~LineEditor();

    /// Takes over the program's value. Caret and undo history stay when it is the edited one.
    void follow(const std::string& value, bool masked);
    std::string value() const;
    EditorDisplay display() const;

    /// A key, input-method or input-method query event. True when it was used.
    bool handle(QEvent& event);

    void move_caret(int position, bool extends_selection);
    void select_word(int position);
    void select_all();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace torvyn::toolkit

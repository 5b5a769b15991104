/*
 * Keeps a QLineEdit in step with the program's value and turns its state into something that can
 * be painted. Events go in through `handle`, `value` reads the edited text, and `follow` brings
 * back what the program made of it. Text still being composed is stored beside the edit, because
 * QLineEdit::text() leaves it out, and `display` merges the two.
 */
#include "toolkit/tree/line_editor.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

namespace torvyn::toolkit {
namespace {

constexpr QChar BULLET(0x2022);

/// Drops the line breaks and other control characters that come with pasted text.
class SingleLine final : public QValidator {
public:
    // Never refuses input, only cleans it. The caret becomes the number of kept units before it,
    // so it must be computed before `input` changes: a caret at 3 in "a\nbc" moves to 2 in "abc".
    State validate(QString& input, int& caret) const override {
        const auto is_control = [](QChar unit) { return unit.category() == QChar::Other_Control; };
        caret = static_cast<int>(input.left(caret).removeIf(is_control).size());
        input.removeIf(is_control);
        return Acceptable;
    }
};

} // namespace

std::string mask_text(const std::string& text) {
    // One bullet for each UTF-16 unit, not for each visible character, so positions in the real
    // text also hold in the masked one.
    return QString(QString::fromStdString(text).size(), BULLET).toStdString();
}

// The edit does not own its validator. Declared first, the validator is destroyed last and
// outlives the edit that points to it.
struct LineEditor::Parts {
    SingleLine validator;
    QLineEdit edit;
    QString composition;
};

LineEditor::LineEditor() : parts_(std::make_unique<Parts>()) {
    parts_->edit.setValidator(&parts_->validator);
}

// Defined here because the unique_ptr needs the complete Parts to delete it.
LineEditor::~LineEditor() = default;

void LineEditor::follow(const std::string& value, bool masked) {
    QLineEdit& edit = parts_->edit;
    const auto mode = masked ? QLineEdit::Password : QLineEdit::Normal;
    if (edit.echoMode() != mode) edit.setEchoMode(mode);

    const QString wanted = QString::fromStdString(value);
    // Setting even an equal text would clear the undo history and move the caret to the end.
    if (edit.text() == wanted) return;
    // A program that refuses a character leaves the caret where it was before that was typed.
    const qsizetype from_end = edit.text().size() - edit.cursorPosition();
    edit.setText(wanted);
    edit.setCursorPosition(static_cast<int>(std::max<qsizetype>(wanted.size() - from_end, 0)));
}

std::string LineEditor::value() const {
    return parts_->edit.text().toStdString();
}

EditorDisplay LineEditor::display() const {
    const QLineEdit& edit = parts_->edit;
    const int caret = edit.cursorPosition();
    const int composition_end = caret + static_cast<int>(parts_->composition.size());
    // Works on a copy, so the edit stays as it is. Composing "xy" at position 1 of "ab" shows
    // "axyb", with the composition from 1 to 3 and the caret at 3. Qt reports -1 for a missing
    // selection, which is raised to 0 below.
    const std::string shown = edit.text().insert(caret, parts_->composition).toStdString();
    return {.text = edit.echoMode() == QLineEdit::Normal ? shown : mask_text(shown),
            .caret = composition_end,
            .selection_start = std::max(edit.selectionStart(), 0),
            .selection_end = std::max(edit.selectionEnd(), 0),
            .composition_start = caret,
            .composition_end = composition_end};
}

bool LineEditor::handle(QEvent& event) {
    if (event.type() == QEvent::InputMethod) {
        // Replaced on each input-method event, so the empty composition that comes with a commit
        // clears the old one.
        parts_->composition = static_cast<QInputMethodEvent&>(event).preeditString();
    }
    QCoreApplication::sendEvent(&parts_->edit, &event);
    return event.isAccepted();
}

void LineEditor::move_caret(int position, bool extends_selection) {
    QLineEdit& edit = parts_->edit;
    const int caret = edit.cursorPosition();
    int anchor = caret;
    if (edit.hasSelectedText()) {
        // The anchor is the end of the selection that the caret is not on. With 1 to 4 selected
        // and the caret at 4, extending to 0 keeps 1 as the anchor and selects backwards.
        anchor = caret == edit.selectionStart() ? edit.selectionEnd() : edit.selectionStart();
    }

    position = std::min(position, static_cast<int>(edit.text().size()));
    // A selection shrunk to its anchor is empty, so the caret is simply placed there.
    if (extends_selection && position != anchor) {
        edit.setSelection(anchor, position - anchor);
    } else {
        edit.setCursorPosition(position);
    }
}

void LineEditor::select_word(int position) {
    QLineEdit& edit = parts_->edit;
    // Selecting a word of a masked text would show where its words end.
    if (edit.echoMode() != QLineEdit::Normal || edit.text().isEmpty()) return select_all();
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, edit.text());
    // Beyond the last unit, the last one counts. The test for empty text above keeps this from
    // going below zero.
    words.setPosition(std::min<qsizetype>(position, edit.text().size() - 1));
    // Going forward first and then back finds the right word even from its first letter: in "ab
    // cd", position 3 gives 5 and then 3. Going back first would land in front of the space.
    const auto end = static_cast<int>(words.toNextBoundary());
    const auto start = static_cast<int>(words.toPreviousBoundary());
    edit.setSelection(start, end - start);
}

void LineEditor::select_all() {
    parts_->edit.selectAll();
}

} // namespace torvyn::toolkit

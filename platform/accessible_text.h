#pragma once

#include <QAccessible>

class QLineEdit;

namespace ostrik {

// Which piece of a text a reader asks for: the piece at an offset, or the one before or
// after it.
enum class Piece { Before, At, After };

// The piece of `text` of the kind `boundary` at, before or after `offset`, with its start
// and end; an empty text and -1, -1 where there is none, or where the offset lies outside
// the text. The offset -1 stands for the end of the text. The text is cut into pieces
// where a character, a word or a sentence begins or ends (a word's pieces hold the words
// and what lies between them); the piece at an offset is the one that holds it, and at
// the end of the text the last word or sentence, but no character. A line, a paragraph
// or no boundary at all is the whole text, with nothing before or after it. Answers at
// once for every offset.
QString textPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  Piece piece, int *startOffset, int *endOffset);

// The text a reader reads, and cannot change, select or move a caret through: the
// pieces of `wholeText()`.
class ReadOnlyText : public QAccessibleTextInterface
{
public:
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int *startOffset, int *endOffset) const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}

protected:
    virtual QString wholeText() const = 0;
};

// What a reader is told of a line edit: all that Qt tells of one, but with pieces of its
// text from textPiece(). Qt 6.4's own queries for a word or sentence at the end of the
// text never return.
QAccessibleInterface *lineEditAccessible(QLineEdit *edit);

} // namespace ostrik

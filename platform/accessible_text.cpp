#include "platform/accessible_text.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <optional>
#include <vector>

namespace ostrik {

namespace {

std::optional<QTextBoundaryFinder::BoundaryType> finderType(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    return std::nullopt;
}

// Where the pieces of `text` begin and end, 0 and its length among them. A word or
// sentence begins or ends where the finder says so; every grapheme boundary parts two
// characters. The finder is walked forwards only, and each step moves on.
std::vector<int> edges(const QString &text, QTextBoundaryFinder::BoundaryType type)
{
    const int length = int(text.size());
    std::vector<int> found{0};
    QTextBoundaryFinder finder(type, text);
    constexpr auto kItemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
    for (qsizetype at = finder.toNextBoundary(); at > found.back() && at <= length;
         at = finder.toNextBoundary()) {
        if (type == QTextBoundaryFinder::Grapheme || (finder.boundaryReasons() & kItemEdge))
            found.push_back(int(at));
    }
    if (found.back() != length)
        found.push_back(length);
    return found;
}

QString none(int *startOffset, int *endOffset)
{
    *startOffset = *endOffset = -1;
    return {};
}

} // namespace

QString textPiece(const QString &text, int offset, QAccessible::TextBoundaryType boundary,
                  Piece piece, int *startOffset, int *endOffset)
{
    const int length = int(text.size());
    if (offset == -1)
        offset = length;
    if (text.isEmpty() || offset < 0 || offset > length)
        return none(startOffset, endOffset);
    const auto type = finderType(boundary);
    if (!type) {
        if (piece != Piece::At)
            return none(startOffset, endOffset);
        *startOffset = 0;
        *endOffset = length;
        return text;
    }
    const std::vector<int> at = edges(text, *type);
    const int pieces = int(at.size()) - 1;
    // The piece that holds the offset; at the end, the last word or sentence, or the
    // place after the last character.
    int index = int(std::ranges::upper_bound(at, offset) - at.begin()) - 1;
    if (offset == length)
        index = boundary == QAccessible::CharBoundary ? pieces : pieces - 1;
    index += piece == Piece::Before ? -1 : piece == Piece::After ? 1 : 0;
    if (index < 0 || index >= pieces)
        return none(startOffset, endOffset);
    *startOffset = at[index];
    *endOffset = at[index + 1];
    return text.mid(*startOffset, *endOffset - *startOffset);
}

QString ReadOnlyText::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return wholeText().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyText::characterCount() const
{
    return int(wholeText().size());
}

QString ReadOnlyText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                       int *startOffset, int *endOffset) const
{
    return textPiece(wholeText(), offset, boundary, Piece::Before, startOffset, endOffset);
}

QString ReadOnlyText::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                   int *startOffset, int *endOffset) const
{
    return textPiece(wholeText(), offset, boundary, Piece::At, startOffset, endOffset);
}

QString ReadOnlyText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                      int *startOffset, int *endOffset) const
{
    return textPiece(wholeText(), offset, boundary, Piece::After, startOffset, endOffset);
}

QString ReadOnlyText::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

void ReadOnlyText::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

namespace {

// A line edit as Qt tells readers of it, with the pieces of its text from textPiece().
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        QString said = t == QAccessible::Value ? value() : QString();
        if (said.isEmpty())
            said = QAccessibleWidget::text(t);
        if (said.isEmpty() && t == QAccessible::Description)
            said = edit()->placeholderText();
        return said;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        QString typed = text;
        int position = 0;
        if (const QValidator *validator = edit()->validator();
            validator && validator->validate(typed, position) != QValidator::Acceptable)
            return;
        edit()->setText(typed);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The text.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return readable().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(edit()->text().size()); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return piece(offset, boundary, Piece::Before, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return piece(offset, boundary, Piece::At, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return piece(offset, boundary, Piece::After, startOffset, endOffset);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QPoint place(int(cursorX(offset)), edit()->textMargins().top());
        return {edit()->mapToGlobal(place),
                QSize(metrics.horizontalAdvance(character), metrics.height())};
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // The caret and the selection.
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = *startOffset + int(edit()->selectedText().size());
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // Editing.
    void deleteText(int startOffset, int endOffset) override
    {
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    // A password is read as stars, and none of its characters is given out.
    QString value() const
    {
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(edit()->text().size(), QLatin1Char('*'));
        }
    }
    QString readable() const
    {
        return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString();
    }

    // The offset -2 stands for the caret.
    QString piece(int offset, QAccessible::TextBoundaryType boundary, Piece which, int *startOffset,
                  int *endOffset) const
    {
        if (offset == -2)
            offset = cursorPosition();
        return textPiece(readable(), offset, boundary, which, startOffset, endOffset);
    }

    // Where the caret would stand before `offset`, from the start of the text as the
    // field lays it out.
    qreal cursorX(int offset) const
    {
        QTextLayout layout(readable(), edit()->font());
        QTextOption option;
        option.setTextDirection(edit()->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line.isValid() ? line.cursorToX(offset) : 0.0;
    }
};

} // namespace

QAccessibleInterface *lineEditAccessible(QLineEdit *edit)
{
    return new LineEditAccessible(edit);
}

} // namespace ostrik

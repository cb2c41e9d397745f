// What a screen reader gets when it reads a text piece by piece (a character, a word, a
// sentence, a line at, before or after an offset), from the tempo field and from a value:
// an answer at once at every offset of every text, the piece that holds the offset, and
// at the end of the text the last word. Qt 6.4's own line edit never answers for the word
// at the end of "120". A question that does not come back fails the test program at
// once, rather than holding the suite until its time limit.

#include "calculator_test.h"

#include <QAccessible>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Ends the test program, saying what was asked, once a question has been out for
// kBound: each takes microseconds, and a question that loops never comes back.
class Watchdog
{
public:
    static constexpr auto kBound = 15s;

    Watchdog()
        : m_thread([this] { watch(); })
    {
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    template<typename Question>
    auto ask(std::string what, Question &&question)
    {
        {
            std::lock_guard lock(m_mutex);
            m_what = std::move(what);
            m_deadline = std::chrono::steady_clock::now() + kBound;
            m_out = true;
        }
        m_wake.notify_all();
        auto answer = question();
        std::lock_guard lock(m_mutex);
        m_out = false;
        return answer;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_out) {
                m_wake.wait(lock);
            } else if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_out
                       && std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "\n[  FAILED  ] %s did not come back within %lld s\n",
                             m_what.c_str(), static_cast<long long>(kBound.count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_out = false;
    bool m_stop = false;
    std::thread m_thread;
};

enum Side { Before, At, After };

struct Answer
{
    QString text;
    int start = -9;
    int end = -9;
    bool operator==(const Answer &) const = default;
};

void PrintTo(const Answer &a, std::ostream *out)
{
    *out << '"' << a.text.toStdString() << "\" [" << a.start << ", " << a.end << ')';
}

constexpr std::array kBoundaries{QAccessible::CharBoundary,     QAccessible::WordBoundary,
                                 QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                                 QAccessible::LineBoundary,     QAccessible::NoBoundary};
constexpr std::array kBoundaryNames{"Char", "Word", "Sentence", "Paragraph", "Line", "NoBoundary"};
constexpr std::array kSides{Before, At, After};
constexpr std::array kSideNames{"textBeforeOffset", "textAtOffset", "textAfterOffset"};

Answer ask(Watchdog &watchdog, QAccessibleInterface *iface, Side side, int offset,
           QAccessible::TextBoundaryType boundary)
{
    QAccessibleTextInterface *text = iface->textInterface();
    const std::string what = std::string(kSideNames[side]) + "(" + std::to_string(offset) + ", "
                             + kBoundaryNames[std::size_t(boundary)] + ") on \""
                             + text->text(0, text->characterCount()).toStdString() + "\"";
    return watchdog.ask(what, [&] {
        Answer a;
        switch (side) {
        case Before:
            a.text = text->textBeforeOffset(offset, boundary, &a.start, &a.end);
            break;
        case At:
            a.text = text->textAtOffset(offset, boundary, &a.start, &a.end);
            break;
        case After:
            a.text = text->textAfterOffset(offset, boundary, &a.start, &a.end);
            break;
        }
        return a;
    });
}

// Every question at every offset from before the start to past the end: each comes back
// at once, with a piece of the text that lies where the question says, or with none.
void expectEveryPieceAnswered(Watchdog &watchdog, QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    const QString whole = text->text(0, text->characterCount());
    const int length = int(whole.size());
    for (std::size_t b = 0; b < kBoundaries.size(); ++b) {
        for (Side side : kSides) {
            for (int offset = -1; offset <= length + 1; ++offset) {
                SCOPED_TRACE(std::string(kSideNames[side]) + " " + kBoundaryNames[b] + " at "
                             + std::to_string(offset) + " of \"" + whole.toStdString() + "\"");
                const Answer a = ask(watchdog, iface, side, offset, kBoundaries[b]);
                const int place = offset == -1 ? length : offset;
                if (a.start == -1 || place > length) {
                    EXPECT_EQ(a, (Answer{{}, -1, -1}));
                    continue;
                }
                ASSERT_TRUE(0 <= a.start && a.start < a.end && a.end <= length);
                EXPECT_EQ(a.text, whole.mid(a.start, a.end - a.start));
                if (side == At) {
                    EXPECT_TRUE(a.start <= place && (place < a.end || place == length));
                }
                if (side == Before) {
                    EXPECT_LE(a.end, place);
                }
                if (side == After) {
                    EXPECT_GT(a.start, place);
                }
            }
        }
    }
}

class AccessibleText : public CalculatorTest
{
protected:
    void SetUp() override { ASSERT_TRUE(calculate(QStringLiteral("120")).isEmpty()); }

    QAccessibleInterface *field() { return QAccessible::queryAccessibleInterface(w->YourTEMPO()); }

    Watchdog watchdog;
};

TEST_F(AccessibleText, TheFieldAnswersEveryQuestionAtOnceWhateverItHolds)
{
    for (const char *shown : {"", "1", "120", "1e2", "ERROR!"}) {
        w->YourTEMPO()->setText(QString::fromUtf8(shown));
        expectEveryPieceAnswered(watchdog, field());
    }
}

struct Case
{
    const char *shown;
    Side side;
    int offset;
    QAccessible::TextBoundaryType boundary;
    Answer expected;
};

TEST_F(AccessibleText, TheFieldGivesThePieceThatHoldsTheOffset)
{
    const std::vector<Case> cases{
        // The word at the end of the text is the last one: Qt 6.4's question that never
        // came back, as a reader asks it after Home, Ctrl+Right.
        {"120", At, 3, QAccessible::WordBoundary, {"120", 0, 3}},
        {"120", At, -1, QAccessible::WordBoundary, {"120", 0, 3}},
        {"120", At, 3, QAccessible::SentenceBoundary, {"120", 0, 3}},
        {"120", At, 1, QAccessible::WordBoundary, {"120", 0, 3}},
        {"120", Before, 3, QAccessible::WordBoundary, {{}, -1, -1}},
        {"120", After, 0, QAccessible::WordBoundary, {{}, -1, -1}},
        {"1e2", At, 3, QAccessible::WordBoundary, {"1e2", 0, 3}},
        {"1", At, 1, QAccessible::SentenceBoundary, {"1", 0, 1}},
        // Between words lies a piece of its own.
        {"ERROR!", At, 6, QAccessible::WordBoundary, {"!", 5, 6}},
        {"ERROR!", At, 4, QAccessible::WordBoundary, {"ERROR", 0, 5}},
        {"ERROR!", Before, 6, QAccessible::WordBoundary, {"ERROR", 0, 5}},
        {"ERROR!", Before, 3, QAccessible::WordBoundary, {{}, -1, -1}},
        {"ERROR!", After, 2, QAccessible::WordBoundary, {"!", 5, 6}},
        {"ERROR!", At, 6, QAccessible::SentenceBoundary, {"ERROR!", 0, 6}},
        // No character stands at the end; the last one stands before it.
        {"120", At, 3, QAccessible::CharBoundary, {{}, -1, -1}},
        {"120", Before, 3, QAccessible::CharBoundary, {"0", 2, 3}},
        {"120", Before, -1, QAccessible::CharBoundary, {"0", 2, 3}},
        {"120", After, 0, QAccessible::CharBoundary, {"2", 1, 2}},
        {"120", After, 2, QAccessible::CharBoundary, {{}, -1, -1}},
        // -2 is the caret, which stands after the 1.
        {"120", At, -2, QAccessible::CharBoundary, {"2", 1, 2}},
        // A line is the whole text, with none before or after it.
        {"120", At, 3, QAccessible::LineBoundary, {"120", 0, 3}},
        {"120", At, 0, QAccessible::NoBoundary, {"120", 0, 3}},
        {"120", Before, 3, QAccessible::LineBoundary, {{}, -1, -1}},
        {"120", After, 0, QAccessible::ParagraphBoundary, {{}, -1, -1}},
        {"120", At, 4, QAccessible::WordBoundary, {{}, -1, -1}},
        {"", At, 0, QAccessible::WordBoundary, {{}, -1, -1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(kSideNames[c.side]) + "(" + std::to_string(c.offset) + ", "
                     + kBoundaryNames[std::size_t(c.boundary)] + ") on \"" + c.shown + "\"");
        w->YourTEMPO()->setText(QString::fromUtf8(c.shown));
        w->YourTEMPO()->setCursorPosition(1);
        EXPECT_EQ(ask(watchdog, field(), c.side, c.offset, c.boundary), c.expected);
    }
}

// A value is read piece by piece as it is heard: its caption, number and unit.
TEST_F(AccessibleText, AValueIsReadPieceByPieceAsItsName)
{
    QAccessibleInterface *quarter = QAccessible::queryAccessibleInterface(w->Negra_MS_());
    ASSERT_NE(quarter->textInterface(), nullptr);
    const QString name = QStringLiteral("1/4 Quarter, 500 ms");
    ASSERT_EQ(quarter->text(QAccessible::Name), name);
    EXPECT_EQ(quarter->textInterface()->text(0, quarter->textInterface()->characterCount()), name);
    expectEveryPieceAnswered(watchdog, quarter);
    EXPECT_EQ(ask(watchdog, quarter, At, 19, QAccessible::WordBoundary), (Answer{"ms", 17, 19}));
    EXPECT_EQ(ask(watchdog, quarter, At, 5, QAccessible::WordBoundary), (Answer{"Quarter", 4, 11}));
    EXPECT_EQ(ask(watchdog, quarter, Before, 13, QAccessible::WordBoundary),
              (Answer{", ", 11, 13}));
    EXPECT_EQ(ask(watchdog, quarter, At, 0, QAccessible::LineBoundary), (Answer{name, 0, 19}));
}

// Apart from the pieces of its text, the field tells a reader all that Qt's own line edit
// tells: the same role, names, states, text, caret, selection and character places.
TEST_F(AccessibleText, TheFieldSaysAllElseAsQtsOwnLineEditDoes)
{
    ostrik::TextField *ours = w->YourTEMPO();
    QLineEdit plain(ours->parentWidget());
    plain.setGeometry(ours->geometry().translated(0, ours->height() + 4));
    plain.setFont(ours->font());
    plain.setAlignment(ours->alignment());
    plain.setFrame(ours->hasFrame());
    plain.setTextMargins(ours->textMargins());
    plain.setMaxLength(ours->maxLength());
    plain.setAccessibleName(ours->accessibleName());
    plain.setToolTip(ours->toolTip());
    plain.setStyleSheet(ours->styleSheet());
    plain.setPalette(ours->palette());
    plain.show();
    QAccessibleInterface *mine = field();
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(&plain);
    for (const char *shown : {"", "120", "ERROR!"}) {
        SCOPED_TRACE(shown);
        for (QLineEdit *edit : {static_cast<QLineEdit *>(ours), &plain}) {
            edit->setText(QString::fromUtf8(shown));
            if (!edit->text().isEmpty())
                edit->setSelection(1, 1);
        }
        EXPECT_EQ(mine->role(), qts->role());
        for (QAccessible::Text t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value})
            EXPECT_EQ(mine->text(t), qts->text(t));
        QAccessible::State mineState = mine->state();
        QAccessible::State qtsState = qts->state();
        mineState.focused = qtsState.focused = false;
        mineState.focusable = qtsState.focusable = false;
        EXPECT_EQ(std::memcmp(&mineState, &qtsState, sizeof mineState), 0);
        QAccessibleTextInterface *a = mine->textInterface();
        QAccessibleTextInterface *b = qts->textInterface();
        ASSERT_NE(mine->editableTextInterface(), nullptr);
        EXPECT_EQ(a->characterCount(), b->characterCount());
        EXPECT_EQ(a->cursorPosition(), b->cursorPosition());
        EXPECT_EQ(a->selectionCount(), b->selectionCount());
        int startA = 0, endA = 0, startB = 0, endB = 0;
        a->selection(0, &startA, &endA);
        b->selection(0, &startB, &endB);
        EXPECT_EQ(std::pair(startA, endA), std::pair(startB, endB));
        const QPoint mineOrigin = ours->mapToGlobal(QPoint());
        const QPoint qtsOrigin = plain.mapToGlobal(QPoint());
        const auto within = [](QRect rect, QPoint origin) {
            return rect.isValid() ? rect.translated(-origin) : QRect();
        };
        for (int offset = 0; offset <= b->characterCount(); ++offset) {
            EXPECT_EQ(a->text(offset, offset + 1), b->text(offset, offset + 1));
            EXPECT_EQ(within(a->characterRect(offset), mineOrigin),
                      within(b->characterRect(offset), qtsOrigin))
                << offset;
        }
        EXPECT_EQ(mine->relations().size(), qts->relations().size());
    }
}

} // namespace

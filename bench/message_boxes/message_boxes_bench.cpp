// Message boxes and long use: the program's resident memory while the "TEMPO field is empty"
// message is shown and answered with OK a thousand times (a note-family button pressed with no
// tempo), then while twenty thousand scripted actions go over every page of the main window:
// tempos typed and confirmed, tabs, family buttons, pre-delay modes, the panels' choices, value
// labels clicked and hovered. Input is handed to the windows as the platform hands a person's,
// so that it meets modality, hover and tooltips on the way. It prints the resident size every
// 100 boxes and every 1,000 actions, and the growth from box 100 on and from action 2,000 on,
// each of which must stay under 1 MB; the exit status says whether both did.
//
// usage: message_boxes_bench [BOXES] [ACTIONS]   (default 1000 and 20000; needs a display:
// ../run_on_xvfb.sh gives it one of its own)

#include "app/ostrik_app.h"
#include "main_window/principal.h"
#include "main_window/principal_handlers.h"
#include "platform/control_row.h"
#include "platform/controls.h"
#include "platform/pictures.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr long kLimitKb = 1024;

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression rss(QStringLiteral("^VmRSS:\\s+(\\d+)"),
                                 QRegularExpression::MultilineOption);
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

// Lets the program finish what the last input started, deletions included.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A click in the middle of a widget, handed to the window it is on as the platform would.
void click(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, widget->rect().center()));
}

// The pointer moves into the middle of a widget.
void hover(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseMove(window->windowHandle(), widget->mapTo(window, widget->rect().center()));
}

// Answers every message box with a click on its OK button once the box is on the screen.
class BoxAnswerer
{
public:
    BoxAnswerer()
    {
        m_poll.setInterval(1);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
                ++m_answered;
                click(ok);
            }
        });
        m_poll.start();
    }
    int answered() const { return m_answered; }

private:
    QTimer m_poll;
    int m_answered = 0;
};

// The resident size along a run: printed every `every` steps, and how much it grew from
// step `from` on, which must stay under the limit.
class Growth
{
public:
    Growth(const char *steps, int every, int from)
        : m_steps(steps)
        , m_every(every)
        , m_from(from)
    {
        std::printf("%8s %10s\n", steps, "RSS kB");
        print(0);
    }

    void after(int step)
    {
        if (step % m_every != 0)
            return;
        print(step);
        if (step == m_from)
            m_fromKb = m_lastKb;
        m_reached = step >= m_from;
    }

    // Prints the growth since step `from`; false when it reached the limit.
    bool report() const
    {
        if (!m_reached)
            return true;
        const long growth = m_lastKb - m_fromKb;
        const bool ok = growth < kLimitKb;
        std::printf("growth after the first %d %s: %ld kB (limit %ld kB): %s\n", m_from, m_steps,
                    growth, kLimitKb, ok ? "ok" : "OVER");
        std::fflush(stdout);
        return ok;
    }

private:
    void print(int step)
    {
        m_lastKb = residentKb();
        std::printf("%8d %10ld\n", step, m_lastKb);
        std::fflush(stdout);
    }

    const char *m_steps;
    int m_every;
    int m_from;
    long m_fromKb = 0;
    long m_lastKb = 0;
    bool m_reached = false;
};

bool runBoxes(Principal *main, int boxes)
{
    const std::array<QWidget *, 3> families{main->BTNNORMAL(), main->BTNDOTTED(),
                                            main->BTNTRIPLET()};
    BoxAnswerer answerer;
    Growth growth("boxes", 100, 100);
    for (int box = 1; box <= boxes; ++box) {
        click(families[std::size_t(box) % families.size()]);
        settle();
        if (answerer.answered() != box) {
            std::printf("box %d was not shown\n", box);
            return false;
        }
        growth.after(box);
    }
    return growth.report();
}

// The controls a person can reach and that neither open a window, a message box or the
// browser nor end the program: every bound control of the main window's panels, and of the
// main window its value labels, pre-delay modes, family buttons and "Calculate".
std::vector<QWidget *> reachableControls(Principal *main)
{
    using H = PrincipalHandler;
    std::vector<QWidget *> controls;
    for (ostrik::ControlHost *host : main->findChildren<ostrik::ControlHost *>()) {
        for (QWidget *control : host->controls()) {
            const ostrik::ControlRow *row = host->rowOf(control);
            if (!row || row->events.empty())
                continue;
            controls.push_back(control);
        }
    }
    for (QWidget *control : main->controls()) {
        const int family = main->rowOf(control)->handler.family;
        for (H kept : {H::ValueLabel, H::PreDelayMode, H::NoteFamilyButton, H::Calculate})
            if (family == int(kept))
                controls.push_back(control);
    }
    return controls;
}

bool runActions(Principal *main, int actions)
{
    const std::vector<QWidget *> controls = reachableControls(main);
    QTabBar *tabs = main->COMPTAB()->tabBar();
    ostrik::TextField *tempo = main->YourTEMPO();
    const QRect inside = main->rect();
    std::mt19937 random(21);
    const auto below = [&random](int n) { return int(random() % unsigned(n)); };

    // A tempo first, so that the family buttons fill the sections instead of asking for one.
    QTest::keyClicks(tempo, QStringLiteral("120"));
    QTest::keyClick(tempo, Qt::Key_Return);
    settle();

    std::printf("(%zu controls within reach)\n", controls.size());
    Growth growth("actions", 1000, 2000);
    for (int action = 1; action <= actions; ++action) {
        const int kind = below(20);
        if (kind == 0) {
            // A new tempo, typed over the old one and confirmed with Return.
            QTest::keyClick(tempo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(tempo, QString::number(30 + below(271)));
            QTest::keyClick(tempo, Qt::Key_Return);
        } else if (kind <= 2) {
            const int page = below(tabs->count());
            QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                              tabs->mapTo(main, tabs->tabRect(page).center()));
        } else {
            // A control on the page shown: clicked, or the pointer rests on it.
            QWidget *control = nullptr;
            while (!control) {
                QWidget *candidate = controls[std::size_t(below(int(controls.size())))];
                const QRect at(candidate->mapTo(main, QPoint()), candidate->size());
                if (candidate->isVisible() && inside.contains(at.center()))
                    control = candidate;
            }
            if (kind <= 12)
                click(control);
            else
                hover(control);
        }
        settle();
        if (QApplication::activeModalWidget()) {
            std::printf("action %d opened a window\n", action);
            return false;
        }
        growth.after(action);
    }
    return growth.report();
}

} // namespace

int main(int argc, char **argv)
{
    // The program's own application object: its style and palette are what the boxes meet.
    Ostrik app(argc, argv);
    ostrik::setPictureFolder(QStringLiteral(OSTRIK_BENCH_RESOURCES_DIR));
    const int boxes = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int actions = argc > 2 ? QByteArray(argv[2]).toInt() : 20000;

    Principal *main = Principal::instance();
    if (!QTest::qWaitForWindowExposed(main)) {
        std::printf("the main window was not shown\n");
        return 2;
    }
    const bool boxesKept = runBoxes(main, boxes);
    const bool actionsKept = runActions(main, actions);
    return boxesKept && actionsKept ? 0 : 1;
}

// The main window's calculators as the user runs them, on the real window with the
// offscreen platform, each next to its floor: writing the same label texts and nothing
// else. Two inputs alternate so that every write changes the text (a label skips a
// text it already shows). Events are processed between runs, outside the timing, so
// that no repaint is counted on either side.

#include "main_window/principal.h"
#include "platform/pictures.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using ostrik::core::NoteFamily;

Principal *window()
{
    static Principal *w = [] {
        Principal *p = Principal::instance();
        p->YourTEMPO()->setText(QStringLiteral("120"));
        p->Calcular()->click();
        return p;
    }();
    return w;
}

template<std::size_t N>
void append(std::vector<ostrik::Label *> &all, const std::array<ostrik::Label *, N> &labels)
{
    all.insert(all.end(), labels.begin(), labels.end());
}

// The labels a family switch writes; "Calculate" writes these and the note table and
// the Release4 holders.
std::vector<ostrik::Label *> sectionLabels(const Principal *w)
{
    std::vector<ostrik::Label *> labels;
    append(labels, w->compressorLabels());
    append(labels, w->preDelayValues());
    append(labels, w->reverbRows());
    append(labels, w->earlyReflections());
    return labels;
}

std::vector<ostrik::Label *> calculateLabels(const Principal *w)
{
    std::vector<ostrik::Label *> labels = sectionLabels(w);
    for (NoteFamily family : {NoteFamily::Normal, NoteFamily::Dotted, NoteFamily::Triplet})
        append(labels, w->noteLabels(family));
    append(labels, std::array{w->Release4COPIA(), w->Release4DVarTXT(), w->Release4TVarTXT()});
    return labels;
}

QStringList textsOf(const std::vector<ostrik::Label *> &labels)
{
    QStringList texts;
    for (const ostrik::Label *label : labels)
        texts << label->text();
    return texts;
}

void noPreparation(int) {}

// Runs `action(i)` with i alternating between 0 and 1; `prepare(i)` runs before it,
// outside the timing (as the user's typing before a press).
template<class Action, class Prepare = void (*)(int)>
void alternate(benchmark::State &state, const Action &action, Prepare prepare = noPreparation)
{
    int i = 0;
    prepare(i);
    for (auto _ : state) {
        action(i);
        i = 1 - i;
        state.PauseTiming();
        prepare(i);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The texts the labels show after each of two runs of a calculator.
template<class Run>
std::array<QStringList, 2> textsAfter(const std::vector<ostrik::Label *> &labels, const Run &run)
{
    std::array<QStringList, 2> texts;
    for (int i = 0; i < 2; ++i) {
        run(i);
        texts[std::size_t(i)] = textsOf(labels);
    }
    return texts;
}

void writeTexts(benchmark::State &state, const std::vector<ostrik::Label *> &labels,
                const std::array<QStringList, 2> &texts)
{
    alternate(state, [&](int i) {
        const QStringList &shown = texts[std::size_t(i)];
        for (std::size_t n = 0; n < labels.size(); ++n)
            labels[n]->setText(shown[qsizetype(n)]);
    });
}

const std::array<QString, 2> kTempos = {QStringLiteral("120"), QStringLiteral("97")};

void typeTempo(int i)
{
    window()->YourTEMPO()->setText(kTempos[std::size_t(i)]);
}

void pressCalculate(int i)
{
    typeTempo(i);
    window()->Calcular()->click();
}

void BM_Calculate(benchmark::State &state)
{
    alternate(
        state, [](int) { window()->Calcular()->click(); }, typeTempo);
}
BENCHMARK(BM_Calculate);

void BM_CalculateFloor(benchmark::State &state)
{
    const std::vector<ostrik::Label *> labels = calculateLabels(window());
    writeTexts(state, labels, textsAfter(labels, pressCalculate));
}
BENCHMARK(BM_CalculateFloor);

// Presses of the left button on two controls, as the window receives them. The
// events are made once, outside the timing.
class Presses
{
public:
    Presses(QWidget *first, QWidget *second, QPointF at)
        : m_targets{first, second}
    {
        for (std::size_t i = 0; i < 2; ++i)
            m_events[i] = std::make_unique<QMouseEvent>(
                QEvent::MouseButtonPress, at, m_targets[i]->mapToGlobal(at), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
    }

    void operator()(int i) const
    {
        QApplication::sendEvent(m_targets[std::size_t(i)], m_events[std::size_t(i)].get());
    }

private:
    std::array<QWidget *, 2> m_targets;
    std::array<std::unique_ptr<QMouseEvent>, 2> m_events;
};

// The dotted and the triplet family's picture buttons.
Presses familyButtons()
{
    Principal *w = window();
    return {w->BTNDOTTED(), w->BTNTRIPLET(), QPointF(30, 15)};
}

void BM_FamilySwitch(benchmark::State &state)
{
    pressCalculate(0);
    alternate(state, familyButtons());
}
BENCHMARK(BM_FamilySwitch);

void BM_FamilySwitchFloor(benchmark::State &state)
{
    pressCalculate(0);
    const std::vector<ostrik::Label *> labels = sectionLabels(window());
    writeTexts(state, labels, textsAfter(labels, familyButtons()));
}
BENCHMARK(BM_FamilySwitchFloor);

// The same texts and what else a family switch shows, set directly: the page, the
// markers and the buttons' pictures. Qt's own cost of showing a page of labels and
// hiding another is most of a switch.
void BM_FamilySwitchShownFloor(benchmark::State &state)
{
    pressCalculate(0);
    Principal *w = window();
    const std::vector<ostrik::Label *> labels = sectionLabels(w);
    const std::array<QStringList, 2> texts = textsAfter(labels, familyButtons());
    using namespace ostrik::Pictures;
    alternate(state, [&](int i) {
        w->PanelNotas()->setSelectedPanelIndex(1 + i);
        w->SUB2()->setVisible(i == 0);
        w->SUB3()->setVisible(i == 1);
        w->BTNDOTTED()->setBackdrop(i == 0 ? ostrik::PictureId::BTNDottedPRESS
                                           : ostrik::PictureId::BTNDottedSOFT);
        w->BTNTRIPLET()->setBackdrop(i == 1 ? ostrik::PictureId::BTNTRIPLETPRESS
                                            : ostrik::PictureId::BTNTRIPLETSOFT);
        const QStringList &shown = texts[std::size_t(i)];
        for (std::size_t n = 0; n < labels.size(); ++n)
            labels[n]->setText(shown[qsizetype(n)]);
    });
}
BENCHMARK(BM_FamilySwitchShownFloor);

using ostrik::core::PreDelayMode;

// The boxes of two pre-delay modes.
Presses modeBoxes(PreDelayMode first, PreDelayMode second)
{
    const auto boxes = window()->preDelayBoxes();
    return {boxes[std::size_t(first)], boxes[std::size_t(second)], QPointF(5, 5)};
}

// Fast II and Very Fast, whose rows all hold numbers; Slow and Very Slow, which turn
// rows orange and back.
void BM_PreDelayMode(benchmark::State &state, PreDelayMode first, PreDelayMode second)
{
    pressCalculate(0);
    alternate(state, modeBoxes(first, second));
}
BENCHMARK_CAPTURE(BM_PreDelayMode, numbers, PreDelayMode::FastII, PreDelayMode::VeryFast);
BENCHMARK_CAPTURE(BM_PreDelayMode, no_data, PreDelayMode::Slow, PreDelayMode::VerySlow);

void BM_PreDelayModeFloor(benchmark::State &state, PreDelayMode first, PreDelayMode second)
{
    pressCalculate(0);
    std::vector<ostrik::Label *> labels;
    append(labels, window()->reverbRows());
    writeTexts(state, labels, textsAfter(labels, modeBoxes(first, second)));
}
BENCHMARK_CAPTURE(BM_PreDelayModeFloor, numbers, PreDelayMode::FastII, PreDelayMode::VeryFast);
BENCHMARK_CAPTURE(BM_PreDelayModeFloor, no_data, PreDelayMode::Slow, PreDelayMode::VerySlow);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    ostrik::setPictureFolder(QStringLiteral(OSTRIK_BENCH_RESOURCES_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

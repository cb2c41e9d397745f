// Backgrounds of the note frequency and harmonics panels: the legends beside
// every image check box, the group headings and the areas around the results.
// Coordinates are those of the picture, whose top-left corner is that of the
// panel's background canvas. Where the boxes and labels stand comes from the
// panels' control tables (and, for the harmonics the main window lays over its
// panel, from the main window's), so that moving a control moves its legend.

#include "layout_lookup.h"
#include "pictures.h"
#include "style.h"

#include "main_window/principal_captions.h"
#include "main_window/principal_layout.h"
#include "panels/choice_captions.h"
#include "panels/frequencies_layout.h"
#include "panels/harmonics_layout.h"

#include <array>
#include <string_view>

namespace picgen {

namespace {

using Names = std::string_view;

// Everything a panel background is made of, as tables.
struct PanelLayout
{
    std::span<const QRectF> wells;
    std::span<const Text> headings;
    std::span<const Text> texts;
    std::span<const LegendColumn> legends;
    std::span<const ValueColumn> columns;
};

void paintPanel(QPainter &p, QSize size, const PanelLayout &layout)
{
    p.fillRect(QRectF(0, 0, size.width(), size.height()), Colour::kCard);
    for (const QRectF &r : layout.wells)
        drawWell(p, r, 8.0);
    drawHeadings(p, layout.headings);
    drawTexts(p, layout.texts);
    for (const LegendColumn &c : layout.legends)
        drawLegendColumn(p, c);
    for (const ValueColumn &c : layout.columns)
        drawValueColumn(p, c);
}

namespace captions = choice_captions;

// Legend texts shared by both panels: the naturals in one column, the black keys in
// the next, each as readers hear it too.
constexpr std::string_view nameOf(ostrik::core::Note note)
{
    return captions::kNoteNames[std::size_t(ostrik::core::indexOf(note))];
}
using enum ostrik::core::Note;
constexpr std::array kNaturalNames{nameOf(A), nameOf(B), nameOf(C), nameOf(D),
                                   nameOf(E), nameOf(F), nameOf(G)};
constexpr std::array kSharpNames{nameOf(ASharp), nameOf(CSharp), nameOf(DSharp), nameOf(FSharp),
                                 nameOf(GSharp)};
constexpr auto &kOctaveNames = captions::kOctaveNames;
constexpr auto &kNumberingNames = captions::kNumberingNames;

constexpr const char *kPanelHint = "Choose a note, an octave and the octave numbering.";

// The group headings stand 20 pixels above the first note box, the hint 40 above them;
// a heading right above its boxes stands 6 pixels above the first.
constexpr int kHeadingAbove = 20;
constexpr int kHintAbove = 40;
constexpr int kCloseHeadingAbove = 6;

// ------------------------------------------------------------ note frequency

// The boxes and labels of the frequency panel, in its background picture.
constexpr PictureOf kFrequencyPicture{frequencies_layout::kControls, "Frecuencias_EQ"};

constexpr auto kFrequencyNaturals = kFrequencyPicture.corners(
    std::array<Names, 7>{"Check_NOTA_A", "Check_NOTA_B", "Check_NOTA_C", "Check_NOTA_D",
                         "Check_NOTA_E", "Check_NOTA_F", "Check_NOTA_G"});
constexpr auto kFrequencySharps = kFrequencyPicture.corners(std::array<Names, 5>{
    "Check_NOTA_AS", "Check_NOTA_CS", "Check_NOTA_DS", "Check_NOTA_FS", "Check_NOTA_GS"});
constexpr auto kFrequencyLowOctaves = kFrequencyPicture.corners(
    std::array<Names, 4>{"Check_Octave_0", "Check_Octave_1", "Check_Octave_2", "Check_Octave_3"});
constexpr auto kFrequencyHighOctaves = kFrequencyPicture.corners(std::array<Names, 5>{
    "Check_Octave_4", "Check_Octave_5", "Check_Octave_6", "Check_Octave_7", "Check_Octave_8"});
constexpr auto kFrequencyNumberings
    = kFrequencyPicture.corners(std::array<Names, 2>{"Radio_Sistema_1", "Radio_Sistema_2"});
constexpr QRect kFrequencyResult(kFrequencyPicture.corner("FRECUENCIA_NOTA"),
                                 rectIn(frequencies_layout::kControls, "FRECUENCIA_NOTA").size());

constexpr std::array kFrequencyLegends{
    LegendColumn{kFrequencyNaturals, kNaturalNames},
    LegendColumn{kFrequencySharps, kSharpNames},
    LegendColumn{kFrequencyLowOctaves, std::span(kOctaveNames).first<4>()},
    LegendColumn{kFrequencyHighOctaves, std::span(kOctaveNames).subspan<4>()},
    LegendColumn{kFrequencyNumberings, kNumberingNames},
};

constexpr double kFrequencyHeadingsAt = kFrequencyNaturals[0].y() - kHeadingAbove;

constexpr std::array kFrequencyHeadings{
    Text{captions::kNote, double(kFrequencyNaturals[0].x()), kFrequencyHeadingsAt, Anchor::Left,
         Role::Heading},
    Text{captions::kOctave, double(kFrequencyLowOctaves[0].x()), kFrequencyHeadingsAt, Anchor::Left,
         Role::Heading},
};

constexpr std::array kFrequencyTexts{
    Text{kPanelHint, double(kFrequencyNaturals[0].x()), kFrequencyHeadingsAt - kHintAbove,
         Anchor::Left, Role::Hint},
    // The numbering heading has no rule: the boxes follow closely below it.
    Text{captions::kNumbering, double(kFrequencyNumberings[0].x()),
         double(kFrequencyNumberings[0].y() - kCloseHeadingAbove), Anchor::Left, Role::Heading},
    Text{captions::kFrequency, double(kFrequencyResult.left()),
         double(kFrequencyResult.top() - kCloseHeadingAbove), Anchor::Left, Role::SubHeading},
    // After the result label, on the baseline of its figures.
    Text{captions::kHertz, kFrequencyResult.left() + kFrequencyResult.width() + 5.0,
         kFrequencyResult.top() + 19.0, Anchor::Left, Role::Caption},
};

// The well round the result, its heading and its unit.
constexpr std::array kFrequencyWells{
    QRectF(kFrequencyResult.left() - 11.5, kFrequencyResult.top() - 20.5,
           kFrequencyResult.width() + 55.0, kFrequencyResult.height() + 38.0),
};

// ----------------------------------------------------------------- harmonics

// The boxes and labels of the harmonics panel, in its background picture.
constexpr PictureOf kHarmonicsPicture{harmonics_layout::kControls, "Canvas1"};

// A harmonic's value label, which the main window lays over the panel.
consteval QRect harmonicLabel(Names name)
{
    const QRect inWindow = rectIn(kPrincipalControls, name);
    return inWindow.translated(-topLeftIn(kPrincipalControls, "Harmonics1")
                               - kHarmonicsPicture.corner("Canvas1"));
}

constexpr auto kHarmonicsNaturals = kHarmonicsPicture.corners(std::array<Names, 7>{
    "Check_NOTA_A_Armo", "Check_NOTA_B_Armo", "Check_NOTA_C_Armo", "Check_NOTA_D_Armo",
    "Check_NOTA_E_Armo", "Check_NOTA_F_Armo", "Check_NOTA_G_Armo"});
constexpr auto kHarmonicsSharps = kHarmonicsPicture.corners(
    std::array<Names, 5>{"Check_NOTA_AS_Armo", "Check_NOTA_CS_Armo", "Check_NOTA_DS_Armo",
                         "Check_NOTA_FS_Armo", "Check_NOTA_GS_Armo"});
constexpr auto kHarmonicsOctaves = kHarmonicsPicture.corners(
    std::array<Names, 6>{"Check_Octave_0_Armo", "Check_Octave_1_Armo", "Check_Octave_2_Armo",
                         "Check_Octave_3_Armo", "Check_Octave_4_Armo", "Check_Octave_5_Armo"});
constexpr auto kHarmonicsNumberings = kHarmonicsPicture.corners(
    std::array<Names, 2>{"Radio_Sistema_1_Armo", "Radio_Sistema_2_Armo"});
constexpr QRect kNoteName(kHarmonicsPicture.corner("Armonico_Resultado_1"),
                          rectIn(harmonics_layout::kControls, "Armonico_Resultado_1").size());

constexpr std::array kHarmonicLabels{harmonicLabel("Armonico1"), harmonicLabel("Armonico2"),
                                     harmonicLabel("Armonico3"), harmonicLabel("Armonico4")};
// The top-left corner of the four harmonics, and their right-hand end.
constexpr QPoint kHarmonicsAt = kHarmonicLabels[0].topLeft();
constexpr int kHarmonicsRight = kHarmonicLabels[2].left() + kHarmonicLabels[2].width();

constexpr std::array kHarmonicsLegends{
    LegendColumn{kHarmonicsNaturals, kNaturalNames},
    LegendColumn{kHarmonicsSharps, kSharpNames},
    LegendColumn{kHarmonicsOctaves, std::span(kOctaveNames).first<6>()},
    LegendColumn{kHarmonicsNumberings, kNumberingNames},
};

constexpr double kHarmonicsHeadingsAt = kHarmonicsNaturals[0].y() - kHeadingAbove;
// The harmonics' heading and captions stand this far left of the first harmonic.
constexpr double kHarmonicsIndent = 41.0;

constexpr std::array kHarmonicsHeadings{
    Text{captions::kNote, double(kHarmonicsNaturals[0].x()), kHarmonicsHeadingsAt, Anchor::Left,
         Role::Heading},
    Text{captions::kOctave, double(kHarmonicsOctaves[0].x()), kHarmonicsHeadingsAt, Anchor::Left,
         Role::Heading},
    Text{captions::kHarmonics, kHarmonicsAt.x() - kHarmonicsIndent, kHarmonicsHeadingsAt,
         Anchor::Left, Role::Heading},
};

// The explanation of the four harmonics, in two columns below their well.
constexpr double kHintsLeft = kHarmonicsAt.x() - kHarmonicsIndent;
constexpr double kHintsRight = kHarmonicLabels[2].left() - 28.0;
constexpr double kHintsAt = kHarmonicsAt.y() + 152.0;

constexpr std::array kHarmonicsTexts{
    Text{kPanelHint, double(kHarmonicsNaturals[0].x()), kHarmonicsHeadingsAt - kHintAbove,
         Anchor::Left, Role::Hint},
    Text{captions::kNumbering, double(kHarmonicsNumberings[0].x()),
         double(kHarmonicsNumberings[0].y() - kCloseHeadingAbove), Anchor::Left, Role::Heading},
    // Beside the note-name label.
    Text{captions::kNote, kNoteName.left() - 9.0, kNoteName.top() + 15.0, Anchor::Right,
         Role::Name},
    Text{"1st  fundamental", kHintsLeft, kHintsAt, Anchor::Left, Role::Hint},
    Text{"2nd  one octave up", kHintsLeft, kHintsAt + 15.0, Anchor::Left, Role::Hint},
    Text{"3rd  octave and fifth", kHintsRight, kHintsAt, Anchor::Left, Role::Hint},
    Text{"4th  two octaves up", kHintsRight, kHintsAt + 15.0, Anchor::Left, Role::Hint},
};

// A harmonic's row, captioned as readers hear it.
consteval ValueRow harmonicRow(std::size_t index)
{
    return {kHarmonicLabels[index],
            {Glyph::None,
             principal_captions::captionOf(principal_captions::kHarmonicValues[index]).caption}};
}

constexpr std::array kHarmonicsFirstRows{harmonicRow(0), harmonicRow(1)};
constexpr std::array kHarmonicsSecondRows{harmonicRow(2), harmonicRow(3)};

constexpr std::array kHarmonicsColumns{
    ValueColumn{0, 0, 0, 0, captions::kHertz, kHarmonicsFirstRows},
    ValueColumn{0, 0, 0, 0, captions::kHertz, kHarmonicsSecondRows},
};

// The well behind the harmonics and the note name.
constexpr std::array kHarmonicsWells{
    QRectF(kHarmonicsAt.x() - 54.5, kHarmonicsAt.y() - 33.5, 282.0, 156.0),
};

} // namespace

void paintFrequencies(QPainter &p, QSize size)
{
    paintPanel(p, size,
               {kFrequencyWells, kFrequencyHeadings, kFrequencyTexts, kFrequencyLegends, {}});
}

void paintHarmonics(QPainter &p, QSize size)
{
    paintPanel(p, size,
               {kHarmonicsWells, kHarmonicsHeadings, kHarmonicsTexts, kHarmonicsLegends,
                kHarmonicsColumns});
    // A white chip frames the note-name label.
    drawCard(p, QRectF(kNoteName).adjusted(-4.5, -3.5, 4.5, 3.5), 6.0, false);
    // A rule between the harmonics and the note name.
    drawRule(p, kHarmonicsAt.x() - kHarmonicsIndent, kHarmonicsRight + 21.0,
             kHarmonicsAt.y() + 72.5, Colour::kWellBorder);
}

} // namespace picgen

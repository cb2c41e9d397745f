// Backgrounds of the note frequency and harmonics panels: the legends beside
// every image check box, the group headings and the areas around the results.
// Coordinates are those of the panel.

#include "pictures.h"
#include "style.h"

#include <array>

namespace picgen {

namespace {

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

// Legend texts shared by both panels.
constexpr std::array kNaturalNames{"A", "B", "C", "D", "E", "F", "G"};
// Each black key reads as both of its names.
constexpr std::array kSharpNames{
    "A\xe2\x99\xaf / B\xe2\x99\xad", "C\xe2\x99\xaf / D\xe2\x99\xad",
    "D\xe2\x99\xaf / E\xe2\x99\xad", "F\xe2\x99\xaf / G\xe2\x99\xad",
    "G\xe2\x99\xaf / A\xe2\x99\xad",
};
constexpr std::array kOctaveNames{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
// Octave-numbering system 1 puts the 440 Hz A in octave 3, system 2 in octave 4.
constexpr std::array kNumberingNames{"A3 = 440", "A4 = 440"};

constexpr const char *kPanelHint = "Choose a note, an octave and the octave numbering.";

// Both panels stack the natural notes at the same heights.
constexpr std::array kNaturalTops{100, 129, 158, 184, 211, 236, 262};

// ------------------------------------------------------------ note frequency

constexpr std::array kFrequencySharpTops{122, 151, 180, 209, 235};
constexpr std::array kFrequencyLowOctaveTops{110, 137, 163, 190};
constexpr std::array kFrequencyHighOctaveTops{100, 128, 155, 183, 210};
constexpr std::array kFrequencyNumberingTops{252, 271};

constexpr std::array kFrequencyLegends{
    LegendColumn{82, kNaturalTops, kNaturalNames},
    LegendColumn{172, kFrequencySharpTops, kSharpNames},
    LegendColumn{351, kFrequencyLowOctaveTops, std::span(kOctaveNames).first<4>()},
    LegendColumn{471, kFrequencyHighOctaveTops, std::span(kOctaveNames).subspan<4>()},
    LegendColumn{269, kFrequencyNumberingTops, kNumberingNames},
};

constexpr std::array kFrequencyHeadings{
    Text{"NOTE", 82, 80, Anchor::Left, Role::Heading},
    Text{"OCTAVE", 351, 80, Anchor::Left, Role::Heading},
};

constexpr std::array kFrequencyTexts{
    Text{kPanelHint, 82, 40, Anchor::Left, Role::Hint},
    // The numbering heading has no rule: the boxes follow closely below it.
    Text{"NUMBERING", 269, 246, Anchor::Left, Role::Heading},
    Text{"FREQUENCY", 412, 251, Anchor::Left, Role::SubHeading},
    // After the result label (412, 257, 117 x 20), on the baseline of its figures.
    Text{"Hz", 534, 276, Anchor::Left, Role::Caption},
};

constexpr std::array kFrequencyWells{
    QRectF(400.5, 236.5, 172.0, 58.0),
};

// ----------------------------------------------------------------- harmonics

constexpr std::array kHarmonicsSharpTops{99, 128, 157, 186, 212};
constexpr std::array kHarmonicsOctaveTops{113, 140, 166, 193, 220, 247};
constexpr std::array kHarmonicsNumberingTops{249, 268};

constexpr std::array kHarmonicsLegends{
    LegendColumn{46, kNaturalTops, kNaturalNames},
    LegendColumn{116, kHarmonicsSharpTops, kSharpNames},
    LegendColumn{207, kHarmonicsOctaveTops, std::span(kOctaveNames).first<6>()},
    LegendColumn{117, kHarmonicsNumberingTops, kNumberingNames},
};

constexpr std::array kHarmonicsHeadings{
    Text{"NOTE", 46, 80, Anchor::Left, Role::Heading},
    Text{"OCTAVE", 207, 80, Anchor::Left, Role::Heading},
    Text{"HARMONICS", 316, 80, Anchor::Left, Role::Heading},
};

constexpr std::array kHarmonicsTexts{
    Text{kPanelHint, 46, 40, Anchor::Left, Role::Hint},
    Text{"NUMBERING", 117, 243, Anchor::Left, Role::Heading},
    // Beside the note-name label (389, 184, 28 x 20).
    Text{"Note", 380, 199, Anchor::Right, Role::Name},
    Text{"1st  fundamental", 316, 248, Anchor::Left, Role::Hint},
    Text{"2nd  one octave up", 316, 263, Anchor::Left, Role::Hint},
    Text{"3rd  octave and fifth", 452, 248, Anchor::Left, Role::Hint},
    Text{"4th  two octaves up", 452, 263, Anchor::Left, Role::Hint},
};

// The four harmonic values, which the main window lays over the panel.
constexpr std::array kHarmonicsFirstRows{
    ValueRow{{357, 96, 69, 20}, {Glyph::None, "1st"}},
    ValueRow{{357, 132, 69, 20}, {Glyph::None, "2nd"}},
};
constexpr std::array kHarmonicsSecondRows{
    ValueRow{{480, 96, 69, 20}, {Glyph::None, "3rd"}},
    ValueRow{{480, 132, 69, 20}, {Glyph::None, "4th"}},
};

constexpr std::array kHarmonicsColumns{
    ValueColumn{0, 0, 0, 0, "Hz", kHarmonicsFirstRows},
    ValueColumn{0, 0, 0, 0, "Hz", kHarmonicsSecondRows},
};

constexpr std::array kHarmonicsWells{
    QRectF(302.5, 62.5, 282.0, 156.0),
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
    drawCard(p, QRectF(384.5, 180.5, 37.0, 27.0), 6.0, false);
    drawRule(p, 316, 570, 168.5, Colour::kWellBorder);
}

} // namespace picgen

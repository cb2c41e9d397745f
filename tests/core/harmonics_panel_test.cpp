#include "core/harmonics.h"
#include "core/note_frequency.h"

#include "note_grid.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace ostrik::core;
using namespace ostrik::core::test;

using Harmonics = std::array<Currency, 4>;

const HarmonicsNote &row(Note note)
{
    return rowOf(kHarmonicsNotes, note);
}

HarmonicsInputs inputsFor(Note note, int box, std::int64_t system)
{
    const HarmonicsNoteValues values = harmonicsNoteValues(note);
    const HarmonicsOctave &octave = kHarmonicsOctaves[static_cast<std::size_t>(box)];
    return {.Radio_Sistema_Armo = system,
            .NOTA_Armo = values.NOTA_Armo,
            .NOTA2_Armo = values.NOTA2_Armo,
            .Armo_QuintoGrado_ = values.Armo_QuintoGrado_,
            .Armo_QuintoGrado_2 = values.Armo_QuintoGrado_2,
            .OCTAVA_Armo = octave.OCTAVA_Armo,
            .Multiplo_Quinto = octave.Multiplo_Quinto};
}

// The harmonics computed from what a note box, an octave box and a numbering store.
HarmonicsResult shown(Note note, int box, std::int64_t system)
{
    const std::optional<HarmonicsResult> result = computeHarmonics(inputsFor(note, box, system));
    EXPECT_TRUE(result.has_value());
    return result.value_or(HarmonicsResult{});
}

TEST(HarmonicsTables, NoteDataAsTheyStand)
{
    const HarmonicsNote expected[] = {
        {Note::A, c(55), c(82.4069), "A"},
        {Note::ASharp, c(58.2705), c(87.3071), "A+"},
        {Note::B, c(61.7354), c(92.4986), "B"},
        {Note::C, c(32.7032), c(48.9995), "C"},
        {Note::CSharp, c(34.6479), c(51.913), "C+"},
        {Note::D, c(36.7081), c(55), "D"},
        {Note::DSharp, c(38.8909), c(58.2705), "D+"},
        {Note::E, c(41.2035), c(61.7354), "E"},
        {Note::F, c(43.6535), c(65.4064), "F"},
        {Note::FSharp, c(46.2493), c(69.2957), "F+"},
        {Note::G, c(48.9995), c(73.4162), "G"},
        {Note::GSharp, c(51.9131), c(77.7817), "G+"},
    };
    for (int i = 0; i < kNoteCount; ++i) {
        SCOPED_TRACE(i);
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(kHarmonicsNotes[at].note, expected[at].note);
        EXPECT_EQ(kHarmonicsNotes[at].base, expected[at].base);
        EXPECT_EQ(kHarmonicsNotes[at].fifth, expected[at].fifth);
        EXPECT_EQ(kHarmonicsNotes[at].name, expected[at].name);
    }
}

// The two panels keep separate tables: C#, E and G lie one ten-thousandth higher here.
TEST(HarmonicsTables, BasesDifferFromTheFrequencyPanelsInCSharpEAndG)
{
    for (const HarmonicsNote &note : kHarmonicsNotes) {
        SCOPED_TRACE(note.name);
        const bool differs
            = note.note == Note::CSharp || note.note == Note::E || note.note == Note::G;
        const Currency other = at(kFrequencyNotes, note.note).base;
        EXPECT_EQ(note.base.raw() - other.raw(), differs ? 1 : 0);
    }
}

// Bases and fifths lie within a ten-thousandth of equal temperament (the table's own
// last-place deviations included) and rise from C to B: a slipped digit shows here.
TEST(HarmonicsTables, BasesAndFifthsAreTemperedAndRiseFromCToB)
{
    for (Note note : kPitchOrder) {
        SCOPED_TRACE(row(note).name);
        EXPECT_NEAR(row(note).base.toDouble(), temperedFrequency(note), 0.0001);
        EXPECT_NEAR(row(note).fifth.toDouble(), temperedFrequency(note, 7), 0.0001);
    }
    for (std::size_t i = 1; i < kPitchOrder.size(); ++i) {
        EXPECT_LT(row(kPitchOrder[i - 1]).base, row(kPitchOrder[i]).base);
        EXPECT_LT(row(kPitchOrder[i - 1]).fifth, row(kPitchOrder[i]).fifth);
    }
}

TEST(HarmonicsTables, OctaveBoxesDoubleTheNoteAndTheFifth)
{
    const std::array<std::array<Currency, 2>, kHarmonicsOctaveCount> expected = {{
        {c(1), c(2)},
        {c(2), c(4)},
        {c(4), c(8)},
        {c(8), c(16)},
        {c(16), c(32)},
        {c(32), c(64)},
    }};
    for (int box = 0; box < kHarmonicsOctaveCount; ++box) {
        SCOPED_TRACE(box);
        const auto at = static_cast<std::size_t>(box);
        EXPECT_EQ(kHarmonicsOctaves[at].OCTAVA_Armo, expected[at][0]);
        EXPECT_EQ(kHarmonicsOctaves[at].Multiplo_Quinto, expected[at][1]);
    }
}

TEST(HarmonicsNoteClick, StoresBaseFifthTheirHalvesAndName)
{
    const HarmonicsNoteValues a = harmonicsNoteValues(Note::A);
    EXPECT_EQ(a.NOTA_Armo, c(55));
    EXPECT_EQ(a.NOTA2_Armo, c(27.5));
    EXPECT_EQ(a.Armo_QuintoGrado_, c(82.4069));
    EXPECT_EQ(a.Armo_QuintoGrado_2, c(41.2035)); // 41.20345: the half goes up
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(harmonicsNoteValues(Note::E).Armo_QuintoGrado_2, c(30.8677));
    EXPECT_EQ(harmonicsNoteValues(Note::GSharp).name, "G+");

    for (const HarmonicsNote &note : kHarmonicsNotes) {
        SCOPED_TRACE(note.name);
        const HarmonicsNoteValues values = harmonicsNoteValues(note.note);
        EXPECT_EQ(values.NOTA_Armo, note.base);
        EXPECT_EQ(values.Armo_QuintoGrado_, note.fifth);
        EXPECT_EQ(values.name, note.name);
        expectHalvedUpward(values.NOTA2_Armo, note.base);
        expectHalvedUpward(values.Armo_QuintoGrado_2, note.fifth);
    }
}

struct HarmonicsCase
{
    const char *name;
    Note note;
    int box;
    std::int64_t system;
    Harmonics expected;
};

const HarmonicsCase kHarmonicsCases[] = {
    {"A0First", Note::A, 0, kFirst, {c(55), c(110), c(164.82), c(220)}},
    {"A1First", Note::A, 1, kFirst, {c(110), c(220), c(329.63), c(440)}},
    {"A2First", Note::A, 2, kFirst, {c(220), c(440), c(659.26), c(880)}},
    {"A3First", Note::A, 3, kFirst, {c(440), c(880), c(1318.52), c(1760)}},
    {"A5First", Note::A, 5, kFirst, {c(1760), c(3520), c(5274.05), c(7040)}},
    {"A0Second", Note::A, 0, kSecond, {c(27.5), c(55), c(82.41), c(110)}},
    {"A2Second", Note::A, 2, kSecond, {c(110), c(220), c(329.63), c(440)}},
    {"A3Second", Note::A, 3, kSecond, {c(220), c(440), c(659.26), c(880)}},
    // Harmonic 3 from the fifth's half held as 41.2035; cut off it would be 0.01 lower.
    {"A4Second", Note::A, 4, kSecond, {c(440), c(880), c(1318.52), c(1760)}},
    {"A5Second", Note::A, 5, kSecond, {c(880), c(1760), c(2637.03), c(3520)}},
    {"B0First", Note::B, 0, kFirst, {c(61.74), c(123.48), c(185), c(246.95)}},
    {"C0First", Note::C, 0, kFirst, {c(32.71), c(65.41), c(98), c(130.82)}},
    {"C2First", Note::C, 2, kFirst, {c(130.82), c(261.63), c(392), c(523.26)}},
    {"D0First", Note::D, 0, kFirst, {c(36.71), c(73.42), c(110), c(146.84)}},
    // The base's half held as 18.3541: harmonic 4 would be 587.33 cut off.
    {"D3Second", Note::D, 3, kSecond, {c(146.84), c(293.67), c(440), c(587.34)}},
    {"DSharp2First", Note::DSharp, 2, kFirst, {c(155.57), c(311.13), c(466.17), c(622.26)}},
    {"G0First", Note::G, 0, kFirst, {c(49), c(98), c(146.84), c(196)}},
    {"GSharp2First", Note::GSharp, 2, kFirst, {c(207.66), c(415.31), c(622.26), c(830.61)}},
};

using HarmonicsWorkedValues = TableTest<HarmonicsCase>;

TEST_P(HarmonicsWorkedValues, ShowsTheFourHarmonics)
{
    const HarmonicsCase &t = GetParam();
    EXPECT_EQ(shown(t.note, t.box, t.system).Armo, t.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HarmonicsWorkedValues, rowsOf(kHarmonicsCases),
                         ostrik::core::test::CaseName());

TEST(HarmonicsStart, OpensOnAInBoxZeroShowingTheFourStartValues)
{
    const HarmonicsOctave &octave = kHarmonicsOctaves[boxIndex(kStartOctaveBox)];
    EXPECT_EQ(octave.OCTAVA_Armo, c(1));
    EXPECT_EQ(octave.Multiplo_Quinto, c(2));
    EXPECT_EQ(harmonicsNoteValues(kStartNote).name, "A");
    const std::optional<HarmonicsResult> result = computeHarmonics(inputsFor(
        kStartNote, static_cast<int>(kStartOctaveBox), static_cast<std::int64_t>(kStartNumbering)));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->Armo, (Harmonics{c(55), c(110), c(164.82), c(220)}));
    EXPECT_EQ(result->texts, (std::array<std::string, 4>{"55", "110", "164.82", "220"}));
}

TEST(HarmonicsRecompute, TextsAreTheValuesNumberTexts)
{
    const HarmonicsResult result = shown(Note::A, 0, kSecond);
    EXPECT_EQ(result.texts, (std::array<std::string, 4>{"27.5", "55", "82.41", "110"}));
}

TEST(HarmonicsRecompute, OtherSystemsComputeNothing)
{
    for (std::int64_t system : kOtherSystems) {
        SCOPED_TRACE(system);
        EXPECT_FALSE(computeHarmonics(inputsFor(Note::A, 0, system)).has_value());
    }
}

// The system picks its pair of inputs as stored, even where the halves are not halves.
TEST(HarmonicsRecompute, EachSystemUsesItsOwnBaseAndFifth)
{
    HarmonicsInputs inputs{.Radio_Sistema_Armo = kFirst,
                           .NOTA_Armo = c(10),
                           .NOTA2_Armo = c(3),
                           .Armo_QuintoGrado_ = c(15),
                           .Armo_QuintoGrado_2 = c(7),
                           .OCTAVA_Armo = c(2),
                           .Multiplo_Quinto = c(4)};
    EXPECT_EQ(computeHarmonics(inputs)->Armo, (Harmonics{c(20), c(40), c(60), c(80)}));
    inputs.Radio_Sistema_Armo = kSecond;
    EXPECT_EQ(computeHarmonics(inputs)->Armo, (Harmonics{c(6), c(12), c(28), c(24)}));
}

TEST(HarmonicsGrid, EveryHarmonicIsItsProductRoundedUpToAHundredth)
{
    forEachCell(kHarmonicsOctaveCount, [](Note note, int box, std::int64_t system) {
        const HarmonicsNoteValues values = harmonicsNoteValues(note);
        const bool first = system == kFirst;
        const std::int64_t base = (first ? values.NOTA_Armo : values.NOTA2_Armo).raw();
        const std::int64_t fifth
            = (first ? values.Armo_QuintoGrado_ : values.Armo_QuintoGrado_2).raw();
        const std::int64_t octave = std::int64_t{1} << box;
        const Harmonics h = shown(note, box, system).Armo;
        expectRoundedUpFrom(h[0], base * octave);
        expectRoundedUpFrom(h[1], base * 2 * octave);
        expectRoundedUpFrom(h[2], fifth * 2 * octave);
        expectRoundedUpFrom(h[3], base * 4 * octave);
    });
}

// Harmonics 2 and 4 are octaves of harmonic 1, harmonic 3 a tempered fifth above 2.
TEST(HarmonicsGrid, HarmonicsStandInTheirIntervals)
{
    forEachCell(kHarmonicsOctaveCount, [](Note note, int box, std::int64_t system) {
        const Harmonics h = shown(note, box, system).Armo;
        expectOctaveAbove(h[1], h[0]);
        expectOctaveAbove(h[3], h[1]);
        EXPECT_NEAR(h[2].toDouble() / h[1].toDouble(), std::exp2(7.0 / 12.0), 0.001);
    });
}

TEST(HarmonicsGrid, EachBoxIsAnOctaveAboveThePrevious)
{
    forEachCell(kHarmonicsOctaveCount, [](Note note, int box, std::int64_t system) {
        if (box == 0)
            return;
        const Harmonics upper = shown(note, box, system).Armo;
        const Harmonics lower = shown(note, box - 1, system).Armo;
        for (std::size_t i = 0; i < upper.size(); ++i)
            expectOctaveAbove(upper[i], lower[i]);
    });
}

TEST(HarmonicsGrid, SecondNumberingReachesEachPitchOneBoxHigher)
{
    forEachCell(kHarmonicsOctaveCount, [](Note note, int box, std::int64_t system) {
        if (system != kSecond || box == 0)
            return;
        const Harmonics second = shown(note, box, kSecond).Armo;
        const Harmonics first = shown(note, box - 1, kFirst).Armo;
        const bool exactBaseHalf = row(note).base.raw() % 2 == 0;
        expectOneBoxHigher(second[0], first[0], exactBaseHalf);
        expectOneBoxHigher(second[1], first[1], exactBaseHalf);
        expectOneBoxHigher(second[2], first[2], row(note).fifth.raw() % 2 == 0);
        expectOneBoxHigher(second[3], first[3], exactBaseHalf);
    });
}

TEST(HarmonicsGrid, NotesRiseFromCToBInEveryBox)
{
    forEachCell(kHarmonicsOctaveCount, [](Note note, int box, std::int64_t system) {
        const std::size_t pitch = pitchIndex(note);
        if (pitch == 0)
            return;
        const Harmonics lower = shown(kPitchOrder[pitch - 1], box, system).Armo;
        const Harmonics higher = shown(note, box, system).Armo;
        for (std::size_t i = 0; i < lower.size(); ++i)
            EXPECT_LT(lower[i], higher[i]);
    });
}

// The panel's largest value, harmonic 4 of B in box 5 of the first numbering, stays
// below ten thousand.
TEST(HarmonicsGrid, HarmonicFourOfBInBoxFiveIsTheLargest)
{
    const Currency largest = shown(Note::B, 5, kFirst).Armo[3];
    forEachCell(kHarmonicsOctaveCount, [&](Note note, int box, std::int64_t system) {
        for (Currency value : shown(note, box, system).Armo)
            EXPECT_LE(value, largest);
    });
    EXPECT_EQ(largest, c(7902.14));
}

} // namespace

#include "core/note_durations.h"

#include "core/number_text.h"
#include "core/rounding.h"

namespace ostrik::core {

TempoCheck checkTempo(std::string_view tempoText)
{
    TempoCheck check{readCurrency(tempoText)};
    if (check.tempo < Currency::fromInt(kMinTempo) || check.tempo > Currency::fromInt(kMaxTempo)) {
        check.tempo = Currency::fromInt(kDefaultTempo);
        check.rejected = true;
    }
    return check;
}

bool hasTempo(std::string_view tempoText)
{
    return readCurrency(tempoText) != Currency{};
}

// Every line is one IEEE double operation after another in the written order, the
// rounding last: the shown digit depends on it (at 57 BPM the whole note is 4210.57,
// where decimal arithmetic would give 4210.56). Each row starts from the rounded
// values of the rows it names, as the labels show them.
NoteLengths noteLengths(Currency tempo)
{
    const double quotient = (Currency::fromInt(60000) / tempo).toDouble();

    NoteLengths lengths{};
    NoteRow &s = at(lengths, NoteFamily::Normal);
    NoteRow &d = at(lengths, NoteFamily::Dotted);
    NoteRow &t = at(lengths, NoteFamily::Triplet);
    using enum NoteValue;

    const double negra = at(s, Negra) = roundUpToHundredths(quotient);
    at(s, Redonda) = roundUpToHundredths(negra * 4.0);
    at(s, Blanca) = roundUpToHundredths(2.0 * negra);
    at(s, Corchea) = roundUpToHundredths(0.5 * negra);
    // The straight 1/16 note alone keeps a third decimal.
    at(s, SemiCor) = roundUpToThousandths(at(s, Corchea) * 0.5);
    for (NoteValue note : {Fusa, SemiFusa, Garra, Extra1, Extra2}) {
        const auto longer = static_cast<NoteValue>(indexOf(note) - 1);
        at(s, note) = roundUpToHundredths(at(s, longer) * 0.5);
    }

    // A dotted note is the note plus the next shorter one; the whole note is taken
    // from four quarters, not from the rounded whole note.
    at(d, Redonda) = roundUpToHundredths((negra * 4.0) + at(s, Blanca));
    at(d, Blanca) = roundUpToHundredths(at(s, Blanca) + negra);
    at(d, Negra) = roundUpToHundredths(negra + at(s, Corchea));
    for (int i = indexOf(Corchea); i < kNoteValueCount; ++i) {
        const auto note = static_cast<NoteValue>(i);
        at(d, note) = roundUpToHundredths(at(d, static_cast<NoteValue>(i - 1)) * 0.5);
    }

    // One third of the straight value as rounded (a third, not the usual two).
    for (int i = 0; i < kNoteValueCount; ++i) {
        const auto note = static_cast<NoteValue>(i);
        at(t, note) = roundUpToHundredths(at(s, note) / 3.0);
    }
    return lengths;
}

NoteTableTexts noteTableTexts(const NoteLengths &lengths)
{
    NoteTableTexts texts;
    for (std::size_t family = 0; family < texts.size(); ++family) {
        for (std::size_t note = 0; note < texts[family].size(); ++note)
            texts[family][note] = toText(lengths[family][note]);
    }
    return texts;
}

} // namespace ostrik::core

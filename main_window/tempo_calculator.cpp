// "Calculate", the three note-family picture buttons with their hover pictures, and
// the parked family push buttons. Every number shown comes from the core; this file
// moves texts, pictures, colours and visibility.

#include "core/number_text.h"
#include "core/tempo_calculator.h"
#include "core/variables_globales.h"
#include "main_window/principal.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "widgets/label_text.h"

using namespace ostrik;
using core::NoteFamily;
using services::CursorShape;

namespace {

constexpr Colour kFieldText = rgb(0x000000);
constexpr Colour kFieldError = rgb(0xFF0015);

const QString kOutOfRange = QStringLiteral("Hello, select TEMPO between the values 30 and 300bpm. "
                                           "I will default to 120bpm values.");
const QString kNoTempo = QStringLiteral("Hello, the TEMPO field is empty. You need to enter the "
                                        "tempo in BPM and click on Calculate.");

// The family flag labels read 1 for the selected family and 0 for the others.
constexpr std::string_view kSelected = "1";
constexpr std::string_view kNotSelected = "0";

// What sets the three families apart on the window.
struct FamilyControls
{
    Canvas *(Principal::*button)() const;
    PictureId rest;
    PictureId hover;
    PictureId selected;
    Separator *(Principal::*marker)() const;
    Label *(Principal::*flag)() const;
    Label *(Principal::*release4Holder)() const;
    // The dotted parked button also shows the straight button at rest and clears
    // its flag (without marking the dotted one).
    bool parkedClearsStraight;
};

constexpr std::array<FamilyControls, core::kNoteFamilyCount> kFamilies{{
    {&Principal::BTNNORMAL, PictureId::BTN_NORMAL_SOFT, PictureId::BTN_NORMAL_MOVE,
     PictureId::BTN_NORMAL_PRESS, &Principal::SUB1, &Principal::MousemoveTXT,
     &Principal::Release4COPIA, false},
    {&Principal::BTNDOTTED, PictureId::BTNDottedSOFT, PictureId::BTNDottedMOVE,
     PictureId::BTNDottedPRESS, &Principal::SUB2, &Principal::MousemoveDTXT,
     &Principal::Release4DVarTXT, true},
    {&Principal::BTNTRIPLET, PictureId::BTNTRIPLETSOFT, PictureId::BTNTRIPLETMOVE,
     PictureId::BTNTRIPLETPRESS, &Principal::SUB3, &Principal::MousemoveTTXT,
     &Principal::Release4TVarTXT, false},
}};

const FamilyControls &controlsOf(NoteFamily family)
{
    return core::at(kFamilies, family);
}

// The field shows `shown` in the error colour while the message is up, then
// `restored` in its own colour.
void flashFieldError(TextField &field, const QString &shown, const QString &message,
                     const QString &restored)
{
    field.setTextColour(kFieldError);
    field.setText(shown);
    services::messageBox(message, &field);
    field.setTextColour(kFieldText);
    field.setText(restored);
}

} // namespace

void Principal::Calcular_Pressed()
{
    TextField *field = YourTEMPO();
    const core::TempoCheck check = core::checkTempo(field->text().toStdString());
    field->setTextColour(kFieldText);
    if (check.rejected) {
        flashFieldError(*field, QStringLiteral("ERROR!"), kOutOfRange,
                        toQString(core::toText(check.tempo)));
    }

    // The straight family is shown everywhere afterwards, its number in the global
    // too, so that a pre-delay mode chosen next computes from the family shown.
    showNoteFamily(NoteFamily::Normal);
    for (QWidget *control : std::initializer_list<QWidget *>{
             BTNNORMAL(), BTNDOTTED(), BTNTRIPLET(), BTN_Normal(), BTN_Dotted(), BTN_Tresillos()})
        control->setEnabled(true);

    const core::Calculation calculation = core::calculate(check.tempo);
    for (NoteFamily family : core::kNoteFamilies) {
        setTexts(noteLabels(family), at(calculation.notes, family));
        setText((this->*controlsOf(family).release4Holder)(),
                at(calculation.release4Holders, family));
    }
    Separador_Predelay_1()->setVisible(true);
    Separador_Predelay_2()->setVisible(false);
    Separador_Predelay_3()->setVisible(false);
    showSections(calculation.sections);
}

void Principal::SelectNoteFamily(NoteFamily family)
{
    const FamilyControls &f = controlsOf(family);
    TextField *field = YourTEMPO();
    if (!core::hasTempo(field->text().toStdString())) {
        flashFieldError(*field, QStringLiteral("BPM"), kNoTempo, QString());
        (this->*f.button)()->setBackdrop(f.rest);
        return;
    }

    showNoteFamily(family);
    showSections(
        core::familySections(family, noteRowTexts(family), textOf((this->*f.release4Holder)())));
}

// The family shown in every place that shows or keeps it: the buttons' pictures,
// the page, the marker, the flags and the global the pre-delay modes read.
void Principal::showNoteFamily(NoteFamily family)
{
    showNotePage(family);
    for (NoteFamily each : core::kNoteFamilies) {
        const FamilyControls &f = controlsOf(each);
        const bool chosen = each == family;
        (this->*f.button)()->setBackdrop(chosen ? f.selected : f.rest);
        setText((this->*f.flag)(), chosen ? kSelected : kNotSelected);
    }
    VariablesGlobales.ReverbFiguras = core::Currency::fromInt(static_cast<int>(family));
}

void Principal::showNotePage(NoteFamily family)
{
    PanelNotas()->setSelectedPanelIndex(core::indexOf(family));
    for (NoteFamily each : core::kNoteFamilies)
        (this->*controlsOf(each).marker)()->setVisible(each == family);
}

// The compressor, the pre-delay mode reset to Very Fast with its values, the
// reverb rows and the early reflections. Very Fast gives every row a number, so
// the rows that other modes leave without one lose that warning colour, as when
// Very Fast is chosen on the page.
void Principal::showSections(const core::FamilySections &sections)
{
    setTexts(compressorLabels(), sections.compressor);
    selectPreDelayBox(core::PreDelayMode::VeryFast);
    resetNoDataRowColours();
    setTexts(preDelayValues(), sections.preDelays);
    showReverbRows(sections.reverb);
    setTexts(earlyReflections(), sections.earlyReflections);
}

core::NoteRowTexts Principal::noteRowTexts(NoteFamily family) const
{
    return textsOf(noteLabels(family));
}

// A button shows its selected picture while its family's flag reads above 0,
// else its hover picture under the pointer and its rest picture away from it.
void Principal::NoteFamilyButton_MouseMove(const ControlEvent &event)
{
    const FamilyControls &f = controlsOf(event.arg<NoteFamily>());
    const bool selected = numberOf((this->*f.flag)()) > 0.0;
    (this->*f.button)()->setBackdrop(selected ? f.selected : f.hover);
    services::setCursor(event.sender, CursorShape::FingerPointer);
}

void Principal::NoteFamilyButton_MouseExit(const ControlEvent &event)
{
    const FamilyControls &f = controlsOf(event.arg<NoteFamily>());
    services::setCursor(event.sender, CursorShape::Standard);
    const bool selected = numberOf((this->*f.flag)()) > 0.0;
    (this->*f.button)()->setBackdrop(selected ? f.selected : f.rest);
}

// A reduced family switch: the page, the marker and the compressor only.
void Principal::ParkedFamilyButton_Pressed(NoteFamily family)
{
    const FamilyControls &f = controlsOf(family);
    showNotePage(family);
    if (f.parkedClearsStraight) {
        const FamilyControls &straight = controlsOf(NoteFamily::Normal);
        (this->*straight.button)()->setBackdrop(straight.rest);
        setText((this->*straight.flag)(), kNotSelected);
    }
    setTexts(compressorLabels(), core::familyCompressorTexts(family, noteRowTexts(family),
                                                             textOf((this->*f.release4Holder)())));
}

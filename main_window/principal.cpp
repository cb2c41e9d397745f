#include "main_window/principal.h"

#include "core/note_durations.h"
#include "core/variables_globales.h"
#include "main_window/off_menu.h"
#include "main_window/principal_layout.h"
#include "platform/window_frame.h"
#include "widgets/label_text.h"
#include "widgets/pointer_feedback.h"
#include "widgets/program_links.h"
#include "widgets/value_label.h"

#include "ostrik_version.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

using namespace ostrik;
using ostrik::core::Currency;

namespace {

QPointer<Principal> &openWindow()
{
    static QPointer<Principal> window;
    return window;
}

int &openings()
{
    static int count = 0;
    return count;
}

using C = Principal::Control;

constexpr std::array<std::array<C, core::kNoteValueCount>, core::kNoteFamilyCount> kNoteGrid{{
    {C::Redonda_MS_, C::Blanca_MS_, C::Negra_MS_, C::Corchea_MS_, C::SemiCor_MS_, C::Fusa_MS_,
     C::SemiFusa_MS_, C::Garra_MS_, C::Extra1_MS_, C::Extra2_MS_},
    {C::Redonda_MS_D, C::Blanca_MS_D, C::Negra_MS_D, C::Corchea_MS_D, C::SemiCor_MS_D, C::Fusa_MS_D,
     C::SemiFusa_MS_D, C::Garra_MS_D, C::Extra1_MS_D, C::Extra2_MS_D},
    {C::Redonda_MS_T, C::Blanca_MS_T, C::Negra_MS_T, C::Corchea_MS_T, C::SemiCor_MS_T, C::Fusa_MS_T,
     C::SemiFusa_MS_T, C::Garra_MS_T, C::Extra1_MS_T, C::Extra2_MS_T},
}};

constexpr std::array kPreDelayBoxes{C::CheckVeryFast, C::CheckVeryFast2, C::CheckVeryFast3,
                                    C::Check_Half,    C::Check_Slow,     C::Check_VerySlow};
constexpr std::array kPreDelayCaptions{C::PreDelay_VeryFast_Label, C::PreDelay_Fast_I,
                                       C::PreDelay_Fast_II,        C::PreDelay_Half_Label,
                                       C::PreDelay_Slow_Label,     C::PreDelay_VeySlow_Label1};
constexpr std::array kPreDelayValues{C::PreDelayVeryFast, C::PreDelayFast1, C::PreDelayFast2,
                                     C::PreDelay_Half,    C::PreDelay_Slow, C::PreDelay_VerySlow};
constexpr std::array kReverbRows{C::VeryLongReverb_1, C::Cuadrada_Reverb_1, C::Redonda_Reverb_1,
                                 C::Blanca_Reverb_1,  C::Negra_Reverb_1,    C::Corchea_Reverb_1,
                                 C::Sala_Reverb_1,    C::Sala_Reverb_2};
constexpr std::array kEarlyReflections{C::Rarly_DLY_1, C::Rarly_DLY_2, C::Rarly_DLY_3,
                                       C::Rarly_DLY_4, C::Rarly_DLY_5, C::Rarly_DLY_6};
constexpr std::array kCompressor{C::Ataque1,  C::Ataque2,  C::Ataque3,  C::Ataque4,
                                 C::Release1, C::Release2, C::Release3, C::Release4,
                                 C::Hold1,    C::Hold2,    C::Hold3,    C::Hold4};
constexpr std::array kHarmonics{C::Armonico1, C::Armonico2, C::Armonico3, C::Armonico4};

} // namespace

// Checked here, where the classes of the controls are known: the table itself is data.
OSTRIK_CHECK_INVENTORY(principal_layout::kControls, OSTRIK_PRINCIPAL_CONTROLS);

Principal *Principal::instance()
{
    if (!openWindow())
        openWindow() = new Principal;
    return openWindow();
}

int Principal::openingCount()
{
    return openings();
}

Principal::Principal()
    : EventTableHost(nullptr, kFixedWindowFlags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Decoded on another thread while the controls are made, ready for the first paint.
    decodeAhead(principal_layout::kOpeningPictures);
    Layout();
    CreateControls();
    setCentredOpener(&Principal::ShowModalCentered);
    connect(Harmonics1(), &Harmonics::harmonicsChanged, this, &Principal::showHarmonics);
    connect(Harmonics1(), &Harmonics::firstHarmonicHighlighted, this,
            &Principal::highlightFirstHarmonic);
    Event_Opening();
    show();
}

void Principal::Layout()
{
    // The window has no menu slot of its own: taking the empty menu bar and showing
    // it nowhere leaves the window without a menu.
    OFFmenu::instance();
    setWindowTitle(QStringLiteral("Ostrik"));
    setFixedSize(kWidth, kHeight);
    keepFixedFrame(*this);
}

void Principal::CreateControls()
{
    using principal_layout::kCreationStep;
    const std::size_t rows = principal_layout::kControls.size();
    for (std::size_t begin = 0; begin < rows; begin += kCreationStep)
        createControls(principal_layout::kTable, int(begin),
                       int(std::min(begin + kCreationStep, rows)));
    settleFocusOrder();
}

// The backdrop covers the window.
static_assert(ostrik::laidOutSize(ostrik::PictureId::FONDO)
              == QSize(Principal::kWidth, Principal::kHeight));

void Principal::paintEvent(QPaintEvent *event)
{
    if (const Picture *backdrop = Pictures::FONDO()) {
        QPainter painter(this);
        backdrop->draw(painter, QPoint(0, 0), event->rect());
    }
}

void Principal::Event_Opening()
{
    ++openings();

    centreOnMainScreen(*this);

    VariablesGlobales.Version = OSTRIK_VERSION;
    setText(Version_TXT(), VariablesGlobales.Version);
    SUB1()->setVisible(true);
    SUB2()->setVisible(false);
    SUB3()->setVisible(false);
    Reverb1()->setVisible(true);

    // Both panels start on note A, octave 0, octave numbering 1.
    Frequencies1()->showStartState();
    Harmonics1()->showStartState();
}

void Principal::showHarmonics(const std::array<Currency, 4> &harmonics)
{
    const auto labels = harmonicLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        setNumber(labels[i], harmonics[i]);
}

void Principal::highlightFirstHarmonic(bool highlighted)
{
    Armonico1()->setTextColour(highlighted ? kValueHoverColour : kFirstHarmonicColour);
}

// ---------------------------------------------------------------- control groups

std::array<Label *, core::kNoteValueCount> Principal::noteLabels(NoteFamily family) const
{
    return controlsAt<Label>(core::at(kNoteGrid, family));
}

std::array<Canvas *, 6> Principal::preDelayBoxes() const
{
    return controlsAt<Canvas>(kPreDelayBoxes);
}

std::array<Label *, 6> Principal::preDelayCaptions() const
{
    return controlsAt<Label>(kPreDelayCaptions);
}

std::array<Label *, 6> Principal::preDelayValues() const
{
    return controlsAt<Label>(kPreDelayValues);
}

std::array<Label *, 8> Principal::reverbRows() const
{
    return controlsAt<Label>(kReverbRows);
}

std::array<Label *, 6> Principal::earlyReflections() const
{
    return controlsAt<Label>(kEarlyReflections);
}

std::array<Label *, 12> Principal::compressorLabels() const
{
    return controlsAt<Label>(kCompressor);
}

std::array<Label *, 4> Principal::harmonicLabels() const
{
    return controlsAt<Label>(kHarmonics);
}

// ---------------------------------------------------------------- events

// Families bound in the table but without an entry here do nothing.
const Principal::Events &Principal::events()
{
    using enum Event;
    using H = PrincipalHandler;
    static constexpr Events table{std::array{
        Events::on<&openMakerSite>(H::Logo, MouseDown), // Logo_MouseDown
        Events::on<&Principal::Logo_MouseMove>(H::Logo, MouseMove),
        Events::on<&Principal::Logo_MouseExit>(H::Logo, MouseExit),
        Events::on<&showMakerMessage>(H::MakerLabel, MouseDown), // Label1_MouseDown
        Events::on<&showProductMessage>(H::ProductLabel, MouseDown), // Label25_MouseDown
        Events::on<&openMakerSite>(H::SiteLabel, MouseDown), // Label24_MouseDown
        Events::on<&Principal::Salir_Pressed>(H::Quit, Pressed),
        Events::on<&showPointingHand>(H::Quit, MouseMove),
        Events::on<&showPointingHand>(H::Calculate, MouseMove),
        Events::on<&showPointingHand>(H::OpenWindow, MouseMove),

        // Secondary windows and the update check.
        Events::on<&Principal::OpenSecondaryWindow>(H::OpenWindow, Pressed),
        Events::on<&Principal::Button6_Pressed>(H::UpdateCheck, Pressed),

        // Tempo calculator and the note families.
        Events::on<&Principal::Calcular_Pressed>(H::Calculate, Pressed),
        Events::on<&Principal::SelectNoteFamily>(H::NoteFamilyButton, MouseDown),
        Events::on<&Principal::NoteFamilyButton_MouseMove>(H::NoteFamilyButton, MouseMove),
        Events::on<&Principal::NoteFamilyButton_MouseExit>(H::NoteFamilyButton, MouseExit),
        Events::on<&Principal::ParkedFamilyButton_Pressed>(H::ParkedFamilyButton, Pressed),

        // Value labels.
        Events::on<&valueLabelPressed>(H::ValueLabel, MouseDown),
        Events::on<&valueLabelMoved>(H::ValueLabel, MouseMove),
        Events::on<&valueLabelEntered>(H::ValueLabel, MouseEnter),
        Events::on<&valueLabelLeft>(H::ValueLabel, MouseExit),
        Events::on<&valueLabelReleased>(H::ValueLabel, MouseUp),

        // Reverb calculator.
        Events::on<&Principal::SelectPreDelayMode>(H::PreDelayMode, MouseDown),
        Events::on<&showPointingHand>(H::PreDelayMode, MouseMove),
    }};
    OSTRIK_CHECK_BINDINGS(table, principal_layout::kControls);
    return table;
}

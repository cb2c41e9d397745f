#pragma once

#include "core/note_types.h"
#include "main_window/principal_controls.h"
#include "main_window/principal_handlers.h"
#include "panels/fondo_comp.h"
#include "panels/frequencies.h"
#include "panels/harmonics.h"
#include "panels/parked_container.h"
#include "platform/control_inventory.h"
#include "platform/event_table.h"
#include "widgets/modal_window.h"

#include <array>
#include <string>

namespace ostrik::core {
struct FamilySections;
struct ReverbRows;
} // namespace ostrik::core

// The main window: the tempo field, the note-duration pages and the tab panel
// of compressor, reverb, frequency and harmonics pages.
class Principal : public ostrik::EventTableHost<Principal, PrincipalHandler>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_PRINCIPAL_CONTROLS)

public:
    using NoteFamily = ostrik::core::NoteFamily;

    // The open main window, made and opened when there is none.
    static Principal *instance();

    static constexpr int kWidth = 660;
    static constexpr int kHeight = 800;

    // The groups of controls that the calculators fill, each in the order of its
    // members: notes from the whole note to the 1/512 note, pre-delay modes from
    // Very Fast to Very Slow.
    std::array<ostrik::Label *, ostrik::core::kNoteValueCount> noteLabels(NoteFamily family) const;
    std::array<ostrik::Canvas *, 6> preDelayBoxes() const;
    std::array<ostrik::Label *, 6> preDelayCaptions() const;
    std::array<ostrik::Label *, 6> preDelayValues() const;
    // VeryLongReverb_1, Cuadrada_Reverb_1, Redonda, Blanca, Negra and Corchea_Reverb_1,
    // Sala_Reverb_1, Sala_Reverb_2.
    std::array<ostrik::Label *, 8> reverbRows() const;
    std::array<ostrik::Label *, 6> earlyReflections() const;
    // Ataque1 to Ataque4, Release1 to Release4, Hold1 to Hold4.
    std::array<ostrik::Label *, 12> compressorLabels() const;
    std::array<ostrik::Label *, 4> harmonicLabels() const;

    // How often the opening has run in this process.
    static int openingCount();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    friend EventTableHost;
    static const Events &events();

    Principal();
    void Layout();
    void CreateControls();
    void Event_Opening();
    void showHarmonics(const std::array<ostrik::core::Currency, 4> &harmonics);
    void highlightFirstHarmonic(bool highlighted);

    // Header and button row (navigation.cpp).
    void Logo_MouseMove(QWidget *sender);
    void Logo_MouseExit();
    void Salir_Pressed();

    // Secondary windows and the update check (navigation.cpp).
    static void ShowModalCentered(ostrik::WindowGetter target);
    void OpenSecondaryWindow(SecondaryWindow which);
    void Button6_Pressed();

    // Tempo calculator and the note families (tempo_calculator.cpp).
    void Calcular_Pressed();
    void SelectNoteFamily(NoteFamily family);
    void NoteFamilyButton_MouseMove(const ostrik::ControlEvent &event);
    void NoteFamilyButton_MouseExit(const ostrik::ControlEvent &event);
    void ParkedFamilyButton_Pressed(NoteFamily family);
    void showNoteFamily(NoteFamily family);
    void showNotePage(NoteFamily family);
    void showSections(const ostrik::core::FamilySections &sections);
    std::array<std::string, ostrik::core::kNoteValueCount> noteRowTexts(NoteFamily family) const;

    // Reverb calculator (reverb_calculator.cpp).
    void SelectPreDelayMode(ostrik::core::PreDelayMode mode);
    void selectPreDelayBox(ostrik::core::PreDelayMode mode);
    void resetNoDataRowColours();
    void showReverbRows(const ostrik::core::ReverbRows &rows);
};

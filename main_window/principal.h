#pragma once

#include "main_window/principal_controls.h"
#include "panels/fondo_comp.h"
#include "panels/frequencies.h"
#include "panels/harmonics.h"
#include "panels/reverb.h"
#include "platform/control_host.h"
#include "platform/controls.h"

// What a bound event of the main window does; rows of the control table name one
// of these, and `arg` sets the member apart within its family.
enum PrincipalHandler : int {
    NoHandler = 0,
    ValueLabel, // copy on press, hover feedback
    HarmonicLabel, // value label that shows the copy cursor on press
    PreDelayMode, // arg: the pre-delay mode, 1 Very Fast to 6 Very Slow
    FamilyButton, // arg: the note family, 1 straight, 2 dotted, 3 triplet
    NotePages, // the note-duration page panel
    Calculate,
    LogoLink,
    MakerLabel,
    ProductLabel,
    SiteLabel,
    OpenWindow, // arg: which secondary window
    QuitButton,
    ParkedFamily, // arg: the note family
    UpdateCheck,
};

enum SecondaryWindow : int { AboutWindow = 1, YoutubeWindow, SiteWindow, DonateWindow };

// The main window: the tempo field, the note-duration pages and the tab panel
// of compressor, reverb, frequency and harmonics pages.
class Principal : public ostrik::ControlHost
{
    Q_OBJECT
public:
    // The open main window, made and opened when there is none.
    static Principal *instance();

    static constexpr int kWidth = 660;
    static constexpr int kHeight = 800;

#define OSTRIK_PRINCIPAL_ACCESSOR(name, Class) \
    Class *name() const                        \
    {                                          \
        return control<Class>(#name);          \
    }
    OSTRIK_PRINCIPAL_CONTROLS(OSTRIK_PRINCIPAL_ACCESSOR)
#undef OSTRIK_PRINCIPAL_ACCESSOR

    // How often the opening has run in this process.
    static int openingCount();

protected:
    bool handleEvent(const ostrik::ControlRow &row, QWidget *control, ostrik::Event event,
                     QPoint pos) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Principal();
    void Layout();
    void CreateControls();
    void Event_Opening();
};

#pragma once

// What a bound event of the main window does: every row of the window's control
// table names one of these families, and the family's handlers are found in the
// window's event table.
enum class PrincipalHandler : int {
    None = 0,
    ValueLabel, // copy on press, hover feedback; arg: the label's variant
    PreDelayMode, // arg: the pre-delay mode
    NoteFamilyButton, // the picture buttons of the note families; arg: the family
    NotePages, // the note-duration page panel
    Calculate,
    Logo,
    MakerLabel,
    ProductLabel,
    SiteLabel,
    OpenWindow, // arg: which secondary window
    Quit,
    ParkedFamilyButton, // the push buttons parked beside the window; arg: the family
    UpdateCheck,
    Count
};

// The secondary windows that the main window's buttons open. Each has its getter in
// kSecondaryWindows (navigation.cpp); Count stays last.
enum class SecondaryWindow : int { About, Youtube, MiWeb, Donate, Count };

#pragma once

#include "platform/control_inventory.h"
#include "platform/event_table.h"
#include "widgets/modal_window.h"

#define OSTRIK_ABOUT_CONTROLS(X)             \
    X(Rectangle1, ostrik::RectangleControl)  \
    X(Button1, ostrik::PushButton)           \
    X(Logo, ostrik::ImageViewer)             \
    X(ProgressWheel1, ostrik::ProgressWheel) \
    X(Label1, ostrik::Label)                 \
    X(Label25, ostrik::Label)                \
    X(Label26, ostrik::Label)                \
    X(Version_About, ostrik::Label)          \
    X(Separator1, ostrik::Separator)         \
    X(Label24, ostrik::Label)                \
    X(Btn_Donate1, ostrik::PushButton)

// What a bound event of the about box does.
enum class AboutHandler : int {
    None = 0,
    HoverZone,
    Close,
    Logo,
    MakerLabel,
    InfoLabel, // product, copyright and version labels
    SiteLabel,
    Donate,
    Count
};

// The about box: maker, product, version and the maker's site, with a way on to
// the donation window.
class About : public ostrik::EventTableHost<About, AboutHandler, ostrik::ModalWindow>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_ABOUT_CONTROLS)
    friend About *ostrik::singleInstance<About>();

private:
    friend EventTableHost;
    static const Events &events();

    About();
    void Event_Opening();
    void Button1_Pressed();
    void Btn_Donate1_Pressed();
};

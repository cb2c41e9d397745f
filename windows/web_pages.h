#pragma once

#include "platform/control_inventory.h"
#include "platform/event_table.h"
#include "widgets/modal_window.h"

#include <string_view>

// What a bound event of a web page window does.
enum class WebPageHandler : int { None = 0, Close, ViewInBrowser, Reload, Count };

// The family of windows that show one fixed web page: they load it when they open,
// load it again on "Reload" and hand it to the system's browser on "View in Browser".
class WebPageWindow
    : public ostrik::EventTableHost<WebPageWindow, WebPageHandler, ostrik::ModalWindow>
{
    Q_OBJECT
public:
    // The page the window shows, reloads and hands to the browser.
    QString address() const;

protected:
    // What sets one window of the family apart, beside its controls.
    struct Page
    {
        std::string_view title;
        std::string_view address;
        bool centresItself; // on the main screen, when it opens
        int viewer; // the index of its viewer in its control table
    };

    WebPageWindow(const Page &page, ostrik::ControlTable table);

private:
    friend EventTableHost;
    static const Events &events();

    ostrik::HtmlViewer *viewer() const;
    void Event_Opening();
    void Close_Pressed();
    void ViewInBrowser_Pressed();
    void Reload_Pressed();

    Page m_page;
};

#define OSTRIK_YOUTUBE_CONTROLS(X)   \
    X(Video1, ostrik::HtmlViewer)    \
    X(Button2, ostrik::PushButton)   \
    X(Separator1, ostrik::Separator) \
    X(Button4, ostrik::PushButton)

// The maker's video channel.
class Youtube : public WebPageWindow
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_YOUTUBE_CONTROLS)
    friend Youtube *ostrik::singleInstance<Youtube>();

private:
    Youtube();
};

#define OSTRIK_DONATE_CONTROLS(X)    \
    X(Video1, ostrik::HtmlViewer)    \
    X(Button2, ostrik::PushButton)   \
    X(Separator1, ostrik::Separator) \
    X(Button3, ostrik::PushButton)   \
    X(Canvas1, ostrik::Canvas)       \
    X(Reload1, ostrik::PushButton)

// The donation page.
class Donate : public WebPageWindow
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_DONATE_CONTROLS)
    friend Donate *ostrik::singleInstance<Donate>();

private:
    Donate();
};

#define OSTRIK_MIWEB_CONTROLS(X)     \
    X(Button2, ostrik::PushButton)   \
    X(Separator1, ostrik::Separator) \
    X(Button5, ostrik::PushButton)   \
    X(Reload, ostrik::PushButton)    \
    X(Video1, ostrik::HtmlViewer)

// The maker's web site.
class MiWeb : public WebPageWindow
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_MIWEB_CONTROLS)
    friend MiWeb *ostrik::singleInstance<MiWeb>();

private:
    MiWeb();
};

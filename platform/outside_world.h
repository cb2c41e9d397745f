#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace ostrik {

// A web page shown inside one of the program's windows.
class HtmlView
{
public:
    virtual ~HtmlView() = default;
    virtual QWidget *widget() = 0;
    virtual void load(const QString &url) = 0;
    virtual void reload() = 0;
    virtual QString url() const = 0;
};

// Everything the program reaches beyond its own process: the system's browser, the
// network probe of the update check and embedded web pages. The program uses the
// real one; tests put a fake in its place.
class OutsideWorld
{
public:
    virtual ~OutsideWorld() = default;
    // Asks the system to open an address in its browser; false when it could not.
    virtual bool openInBrowser(const QString &url) = 0;
    // The status code of one HTTP GET of an address, 0 when no response arrived.
    virtual int probeHttpStatus(const QString &url) = 0;
    // A view for web pages inside `parent`; nullptr when pages cannot be shown.
    virtual std::unique_ptr<HtmlView> createHtmlView(QWidget *parent) = 0;
};

OutsideWorld &outsideWorld();
// Puts a replacement in place of the real world (tests); nullptr restores the real
// one. The caller keeps ownership.
void setOutsideWorld(OutsideWorld *world);

// The folder where the web view plug-in is looked for before the program's own
// folders (tests).
void setWebViewPluginFolder(const QString &folder);

} // namespace ostrik

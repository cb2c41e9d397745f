#pragma once

#include "platform/outside_world.h"

#include <QtPlugin>

#include <memory>

class QWidget;

namespace ostrik {

// What the web view plug-in offers the program. The plug-in alone links the web
// engine, so that the engine's libraries are mapped only once a page is shown.
class HtmlViewFactory
{
public:
    virtual ~HtmlViewFactory() = default;
    // A view inside `parent`; whatever the engine cannot help putting on disk goes
    // into `privateFolder`, which the program removes when it ends.
    virtual std::unique_ptr<HtmlView> createHtmlView(QWidget *parent, const QString &privateFolder)
        = 0;
};

} // namespace ostrik

#define OSTRIK_HTML_VIEW_FACTORY_IID "io.github.telvanor.ostrik.HtmlViewFactory/2"
Q_DECLARE_INTERFACE(ostrik::HtmlViewFactory, OSTRIK_HTML_VIEW_FACTORY_IID)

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
    virtual std::unique_ptr<HtmlView> createHtmlView(QWidget *parent) = 0;
};

} // namespace ostrik

#define OSTRIK_HTML_VIEW_FACTORY_IID "io.github.telvanor.ostrik.HtmlViewFactory/1"
Q_DECLARE_INTERFACE(ostrik::HtmlViewFactory, OSTRIK_HTML_VIEW_FACTORY_IID)

#include "platform/outside_world.h"

#include "platform/http_probe.h"

#include <QDesktopServices>
#include <QUrl>

namespace ostrik {

namespace {

class RealWorld final : public OutsideWorld
{
public:
    bool openInBrowser(const QString &url) override { return QDesktopServices::openUrl(QUrl(url)); }

    int probeHttpStatus(const QString &url) override
    {
        const std::optional<HttpTarget> target = httpTargetFromUrl(url);
        return target ? httpGetStatus(*target) : 0;
    }

    std::unique_ptr<HtmlView> createHtmlView(QWidget *) override { return nullptr; }
};

OutsideWorld *&replacement()
{
    static OutsideWorld *world = nullptr;
    return world;
}

} // namespace

OutsideWorld &outsideWorld()
{
    static RealWorld real;
    return replacement() ? *replacement() : real;
}

void setOutsideWorld(OutsideWorld *world)
{
    replacement() = world;
}

} // namespace ostrik

#include "widgets/program_links.h"

#include "platform/control_host.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "widgets/program_info.h"

namespace ostrik {

void openMakerSite(const ControlEvent &event)
{
    services::showUrl(toQString(program_info::MakerSiteURL), event.sender);
}

void showMakerMessage(const ControlEvent &event)
{
    services::messageBox(toQString(program_info::MakerMessage), event.sender);
}

void showProductMessage(const ControlEvent &event)
{
    services::messageBox(toQString(program_info::ProductMessage), event.sender);
}

} // namespace ostrik

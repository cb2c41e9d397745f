#include "widgets/program_links.h"

#include "platform/qt_text.h"
#include "platform/services.h"
#include "widgets/program_info.h"

namespace ostrik {

void openMakerSite(const ControlEvent &)
{
    services::showUrl(toQString(program_info::MakerSiteURL));
}

void showMakerMessage(const ControlEvent &)
{
    services::messageBox(toQString(program_info::MakerMessage));
}

void showProductMessage(const ControlEvent &)
{
    services::messageBox(toQString(program_info::ProductMessage));
}

} // namespace ostrik

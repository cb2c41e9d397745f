#include "main_window/off_menu.h"

OFFmenu *OFFmenu::instance()
{
    static OFFmenu *menu = new OFFmenu;
    return menu;
}

#pragma once

#include "platform/control_inventory.h"
#include "platform/event_table.h"
#include "widgets/modal_window.h"

#define OSTRIK_UPDATE_CONTROLS(X)   \
    X(Button1, ostrik::PushButton)  \
    X(VersionActual, ostrik::Label) \
    X(TXTNewVersion, ostrik::Label) \
    X(BTN_DescargaUPDATE, ostrik::PushButton)

// What a bound event of the update notice does.
enum class UpdateHandler : int { None = 0, Close, NewVersion, Count };

// The notice that the update check opens once the internet answers. Its text is
// fixed; a label and a button are laid out but never shown.
class UPDATE : public ostrik::EventTableHost<UPDATE, UpdateHandler, ostrik::ModalWindow>
{
    Q_OBJECT
    OSTRIK_DECLARE_CONTROLS(OSTRIK_UPDATE_CONTROLS)
    friend UPDATE *ostrik::singleInstance<UPDATE>();

private:
    friend EventTableHost;
    static const Events &events();

    UPDATE();
    void Button1_Pressed();
    void TXTNewVersion_MouseDown();
};

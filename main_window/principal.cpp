#include "main_window/principal.h"

#include "core/placement.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/variables_globales.h"
#include "main_window/off_menu.h"
#include "main_window/principal_layout.h"
#include "platform/services.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

using namespace ostrik;
using ostrik::core::Currency;

namespace {

const QString kMakerSiteUrl = QStringLiteral("http://telvanoraudio.com/");
const QString kMakerMessage = QStringLiteral("Telvanor Audio - Ostrik v1.0.1");
const QString kCopyright = QStringLiteral("© 2026 Telvanor Audio. All rights reserved.");

QPointer<Principal> &openWindow()
{
    static QPointer<Principal> window;
    return window;
}

int &openings()
{
    static int count = 0;
    return count;
}

QString numberText(Currency value)
{
    return QString::fromStdString(core::toText(value));
}

void showTooltipBelowPointer(const QString &text)
{
    services::showTooltip(text, services::mousePosition() + QPoint(0, 20));
}

} // namespace

Principal *Principal::instance()
{
    if (!openWindow())
        openWindow() = new Principal;
    return openWindow();
}

int Principal::openingCount()
{
    return openings();
}

Principal::Principal()
    : ControlHost(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    Event_Opening();
    show();
}

void Principal::Layout()
{
    // The window has no menu slot of its own: taking the empty menu bar and showing
    // it nowhere leaves the window without a menu.
    OFFmenu::instance();
    setWindowTitle(QStringLiteral("Ostrik"));
    setFixedSize(kWidth, kHeight);
}

void Principal::CreateControls()
{
    int begin = 0;
    for (int end : kPrincipalCreationSteps) {
        createControls(ControlTable(kPrincipalControls).subspan(begin, end - begin));
        begin = end;
    }
    settleFocusOrder();
}

void Principal::paintEvent(QPaintEvent *)
{
    if (const Picture *backdrop = Pictures::FONDO()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, backdrop->forRatio(devicePixelRatioF()));
    }
}

void Principal::Event_Opening()
{
    ++openings();
    namespace G = VariablesGlobales;

    const QSize available = services::mainScreenAvailableSize();
    setGeometry(core::centredOrigin(available.width(), width()),
                core::centredOrigin(available.height(), height()), width(), height());

    G::Version = "1.4.1";
    Version_TXT()->setText(QString::fromStdString(G::Version));
    SUB1()->setVisible(true);
    SUB2()->setVisible(false);
    SUB3()->setVisible(false);
    Reverb1()->setVisible(true);

    // Both panels start on note A, octave 0, octave numbering 1.
    G::Radio_Sistema = 1;
    G::NOTA = Currency::fromInt(55);
    G::NOTA2 = G::NOTA / Currency::fromInt(2);
    G::OCTAVA = Currency::fromInt(1);
    G::FRECUENCIA = core::roundUpToHundredths(G::NOTA * G::OCTAVA);

    G::NOTA_Armo = Currency::fromInt(55);
    G::NOTA2_Armo = G::NOTA_Armo / Currency::fromInt(2);
    G::OCTAVA_Armo = Currency::fromInt(1);
    G::Armo_QuintoGrado_ = Currency::fromDouble(82.4069);
    G::Armo_QuintoGrado_2 = G::Armo_QuintoGrado_ / Currency::fromInt(2);
    G::Multiplo_Quinto = Currency::fromInt(2);
    G::Radio_Sistema_Armo = 1;
    G::Armo1 = G::NOTA_Armo * G::OCTAVA_Armo;
    G::Armo2 = (G::NOTA_Armo * Currency::fromInt(2)) * G::OCTAVA_Armo;
    G::Armo3 = G::Armo_QuintoGrado_ * G::Multiplo_Quinto;
    G::Armo4 = (G::NOTA_Armo * Currency::fromInt(4)) * G::OCTAVA_Armo;
    G::Armo1 = core::roundUpToHundredths(G::Armo1);
    G::Armo2 = core::roundUpToHundredths(G::Armo2);
    G::Armo3 = core::roundUpToHundredths(G::Armo3);
    G::Armo4 = core::roundUpToHundredths(G::Armo4);
    Armonico1()->setText(numberText(G::Armo1));
    Armonico2()->setText(numberText(G::Armo2));
    Armonico3()->setText(numberText(G::Armo3));
    Armonico4()->setText(numberText(G::Armo4));
}

// The value labels, the family buttons, the pre-delay modes, Calculate, the
// secondary windows and the update check take their events here too once their
// behaviour is built; until then their events are bound and do nothing.
bool Principal::handleEvent(const ControlRow &row, QWidget *control, Event event, QPoint)
{
    using services::CursorShape;
    switch (row.handler) {
    case LogoLink:
        if (event == Event::MouseDown)
            services::showUrl(kMakerSiteUrl);
        if (event == Event::MouseMove) {
            services::setCursor(control, CursorShape::FingerPointer);
            showTooltipBelowPointer(QStringLiteral("Go...!!"));
        }
        if (event == Event::MouseExit)
            services::hideTooltip();
        break;
    case MakerLabel:
        services::messageBox(kMakerMessage);
        break;
    case ProductLabel:
        services::messageBox(kMakerMessage + QStringLiteral(" - ") + kCopyright);
        break;
    case SiteLabel:
        services::showUrl(kMakerSiteUrl);
        break;
    case QuitButton:
    case Calculate:
    case OpenWindow:
        if (event == Event::MouseMove)
            services::setCursor(control, CursorShape::FingerPointer);
        if (event == Event::Pressed && row.handler == QuitButton)
            QApplication::exit(0);
        break;
    default:
        break;
    }
    return false; // no press is consumed
}

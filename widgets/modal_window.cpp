#include "widgets/modal_window.h"

#include "core/placement.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/window_frame.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

namespace ostrik {

namespace {

CentredOpener &centredOpener()
{
    static CentredOpener opener = nullptr;
    return opener;
}

} // namespace

ModalWindow::ModalWindow(const WindowFrame &frame, ControlTable table)
    : ControlHost(nullptr, kFixedDialogFlags)
{
    setWindowTitle(toQString(frame.title));
    setFixedSize(frame.width, frame.height);
    keepFixedFrame(*this);
    createControls(table);
    settleFocusOrder();
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ModalWindow::showModal(const QWidget *owner)
{
    if (m_closed || m_modal)
        return;
    m_modal = true;
    setWindowModality(Qt::ApplicationModal);
    m_owner = owner;
    setOwner(*this, owner);
    QPointer<ModalWindow> self(this);
    QEventLoop loop;
    connect(this, &ModalWindow::closed, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    if (self)
        self->deleteLater();
}

void ModalWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    emit closed();
    // A window shown modally is deleted by showModal(), once its loop has ended.
    if (!m_modal)
        deleteLater();
}

void setCentredOpener(CentredOpener opener)
{
    centredOpener() = opener;
}

void showThroughMainWindow(WindowGetter target)
{
    if (CentredOpener opener = centredOpener())
        opener(target);
    else
        target()->showModal(nullptr);
}

void centreOnMainScreen(QWidget &window)
{
    const QSize available = services::mainScreenAvailableSize();
    window.setGeometry(core::centredOrigin(available.width(), window.width()),
                       core::centredOrigin(available.height(), window.height()), window.width(),
                       window.height());
}

} // namespace ostrik

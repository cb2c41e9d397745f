// The start-up floors that Ostrik's start-up is measured against, each a plain Qt
// Widgets program with a window of Ostrik's size:
//   startup_floor bare      an empty window painted in one colour;
//   startup_floor label     the same window with one text label, so the font system starts;
//   startup_floor widgets   plain Qt widgets in the places and classes of Ostrik's 134
//                           controls, with the same background pictures, decoded when
//                           first painted.
// Each window's title names its floor ("Bare", "Label", "Widgets").

#include "main_window/principal_layout.h"
#include "platform/pictures.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Draws a PNG file at its top left corner, read when first painted.
class PictureBox : public QWidget
{
public:
    PictureBox(QWidget *parent, QString file)
        : QWidget(parent)
        , m_file(std::move(file))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_pixmap.isNull() && !m_file.isEmpty())
            m_pixmap.load(m_file);
        QPainter(this).drawPixmap(0, 0, m_pixmap);
    }

private:
    QString m_file;
    QPixmap m_pixmap;
};

// The normal-resolution file of a picture in the folder set by setPictureFolder.
QString pictureFile(ostrik::PictureId id)
{
    if (id == ostrik::PictureId::None)
        return {};
    return ostrik::fileNames(id)[0];
}

// Ostrik's controls as plain widgets: same classes where Qt has them, same places,
// texts and pictures, nothing bound.
void buildWidgets(QWidget *window)
{
    const auto &table = kPrincipalControls;
    std::vector<QWidget *> made(table.size(), nullptr);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ostrik::ControlRow &row = table[i];
        QWidget *parent = window;
        QPoint origin;
        if (!row.parent.empty()) {
            parent = made[std::size_t(ostrik::indexOf(table, row.parent))];
            if (auto *tabs = qobject_cast<QTabWidget *>(parent); tabs && row.page > 0)
                parent = tabs->widget(row.page - 1);
            else if (auto *pages = qobject_cast<QStackedWidget *>(parent); pages && row.page > 0)
                parent = pages->widget(row.page - 1);
            origin = parent->mapTo(window, QPoint(0, 0));
        }
        const QString text = ostrik::toQString(row.text);
        QWidget *w = nullptr;
        switch (row.kind) {
        case ostrik::ControlKind::Label:
            w = new QLabel(text, parent);
            break;
        case ostrik::ControlKind::PushButton:
            w = new QPushButton(text, parent);
            break;
        case ostrik::ControlKind::TextField:
            w = new QLineEdit(text, parent);
            break;
        case ostrik::ControlKind::TabPanel: {
            auto *tabs = new QTabWidget(parent);
            for (const QString &caption : text.split(u'\n'))
                tabs->addTab(new QWidget, caption);
            w = tabs;
            break;
        }
        case ostrik::ControlKind::PagePanel: {
            auto *pages = new QStackedWidget(parent);
            for (int p = 0; p < row.pageCount; ++p)
                pages->addWidget(new QWidget);
            w = pages;
            break;
        }
        case ostrik::ControlKind::Separator: {
            auto *line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            w = line;
            break;
        }
        case ostrik::ControlKind::Canvas:
        case ostrik::ControlKind::ImageViewer:
            w = new PictureBox(parent, pictureFile(row.picture));
            break;
        default:
            w = new QWidget(parent);
            break;
        }
        w->setGeometry(row.left - origin.x(), row.top - origin.y(), row.width, row.height);
        w->setVisible(row.visible);
        made[i] = w;
    }
}

class Window : public QWidget
{
public:
    Window(const char *title, const QString &backdrop)
        : m_backdrop(backdrop)
    {
        setWindowTitle(QString::fromLatin1(title));
        setFixedSize(660, 800);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        if (m_backdrop.isEmpty()) {
            painter.fillRect(event->rect(), QColor(0x2f, 0x4f, 0x6f));
            return;
        }
        if (m_pixmap.isNull())
            m_pixmap.load(m_backdrop);
        painter.drawPixmap(0, 0, m_pixmap);
    }

private:
    QString m_backdrop;
    QPixmap m_pixmap;
};

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "bare";
    QApplication app(argc, argv);
    if (std::strcmp(mode, "bare") == 0) {
        Window window("Bare", {});
        window.show();
        return app.exec();
    }
    if (std::strcmp(mode, "label") == 0) {
        Window window("Label", {});
        QLabel label(QStringLiteral("Ostrik"), &window);
        label.move(20, 20);
        window.show();
        return app.exec();
    }
    if (std::strcmp(mode, "widgets") == 0 && argc > 2) {
        ostrik::setPictureFolder(QString::fromLocal8Bit(argv[2]));
        Window window("Widgets", pictureFile(ostrik::PictureId::FONDO));
        buildWidgets(&window);
        window.show();
        return app.exec();
    }
    std::fprintf(stderr, "usage: startup_floor bare | label | widgets PICTURE-FOLDER\n");
    return 2;
}

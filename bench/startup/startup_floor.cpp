// The start-up floor: the smallest Qt Widgets program with a window of Ostrik's size.
// The start-up benchmark measures Ostrik against it.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class Floor : public QWidget
{
public:
    Floor()
    {
        setWindowTitle(QStringLiteral("Floor"));
        setFixedSize(660, 800);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(0x2f, 0x4f, 0x6f));
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Floor floor;
    floor.show();
    return app.exec();
}

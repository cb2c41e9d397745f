// The Qt layer: windows built from tables, lookups by name, pictures, typing limits.

#include "event_names.h"
#include "platform/control_host.h"
#include "platform/control_inventory.h"
#include "platform/controls.h"
#include "platform/event_table.h"
#include "platform/pictures.h"
#include "platform/png_reader.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace ostrik;

namespace {

enum TestHandler { Record = 1, Consume };

constexpr auto kTable = std::to_array<ControlRow>({
    {.name = "Tabs",
     .kind = ControlKind::TabPanel,
     .left = 20,
     .top = 200,
     .width = 300,
     .height = 200,
     .text = "One\nTwo"},
    {.name = "OnPageTwo",
     .kind = ControlKind::Label,
     .parent = "Tabs",
     .page = 2,
     .left = 30,
     .top = 240,
     .width = 100,
     .height = 20,
     .text = "0"},
    {.name = "Field",
     .kind = ControlKind::TextField,
     .left = 10,
     .top = 10,
     .width = 100,
     .height = 30,
     .maxTyped = 3},
    {.name = "Go",
     .kind = ControlKind::PushButton,
     .left = 120,
     .top = 10,
     .width = 80,
     .height = 20,
     .text = "Go",
     .isDefault = true,
     .events = {Event::Pressed},
     .handler = Record},
    {.name = "Clickable",
     .kind = ControlKind::Label,
     .left = 10,
     .top = 50,
     .width = 100,
     .height = 20,
     .events = {Event::MouseMove, Event::MouseDown},
     .handler = Record},
    {.name = "Greedy",
     .kind = ControlKind::Label,
     .left = 10,
     .top = 80,
     .width = 100,
     .height = 20,
     .events = {Event::MouseDown, Event::MouseUp},
     .handler = Consume},
    {.name = "Parked",
     .kind = ControlKind::PushButton,
     .left = 705,
     .top = 10,
     .width = 80,
     .height = 20,
     .text = "Hidden away"},
});

#define TEST_WINDOW_CONTROLS(X) \
    X(Tabs, TabPanel)           \
    X(OnPageTwo, Label)         \
    X(Field, TextField)         \
    X(Go, PushButton)           \
    X(Clickable, Label)         \
    X(Greedy, Label)            \
    X(Parked, PushButton)
OSTRIK_CHECK_INVENTORY(kTable, TEST_WINDOW_CONTROLS);

// A window built from kTable that records the events it receives.
class TestWindow : public ControlHost
{
    OSTRIK_DECLARE_CONTROLS(TEST_WINDOW_CONTROLS)

public:
    TestWindow()
    {
        resize(400, 400);
        createControls(resolve(kTable));
        settleFocusOrder();
    }
    std::vector<QString> received;

protected:
    bool handleEvent(const ControlEvent &event) override
    {
        received.push_back(event.sender->objectName() + u'_' + eventName(event.event));
        return event.row.handler.family == Consume;
    }
};

TEST(ControlHost, HandsOutEachControlMadeFromItsRow)
{
    TestWindow w;
    EXPECT_EQ(w.OnPageTwo()->objectName(), "OnPageTwo");
    EXPECT_EQ(w.Parked()->text(), "Hidden away");
    EXPECT_EQ(w.controls().front(), w.Tabs());
    EXPECT_EQ(w.controlNames().size(), kTable.size());
    EXPECT_EQ(w.rowOf(w.Greedy()), &kTable[5]);
}

TEST(ControlHost, PlacesControlsOnPagesAtWindowCoordinates)
{
    TestWindow w;
    EXPECT_EQ(w.hostRect(w.OnPageTwo()), QRect(30, 240, 100, 20));
    EXPECT_EQ(w.OnPageTwo()->parentWidget(), w.Tabs()->page(1));
}

// A control's handler receives the events its row names and no other: the button's
// press, but not the label's release.
TEST(ControlHost, RoutesTheBoundEventsAlone)
{
    TestWindow w;
    w.show();
    QTest::mouseClick(w.Go(), Qt::LeftButton);
    QTest::mouseClick(w.Clickable(), Qt::LeftButton);
    QTest::mouseClick(w.Greedy(), Qt::LeftButton);
    EXPECT_EQ(w.received, (std::vector<QString>{"Go_Pressed", "Clickable_MouseDown",
                                                "Greedy_MouseDown", "Greedy_MouseUp"}));
}

// Qt hands a press that follows the last one closely, in time and place, to the widget as
// a double click and not as a press.
TEST(ControlHost, APressSoonAfterAnotherIsAPressToo)
{
    TestWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {},
                       w.Clickable()->mapTo(&w, QPoint(5, 5)));
    EXPECT_EQ(std::count(w.received.begin(), w.received.end(), "Clickable_MouseDown"), 2);
}

TEST(TextField, LimitsWhatIsTypedButShowsProgramTextWhole)
{
    TestWindow w;
    w.show();
    auto *field = w.Field();
    QTest::keyClicks(field, "1200");
    EXPECT_EQ(field->text(), "120");
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "5");
    EXPECT_EQ(field->text(), "125");

    field->setText("Tempo");
    EXPECT_EQ(field->text(), "Tempo");
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, "x");
    EXPECT_EQ(field->text(), "Tempo");
}

// The labels of a size group are drawn at the size the widest text of any of them
// needs, and grow back with the group when that text gives way to a short one.
TEST(LabelSizeGroup, DrawsEveryMemberAtTheSizeItsWidestTextNeeds)
{
    QWidget parent;
    LabelSizeGroup group;
    std::array<Label *, 3> labels{};
    for (Label *&label : labels) {
        label = new Label(&parent);
        QFont bold = label->font();
        bold.setPointSize(15);
        bold.setBold(true);
        label->setFont(bold);
        label->setGeometry(0, 0, 60, 20);
        label->setText("1.5");
        label->setSizeGroup(&group);
    }
    Label alone(&parent);
    alone.setFont(labels[0]->font());
    alone.setGeometry(0, 0, 60, 20);
    for (Label *label : labels)
        EXPECT_EQ(label->drawnFont().pointSizeF(), 15.0);

    labels[1]->setText("12345.678");
    alone.setText("12345.678");
    const qreal shrunk = alone.drawnFont().pointSizeF();
    ASSERT_LT(shrunk, 15.0);
    for (Label *label : labels)
        EXPECT_EQ(label->drawnFont().pointSizeF(), shrunk) << label->text().toStdString();

    labels[1]->setText("2.5");
    for (Label *label : labels)
        EXPECT_EQ(label->drawnFont().pointSizeF(), 15.0) << label->text().toStdString();
}

TEST(ControlHost, ReturnPressesTheDefaultButton)
{
    TestWindow w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto *field = w.Field();
    field->setFocus();
    QSignalSpy clicked(w.Go(), &QPushButton::clicked);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(ControlHost, StartsFocusInTheFirstFieldAndKeepsItOffParkedControls)
{
    TestWindow w;
    EXPECT_EQ(w.Parked()->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(w.Field()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.focusWidget(), w.Field()); // typing goes to the first field
}

// A host whose handler families take their members' arguments in their own types.
enum class Family { None, Pick, Press, Count };
enum class Choice { First, Second, Third };

struct Recorder
{
    std::vector<Choice> picked;
    int pressed = 0;
    void pick(Choice c) { picked.push_back(c); }
    void press() { ++pressed; }
};

TEST(EventTable, RunsTheMethodOfTheFamilyAndEventWithTheMembersArgument)
{
    using Events = EventTable<Recorder, Family>;
    static constexpr Events table{std::array{
        Events::on<&Recorder::pick>(Family::Pick, Event::MouseDown),
        Events::on<&Recorder::press>(Family::Press, Event::Pressed),
    }};
    constexpr ControlRow second{.name = "B", .handler = {Family::Pick, Choice::Second}};
    constexpr ControlRow button{
        .name = "P", .kind = ControlKind::PushButton, .handler = Family::Press};
    constexpr ControlRow unbound{.name = "U"};

    Recorder r;
    EXPECT_FALSE(table.dispatch(r, ControlEvent{second, nullptr, Event::MouseDown, {}}));
    table.dispatch(r, ControlEvent{second, nullptr, Event::MouseMove, {}}); // no method
    table.dispatch(r, ControlEvent{button, nullptr, Event::Pressed, {}});
    table.dispatch(r, ControlEvent{unbound, nullptr, Event::MouseDown, {}});
    EXPECT_EQ(r.picked, std::vector<Choice>{Choice::Second});
    EXPECT_EQ(r.pressed, 1);
}

// The top byte of a colour is its transparency: 255 draws nothing of it.
TEST(Colour, TopByteIsTransparency)
{
    constexpr Colour clear(0xFFF6F6F6);
    static_assert(clear.transparency() == 255 && clear.red() == 0xF6 && !clear.isOpaque());
    EXPECT_EQ(toQColor(clear).alpha(), 0);
    EXPECT_EQ(toQColor(rgb(0x1D82AF)), QColor(0x1D, 0x82, 0xAF, 255));

    QWidget backdrop;
    backdrop.resize(40, 40);
    backdrop.setAutoFillBackground(true);
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    backdrop.setPalette(white);
    RectangleControl invisible(&backdrop);
    invisible.setGeometry(0, 0, 20, 40);
    invisible.setColours(Colour(0xFF000000), clear);
    RectangleControl opaque(&backdrop);
    opaque.setGeometry(20, 0, 20, 40);
    opaque.setColours(rgb(0x000000), rgb(0xDFDFDF));
    const QImage shot = backdrop.grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::white)); // no border
    EXPECT_EQ(shot.pixelColor(10, 20), QColor(Qt::white)); // no fill
    EXPECT_EQ(shot.pixelColor(20, 0), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(30, 20), QColor(0xDF, 0xDF, 0xDF));
}

TEST(Pictures, LoadOnceAndRetryAMissingFileAtEveryUse)
{
    const QString shipped = pictureFolder();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    setPictureFolder(empty.path());

    const int before = pictureLoadCount(PictureId::mouse);
    EXPECT_EQ(Pictures::mouse(), nullptr);
    EXPECT_EQ(Pictures::mouse(), nullptr);
    EXPECT_EQ(pictureLoadCount(PictureId::mouse), before + 2);

    ASSERT_TRUE(QFile::copy(shipped + "/mouse.png", empty.filePath("mouse.png")));
    const Picture *loaded = Pictures::mouse();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Pictures::mouse(), loaded);
    EXPECT_EQ(pictureLoadCount(PictureId::mouse), before + 3);
    setPictureFolder(shipped);
}

// A PNG file whose header is whole but whose compressed pixels are damaged.
QByteArray withBrokenPixels(QByteArray png, bool cutShort)
{
    const qsizetype data = png.indexOf("IDAT") + 4;
    EXPECT_GT(data, 33); // past the signature and the image header
    if (cutShort)
        return png.left(data + 20);
    for (qsizetype i = data + 10; i < data + 20; ++i)
        png[i] = char(~png[i]);
    return png;
}

// A file that cannot be decoded counts as missing: the picture is tried again at its
// next use and picks up a good file put in place meanwhile. The file is read once, when
// the picture loads: it can go away afterwards and the picture still draws.
TEST(Pictures, ABrokenFileCountsAsMissingAndIsReadOnceWhenGood)
{
    const QString shipped = pictureFolder();
    QFile good(shipped + "/Frecuencias.png");
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    setPictureFolder(folder.path());
    QFile file(folder.filePath("Frecuencias.png"));

    // No other test loads this picture, so its first use here reads the file.
    for (const bool cutShort : {true, false}) {
        SCOPED_TRACE(cutShort ? "cut short" : "damaged pixels");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(withBrokenPixels(bytes, cutShort));
        file.close();
        const int before = pictureLoadCount(PictureId::Frecuencias);
        EXPECT_EQ(Pictures::Frecuencias(), nullptr);
        EXPECT_EQ(Pictures::Frecuencias(), nullptr);
        EXPECT_EQ(pictureLoadCount(PictureId::Frecuencias), before + 2);
    }

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    const Picture *loaded = Pictures::Frecuencias();
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(file.remove());
    EXPECT_EQ(Pictures::Frecuencias(), loaded);
    const QImage &pixels = loaded->forRatio(1.0);
    EXPECT_EQ(pixels.size(), loaded->size());
    EXPECT_FALSE(pixels.isNull());
    setPictureFolder(shipped);
}

// A picture decoded ahead is the one the getter then gives; one whose file could not
// be decoded ahead counts as missing and is read again at its next use.
TEST(Pictures, DecodedAheadIsWhatTheGetterGives)
{
    const QString shipped = pictureFolder();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    setPictureFolder(folder.path());
    // No other test in this program loads these two.
    ASSERT_TRUE(QFile::copy(shipped + "/Harmonics_.png", folder.filePath("Harmonics_.png")));
    const int harmonicsBefore = pictureLoadCount(PictureId::Harmonics_);
    const int reverbBefore = pictureLoadCount(PictureId::FondoReverb1);

    decodeAhead(std::array{PictureId::Harmonics_, PictureId::FondoReverb1});
    const Picture *harmonics = Pictures::Harmonics_();
    ASSERT_NE(harmonics, nullptr);
    EXPECT_EQ(harmonics->size(), QSize(598, 309));
    EXPECT_EQ(harmonics->forRatio(1.0).pixel(300, 150),
              readPng(shipped + "/Harmonics_.png", harmonics->size()).pixel(300, 150));
    EXPECT_EQ(Pictures::Harmonics_(), harmonics);
    EXPECT_EQ(Pictures::FondoReverb1(), nullptr);

    ASSERT_TRUE(QFile::copy(shipped + "/FondoReverb1.png", folder.filePath("FondoReverb1.png")));
    EXPECT_NE(Pictures::FondoReverb1(), nullptr);
    EXPECT_EQ(pictureLoadCount(PictureId::Harmonics_), harmonicsBefore + 1);
    EXPECT_EQ(pictureLoadCount(PictureId::FondoReverb1), reverbBefore + 2);
    setPictureFolder(shipped);
}

TEST(Pictures, LogoCarriesThreeResolutions)
{
    const Picture *logo = Pictures::Principal_60();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->forRatio(1.0).devicePixelRatio(), 1.0);
    EXPECT_EQ(logo->forRatio(2.0).devicePixelRatio(), 2.0);
    EXPECT_EQ(logo->forRatio(3.0).devicePixelRatio(), 3.0);
    EXPECT_EQ(logo->forRatio(2.0).deviceIndependentSize().toSize(), logo->size());
}

} // namespace

// The Qt layer: windows built from tables, lookups by name, pictures, typing limits.

#include "platform/control_host.h"
#include "platform/controls.h"
#include "platform/pictures.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>

using namespace ostrik;

namespace {

enum TestHandler { Record = 1, Consume };

constexpr std::array<ControlRow, 7> kTable = {{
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
}};

// A window built from kTable that records the events it receives.
class TestWindow : public ControlHost
{
public:
    TestWindow()
    {
        resize(400, 400);
        createControls(kTable);
        settleFocusOrder();
    }
    std::vector<QString> received;

protected:
    bool handleEvent(const ControlRow &row, QWidget *, Event event, QPoint) override
    {
        received.push_back(
            Binding{QString::fromUtf8(row.name.data(), row.name.size()), event}.handlerName());
        return row.handler == Consume;
    }
};

TEST(ControlHost, FindsControlsByNameAndClassAndFailsLoudlyOtherwise)
{
    TestWindow w;
    EXPECT_EQ(w.control<Label>("OnPageTwo"), w.control<Label>("OnPageTwo"));
    EXPECT_THROW(w.control<Canvas>("OnPageTwo"), ControlLookupError);
    EXPECT_THROW(w.control<Label>("NoSuchControl"), ControlLookupError);
    EXPECT_EQ(w.findControl("NoSuchControl"), nullptr);
    EXPECT_EQ(w.controlNames().front(), "Tabs");
    EXPECT_EQ(w.controlNames().size(), kTable.size());
}

TEST(ControlHost, PlacesControlsOnPagesAtWindowCoordinates)
{
    TestWindow w;
    QWidget *label = w.findControl("OnPageTwo");
    EXPECT_EQ(w.hostRect(label), QRect(30, 240, 100, 20));
    EXPECT_EQ(label->parentWidget(), w.control<TabPanel>("Tabs")->page(1));
}

TEST(ControlHost, BindsEventsInTableOrderAndRoutesThem)
{
    TestWindow w;
    w.show();
    std::vector<QString> names;
    for (const Binding &b : w.bindings())
        names.push_back(b.handlerName());
    EXPECT_EQ(names,
              (std::vector<QString>{"Go_Pressed", "Clickable_MouseMove", "Clickable_MouseDown",
                                    "Greedy_MouseDown", "Greedy_MouseUp"}));

    QTest::mouseClick(w.findControl("Go"), Qt::LeftButton);
    QTest::mousePress(w.findControl("Clickable"), Qt::LeftButton);
    EXPECT_EQ(w.received, (std::vector<QString>{"Go_Pressed", "Clickable_MouseDown"}));
}

TEST(TextField, LimitsWhatIsTypedButShowsProgramTextWhole)
{
    TestWindow w;
    w.show();
    auto *field = w.control<TextField>("Field");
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

TEST(ControlHost, ReturnPressesTheDefaultButton)
{
    TestWindow w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto *field = w.control<TextField>("Field");
    field->setFocus();
    QSignalSpy clicked(w.control<PushButton>("Go"), &QPushButton::clicked);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(ControlHost, StartsFocusInTheFirstFieldAndKeepsItOffParkedControls)
{
    TestWindow w;
    EXPECT_EQ(w.findControl("Parked")->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(w.findControl("Field")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(w.focusWidget(), w.findControl("Field")); // typing goes to the first field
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

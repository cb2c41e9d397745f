// The main window binds 316 events, control by control and in a fixed order per
// control; the handler of each is named after its control and event.

#include "main_window/principal.h"
#include "main_window/principal_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct HandlerRun
{
    QStringList controls;
    QStringList events;
};

// Written out from the window's handler runs, in binding order.
const std::vector<HandlerRun> kRuns = {
    {{"Ataque1", "Ataque2", "Ataque3", "Ataque4", "Release1", "Release2", "Release3", "Release4",
      "Hold1", "Hold2", "Hold3", "Hold4"},
     {"MouseMove", "MouseExit", "MouseEnter", "MouseDown"}},
    {{"Redonda_Reverb_1", "Corchea_Reverb_1", "Negra_Reverb_1", "Blanca_Reverb_1", "PreDelayFast2",
      "PreDelayVeryFast", "PreDelayFast1"},
     {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"CheckVeryFast", "PreDelay_VeryFast_Label", "CheckVeryFast2", "PreDelay_Fast_I",
      "CheckVeryFast3", "PreDelay_Fast_II"},
     {"MouseDown", "MouseMove"}},
    {{"Cuadrada_Reverb_1", "VeryLongReverb_1", "Sala_Reverb_2", "Sala_Reverb_1"},
     {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"PreDelay_Half_Label", "Check_Half"}, {"MouseDown", "MouseMove"}},
    {{"PreDelay_Half"}, {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"PreDelay_Slow_Label", "Check_Slow"}, {"MouseDown", "MouseMove"}},
    {{"PreDelay_Slow"}, {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"PreDelay_VeySlow_Label1", "Check_VerySlow"}, {"MouseDown", "MouseMove"}},
    {{"PreDelay_VerySlow", "Rarly_DLY_2", "Rarly_DLY_1", "Rarly_DLY_3", "Rarly_DLY_4",
      "Rarly_DLY_5", "Rarly_DLY_6"},
     {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"Armonico4", "Armonico3", "Armonico2"},
     {"MouseMove", "MouseExit", "MouseEnter", "MouseDown"}},
    {{"Armonico1"}, {"MouseMove", "MouseExit", "MouseEnter", "MouseDown", "MouseUp"}},
    {{"BTNTRIPLET", "BTNDOTTED", "BTNNORMAL"}, {"MouseMove", "MouseExit", "MouseDown", "MouseUp"}},
    {{"PanelNotas"}, {"MouseMove"}},
    {{"Redonda_MS_D"}, {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"Blanca_MS_D"}, {"MouseDown", "MouseMove", "MouseExit", "MouseEnter"}},
    {{"Redonda_MS_"}, {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"Blanca_MS_"}, {"MouseDown", "MouseMove", "MouseExit", "MouseEnter"}},
    {{"Negra_MS_"}, {"MouseDown", "MouseMove", "MouseExit"}},
    {{"Corchea_MS_"}, {"MouseMove", "MouseDown", "MouseExit"}},
    {{"Extra1_MS_", "Extra2_MS_", "Fusa_MS_", "Garra_MS_", "SemiCor_MS_", "SemiFusa_MS_"},
     {"MouseDown", "MouseMove", "MouseExit"}},
    {{"Negra_MS_D", "SemiCor_MS_D", "Fusa_MS_D", "SemiFusa_MS_D", "Garra_MS_D", "Corchea_MS_D",
      "Extra1_MS_D", "Extra2_MS_D"},
     {"MouseDown", "MouseMove", "MouseExit", "MouseEnter"}},
    {{"Redonda_MS_T", "Blanca_MS_T", "Negra_MS_T", "Corchea_MS_T", "SemiCor_MS_T", "Fusa_MS_T",
      "SemiFusa_MS_T", "Garra_MS_T", "Extra1_MS_T", "Extra2_MS_T"},
     {"MouseDown", "MouseMove", "MouseEnter", "MouseExit"}},
    {{"Calcular"}, {"Pressed", "MouseMove"}},
    {{"Logo"}, {"MouseDown", "MouseMove", "MouseExit"}},
    {{"Label1", "Label25", "Label24"}, {"MouseDown"}},
    {{"Button1"}, {"MouseMove", "Pressed"}},
    {{"Salir", "Button2", "Button3", "Btn_Donate2"}, {"Pressed", "MouseMove"}},
    {{"BTN_Normal", "BTN_Dotted", "BTN_Tresillos"}, {"Pressed"}},
    {{"Button6"}, {"Pressed"}},
};

// Bindings are made in creation order; within a control, in its events' order.
TEST(PrincipalBindings, EveryControlBindsItsEventsInOrder)
{
    std::map<QString, QStringList> expected;
    for (const HandlerRun &run : kRuns)
        for (const QString &control : run.controls)
            for (const QString &event : run.events)
                expected[control].push_back(control + '_' + event);

    std::map<QString, QStringList> actual;
    std::vector<QString> controlOrder;
    for (const ostrik::Binding &b : Principal::instance()->bindings()) {
        if (actual.find(b.control) == actual.end())
            controlOrder.push_back(b.control);
        actual[b.control].push_back(b.handlerName());
    }
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(Principal::instance()->bindings().size(), 316u);
    EXPECT_EQ(actual.size(), 96u);

    // Controls that bind events do so in creation order.
    std::vector<QString> created;
    for (const QString &name : Principal::instance()->controlNames())
        if (expected.count(name))
            created.push_back(name);
    EXPECT_EQ(controlOrder, created);
}

TEST(PrincipalBindings, HandlerNamesDoubleTheUnderscoreOfTrailingUnderscoreNames)
{
    QStringList names;
    for (const ostrik::Binding &b : Principal::instance()->bindings())
        names.push_back(b.handlerName());
    EXPECT_TRUE(names.contains("Redonda_MS__MouseEnter"));
    EXPECT_TRUE(names.contains("Redonda_MS_D_MouseEnter"));
}

} // namespace

namespace {

using ostrik::Event;
using ostrik::ValueLabelVariant;

// Each value label's variant is recorded in its row; it must agree with the events
// the label binds: the tooltip moves with the pointer exactly where no MouseEnter is
// bound, it hides last exactly on the labels that bind MouseExit before MouseEnter
// after a press and a move, and only the first harmonic binds a release.
TEST(PrincipalBindings, ValueLabelVariantsAgreeWithTheirEvents)
{
    std::map<ValueLabelVariant, int> count;
    for (const ostrik::ControlRow &row : kPrincipalControls) {
        if (row.handler.family != int(PrincipalHandler::ValueLabel))
            continue;
        SCOPED_TRACE(std::string(row.name));
        const auto variant = static_cast<ValueLabelVariant>(row.handler.arg);
        ++count[variant];
        const ostrik::EventList &e = row.events;
        EXPECT_EQ(variant == ValueLabelVariant::TooltipOnMove, !e.contains(Event::MouseEnter));
        EXPECT_EQ(variant == ValueLabelVariant::FirstHarmonic, e.contains(Event::MouseUp));
        const bool exitBeforeEnterAfterPress = e.position(Event::MouseDown) == 0
                                               && e.position(Event::MouseExit) == 2
                                               && e.position(Event::MouseEnter) == 3;
        EXPECT_EQ(variant == ValueLabelVariant::TooltipHiddenLast, exitBeforeEnterAfterPress);
    }
    EXPECT_EQ(count[ValueLabelVariant::TooltipOnEnter], 44);
    EXPECT_EQ(count[ValueLabelVariant::TooltipOnMove], 8);
    EXPECT_EQ(count[ValueLabelVariant::TooltipHiddenLast], 10);
    EXPECT_EQ(count[ValueLabelVariant::Harmonic], 3);
    EXPECT_EQ(count[ValueLabelVariant::FirstHarmonic], 1);
}

} // namespace

#pragma once

#include "panels/choice_handlers.h"
#include "platform/control_host.h"
#include "platform/controls.h"
#include "platform/event_table.h"
#include "widgets/container.h"
#include "widgets/image_radio_group.h"
#include "widgets/pointer_feedback.h"

#include <QSize>

#include <array>

#include "core/note_types.h"
#include "core/octaves.h"

// What the frequency and harmonics panels have in common: three image radio groups
// (the twelve notes, the octave boxes and the two octave numberings), where a press
// shows the choice, stores it in the panel's globals and recomputes the panel's
// results. What a choice stores and how the results come out is the panel's own:
// `Derived` lists its groups' boxes (kNoteBoxes, kOctaveBoxes, kNumberingBoxes, its
// Control enumerators in the order of the choices), stores a choice
// (storeNote, storeOctave, storeNumbering), recomputes (kRecompute) and has the
// event table (events(), choiceEvents() and its own entries).
template<class Derived>
class ChoicePanel
    : public ostrik::EventTableHost<Derived, ChoiceHandler, ostrik::Container<Derived>>
{
public:
    // Note A, octave box 0, the first numbering, and the results they give.
    void showStartState()
    {
        using namespace ostrik::core;
        derived().storeNumbering(kStartNumbering);
        derived().storeNote(kStartNote);
        derived().storeOctave(kStartOctaveBox);
        recompute();
        ostrik::selectImageRadio(noteBoxes(), indexOf(kStartNote));
        ostrik::selectImageRadio(octaveBoxes(), int(boxIndex(kStartOctaveBox)));
        ostrik::selectImageRadio(numberingBoxes(), numberingIndex(kStartNumbering));
    }

    // The boxes of each choice, in the order of the choices: notes from A, octaves
    // from 0, numberings from the first.
    auto noteBoxes() const
    {
        return this->template controlsAt<ostrik::Canvas>(Derived::kNoteBoxes);
    }
    auto octaveBoxes() const
    {
        return this->template controlsAt<ostrik::Canvas>(Derived::kOctaveBoxes);
    }
    auto numberingBoxes() const
    {
        return this->template controlsAt<ostrik::Canvas>(Derived::kNumberingBoxes);
    }

protected:
    using PanelBase = ostrik::EventTableHost<Derived, ChoiceHandler, ostrik::Container<Derived>>;
    using typename PanelBase::Events;

    // Both panels fill the same page area of the main window's tab panel.
    explicit ChoicePanel(ostrik::ControlTable table)
        : PanelBase(QSize(598, 309), table)
    {
    }

    // The events of the three groups' boxes; the panel's table adds its own.
    static constexpr std::array<typename Events::Entry, 6> choiceEvents()
    {
        using enum ostrik::Event;
        return {
            Events::template on<&ChoicePanel::SelectNote>(ChoiceHandler::Note, MouseDown),
            Events::template on<&ostrik::showPointingHand>(ChoiceHandler::Note, MouseMove),
            Events::template on<&ChoicePanel::SelectOctave>(ChoiceHandler::Octave, MouseDown),
            Events::template on<&ostrik::showPointingHand>(ChoiceHandler::Octave, MouseMove),
            Events::template on<&ChoicePanel::SelectNumbering>(ChoiceHandler::Numbering, MouseDown),
            Events::template on<&ostrik::showPointingHand>(ChoiceHandler::Numbering, MouseMove),
        };
    }

private:
    Derived &derived() { return static_cast<Derived &>(*this); }
    void recompute() { (derived().*Derived::kRecompute)(); }

    void SelectNote(ostrik::core::Note note)
    {
        ostrik::selectImageRadio(noteBoxes(), ostrik::core::indexOf(note));
        derived().storeNote(note);
        recompute();
    }

    void SelectOctave(ostrik::core::OctaveBox box)
    {
        ostrik::selectImageRadio(octaveBoxes(), int(ostrik::core::boxIndex(box)));
        derived().storeOctave(box);
        recompute();
    }

    void SelectNumbering(ostrik::core::OctaveNumbering numbering)
    {
        ostrik::selectImageRadio(numberingBoxes(), ostrik::core::numberingIndex(numbering));
        derived().storeNumbering(numbering);
        recompute();
    }
};

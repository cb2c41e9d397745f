#!/usr/bin/python3
"""Reads Ostrik's window through the accessibility bus, as a screen reader does, for
e2e_accessibility.sh. It runs under Debian's own python3, where python3-pyatspi lives.

usage: a11y_client.py expect NOTE-PAGE TAB-PAGE [TREE-FILE]
           waits (30 s at most) until what the window shows reads as the note page NOTE-PAGE
           (a family) over the tab page TAB-PAGE, both from the tables below; fails with every
           difference, and the tree as last read in TREE-FILE.
       a11y_client.py act ROLE NAME [ACTION]
           does the action ACTION (the first one unless told) of the one object on the screen
           whose role matches the regular expression ROLE and whose name is NAME.
       a11y_client.py centre ROLE NAME
           prints the middle of that object on the screen, in screen pixels: "X Y".
       a11y_client.py hear ROLE NAME NEW-NAME...
           does the first action of that object while listening for changes of names and of
           checked states, as a reader does, and waits (30 s at most) until objects on the
           screen have told that their names changed, and then read NEW-NAME... . A NEW-NAME
           "[checked] NAME" or "[unchecked] NAME" is the object named NAME telling that it
           is now checked, or not.
       a11y_client.py review-after TAB TAB-PAGE
           reads the window as a reader that keeps what it has read does (libatspi's cache
           on, as a reader's is, its listeners keeping it current), chooses the tab TAB by its
           action, and reads again through the same objects until every value of the tab page
           TAB-PAGE (from the tables below) reads showing and visible, with its name (30 s at
           most).
       a11y_client.py read-pieces ROLE NAME TEXT
           waits (30 s at most) until the one object on the screen whose role matches ROLE and
           whose name is NAME holds TEXT, then reads it piece by piece as a reader does: the
           text at, before and after every offset from 0 to its end, by every kind of
           boundary. Each question must come back within 10 s.
       a11y_client.py tree
           prints what a reader finds on the screen, one object a line.
       a11y_client.py hold-keys SECONDS
           listens to the keys as a screen reader does, until it is ended: a synchronous
           keystroke listener that takes SECONDS over each key before it lets the key go on.
           Prints "listening" once it is registered, then "press KEYSYM" or "release KEYSYM"
           as it lets each key go on.
"""

import os
import re
import sys
import time
from dataclasses import dataclass

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402 (after the version is chosen)
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 30.0
COPY_HINT = "Click to copy!"
BUTTON_ROLES = ("push button", "toggle button")
# Roles of the objects a person acts on: each must carry a name.
ACTED_ON_ROLES = BUTTON_ROLES + ("radio button", "check box", "text", "page tab", "link")


# ------------------------------------------------------------------------- expected


def named(caption, value, unit=""):
    """The name of a value label: the caption painted beside it, the value as shown and the
    unit painted after it, none after "NO DATA!" (a unit in brackets may be there or not). A
    caption ending in "..." stands for any caption that begins so."""
    head = re.escape(caption[:-3]) + ".*" if caption.endswith("...") else re.escape(caption)
    tail = ""
    if unit and value != "NO DATA!":
        tail = f"( {re.escape(unit[1:-1])})?" if unit.startswith("(") else " " + re.escape(unit)
    return head + ", " + re.escape(value) + tail


@dataclass
class Values:
    """The value labels whose names begin with PREFIX, as they follow in reading order."""

    prefix: str
    names: list


@dataclass
class Choice:
    """A group of radio buttons, named NAMES, of which CHECKED alone is checked."""

    names: list
    checked: str


FAMILIES = ("Normal", "Dotted", "Triplet")
ANY_DOTTED_MS = r"1/[0-9]+( \w+)? dotted, [0-9.]+ ms"

# The note page of each family at 120 BPM: its family's radio button, checked, and its values
# down the left column, then down the right one, each dotted one named so.
NOTE_PAGES = {
    "straight": ("Normal", Values("1/", [re.escape(name) for name in (
        "1/1 Whole, 2000 ms", "1/2 Half, 1000 ms", "1/4 Quarter, 500 ms", "1/8 Eighth, 250 ms",
        "1/256 256th, 7.82 ms", "1/16, 125 ms", "1/32, 62.5 ms", "1/64, 31.25 ms",
        "1/128, 15.63 ms", "1/512, 3.91 ms")])),
    # Only the dotted quarter's number is held here: half again as long as the straight one.
    "dotted": ("Dotted", Values("1/", [ANY_DOTTED_MS] * 2
                                + [named("1/4 Quarter dotted", "750", "ms")]
                                + [ANY_DOTTED_MS] * 7)),
}

MODES = ["Very Fast", "Fast I", "Fast II", "Half", "Slow", "Very Slow"]
NOTES = ["A", "A\u266f / B\u266d", "B", "C", "C\u266f / D\u266d", "D", "D\u266f / E\u266d", "E",
         "F", "F\u266f / G\u266d", "G", "G\u266f / A\u266d"]


def reverb_page(rows, mode):
    """The reverb page at 120 BPM with the pre-delay MODE chosen, its eight reverb rows reading
    ROWS: the left column (1/1 to 1/8), then the right one (very long, long, the two rooms).
    A page is a list of blocks that follow one another in reading order; the groups of a block
    may interleave. The pre-delays and early reflections show no unit of their own (the page's
    hint says that all its times are in ms), so their names may carry one or not."""
    pre_delays = ["7.82", "15.63", "31.25", "62.5", "125", "250"]
    reflections = ["3.91", "7.82", "15.63", "31.25", "62.5", "125"]
    return [
        [Values("Reverb decay ", [named("Reverb decay ...", row, "ms") for row in rows])],
        [Values("Pre-Delay ", [named(f"Pre-Delay {mode_name}", value, "(ms)")
                               for mode_name, value in zip(MODES, pre_delays)]),
         Choice(MODES, mode)],
        [Values("Early reflections ", [named(f"Early reflections DL{i}", v, "(ms)")
                                       for i, v in enumerate(reflections, 1)])],
    ]


def choice_page(octaves, octave, results):
    """A page of note, octave and numbering boxes with OCTAVES octaves, note A and the OCTAVE
    chosen, and RESULTS, the values it shows."""
    return [[Choice(NOTES, "A"),
             Choice([f"Octave {n}" for n in range(octaves)], f"Octave {octave}"),
             Choice(["A3 = 440", "A4 = 440"], "A3 = 440"),
             results]]


TAB_PAGES = {
    "compressor": [
        [Values("Attack ", [named("Attack ...", v, "ms")
                            for v in ["7.82", "15.63", "31.25", "62.5"]])],
        [Values("Release ", [named("Release ...", v, "ms")
                             for v in ["15.63", "31.25", "125", "171.88"]])],
        [Values("Hold ", [named("Hold ...", v, "ms") for v in ["3.91", "7.82", "15.63", "31.25"]])],
    ],
    "reverb": reverb_page(["1992.18", "992.18", "492.18", "242.18",
                           "7992.18", "3992.18", "117.18", "54.68"], "Very Fast"),
    # A pre-delay as long as a row's note or longer leaves that row without a value.
    "reverb-very-slow": reverb_page(["1750", "750", "250", "NO DATA!",
                                     "7750", "3750", "NO DATA!", "NO DATA!"], "Very Slow"),
    "frequencies": choice_page(9, 0, Values("Frequency, ", [named("Frequency", "55", "Hz")])),
    "frequencies-octave-1": choice_page(9, 1, Values("Frequency, ",
                                                     [named("Frequency", "110", "Hz")])),
    "harmonics": choice_page(6, 0, Values("Harmonics ", [
        named(f"Harmonics {ordinal}", value, "Hz")
        for ordinal, value in zip(["1st", "2nd", "3rd", "4th"], ["55", "110", "164.82", "220"])])),
}


def tabled_values(note_page, tab_page):
    """The captions of the values that the program's control tables put on the window with the
    note page NOTE_PAGE over the tab page TAB_PAGE, each value read as its caption, a comma and
    its text. The build writes them (tools/value_names, one value a line: page, caption, unit)
    to the file OSTRIK_VALUE_NAMES names; the page is a tab's caption, a note family's name, or
    empty for a value every page shows. Each key of TAB_PAGES begins with its tab's caption."""
    pages = ("", NOTE_PAGES[note_page][0], tab_page.split("-")[0].capitalize())
    with open(os.environ["OSTRIK_VALUE_NAMES"], encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table]
    return [caption for page, caption, _unit in rows if page in pages]


# ---------------------------------------------------------------------------- reading


@dataclass
class Node:
    """One object as a reader finds it."""

    index: int  # its place in reading order: the tree walked depth first
    obj: object
    role: str
    name: str
    description: str
    showing: bool
    visible: bool
    checked: bool
    actions: list
    text: str


def application(cached=False):
    """Ostrik on the accessibility bus, with nothing of it cached: every read asks the
    program. If CACHED, libatspi caches it with the default mask, as it caches for a reader:
    it keeps what it has read, changed since only by what the program tells. (libatspi
    caches only within its own main loop, where a reader reads, or once a mask is set.)"""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Ostrik":
            mask = Atspi.Cache.DEFAULT if cached else Atspi.Cache.NONE
            Atspi.Accessible.set_cache_mask(app, mask)
            return app
    return None


def read_tree(app=None):
    """The objects of the program APP (Ostrik read uncached unless told) in reading order,
    down to the first of each branch that is not showing or not visible, as a reader reads;
    none while it is not on the bus."""
    app = app or application()
    nodes = []
    if app is None:
        return nodes

    def visit(obj):
        states = obj.getState()
        try:
            action = obj.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            actions = []
        role = obj.getRoleName()
        text = obj.queryText().getText(0, -1) if role == "text" else ""
        nodes.append(Node(len(nodes), obj, role, obj.name or "", obj.description or "",
                          states.contains(pyatspi.STATE_SHOWING),
                          states.contains(pyatspi.STATE_VISIBLE),
                          states.contains(pyatspi.STATE_CHECKED), actions, text))
        # What is not shown, or not visible, holds nothing a reader reads: a hidden page is
        # read as one object.
        if nodes[-1].showing and nodes[-1].visible:
            for child in obj:
                if child is not None:
                    visit(child)

    visit(app)
    return nodes


def describe(node):
    states = "".join((" showing" if node.showing else "", " visible" if node.visible else "",
                      " checked" if node.checked else ""))
    text = f" text={node.text!r}" if node.role == "text" else ""
    return (f"{node.index}: [{node.role}] {node.name!r} description={node.description!r} "
            f"actions={node.actions}{text}{states}")


def poll(what, attempt):
    """Runs ATTEMPT, which returns (result, problems), until it finds no problem or TIMEOUT
    seconds have passed; returns its last result and problems. The program changes while it
    is read, so an object gone in the middle of a read only makes the read start over."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        try:
            result, problems = attempt()
        except (GLib.Error, LookupError, RuntimeError) as error:
            result, problems = None, [f"{what}: reading failed: {error}"]
        if not problems or time.monotonic() > deadline:
            return result, problems
        time.sleep(0.1)


# ---------------------------------------------------------------------------- checks


def is_value(node):
    return node.description == COPY_HINT or "Copy" in node.actions


def check_value_label(node):
    problems = []
    if node.role != "label":
        problems.append(f"is a {node.role}, not a label")
    if node.description != COPY_HINT:
        problems.append(f"is described as {node.description!r}, not {COPY_HINT!r}")
    # Qt adds "SetFocus" to whatever takes the focus; a value has "Copy" besides, first.
    if not node.actions or node.actions[0] != "Copy" or set(node.actions[1:]) - {"SetFocus"}:
        problems.append(f"has the actions {node.actions}, not \"Copy\" alone")
    return [f"value {node.name!r}: {p}" for p in problems]


def label(block):
    return " and ".join(repr(g.prefix if isinstance(g, Values) else g.names[0]) for g in block)


def readable(pattern):
    """A name as a table above expects it, for a message: "..." for any words."""
    return re.sub(r"\\(.)", r"\1", pattern.replace(".*", "...").replace("( ms)?", "[ ms]"))


def check_values(group, nodes):
    names = [n.name for n in nodes]
    if len(names) == len(group.names) and all(map(re.fullmatch, group.names, names)):
        return []
    return [f"the values {group.prefix!r}... read, in reading order:\n    {names}\n"
            f"  expected:\n    {[readable(p) for p in group.names]}"]


def check_choice(group, nodes):
    by_name = {}
    for node in nodes:
        by_name.setdefault(node.name, []).append(node)
    problems = []
    if sorted(by_name) != sorted(group.names) or any(len(v) != 1 for v in by_name.values()):
        problems.append(f"the radio buttons read {[n.name for n in nodes]}, expected {group.names}")
    checked = [n.name for n in nodes if n.checked]
    if checked != [group.checked]:
        problems.append(f"among {group.names[:3]}... {checked or 'none'} checked, "
                        f"expected {group.checked!r}")
    return problems


def check_window(nodes, note_page, tab_page):
    """Every way the window read as NODES differs from the note page and tab page expected."""
    problems = []
    showing = [n for n in nodes if n.showing]
    if not showing:
        return ["Ostrik is not on the accessibility bus"]

    # Whatever a person acts on has a name.
    for node in showing:
        if not node.name and (node.role in ACTED_ON_ROLES or set(node.actions) - {"SetFocus"}):
            problems.append(f"unnamed: {describe(node)}")

    for box in (n for n in showing if n.role in ("alert", "dialog")):
        said = [child.name for child in box.obj if child is not None and child.name]
        problems.append(f"a message box is open, saying {said}: {describe(box)}")

    fields = [n for n in showing if n.role == "text"]
    expected_field = ("Tempo, BPM", "here your TEMPO", "120")
    if [(n.name, n.description, n.text) for n in fields] != [expected_field]:
        problems.append(f"the text fields read {[describe(n) for n in fields]}, expected one "
                        f"named 'Tempo, BPM' described as 'here your TEMPO' holding '120'")

    # The families are there once each, as radio buttons of which the family of the note page
    # alone is checked; the parked buttons and the button off the window are nowhere in the
    # tree.
    family, notes = NOTE_PAGES[note_page]
    for name in FAMILIES:
        found = [n for n in nodes if n.name == name]
        if len(found) != 1 or found[0].role != "radio button":
            problems.append(f"{name!r}: expected one radio button, "
                            f"found {[describe(n) for n in found]}")
    problems += [f"in the tree: {describe(n)}" for n in nodes if n.name == "Button"]

    # Each value alone, then each group of values and choices in reading order.
    values = [n for n in showing if is_value(n)]
    tabled = tabled_values(note_page, tab_page)
    for node in values:
        problems += check_value_label(node)
    groups = ([Choice(list(FAMILIES), family), notes]
              + [group for block in TAB_PAGES[tab_page] for group in block])
    members = {id(group): [] for group in groups}
    for node in values:
        group = next((g for g in groups
                      if isinstance(g, Values) and node.name.startswith(g.prefix)), None)
        if group is None:
            # Not held above: one the tables put on the page, read under its caption.
            if not any(node.name.startswith(caption + ", ") for caption in tabled):
                problems.append(f"a value this page does not show: {describe(node)}")
        else:
            members[id(group)].append(node)
    for caption in tabled:
        read = [n.name for n in values if n.name.startswith(caption + ", ")]
        if len(read) != 1:
            problems.append(f"the control tables put one value {caption!r} on this page; "
                            f"read: {read}")
    radios = [n for n in showing if n.role == "radio button"]
    for node in radios:
        group = next((g for g in groups if isinstance(g, Choice) and node.name in g.names), None)
        if group is None:
            problems.append(f"a radio button this page does not show: {describe(node)}")
        else:
            members[id(group)].append(node)
    for group in groups:
        check = check_values if isinstance(group, Values) else check_choice
        problems += check(group, members[id(group)])

    # The blocks of the tab page follow one another.
    spans = []
    for block in TAB_PAGES[tab_page]:
        indices = [n.index for group in block for n in members[id(group)]]
        if indices:
            spans.append((min(indices), max(indices), block))
    for (_, end, before), (start, _, after) in zip(spans, spans[1:]):
        if start < end:
            problems.append(f"reading order: {label(after)} begin before {label(before)} end")
    return problems


def find_showing(nodes, role, name):
    found = [n for n in nodes if n.showing and n.name == name and re.fullmatch(role, n.role)]
    if len(found) != 1:
        return None, [f"expected one {role} on the screen named {name!r}, found {len(found)}"]
    return found[0], []


# --------------------------------------------------------------------------- commands


def expect(note_page, tab_page, tree_file=None):
    def attempt():
        nodes = read_tree()
        return nodes, check_window(nodes, note_page, tab_page)

    nodes, problems = poll(f"{note_page} over {tab_page}", attempt)
    if problems:
        if tree_file and nodes:
            with open(tree_file, "w", encoding="utf-8") as out:
                out.writelines(describe(n) + "\n" for n in nodes)
        print("\n".join(problems), file=sys.stderr)
        return 1
    return 0


def report(problems):
    """Prints PROBLEMS, if any; the client's exit status."""
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    return 0


def perform(role, name, action=None, app=None):
    """Does the action ACTION (the first one unless told) of the one object on the screen
    whose role matches ROLE and whose name is NAME, as read_tree(APP) finds it; returns the
    problems."""
    node, problems = poll(name, lambda: find_showing(read_tree(app), role, name))
    if not problems:
        if action is None:
            index = 0 if node.actions else -1
        else:
            index = node.actions.index(action) if action in node.actions else -1
        if index < 0:
            problems = [f"{describe(node)}: no action {action or 'at all'}"]
        elif not node.obj.queryAction().doAction(index):
            problems = [f"{describe(node)}: the action {node.actions[index]!r} failed"]
    return problems


def act(role, name, action=None):
    return report(perform(role, name, action))


def hear(role, name, *names):
    """A reader is told when a name or a checked state changes: does the first action of that
    object while listening for both, and waits until objects on the screen have told that
    their names changed, and then read NAMES (a name "[checked] NAME" or "[unchecked] NAME":
    that the object named NAME told that it now is checked, or not)."""
    told = []  # each object that told, as it then read: its name, and whether it showed

    def on_name_change(event):
        told.append((event.source.name, event.source.getState().contains(pyatspi.STATE_SHOWING)))

    def on_checked_change(event):
        state = "[checked] " if event.detail1 else "[unchecked] "
        told.append((state + event.source.name,
                     event.source.getState().contains(pyatspi.STATE_SHOWING)))

    def untold():
        return [n for n in names if (n, True) not in told]

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_checked_change, "object:state-changed:checked")
    problems = perform(role, name)
    timed_out = []
    GLib.timeout_add_seconds(int(TIMEOUT), timed_out.append, True)
    context = GLib.MainContext.default()
    while not problems and untold() and not timed_out:
        context.iteration(True)
    told_names = [n + ("" if showing else " (not showing)") for n, showing in told]
    return report(problems + [f"no object on the screen told that it now reads {n!r}; "
                              f"told: {told_names}" for n in untold()])


def review_after(tab, tab_page):
    """A reader that keeps what it has read (libatspi's cache, kept current by the events it
    listens to, as Orca's is) reviews the window as it is, chooses the tab TAB, and reviews it
    again through the same objects until every value of TAB_PAGE reads showing and visible,
    with its name. An object the reader first met hidden stays as it was then, but for what
    the program has told of it since."""
    pyatspi.Registry.registerEventListener(lambda _event: None, "object:state-changed",
                                           "object:property-change")
    app = application(cached=True)
    if app is None:
        return report(["Ostrik is not on the accessibility bus"])
    problems = perform("page tab", tab, app=app)
    groups = [g for block in TAB_PAGES[tab_page] for g in block if isinstance(g, Values)]
    context = GLib.MainContext.default()

    def attempt():
        while context.pending():  # what the program told since: the cache takes it in
            context.iteration(False)
        nodes = read_tree(app)
        shown = [n for n in nodes if n.showing and n.visible and is_value(n)]
        found = [p for g in groups
                 for p in check_values(g, [n for n in shown if n.name.startswith(g.prefix)])]
        if found:
            found += [f"showing, yet not visible: {describe(n)}"
                      for n in nodes if n.showing and not n.visible]
        return nodes, found

    if not problems:
        _, problems = poll(f"{tab_page}, reviewed again", attempt)
    return report(problems)


# ------------------------------------------------------------------------ text pieces

PIECE_TIMEOUT_MS = 10000
BOUNDARIES = ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END", "LINE_START",
              "LINE_END")
PIECE_QUESTIONS = ("getTextBeforeOffset", "getTextAtOffset", "getTextAfterOffset")


def check_piece(text, question, offset, boundary, answer):
    """The problems with ANSWER (text, start, end) to QUESTION at OFFSET by BOUNDARY in TEXT:
    a piece of the text that lies where the question says, or none (-1, -1)."""
    piece, start, end = answer
    if (start, end) == (-1, -1) and not piece:
        return []
    problems = []
    if not 0 <= start < end <= len(text) or piece != text[start:end]:
        problems.append("not a piece of the text")
    elif question == "getTextAtOffset" and not (start <= offset < end
                                                or end == offset == len(text)):
        problems.append("does not hold the offset")
    elif question == "getTextBeforeOffset" and end > offset:
        problems.append("does not end before the offset")
    elif question == "getTextAfterOffset" and start <= offset:
        problems.append("does not begin after the offset")
    return [f"{question}({offset}, {boundary}) on {text!r} answered {answer}: {p}"
            for p in problems]


def read_pieces(role, name, text):
    """Reads the object on the screen whose role matches ROLE and whose name is NAME piece by
    piece, once it holds TEXT, as a reader does when it moves through it by character, word,
    sentence or line: each question must come back within PIECE_TIMEOUT_MS. The word at the
    end of the text is its last word."""
    def holding():
        node, problems = find_showing(read_tree(), role, name)
        if not problems and node.obj.queryText().getText(0, -1) != text:
            problems = [f"{name!r} holds {node.obj.queryText().getText(0, -1)!r}, not {text!r}"]
        return node, problems

    node, problems = poll(name, holding)
    if problems:
        return report(problems)
    Atspi.set_timeout(PIECE_TIMEOUT_MS, PIECE_TIMEOUT_MS)
    reader = node.obj.queryText()
    answers = {}
    for boundary in BOUNDARIES:
        kind = getattr(pyatspi, "TEXT_BOUNDARY_" + boundary)
        for offset in range(len(text) + 1):
            for question in PIECE_QUESTIONS:
                asked = time.monotonic()
                try:
                    answer = tuple(getattr(reader, question)(offset, kind))
                except GLib.Error as error:
                    return report([f"{question}({offset}, {boundary}) on {text!r} did not come "
                                   f"back within {PIECE_TIMEOUT_MS / 1000:g} s "
                                   f"({time.monotonic() - asked:.1f} s): {error}"])
                problems += check_piece(text, question, offset, boundary, answer)
                answers[question, offset, boundary] = answer
    last_word = answers["getTextAtOffset", len(text), "WORD_START"]
    if text.isalnum() and last_word != (text, 0, len(text)):
        problems.append(f"the word at the end of {text!r} reads {last_word}, "
                        f"not {(text, 0, len(text))}")
    return report(problems)


def centre(role, name):
    node, problems = poll(name, lambda: find_showing(read_tree(), role, name))
    if problems:
        print("\n".join(problems), file=sys.stderr)
        return 1
    box = node.obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    print(box.x + box.width // 2, box.y + box.height // 2)
    return 0


def tree():
    for node in read_tree():
        if node.showing:
            print(describe(node))
    return 0


def hold_keys(seconds):
    """A reader's keystroke listener: a program holds each key until every such listener has
    answered whether it takes the key, and this one answers after SECONDS, that it does not.
    Qt's bridge sends keys to the listeners only while some client listens for events, as
    every reader does, so this one listens for focus changes too."""
    delay = float(seconds)

    def on_key(event):
        time.sleep(delay)
        kind = "press" if event.type == pyatspi.KEY_PRESSED_EVENT else "release"
        print(kind, event.id, flush=True)
        return False

    def on_event(_event):
        pass

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
    pyatspi.Registry.registerKeystrokeListener(on_key, synchronous=True, preemptive=True)
    print("listening", flush=True)
    # Ended by a signal, it leaves its listeners registered: the registry drops its event
    # listener as it leaves the bus, and Qt then sends no key to any listener. Taking them
    # back itself could hang: its call would wait on the registry, which may be waiting on
    # it for the answer for a key.
    Atspi.event_main()
    return 0


# Each command, with the least and the most arguments it takes.
COMMANDS = {"expect": (expect, 2, 3), "act": (act, 2, 3), "centre": (centre, 2, 2),
            "hear": (hear, 3, 99), "review-after": (review_after, 2, 2), "tree": (tree, 0, 0),
            "hold-keys": (hold_keys, 1, 1), "read-pieces": (read_pieces, 3, 3)}

if __name__ == "__main__":
    command, least, most = COMMANDS.get(sys.argv[1] if len(sys.argv) > 1 else "", (None, 0, 0))
    if command is None or not least <= len(sys.argv) - 2 <= most:
        sys.exit(__doc__)
    sys.exit(command(*sys.argv[2:]))

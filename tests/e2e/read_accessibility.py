#!/usr/bin/python3
"""What a screen reader finds of the real chisq-calc, read over AT-SPI.

Starts an X server and window manager (as drive_window.py does), a private
D-Bus session bus and the accessibility bus, then the program with Qt's
accessibility bridge on, and reads the window's accessibility tree with
pyatspi: the window's role and name, the fields' names, the log's name,
description and text, the buttons, and no hidden scroll bar. It also fills
the fields and presses "Calc" through the accessibility interfaces, as a
screen-reader user can, checks the events a reader gets of the edit, and
reads the new line from the log. Each new line is told twice: as text
inserted into the log (which a reader speaks only when the log has the
focus), with the log's line feed, and as a notification named by the line
that is shown (which Orca speaks wherever the focus is).

Needs Debian's python3-pyatspi, so it runs under Debian's /usr/bin/python3.

    read_accessibility.py --program build/window/chisq-calc
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

from drive_window import Desktop, Failure, check, report_failure, result_line, wait_until, PROMPT

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

WINDOW_NAME = "Form1"
FIELD_NAMES = ("カイジジョウ", "ジュウド")
LOG_NAME = "計算結果"
LOG_DESCRIPTION = "「Calc」ボタンを押すたびに計算結果が一行ずつ追加されます"
BUTTON_NAMES = ("Calc", "Close")


def start_buses(desktop):
    """A session bus of our own and the accessibility bus on it, both up
    before the program starts: Qt looks for them only once, at start-up."""
    daemon = shutil.which("dbus-daemon")
    check(daemon is not None, "no dbus-daemon (package dbus)")
    check(os.access(AT_SPI_BUS_LAUNCHER, os.X_OK), "no at-spi-bus-launcher (package at-spi2-core)")
    session = subprocess.Popen([daemon, "--session", "--nofork", "--print-address=1"],
                               env=desktop.env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    desktop.processes.append(session)
    address = session.stdout.readline().decode().strip()
    check(address.startswith("unix:"), "the session bus gave no address")
    desktop.env["DBUS_SESSION_BUS_ADDRESS"] = address
    # Qt's bridge talks to the accessibility bus only when a screen reader
    # asks for it, or with this set.
    desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    desktop.spawn([AT_SPI_BUS_LAUNCHER, "--launch-immediately"], "at-spi-bus-launcher.log")
    wait_until("the accessibility bus", lambda: "org.a11y.Bus" in desktop.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"]))
    # pyatspi finds the buses through the environment of this process.
    os.environ.update(desktop.env)


def on_accessibility_bus(workdir, act):
    """Runs act(desktop) on a desktop of its own with the buses up; after a
    failure, reports it with the logs and returns False."""
    try:
        with Desktop(workdir) as desktop:
            start_buses(desktop)
            act(desktop)
    except Failure as failure:
        report_failure(failure, workdir, "at-spi-bus-launcher.log")
        return False
    return True


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def find_window(pyatspi):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None and window.name == WINDOW_NAME:
                return window
    return None


def nodes_with(window, role, name):
    return [node for node in descendants(window)
            if node.getRole() == role and node.name == name]


def the_node(window, role, name, what):
    found = nodes_with(window, role, name)
    check(len(found) == 1, "%d %s named %r, expected one" % (len(found), what, name))
    return found[0]


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def check_everything_shown(pyatspi, window):
    """A screen reader lists what is in the tree: nothing hidden belongs there."""
    for node in descendants(window):
        states = node.getState()
        check(states.contains(pyatspi.STATE_VISIBLE) and states.contains(pyatspi.STATE_SHOWING),
              "hidden %s in the tree" % describe(node))


def log_text(log):
    text = log.queryText()
    return text.getText(0, text.characterCount)


def pump_events():
    """Delivers the events that have arrived to the listeners."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def check_edit_events(pyatspi, field, contents):
    """Puts `contents` into the empty `field` through its editable text and
    checks the events a screen reader gets: the text inserted where it went,
    and the caret after it."""
    events = []

    def record(event):
        if event.source is not None and event.source.name == field.name:
            events.append((event.type, event.detail1, event.detail2, event.any_data))

    event_types = ("object:text-changed", "object:text-caret-moved")
    pyatspi.Registry.registerEventListener(record, *event_types)
    editable = field.queryEditableText()
    inserted = ("object:text-changed:insert", 0, len(contents), contents)
    caret_moved = ("object:text-caret-moved", len(contents))

    def edited_and_told():
        # The program learns of a new listener only after a while: until it
        # does, an edit goes untold, so the edit is repeated.
        editable.setTextContents("")
        editable.setTextContents(contents)
        pump_events()
        return inserted in events and caret_moved in [event[:2] for event in events]

    try:
        wait_until("the field's text and caret events", edited_and_told)
    finally:
        pyatspi.Registry.deregisterEventListener(record, *event_types)
    text = field.queryText()
    check(text.getText(0, -1) == contents, "field text %r" % text.getText(0, -1))
    check(text.caretOffset == len(contents), "field caret at %d" % text.caretOffset)


class EventLog:
    """The events of the given types, from the moment it is made."""

    def __init__(self, pyatspi, *event_types):
        self.pyatspi = pyatspi
        self.event_types = event_types
        self.events = []
        self.taken = 0
        pyatspi.Registry.registerEventListener(self._record, *event_types)

    def _record(self, event):
        # The last item numbers the events in the order they arrived.
        self.events.append((event.type, event.detail1, event.detail2, event.any_data,
                            event.source, len(self.events) + self.taken))

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self._record, *self.event_types)

    def take(self, event_type):
        """The events of `event_type` that arrived, taken off the log."""
        pump_events()
        taken = [event for event in self.events if event[0] == event_type]
        self.events = [event for event in self.events if event[0] != event_type]
        self.taken += len(taken)
        return taken


def check_line_told(pyatspi, told, window, log, offset, line):
    """After "Calc" added `line` at `offset` of the log: the insertion's event
    has the log's text, and a notification named by the line was shown, its
    name told changed first (a reader that keeps names, as Orca does, would
    otherwise speak the line it read before)."""
    shown = wait_until("the new line shown as a notification", lambda: [
        event for event in told.take("object:state-changed:showing") if event[1] == 1])
    check(len(shown) == 1, "%d notifications shown for one line" % len(shown))
    notification = shown[0][4]
    check(notification.getRole() == pyatspi.ROLE_NOTIFICATION,
          "shown: a %s" % notification.getRoleName())
    check(notification.name == line, "the notification is named %r" % notification.name)
    renamed = [event for event in told.take("object:property-change:accessible-name")
               if event[4] == notification and event[5] < shown[0][5]]
    check(len(renamed) == 1, "%d name changes before the notification" % len(renamed))
    states = notification.getState()
    check(states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE),
          "the notification is not showing")
    check(notification.parent == log, "the notification's parent is %s" %
          describe(notification.parent))
    # A reader going through the window meets the line once, in the log.
    check(notification not in list(descendants(window)), "the notification is in the tree")

    inserted = [event for event in told.take("object:text-changed:insert")
                if event[4] == log]
    check(len(inserted) == 1, "%d insertions into the log for one line" % len(inserted))
    _, start, length, text, _, _ = inserted[0]
    check((start, length) == (offset, len(line) + 1),
          "inserted %d characters at %d" % (length, start))
    check(text == line + "\n", "inserted text %r" % text)
    check(text == log.queryText().getText(start, start + length),
          "inserted text %r, the log has %r" % (text, log.queryText().getText(start,
                                                                             start + length)))


def read_tree(desktop, program):
    import pyatspi  # only now: it reads the bus address from the environment

    process = desktop.spawn([program], "chisq-calc.log")
    window = wait_until("the window on the accessibility bus", lambda: find_window(pyatspi))

    # The window: a top-level frame named by its caption.
    check(window.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
          "the window is a %s" % window.getRoleName())
    check(window.name == WINDOW_NAME, "window named %r" % window.name)

    # The fields: named by their labels without " = ", which still label them.
    fields = []
    for name in FIELD_NAMES:
        field = the_node(window, pyatspi.ROLE_TEXT, name, "fields")
        check(field.getState().contains(pyatspi.STATE_EDITABLE), "field %r not editable" % name)
        label = the_node(window, pyatspi.ROLE_LABEL, name + " = ", "labels")
        labelled_by = [relation.getTarget(0) for relation in field.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(labelled_by == [label], "field %r is not labelled by its label" % name)
        fields.append(field)
    # The first field has the focus at start: a screen reader announces it.
    wait_until("the focus in the first field",
               lambda: fields[0].getState().contains(pyatspi.STATE_FOCUSED))

    # The log: named and described as the results; its text is the prompt.
    log = the_node(window, pyatspi.ROLE_TEXT, LOG_NAME, "logs")
    check(log.description == LOG_DESCRIPTION, "log described as %r" % log.description)
    check(log.getState().contains(pyatspi.STATE_MULTI_LINE), "the log is not multi-line")
    check(log.childCount == 0, "the log has %d children" % log.childCount)
    check(log_text(log) == PROMPT + "\n", "log text %r" % log_text(log))

    buttons = {name: the_node(window, pyatspi.ROLE_PUSH_BUTTON, name, "buttons")
               for name in BUTTON_NAMES}

    # No scroll bar at the window's own size: the log has none, the
    # window's appear only when it is made smaller than its controls.
    scroll_bars = [node for node in descendants(window)
                   if node.getRole() == pyatspi.ROLE_SCROLL_BAR]
    check(not scroll_bars, "%d scroll bars in the tree" % len(scroll_bars))
    check_everything_shown(pyatspi, window)

    # A calculation as a screen-reader user runs it: text into the fields,
    # the button's action, the line read back from the log. A reader speaks
    # an edit and follows the caret from the field's events. Listening to
    # the log's events from before the edits: the program has learnt of the
    # listener once the field's events arrive.
    told = EventLog(pyatspi, "object:text-changed:insert", "object:state-changed:showing",
                    "object:property-change:accessible-name")
    try:
        check_edit_events(pyatspi, fields[0], "3.841459")
        fields[1].queryEditableText().setTextContents("1")
        action = buttons["Calc"].queryAction()
        check(action.nActions >= 1, "the Calc button offers no action")
        expected = PROMPT + "\n"
        # Each line is told, the same one again too, and then another.
        for chi, line in (("3.841459", result_line("3.8415", "0.950", "1")),
                          ("3.841459", result_line("3.8415", "0.950", "1")),
                          ("10", result_line("10.0000", "0.998", "1"))):
            fields[0].queryEditableText().setTextContents(chi)
            for event_type in told.event_types:
                told.take(event_type)
            action.doAction(0)
            offset = len(expected)
            expected += line + "\n"
            wait_until("the result line in the log", lambda: log_text(log) == expected)
            check_line_told(pyatspi, told, window, log, offset, line)
    finally:
        told.close()

    # Smaller than its controls, the window shows its two scroll bars, and
    # those are in the tree; still nothing hidden is.
    window_id = desktop.visible_windows("^%s$" % WINDOW_NAME)[0]
    desktop.run(["xdotool", "windowsize", window_id, "300", "200"])
    wait_until("the window's scroll bars in the tree", lambda: len(
        [node for node in descendants(window) if node.getRole() == pyatspi.ROLE_SCROLL_BAR]) == 2)
    check_everything_shown(pyatspi, window)

    check(process.poll() is None, "the program ended")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    try:
        import pyatspi  # noqa: F401  (checked here, used once the buses run)
    except ImportError:
        print("no pyatspi in %s (python3-pyatspi; scripts/install-deps.sh test)" % sys.executable)
        return 1

    with tempfile.TemporaryDirectory() as workdir:
        if not on_accessibility_bus(workdir, lambda desktop: read_tree(
                desktop, os.path.abspath(args.program))):
            return 1
    print("passed: accessibility")
    return 0


if __name__ == "__main__":
    sys.exit(main())

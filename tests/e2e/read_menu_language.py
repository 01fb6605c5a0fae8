#!/usr/bin/python3
"""The language of the real chisq-calc's own menus, read over AT-SPI.

Starts the program in a Japanese session (ja_JP.UTF-8, built for the test)
and in an English one (C.UTF-8), opens the first field's context menu with
a right click and moves into it with Down, as a keyboard user does, and
reads the menu's entries as a screen reader gets them: from the entry that
takes the focus, its menu's entries. Qt's Japanese words in the first
session, its English ones in the other.

Needs Debian's python3-pyatspi, so it runs under Debian's /usr/bin/python3.

    read_menu_language.py --program build/window/chisq-calc
"""
import argparse
import os
import subprocess
import sys
import tempfile

from drive_window import Failure, check, wait_until
from read_accessibility import descendants, find_window, on_accessibility_bus, pump_events, the_node

# The field's menu as a screen reader reads it (mnemonics dropped, shortcuts
# after a tab left out), separators left out.
MENUS = {
    "ja_JP.UTF-8": ["元に戻す(U)", "やり直す(R)", "切り取り(T)", "コピー(C)", "貼り付け(P)",
                    "削除", "すべてを選択"],
    "C.UTF-8": ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"],
}


def read_menu(pyatspi, desktop, program, locale, locales):
    session = {"LANG": locale, "LC_ALL": locale, "LANGUAGE": None, "LOCPATH": locales}
    process = desktop.spawn([program], "chisq-calc-%s.log" % locale, env_changes=session)
    focused = []

    def record(event):
        if event.detail1 == 1 and event.source is not None:
            focused.append(event.source)

    pyatspi.Registry.registerEventListener(record, "object:state-changed:focused")
    try:
        window = wait_until("the window on the accessibility bus", lambda: find_window(pyatspi))
        field = the_node(window, pyatspi.ROLE_TEXT, "カイジジョウ", "fields")
        # Something to paste, so that the menu has an entry to move to.
        desktop.set_clipboard("3.84")
        extents = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        x, y = extents.x + extents.width // 2, extents.y + extents.height // 2

        def entry_focused():
            pump_events()
            return next((node for node in focused
                         if node.getRole() == pyatspi.ROLE_MENU_ITEM), None)

        def opened_and_entered():
            # Down may come before the menu is up; then the menu is closed
            # and opened again.
            desktop.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
            desktop.key("Down")
            try:
                return wait_until("an entry with the focus", entry_focused, timeout=2)
            except Failure:
                desktop.key("Escape")
                return None

        entry = wait_until("the field's menu, entered", opened_and_entered)
        entries = [node.name.split("\t")[0] for node in descendants(entry.parent)
                   if node.getRole() == pyatspi.ROLE_MENU_ITEM]
        check(entries == MENUS[locale], "in %s the menu reads %r" % (locale, entries))
    finally:
        pyatspi.Registry.deregisterEventListener(record, "object:state-changed:focused")
        process.terminate()
        process.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as workdir:
        locales = os.path.join(workdir, "locales")
        os.makedirs(locales)
        subprocess.run(["localedef", "-i", "ja_JP", "-f", "UTF-8",
                        os.path.join(locales, "ja_JP.UTF-8")], capture_output=True)
        if not os.path.isdir(os.path.join(locales, "ja_JP.UTF-8")):
            print("FAIL could not build the ja_JP.UTF-8 locale (package locales)")
            return 1
        def read_menus(desktop):
            import pyatspi  # only now: it reads the bus address from the environment
            for locale in MENUS:
                read_menu(pyatspi, desktop, os.path.abspath(args.program), locale, locales)

        if not on_accessibility_bus(workdir, read_menus):
            return 1
    print("passed: menu language")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The real chisq-calc on screens too small for its designed place and size.

Starts an X server of the given size with openbox (as drive_window.py does)
and the program, optionally with QT_SCALE_FACTOR, and checks that the
window's frame lies inside the work area, that the two buttons are on the
screen inside the client area, and that they work: "Calc" adds its line to
the log and "Close" ends the program with exit code 0.

    small_screen.py --program build/window/chisq-calc --screen 800x600 [--scale 2]
"""
import argparse
import os
import sys
import tempfile

from drive_window import (BUTTON2, CALC_BUTTON, EDIT1, EDIT2, PROMPT, Calculator, Desktop,
                          Failure, check, report_failure, result_line, wait_until)


class ScaledCalculator(Calculator):
    """The window with its controls at `scale` times their client positions,
    ready once framed and inside the work area."""

    def __init__(self, desktop, program, scale, work_area):
        self.scale = scale
        self.work_area = work_area
        self.last_frame = None
        desktop.env["QT_SCALE_FACTOR"] = str(scale)
        try:
            super().__init__(desktop, program)
        except Failure:
            raise Failure("the frame %s never lay inside the work area %s" %
                          (self.last_frame, work_area))

    def frame(self):
        return self.desktop.frame_rect(self.window)

    def _settled(self):
        # Placed and shrunk by its frame: the whole frame inside the area.
        self.last_frame = self.frame()
        return self.last_frame is not None and inside(self.last_frame, self.work_area)

    def control(self, rect):
        """A control's rectangle on the screen (left, top, right, bottom)."""
        left, top = self.x + rect[0] * self.scale, self.y + rect[1] * self.scale
        return left, top, left + rect[2] * self.scale - 1, top + rect[3] * self.scale - 1

    def click(self, rect):
        left, top, right, bottom = self.control(rect)
        self.desktop.click((left + right) // 2, (top + bottom) // 2)


def inside(rect, area):
    return (rect[0] >= area[0] and rect[1] >= area[1] and
            rect[2] <= area[2] and rect[3] <= area[3])


def work_area(desktop):
    """The window manager's work area (left, top, right, bottom), once it
    has set one."""
    text = desktop.run(["xprop", "-root", "_NET_WORKAREA"])
    if "=" not in text:
        return None
    x, y, width, height = (int(v) for v in text.split("=")[1].split(",")[:4])
    return x, y, x + width - 1, y + height - 1


def run(desktop, program, scale):
    area = wait_until("the work area", lambda: work_area(desktop))
    calc = ScaledCalculator(desktop, program, scale, area)
    print("frame (left, top, right, bottom): %s" % (calc.last_frame,))
    client = (calc.x, calc.y, calc.x + calc.width - 1, calc.y + calc.height - 1)
    for name, rect in (("Calc", CALC_BUTTON), ("Close", BUTTON2)):
        check(inside(calc.control(rect), client),
              "%s at %s, outside the client area %s" % (name, calc.control(rect), client))

    calc.fill(EDIT1, "3.841459")
    calc.fill(EDIT2, "1")
    calc.click(CALC_BUTTON)
    expected = PROMPT + "\n" + result_line("3.8415", "0.950", "1") + "\n"
    wait_until("the result line in the log", lambda: calc.log_text() == expected)
    calc.click(BUTTON2)
    code = calc.exit_code()
    check(code == 0, "exit code %d after Close" % code)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--screen", required=True, help="WIDTHxHEIGHT")
    parser.add_argument("--scale", type=int, default=1)
    args = parser.parse_args()

    class SmallDesktop(Desktop):
        SCREEN = args.screen + "x24"

    with tempfile.TemporaryDirectory() as workdir:
        try:
            with SmallDesktop(workdir) as desktop:
                run(desktop, os.path.abspath(args.program), args.scale)
        except Failure as failure:
            report_failure(failure, workdir)
            return 1
    print("passed: %s at scale %d" % (args.screen, args.scale))
    return 0


if __name__ == "__main__":
    sys.exit(main())

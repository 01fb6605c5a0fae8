#!/usr/bin/env python3
"""End-to-end tests of the real chisq-calc program, driven from outside.

Each scenario starts its own X server (Xvfb), the openbox window manager
with the settings next to this file, and the program; it then clicks and
types with xdotool as a person would and reads results back through the
clipboard (xclip). Nothing here needs a display of its own.

    drive_window.py --program build/window/chisq-calc --artifacts DIR SCENARIO
        [--low-count-limit-program build/tests/e2e/low-count-limit/chisq-calc]
    drive_window.py --program build/window/chisq-calc measure [RUNS]
    drive_window.py --program build/window/chisq-calc measure_paste [RUNS]

`measure` prints the time from the program's start to its window being
shown and the resident memory of the running program; `measure_paste` the
time from Ctrl+V with 1, 16 and 64 MB of digits on the clipboard, through a
click on "Calc", to the error box on screen, beside the time `xclip -o`
takes to fetch the same text. They are measurements, not tests.
"""
import argparse
import os
import resource
import select
import shutil
import socket
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
PROMPT = "カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい"
TITLE = "chisq-calc"  # the application title, from the executable's name

# Client-area positions of the controls (left, top, width, height).
EDIT1 = (208, 56, 121, 20)
EDIT2 = (208, 88, 121, 20)
MEMO1 = (40, 144, 449, 257)
CALC_BUTTON = (544, 120, 75, 25)
BUTTON2 = (544, 264, 75, 25)
LABEL1 = (128, 56)

STEP_TIMEOUT = 10.0  # seconds any one visible effect may take


class Failure(Exception):
    pass


def wait_until(what, probe, timeout=STEP_TIMEOUT, interval=0.02):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def check(condition, message):
    if not condition:
        raise Failure(message)


class Desktop:
    """An X server with a window manager, torn down on exit."""

    SCREEN = "1024x768x24"  # width x height x depth of the X server's screen

    def __init__(self, workdir):
        self.workdir = workdir
        self.processes = []
        self.env = None
        self.low_count_limit_program = None

    def __enter__(self):
        read_end, write_end = os.pipe()
        xvfb_log = open(os.path.join(self.workdir, "xvfb.log"), "w")
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.SCREEN,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=xvfb_log, stderr=xvfb_log)
        self.processes.append(xvfb)
        os.close(write_end)
        # Xvfb writes the number, then a line break; closing the pipe before
        # the line break arrives makes it give up.
        display = b""
        deadline = time.monotonic() + STEP_TIMEOUT
        while not display.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                raise Failure("Xvfb did not start")
            display += chunk
        os.close(read_end)
        display = display.decode().strip()
        check(display.isdigit(), "Xvfb gave no display number")

        runtime_dir = os.path.join(self.workdir, "runtime")
        os.makedirs(runtime_dir, mode=0o700, exist_ok=True)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.workdir,
            "DISPLAY": ":" + display,
            "XDG_RUNTIME_DIR": runtime_dir,
            "XDG_CONFIG_HOME": os.path.join(self.workdir, "config"),
            "XDG_CACHE_HOME": os.path.join(self.workdir, "cache"),
            "LC_ALL": "C.UTF-8",
        }
        wait_until("the X server", lambda: self.run(["xdpyinfo"]))
        wm_log = open(os.path.join(self.workdir, "openbox.log"), "w")
        self.processes.append(subprocess.Popen(
            ["openbox", "--config-file", os.path.join(HERE, "openbox-rc.xml")],
            env=self.env, stdout=wm_log, stderr=wm_log))
        wait_until("the window manager",
                   lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]))
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        return False

    def run(self, command, stdin=None):
        result = subprocess.run(command, env=self.env, input=stdin, capture_output=True,
                                timeout=STEP_TIMEOUT)
        return result.stdout.decode("utf-8", "replace") if result.returncode == 0 else ""

    def spawn(self, command, log_name, env_changes=None, closed_fd=None, stdout=None,
              ignored_signal=None):
        """Starts `command` with the desktop's environment changed by
        `env_changes` (None values unset); its output goes to the log, or
        standard output to `stdout`; `closed_fd` is closed and
        `ignored_signal` ignored before it starts."""
        env = dict(self.env)
        for name, value in (env_changes or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        log = open(os.path.join(self.workdir, log_name), "w")

        def preexec():
            # Started as a desktop starts programs: a test run from a
            # background job would otherwise pass on an ignored SIGINT.
            for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
                signal.signal(number, signal.SIG_DFL)
            if ignored_signal is not None:
                signal.signal(ignored_signal, signal.SIG_IGN)
            if closed_fd is not None:
                os.close(closed_fd)
        process = subprocess.Popen(command, env=env, stdout=stdout or log, stderr=log,
                                   preexec_fn=preexec)
        self.processes.append(process)
        return process

    # --- input, as a person gives it -------------------------------------
    def click(self, x, y):
        # No --sync: it waits forever when the pointer is already there.
        self.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "0"] + list(keys))

    def type(self, text):
        # xdotool types ASCII reliably; other text goes through the clipboard.
        assert text.isascii()
        self.run(["xdotool", "type", "--delay", "0", text])

    # --- the clipboard ----------------------------------------------------
    def clipboard(self):
        return self.run(["xclip", "-selection", "clipboard", "-o"])

    def set_clipboard(self, text, selection="clipboard"):
        # xclip stays in the background as the clipboard's owner until
        # another program takes it over.
        subprocess.run(["xclip", "-selection", selection, "-i"], env=self.env,
                       input=text.encode(), timeout=STEP_TIMEOUT, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def copy_with(self, *keys):
        """Presses `keys` (ending in a copy) and returns what they copied."""
        sentinel = "nothing copied %f" % time.monotonic()
        self.set_clipboard(sentinel)
        wait_until("the clipboard to hold the marker", lambda: self.clipboard() == sentinel)
        self.key(*keys)
        return wait_until("something to be copied",
                          lambda: (lambda text: text if text != sentinel else None)(
                              self.clipboard()))

    # --- windows ----------------------------------------------------------
    def visible_windows(self, name_regex):
        return self.run(["xdotool", "search", "--onlyvisible", "--name", name_regex]).split()

    def window_property(self, window, name):
        return self.run(["xprop", "-id", window, name])

    def client_geometry(self, window):
        info = self.run(["xwininfo", "-id", window])
        values = {}
        for line in info.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def frame_extents(self, window):
        text = self.window_property(window, "_NET_FRAME_EXTENTS")
        if "=" not in text:
            return None
        left, right, top, bottom = (int(v) for v in text.split("=")[1].split(","))
        return left, right, top, bottom

    def frame_rect(self, window):
        """The frame's rectangle (left, top, right, bottom), edges included,
        or None before the window manager has framed the window."""
        extents = self.frame_extents(window)
        if not extents:
            return None
        left, right, top, bottom = extents
        x, y, width, height = self.client_geometry(window)
        return x - left, y - top, x + width + right - 1, y + height + bottom - 1


def report_failure(failure, workdir, *more_logs):
    """Prints the failure, then the logs the run left in `workdir`."""
    print("FAILED: %s" % failure)
    for log in ("chisq-calc.log",) + more_logs + ("openbox.log", "xvfb.log"):
        path = os.path.join(workdir, log)
        if os.path.exists(path):
            print("--- %s\n%s" % (log, open(path).read()))


class Calculator:
    """The running program and its window."""

    def __init__(self, desktop, program, **spawn_options):
        self.desktop = desktop
        self.process = desktop.spawn([program], "chisq-calc.log", **spawn_options)
        self.window = wait_until("the window Form1",
                                 lambda: desktop.visible_windows("^Form1$"))[0]
        # The window is ready once the window manager framed it and the
        # client area has its final size.
        wait_until("the window's frame", lambda: self._settled())
        self.x, self.y, self.width, self.height = desktop.client_geometry(self.window)

    def _settled(self):
        frame = self.desktop.frame_rect(self.window)
        return frame is not None and (frame[2] - frame[0] + 1, frame[3] - frame[1] + 1) == (696, 480)

    def click(self, rect_or_point):
        x, y = rect_or_point[0], rect_or_point[1]
        if len(rect_or_point) == 4:
            x += rect_or_point[2] // 2
            y += rect_or_point[3] // 2
        self.desktop.click(self.x + x, self.y + y)

    def log_text(self):
        self.click(MEMO1)
        return self.desktop.copy_with("ctrl+a", "ctrl+c")

    def field_text(self, field):
        self.click(field)
        return self.desktop.copy_with("ctrl+a", "ctrl+c")

    def paste_into(self, field, text):
        self.desktop.set_clipboard(text)
        self.click(field)
        self.desktop.key("ctrl+a", "ctrl+v")
        wait_until("the field to show the pasted text", lambda: self.field_text(field) == text)

    def fill(self, field, text):
        self.click(field)
        self.desktop.key("ctrl+a", "BackSpace")
        self.desktop.type(text)

    def error_box(self):
        boxes = wait_until("the error box", lambda: self.desktop.visible_windows("^%s$" % TITLE))
        check(len(boxes) == 1, "more than one error box: %s" % boxes)
        return boxes[0]

    def wait_box_gone(self):
        wait_until("the error box to close", lambda: not self.desktop.visible_windows("^%s$" % TITLE))

    def exit_code(self):
        try:
            return self.process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("the program is still running")


def result_line(chi, probability, df):
    return "Prob(カイジジョウ <=%s) =%s     df = %s" % (chi, probability, df)


# --- reading the screen -----------------------------------------------------
def gray_pixels(png, x, y, width, height):
    """The 8-bit gray pixels of a region of `png`, row by row."""
    pgm = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                          "+repage", "-colorspace", "Gray", "-depth", "8", "pgm:-"],
                         capture_output=True, check=True, timeout=STEP_TIMEOUT).stdout
    fields = pgm.split(maxsplit=4)
    check(fields[0] == b"P5", "convert did not write a gray map")
    w, h = int(fields[1]), int(fields[2])
    data = fields[4]
    return [data[r * w:(r + 1) * w] for r in range(h)]


def glyph_cells(rows, ink_below=128):
    """Splits dark text on a light ground into runs of inked columns."""
    width = len(rows[0])
    inked = [any(row[c] < ink_below for row in rows) for c in range(width)]
    cells, start = [], None
    for c in range(width + 1):
        if c < width and inked[c]:
            start = c if start is None else start
        elif start is not None:
            cell = tuple(tuple(row[k] < ink_below for k in range(start, c)) for row in rows)
            cells.append(tuple(r for r in cell if any(r)))
            start = None
    return cells


def check_katakana_drawn(screenshot, origin):
    """Label1 starts with six katakana. Drawn from a real font they are five
    different shapes (the two ジ alike); a missing font gives the same empty
    box six times."""
    family = subprocess.run(["fc-match", "-f", "%{family}", "IPAPGothic"],
                            capture_output=True, timeout=STEP_TIMEOUT).stdout.decode()
    check("IPAPGothic" in family, "fontconfig has no IPAPGothic (fonts-ipafont-gothic)")
    rows = gray_pixels(screenshot, origin[0] + LABEL1[0], origin[1] + LABEL1[1],
                       EDIT1[0] - LABEL1[0], 16)
    cells = glyph_cells(rows)
    check(len(cells) >= 6, "Label1 shows %d glyphs, expected at least 6" % len(cells))
    distinct = len(set(cells[:6]))
    check(distinct >= 4, "Label1's katakana are %d distinct shapes: empty boxes?" % distinct)


# --- scenarios ----------------------------------------------------------------
def scenario_opens(desktop, program, artifacts):
    """The window as it opens: place, size, caption, icon, empty fields, the
    prompt in the log, focus in Edit1, katakana drawn; a screenshot."""
    calc = Calculator(desktop, program)
    left, right, top, bottom = desktop.frame_extents(calc.window)
    check((calc.x - left, calc.y - top) == (192, 114),
          "frame at %d, %d" % (calc.x - left, calc.y - top))
    check((calc.width + left + right, calc.height + top + bottom) == (696, 480),
          "outer size %dx%d" % (calc.width + left + right, calc.height + top + bottom))
    name = desktop.window_property(calc.window, "_NET_WM_NAME")
    check('"Form1"' in name, "caption: " + name)
    icon = desktop.window_property(calc.window, "_NET_WM_ICON")
    check("32 x 32" in icon or "= 32, 32," in icon, "no 32 x 32 window icon")

    os.makedirs(artifacts, exist_ok=True)
    screen = os.path.join(artifacts, "screen.png")
    desktop.run(["import", "-window", "root", screen])
    window_shot = os.path.join(artifacts, "chisq-calc-window.png")
    subprocess.run(["convert", screen, "-crop", "696x480+192+114", "+repage", window_shot],
                   check=True, timeout=STEP_TIMEOUT)
    check_katakana_drawn(screen, (calc.x, calc.y))

    # Typing right away lands in Edit1, which has the focus.
    desktop.type("12")
    check(calc.field_text(EDIT1) == "12", "typing at start did not reach Edit1")
    # An empty field copies nothing: type a mark into it and copy that.
    calc.click(EDIT2)
    desktop.type("|")
    check(desktop.copy_with("ctrl+a", "ctrl+c") == "|", "Edit2 was not empty")
    check(calc.log_text() == PROMPT + "\n", "log at start: %r" % calc.log_text())


def scenario_calculates(desktop, program, artifacts):
    """Values typed, "Calc" clicked or pressed by key: one line each."""
    calc = Calculator(desktop, program)
    calc.fill(EDIT1, "3.841459")
    desktop.key("Tab")
    desktop.type("1")
    desktop.key("Return")  # Enter in a field starts nothing
    calc.click(CALC_BUTTON)
    desktop.key("Return")  # ... but on the focused button it does
    line = result_line("3.8415", "0.950", "1")
    expected = PROMPT + "\n" + line + "\n" + line + "\n"
    check(calc.log_text() == expected, "log after two calculations: %r" % calc.log_text())

    # Text typed into the log stays; the next line starts after it.
    desktop.key("ctrl+End")
    desktop.type("note")
    calc.fill(EDIT1, " 10 ")
    calc.fill(EDIT2, "$A")
    desktop.key("Tab", "Tab", "space")  # Edit2 -> Memo1 -> CalcButton
    expected += "note\n" + result_line("10.0000", "0.560", "10")
    check(calc.log_text() == expected, "log after typing into it: %r" % calc.log_text())


def scenario_error_box(desktop, program, artifacts):
    """An invalid text: the error box with caption and text, the log and the
    field unchanged, the focus back on "Calc" after OK."""
    calc = Calculator(desktop, program)
    calc.paste_into(EDIT1, "カイ")
    calc.fill(EDIT2, "1")
    calc.click(CALC_BUTTON)
    box = calc.error_box()
    owner = desktop.window_property(box, "WM_TRANSIENT_FOR").split("#")[-1].strip()
    check(owner.startswith("0x") and int(owner, 16) == int(calc.window),
          "the box does not belong to the window")
    check("_NET_WM_STATE_MODAL" in desktop.window_property(box, "_NET_WM_STATE"),
          "the box is not modal")
    copied = desktop.copy_with("ctrl+c")
    rule = "---------------------------\n"
    expected = (rule + TITLE + "\n" + rule + "'カイ' is not a valid floating point value.\n" +
                rule + "OK   \n" + rule)
    check(copied == expected, "box copied %r" % copied)
    box_shot = os.path.join(artifacts, "error-box.png")
    os.makedirs(artifacts, exist_ok=True)
    desktop.run(["import", "-window", "root", box_shot])

    desktop.key("Return")
    calc.wait_box_gone()
    # The focus is back on "Calc": Space runs the calculation once more.
    desktop.key("space")
    calc.error_box()
    desktop.key("Return")
    calc.wait_box_gone()

    check(calc.log_text() == PROMPT + "\n", "the failed calculation changed the log")
    check(calc.field_text(EDIT1) == "カイ", "the failed calculation changed Edit1")
    check(calc.process.poll() is None, "the program ended")


def closing(how):
    def scenario(desktop, program, artifacts):
        calc = Calculator(desktop, program)
        how(desktop, calc)
        code = calc.exit_code()
        check(code == 0, "exit code %d" % code)
        check(not desktop.visible_windows("^%s$" % TITLE), "a question was asked")
    return scenario


def show_error_box(desktop, calc):
    """A text that is no number, "Calc": the error box is up."""
    calc.fill(EDIT1, "x")
    calc.fill(EDIT2, "1")
    calc.click(CALC_BUTTON)
    return calc.error_box()


def still_running_after(calc, seconds):
    try:
        calc.process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return True
    return False


def cap_memory(process, headroom):
    """Lets `process` map at most `headroom` bytes more than it has mapped
    now, as `ulimit -v` would with the program running; None lifts the cap.
    Only the soft limit moves, so the cap can be lifted again."""
    limit = resource.RLIM_INFINITY
    if headroom is not None:
        with open("/proc/%d/status" % process.pid) as status:
            mapped = next(int(line.split()[1]) * 1024 for line in status
                          if line.startswith("VmSize:"))
        limit = mapped + headroom
    resource.prlimit(process.pid, resource.RLIMIT_AS, (limit, resource.RLIM_INFINITY))


def check_out_of_memory_box(desktop, calc, what):
    calc.error_box()
    copied = desktop.copy_with("ctrl+c")
    check("\nOut of memory.\n" in copied, "%s: box copied %r" % (what, copied))
    desktop.key("Return")
    calc.wait_box_gone()
    check(calc.process.poll() is None, "%s: the program ended" % what)


def scenario_out_of_memory(desktop, program, artifacts):
    """Memory runs out in a paste of 100 MB and, after such a paste, in
    "Calc": each time the box says "Out of memory.", the fields and the log
    stay as they were and the window goes on. Short of memory to copy an
    error quoting that text, the box copies it as shown."""
    huge = "9" * (100 << 20)
    headroom = 64 << 20  # less than the huge text takes as UTF-16 or UTF-8
    calc = Calculator(desktop, program)
    calc.fill(EDIT1, "3.841459")
    calc.fill(EDIT2, "1")

    # The clipboard's owner in the foreground, to be ended by its id: the
    # failed paste leaves its transfer unfinished, and an owner still
    # sending would feed the rest into the program's next clipboard reads.
    owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                             env=desktop.env, stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop.processes.append(owner)
    owner.stdin.write(huge.encode())
    owner.stdin.close()
    wait_until("xclip to own the clipboard", lambda: "UTF8_STRING" in desktop.run(
        ["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"]))
    cap_memory(calc.process, headroom)
    calc.click(EDIT1)
    desktop.key("ctrl+v")
    calc.error_box()
    owner.kill()
    owner.wait()
    check_out_of_memory_box(desktop, calc, "paste")
    check(calc.field_text(EDIT1) == "3.841459", "the failed paste changed Edit1")
    check(calc.log_text() == PROMPT + "\n", "the failed paste changed the log")

    # Uncapped, the paste goes through: a middle click pastes the primary
    # selection, which reading Edit2 back through the clipboard leaves
    # alone while it arrives. Events come in order: once Edit2 is read
    # back, the paste is done.
    cap_memory(calc.process, None)
    desktop.set_clipboard(huge, selection="primary")
    desktop.run(["xdotool", "mousemove", str(calc.x + EDIT1[0] + 4), str(calc.y + EDIT1[1] + 4),
                 "click", "2"])
    check(calc.field_text(EDIT2) == "1", "Edit2 changed")
    cap_memory(calc.process, headroom)
    calc.click(CALC_BUTTON)
    check_out_of_memory_box(desktop, calc, "Calc")
    check(calc.log_text() == PROMPT + "\n", "the failed Calc changed the log")

    # Uncapped, "Calc" shows its error, which quotes the huge text; capped
    # again, Ctrl+C has no room to copy that text whole: the box copies
    # what it shows.
    cap_memory(calc.process, None)
    calc.click(CALC_BUTTON)
    calc.error_box()
    cap_memory(calc.process, headroom)
    copied = desktop.copy_with("ctrl+c")
    check(len(copied) < 1000 and copied.endswith("' is not a valid floating point value.\n" +
                                                 "---------------------------\nOK   \n" +
                                                 "---------------------------\n"),
          "the box copied %r" % copied[-300:])
    desktop.key("Return")
    calc.wait_box_gone()

    # Still under the cap, the window calculates.
    calc.fill(EDIT1, "3.841459")
    calc.click(CALC_BUTTON)
    expected = PROMPT + "\n" + result_line("3.8415", "0.950", "1") + "\n"
    check(calc.log_text() == expected, "log after a calculation: %r" % calc.log_text())


def scenario_close_request_under_box(desktop, program, artifacts):
    """The window manager's close request while the error box is up is
    ignored; after OK the same request closes the window, exit code 0."""
    calc = Calculator(desktop, program)
    show_error_box(desktop, calc)
    desktop.run(["wmctrl", "-c", "Form1"])
    check(still_running_after(calc, 1.0), "the close request under the box ended the program")
    check(desktop.visible_windows("^%s$" % TITLE), "the close request took the box away")
    check(desktop.visible_windows("^Form1$"), "the close request took the window away")
    desktop.key("Return")
    calc.wait_box_gone()
    desktop.run(["wmctrl", "-c", "Form1"])
    code = calc.exit_code()
    check(code == 0, "exit code %d" % code)


def by_signal(number):
    def send(desktop, calc):
        calc.process.send_signal(number)
    return send


def scenario_signal_term_under_box(desktop, program, artifacts):
    """The end of the session while the error box is up still ends the
    program in order: box and window gone, exit code 0."""
    calc = Calculator(desktop, program)
    show_error_box(desktop, calc)
    calc.process.send_signal(signal.SIGTERM)
    code = calc.exit_code()
    check(code == 0, "exit code %d" % code)


def scenario_signal_hup_under_nohup(desktop, program, artifacts):
    """Started with SIGHUP ignored (nohup): it stays ignored; SIGTERM still
    closes the window."""
    calc = Calculator(desktop, program, ignored_signal=signal.SIGHUP)
    calc.process.send_signal(signal.SIGHUP)
    check(still_running_after(calc, 1.0), "SIGHUP ended a program started under nohup")
    calc.process.send_signal(signal.SIGTERM)
    code = calc.exit_code()
    check(code == 0, "exit code %d" % code)


class HeldDisplay:
    """A display number that relays connections to the desktop's X server,
    but holds the first one unanswered until released: a program connecting
    to it waits in its first connection, early in its start."""

    def __init__(self, desktop):
        self.target = "/tmp/.X11-unix/X" + desktop.env["DISPLAY"][1:]
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        # Above the numbers unused_display() hands out; X clients try the
        # abstract socket first.
        for number in range(200, 300):
            try:
                self.listener.bind("\0/tmp/.X11-unix/X%d" % number)
                break
            except OSError:
                continue
        else:
            raise Failure("no display number to hold")
        self.name = ":%d" % number
        self.listener.listen(8)
        self.first = None
        self.connections = 0
        self.released = threading.Event()
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            if self.first is None:
                self.first = client
                self.released.wait()
            self.connections += 1
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self.target)
            for source, sink in ((client, server), (server, client)):
                threading.Thread(target=self._pump, args=(source, sink), daemon=True).start()

    @staticmethod
    def _pump(source, sink):
        try:
            while data := source.recv(65536):
                sink.sendall(data)
            sink.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    def close(self):
        self.released.set()
        self.listener.close()


def scenario_signal_at_start(desktop, program, artifacts):
    """SIGTERM, SIGHUP or SIGINT while the program is still starting (here
    waiting for the X server's first answer) is kept until the window runs,
    which then closes with exit code 0: the program is not killed by it."""
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        held = HeldDisplay(desktop)
        try:
            process = desktop.spawn([program], "chisq-calc.log",
                                    env_changes={"DISPLAY": held.name})
            wait_until("the program to connect to the X server", lambda: held.first)
            process.send_signal(number)
            held.released.set()
            try:
                code = process.wait(timeout=STEP_TIMEOUT)
            except subprocess.TimeoutExpired:
                raise Failure("%s at start: the program is still running" % number.name)
            check(code == 0, "%s at start: exit code %d" % (number.name, code))
            # The display check's connection, then the toolkit's own.
            check(held.connections >= 2, "%s at start: the window never connected" % number.name)
        finally:
            held.close()


# Warnings Qt writes to standard error at start: a missing runtime folder and
# a fontconfig configuration that cannot be read (which also leaves no fonts).
QT_WARNINGS = {"XDG_RUNTIME_DIR": None, "FONTCONFIG_FILE": "/nonexistent/fonts.conf"}


def closed_descriptor(fd):
    def scenario(desktop, program, artifacts):
        """Started without descriptor `fd` and with Qt warnings on the way:
        the window shows and calculates; without standard output the
        iteration-limit failure is reported as "I/O error 105"."""
        calc = Calculator(desktop, program, env_changes=QT_WARNINGS, closed_fd=fd)
        calc.fill(EDIT1, "3.841459")
        calc.fill(EDIT2, "1")
        calc.click(CALC_BUTTON)
        expected = PROMPT + "\n" + result_line("3.8415", "0.950", "1") + "\n"
        check(calc.log_text() == expected, "log after a calculation: %r" % calc.log_text())
        calc.click(BUTTON2)
        check(calc.exit_code() == 0, "exit code after Close")
        if fd != 1:
            return

        limited = Calculator(desktop, desktop.low_count_limit_program,
                             env_changes=QT_WARNINGS, closed_fd=fd)
        limited.click(CALC_BUTTON)
        limited.error_box()
        copied = desktop.copy_with("ctrl+c")
        check("\nI/O error 105.\n" in copied, "box copied %r" % copied)
        desktop.key("Return")
        limited.wait_box_gone()
        check(limited.process.poll() is None, "the program ended after the box")
    return scenario


def scenario_iteration_limit_message(desktop, program, artifacts):
    """With a usable standard output the iteration-limit failure writes its
    message there and ends the program with exit code 0."""
    output_path = os.path.join(desktop.workdir, "stdout.bin")
    with open(output_path, "wb") as output:
        limited = Calculator(desktop, desktop.low_count_limit_program, stdout=output)
    limited.click(CALC_BUTTON)
    code = limited.exit_code()
    check(code == 0, "exit code %d" % code)
    with open(output_path, "rb") as output:
        written = output.read()
    # Nine spaces, the katakana words in code page 932, "  @1", CR LF.
    check(written.startswith(b" " * 9 + b"\x83\x4E\x83\x8A") and written.endswith(b"  @1\r\n")
          and len(written) == 45, "standard output: %r" % written)


def unused_display():
    """A display number no X server here answers on."""
    for number in range(90, 200):
        probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            # X servers listen on an abstract socket and on the file.
            for address in ("\0/tmp/.X11-unix/X%d" % number, "/tmp/.X11-unix/X%d" % number):
                try:
                    probe.connect(address)
                    break
                except OSError:
                    continue
            else:
                return ":%d" % number
        finally:
            probe.close()
    raise Failure("no unused display number")


def check_one_line_refusal(program, workdir, env, what):
    """Started with `env`: one line on standard error naming the display
    problem, status 1, nothing on standard output, no core."""
    result = subprocess.run([program], env=env, capture_output=True, timeout=STEP_TIMEOUT,
                            cwd=workdir)
    check(result.returncode == 1, "%s: exit status %d" % (what, result.returncode))
    lines = result.stderr.decode("utf-8", "replace").splitlines()
    check(len(lines) == 1 and "cannot open display" in lines[0],
          "%s: standard error %r" % (what, result.stderr))
    check(result.stdout == b"", "%s: standard output %r" % (what, result.stdout))
    check(not os.path.exists(os.path.join(workdir, "core")), "%s: a core file" % what)
    return lines[0]


def scenario_no_display(program, workdir):
    """Without a display, with DISPLAY naming one no server answers on, or
    with Wayland named where no Wayland platform is installed: one line on
    standard error, status 1, no core."""
    base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": workdir,
            "LC_ALL": "C.UTF-8"}
    cases = ({}, {"QT_QPA_PLATFORM": "xcb"}, {"DISPLAY": unused_display()},
             # Qt tries Wayland first, passes over its missing plugin, then X11.
             {"WAYLAND_DISPLAY": "wayland-9"},
             {"XDG_SESSION_TYPE": "wayland", "WAYLAND_DISPLAY": "wayland-9"},
             # Only Wayland, which is not there.
             {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-9"})
    for changes in cases:
        check_one_line_refusal(program, workdir, dict(base, **changes), str(changes))


def xauthority(path, number, cookie):
    """An authority file with one MIT-MAGIC-COOKIE-1 entry for display
    `number` on any host."""
    def counted(data):
        return len(data).to_bytes(2, "big") + data
    with open(path, "wb") as out:
        out.write((0xFFFF).to_bytes(2, "big") + counted(b"") + counted(number.encode()) +
                  counted(b"MIT-MAGIC-COOKIE-1") + counted(cookie))


def scenario_refused_display(program, workdir):
    """A server that wants a cookie, with none, with a wrong one, and asked
    for a screen it does not have: one line on standard error that carries
    the server's reason, status 1, no core."""
    cookie = os.urandom(16)
    server_auth = os.path.join(workdir, "server-auth")
    xauthority(server_auth, "0", cookie)
    read_end, write_end = os.pipe()
    log = open(os.path.join(workdir, "xvfb.log"), "w")
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-auth", server_auth,
                               "-nolisten", "tcp", "-noreset"],
                              pass_fds=(write_end,), stdout=log, stderr=log)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as pipe:
            ready, _, _ = select.select([pipe], [], [], STEP_TIMEOUT)
            number = pipe.readline().strip() if ready else ""
        check(number.isdigit(), "Xvfb gave no display number")
        good, wrong = os.path.join(workdir, "good-auth"), os.path.join(workdir, "wrong-auth")
        xauthority(good, number, cookie)
        xauthority(wrong, number, bytes(b ^ 1 for b in cookie))
        base = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": workdir,
                "LC_ALL": "C.UTF-8", "DISPLAY": ":" + number}
        for changes, reason in (({"XAUTHORITY": os.path.join(workdir, "none")}, "Authoriz"),
                                ({"XAUTHORITY": wrong}, "MIT-MAGIC-COOKIE-1"),
                                ({"XAUTHORITY": good, "DISPLAY": ":%s.3" % number},
                                 "no screen 3")):
            line = check_one_line_refusal(program, workdir, dict(base, **changes), str(changes))
            check(reason in line, "%s: %r gives no reason" % (changes, line))
    finally:
        server.terminate()
        server.wait(timeout=STEP_TIMEOUT)


def close_by_title_bar(desktop, calc):
    left, right, top, bottom = desktop.frame_extents(calc.window)
    frame_right = calc.x + calc.width + right - 1
    # The close button is the title bar's last, about ten pixels from the end.
    desktop.click(frame_right - 10, calc.y - top + top // 2)


SCENARIOS = {
    "opens": scenario_opens,
    "calculates": scenario_calculates,
    "error_box": scenario_error_box,
    "close_button": closing(lambda desktop, calc: calc.click(BUTTON2)),
    "close_alt_f4": closing(lambda desktop, calc: desktop.key("alt+F4")),
    "close_title_bar": closing(close_by_title_bar),
    "close_request": closing(lambda desktop, calc: desktop.run(["wmctrl", "-c", "Form1"])),
    "close_request_under_box": scenario_close_request_under_box,
    "signal_term": closing(by_signal(signal.SIGTERM)),
    "signal_hup": closing(by_signal(signal.SIGHUP)),
    "signal_int": closing(by_signal(signal.SIGINT)),
    "signal_term_under_box": scenario_signal_term_under_box,
    "signal_hup_under_nohup": scenario_signal_hup_under_nohup,
    "signal_at_start": scenario_signal_at_start,
    "out_of_memory": scenario_out_of_memory,
    "closed_stdin": closed_descriptor(0),
    "closed_stdout": closed_descriptor(1),
    "closed_stderr": closed_descriptor(2),
    "iteration_limit_message": scenario_iteration_limit_message,
}
# Scenarios that need no X server.
PLAIN_SCENARIOS = {
    "no_display": scenario_no_display,
    "refused_display": scenario_refused_display,
}


def measure(program, runs):
    starts, memories, proportional = [], [], []
    with tempfile.TemporaryDirectory() as workdir, Desktop(workdir) as desktop:
        for _ in range(runs):
            begin = time.monotonic()
            process = desktop.spawn([program], "measure.log")
            wait_until("the window", lambda: desktop.visible_windows("^Form1$"), interval=0.002)
            starts.append(time.monotonic() - begin)
            time.sleep(1.0)
            with open("/proc/%d/status" % process.pid) as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        memories.append(int(line.split()[1]))
            with open("/proc/%d/smaps_rollup" % process.pid) as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        proportional.append(int(line.split()[1]))
            process.terminate()
            process.wait(timeout=STEP_TIMEOUT)
    print("start to shown window: median %.0f ms, min %.0f ms, max %.0f ms over %d runs" %
          (statistics.median(starts) * 1000, min(starts) * 1000, max(starts) * 1000, runs))
    print("resident memory 1 s after showing: VmRSS median %d KiB (max %d KiB), "
          "Pss median %d KiB" % (statistics.median(memories), max(memories),
                                 statistics.median(proportional)))


def measure_paste(program, runs):
    """Ctrl+V of 1, 16 and 64 MB of digits into the chi-square field, a click
    on "Calc", the error box on screen, beside the X clipboard's own transfer
    of the same text (`xclip -o`), run for run: the wall times, xdotool's and
    xclip's start-ups included, and the paste's multiple of the transfer."""
    print("paste, Calc, error box on screen beside `xclip -o` of the same text "
          "(medians over %d runs)" % runs)
    with tempfile.TemporaryDirectory() as workdir, Desktop(workdir) as desktop:
        for megabytes in (1, 16, 64):
            text = "9" * (megabytes << 20)
            desktop.set_clipboard(text)
            fetch = ["xclip", "-selection", "clipboard", "-o"]
            fetched = subprocess.run(fetch, env=desktop.env, stdout=subprocess.PIPE,
                                     timeout=STEP_TIMEOUT, check=True).stdout
            check(len(fetched) == len(text), "xclip -o returned %d bytes" % len(fetched))
            floors, waits = [], []
            for _ in range(runs):
                begin = time.monotonic()
                subprocess.run(fetch, env=desktop.env, stdout=subprocess.DEVNULL,
                               timeout=STEP_TIMEOUT, check=True)
                floors.append(time.monotonic() - begin)
                calc = Calculator(desktop, program)
                calc.fill(EDIT2, "1")
                calc.click(EDIT1)
                begin = time.monotonic()
                desktop.key("ctrl+v")
                calc.click(CALC_BUTTON)
                calc.error_box()
                waits.append(time.monotonic() - begin)
                calc.process.terminate()
                calc.process.wait(timeout=STEP_TIMEOUT)
            wait, floor = statistics.median(waits), statistics.median(floors)
            print("%3d MB: paste to box %5.0f ms (%.0f-%.0f), xclip -o %5.0f ms (%.0f-%.0f), "
                  "ratio %.1f" % (megabytes, wait * 1000, min(waits) * 1000, max(waits) * 1000,
                                  floor * 1000, min(floors) * 1000, max(floors) * 1000,
                                  wait / floor))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true",
                        help="print the scenarios that are tests, one a line, and end")
    parser.add_argument("--program")
    parser.add_argument("--artifacts", default="e2e-artifacts")
    parser.add_argument("--low-count-limit-program",
                        help="the copy of the program whose Calc reaches the iteration limit")
    parser.add_argument("scenario", nargs="?",
                        choices=sorted(SCENARIOS) + sorted(PLAIN_SCENARIOS) + ["measure", "measure_paste"])
    parser.add_argument("runs", nargs="?", type=int, default=10)
    args = parser.parse_args()
    if args.list:
        print("\n".join(sorted(SCENARIOS) + sorted(PLAIN_SCENARIOS)))
        return 0
    if not args.program or not args.scenario:
        parser.error("--program and a scenario are needed")
    program = os.path.abspath(args.program)
    missing = [t for t in ("Xvfb", "openbox", "xdotool", "xclip", "xprop", "xwininfo",
                           "wmctrl", "convert", "import", "fc-match") if not shutil.which(t)]
    if missing:
        print("missing tools: " + " ".join(missing) + " (scripts/install-deps.sh test)")
        return 1
    if args.scenario == "measure":
        measure(program, args.runs)
        return 0
    if args.scenario == "measure_paste":
        measure_paste(program, args.runs)
        return 0

    artifacts = os.path.abspath(args.artifacts)
    with tempfile.TemporaryDirectory() as workdir:
        try:
            if args.scenario in PLAIN_SCENARIOS:
                PLAIN_SCENARIOS[args.scenario](program, workdir)
                print("passed: " + args.scenario)
                return 0
            with Desktop(workdir) as desktop:
                if args.low_count_limit_program:
                    desktop.low_count_limit_program = os.path.abspath(
                        args.low_count_limit_program)
                SCENARIOS[args.scenario](desktop, program, artifacts)
        except Failure as failure:
            report_failure(failure, workdir)
            return 1
    print("passed: " + args.scenario)
    return 0


if __name__ == "__main__":
    sys.exit(main())

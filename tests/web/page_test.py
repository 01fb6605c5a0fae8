#!/usr/bin/env python3
"""The calculator page in headless Chromium, opened from disk.

Checks what a browser user meets: the prompt, the answers of "Calc" against
chisq-lines.js (the same command under node) byte for byte, the error
dialog and the focus around it, the keys, the decimal separator of the
browser's language, the places of the controls, what screen readers are
given, that nothing is requested from anywhere else, and the page's stop at
the integrator's iteration limit.
"""
import argparse
import json
import os
import pathlib
import subprocess
import sys
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ARGS = None
PROMPT = "カイジジョウの値とジュウドの値を設定して「Calc」ボタンをクリックして下さい"
STOPPED_LINE = "反復回数の上限に達したため、計算を停止しました。ページを再読み込みしてください。"
WAIT_SECONDS = 20

# Cases for a browser whose language writes "1.5": the examples of the
# result line, the error kinds (empty fields, a text that is no number, a
# negative and a missing DF, a value beyond the double range), and forms at
# the edges of the conversions.
POINT_CASES = [
    ("3.841459", "1"),
    ("0.5", "1"),
    (" 10 ", "$A"),
    ("124.342", "100"),
    ("1.8307E1", "10"),
    ("0.03125", "2"),
    ("-0", "1"),
    ("1e-400", "3"),
    ("1e308", "1"),
    ("", ""),
    ("abc", "1"),
    ("abc", "xyz"),
    ("3.84", ""),
    ("3.84", "-3"),
    ("3.84", "5 "),
    ("1e309", "1"),
    ("1e4932", "1"),
    ("3,84", "1"),
    ("カイ", "1"),
    ("😀", "1"),
]
# And for a German browser, which writes "1,5".
COMMA_CASES = [
    ("3,841459", "1"),
    ("1,8307E1", "10"),
    ("3.84", "1"),
    ("abc", "1"),
]

# The p-value and critical values beside the log, for fields that read as
# numbers: a result line, one whose line is an error (DF 361 overflows, DF
# 2.5 is no whole number), a far tail, below the support and beyond the
# double range.
TAIL_CASES = [
    ("3.85", "1"),
    ("40", "1"),
    ("361", "361"),
    ("0.5", "2.5"),
    ("-1", "3"),
    ("1e400", "2"),
]
TAILS_NAME = "p値と臨界値 (p-value and critical values)"


def lines_answers(cases, locale):
    """chisq-lines.js's line for each case, under the given locale."""
    text = "".join(f"{chi}\t{df}\n" for chi, df in cases)
    env = dict(os.environ, LC_ALL=locale)
    out = subprocess.run([ARGS.node, ARGS.lines], input=text.encode(), env=env,
                         stdout=subprocess.PIPE, check=True).stdout.decode()
    return out.split("\n")[:-1]


def lines_tail_answers(cases, locale):
    """chisq-lines.js --upper for each case, and --critical at 0.05 and 0.01."""
    def run(option, text):
        env = dict(os.environ, LC_ALL=locale)
        return subprocess.run([ARGS.node, ARGS.lines, option], input=text.encode(), env=env,
                              stdout=subprocess.PIPE, check=True).stdout.decode().split("\n")
    upper = run("--upper", "".join(f"{chi}\t{df}\n" for chi, df in cases))
    separator = "," if locale.startswith("de") else "."
    critical = run("--critical", "".join(f"0{separator}05\t{df}\n0{separator}01\t{df}\n"
                                         for _, df in cases))
    return [(upper[i], critical[2 * i], critical[2 * i + 1]) for i in range(len(cases))]


def start_browser(language, font_size=None):
    options = webdriver.ChromeOptions()
    for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                     "--disable-gpu", f"--lang={language}"):
        options.add_argument(argument)
    prefs = {"intl.accept_languages": language}
    if font_size:
        prefs["webkit.webprefs.default_font_size"] = font_size
    options.add_experimental_option("prefs", prefs)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    # navigator.language follows --lang only together with the environment's.
    env = dict(os.environ, LANG=f"{language.replace('-', '_')}.UTF-8", LANGUAGE=language)
    service = Service("/usr/bin/chromedriver", env=env)
    return webdriver.Chrome(options=options, service=service)


class PageCase(unittest.TestCase):
    language = "en-US"
    font_size = None
    driver = None

    @classmethod
    def setUpClass(cls):
        cls.driver = start_browser(cls.language, cls.font_size)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def open(self, page=None):
        self.driver.get(pathlib.Path(page or ARGS.page).resolve().as_uri())
        WebDriverWait(self.driver, WAIT_SECONDS).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def log_text(self):
        return self.js("return document.getElementById('Memo1').value")

    def dialog_open(self):
        return self.js("return document.getElementById('ErrorBox').open")

    def active_id(self):
        return self.js("return document.activeElement.id")

    def set_fields(self, chi, df):
        self.js("document.getElementById('Edit1').value = arguments[0];"
                "document.getElementById('Edit2').value = arguments[1];", chi, df)

    def answer(self, chi, df):
        """What "Calc" gives for the two texts, as chisq-lines writes it."""
        self.set_fields(chi, df)
        before = self.log_text()
        self.element("CalcButton").click()
        if self.dialog_open():
            message = self.element("ErrorBoxMessage").text
            self.assertEqual(self.log_text(), before, "an error leaves the log as it was")
            self.element("ErrorBoxOK").click()
            return "error: " + message
        after = self.log_text()
        self.assertTrue(after.startswith(before) and after.endswith("\n"), after)
        return after[len(before):-1]

    def check_against_lines(self, cases, locale):
        self.open()
        expected = lines_answers(cases, locale)
        for (chi, df), want in zip(cases, expected, strict=True):
            with self.subTest(chi=chi, df=df):
                self.assertEqual(self.answer(chi, df), want)

    def show_error(self, chi):
        """The dialog for a CHI that is no number, opened by "Calc"."""
        self.set_fields(chi, "1")
        self.element("CalcButton").click()
        self.assertTrue(self.dialog_open())

    def check_dialog_unclipped(self):
        """The dialog's text as drawn is the text as it would be drawn with
        nothing cut off: the same pixels with every box of the dialog set
        to let its content overflow, and nothing left to scroll to."""
        body = self.element("ErrorBoxBody")
        shown = body.screenshot_as_png
        hidden = self.js(
            "const m = ErrorBoxMessage, b = ErrorBoxBody;"
            "return [m.scrollHeight - m.clientHeight, m.scrollWidth - m.clientWidth,"
            "        b.scrollHeight - b.clientHeight, b.scrollWidth - b.clientWidth];")
        self.assertEqual(hidden, [0, 0, 0, 0], "part of the message is scrolled out of view")
        self.js("for (const e of [ErrorBox, ErrorBoxBody, ErrorBoxMessage]) {"
                "  e.style.overflow = 'visible'; e.style.maxHeight = 'none'; }")
        try:
            self.assertTrue(body.screenshot_as_png == shown,
                            "the message's glyphs are cut at its box")
        finally:
            self.js("for (const e of [ErrorBox, ErrorBoxBody, ErrorBoxMessage]) {"
                    "  e.style.overflow = ''; e.style.maxHeight = ''; }")

    def tails(self):
        """The texts beside the log by their data-tail names, the output's
        and the message; None while the block is hidden."""
        return self.js("""
            if (Tails.hidden) return null;
            const texts = {output: TailsOutput.textContent, message: TailsMessage.textContent,
                           valuesShown: !TailsValues.hidden};
            Tails.querySelectorAll('[data-tail]').forEach(e => { texts[e.dataset.tail] = e.textContent; });
            return texts;""")

    def check_tails_against_lines(self, cases, locale):
        """After each Calc, the whole values are chisq-lines' and the shown
        ones those to 4 significant digits, whatever the result line."""
        self.open()
        separator = "," if locale.startswith("de") else "."
        for (chi, df), (upper, c05, c01) in zip(cases, lines_tail_answers(cases, locale),
                                                 strict=True):
            with self.subTest(chi=chi, df=df):
                self.answer(chi, df)
                tails = self.tails()
                self.assertEqual([tails["p.whole"], tails["c0.whole"], tails["c1.whole"]],
                                 [upper, c05, c01])
                for name in ("p", "c0", "c1"):
                    value = float(tails[name + ".whole"].replace(separator, "."))
                    self.assertEqual(tails[name + ".shown"],
                                     ("%#.4g" % value).replace(".", separator), name)
                self.assertEqual([tails["c0.alpha"], tails["c1.alpha"]],
                                 ["0" + separator + "05", "0" + separator + "01"])
                self.assertIn(tails["p.shown"], tails["output"])

    def check_layout(self):
        """Each control at its designed place, in units of the text height."""
        self.open()
        font_px = float(self.js(
            "return parseFloat(getComputedStyle(document.getElementById('Form1')).fontSize)"))
        design = self.js("return Module.design()")
        for control in design["controls"]:
            name = control["name"]
            with self.subTest(control=name):
                if name == "Button2":
                    self.assertEqual(self.driver.find_elements(By.ID, name), [],
                                     "no Close button: a browser closes its own tabs")
                    continue
                rect = self.js(
                    "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "const f = document.getElementById('Form1').getBoundingClientRect();"
                    "return [r.left - f.left, r.top - f.top, r.width, r.height];", name)
                wanted = [control["left"], control["top"], control["width"], control["height"]]
                sized = name.startswith("Label") and 2 or 4  # labels size themselves
                for got, want in list(zip(rect, wanted))[:sized]:
                    self.assertAlmostEqual(got, want * font_px, delta=0.6)


class PointBrowserTest(PageCase):
    """A browser whose language writes "1.5", at the default text size, in a
    desktop window."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.set_window_size(1280, 1024)

    def test_opens_as_the_window_with_the_prompt(self):
        self.open()
        self.assertEqual(self.driver.title, "Form1")
        self.assertEqual(self.log_text(), PROMPT + "\n")
        self.assertEqual(self.js("return [Edit1.value, Edit2.value]"), ["", ""])
        self.assertEqual(self.active_id(), "Edit1")

    def test_calc_answers_as_chisq_lines(self):
        self.check_against_lines(POINT_CASES, "C.UTF-8")

    def test_unpaired_surrogate_is_quoted_as_replacement_character(self):
        # A field can hold one; no file can, so chisq-lines has no answer.
        # WebDriver's JSON cannot carry it: the page makes it.
        self.open()
        self.js("Edit1.value = '1' + String.fromCharCode(0xD800); Edit2.value = '1';")
        self.element("CalcButton").click()
        self.assertEqual(self.element("ErrorBoxMessage").text,
                         "'1\ufffd' is not a valid floating point value.")

    def test_lines_are_appended_by_the_log_rule(self):
        self.open()
        self.set_fields("0.5", "1")
        line = "Prob(カイジジョウ <=0.5000) =0.520     df = 1"
        # Typed text without a final break: the line starts on a new line.
        self.js("Memo1.value += 'note'")
        self.element("CalcButton").click()
        self.assertEqual(self.log_text(), PROMPT + "\nnote\n" + line)
        # Now the text ends without a break: another break, then the line.
        self.element("CalcButton").click()
        self.assertEqual(self.log_text(), PROMPT + "\nnote\n" + line + "\n" + line)
        # An emptied log gets the line and a break.
        self.js("Memo1.value = ''")
        self.element("CalcButton").click()
        self.assertEqual(self.log_text(), line + "\n")
        self.assertEqual(self.js("return Memo1.selectionStart"), len(line) + 1)

    def test_error_dialog_and_focus(self):
        self.open()
        self.set_fields("abc", "1")
        self.element("CalcButton").click()
        self.assertTrue(self.dialog_open())
        box = self.element("ErrorBox")
        self.assertEqual(box.get_attribute("role"), "alertdialog")
        self.assertEqual(self.element("ErrorBoxTitle").text, "chisq-calc")
        described = self.element(box.get_attribute("aria-describedby"))
        self.assertEqual(described.text, "'abc' is not a valid floating point value.")
        self.assertEqual(self.active_id(), "ErrorBoxOK")
        self.assertEqual([b.text for b in box.find_elements(By.TAG_NAME, "button")], ["OK"])
        # Modal: the fields are out of reach while it is up.
        self.assertTrue(self.js(
            "const r = Edit1.getBoundingClientRect();"
            "return document.elementFromPoint(r.left + 2, r.top + 2) !== Edit1"))
        self.element("ErrorBoxOK").send_keys(Keys.ENTER)
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.active_id(), "CalcButton")
        self.assertEqual(self.js("return [Edit1.value, Edit2.value]"), ["abc", "1"])
        self.assertEqual(self.log_text(), PROMPT + "\n")
        # Esc closes it the same way.
        self.element("CalcButton").send_keys(Keys.SPACE)
        self.assertTrue(self.dialog_open())
        self.element("ErrorBoxOK").send_keys(Keys.ESCAPE)
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.active_id(), "CalcButton")

    def test_long_message_is_shortened_and_copied_whole(self):
        self.open()
        text = "x" * 1000
        self.set_fields(text, "1")
        self.element("CalcButton").click()
        whole = f"'{text}' is not a valid floating point value."
        shown = self.element("ErrorBoxMessage").text
        self.assertIn("characters left out", shown)
        self.assertLess(len(shown), 400)
        # Ctrl+C with nothing selected copies caption, whole text and button.
        self.js("document.addEventListener('copy', event => {"
                "  window.copied = event.clipboardData.getData('text/plain'); });")
        self.element("ErrorBoxOK").send_keys(Keys.CONTROL, "c", Keys.NULL)
        rule = "---------------------------\n"
        self.assertEqual(self.js("return window.copied"),
                         rule + "chisq-calc\n" + rule + whole + "\n" + rule + "OK   \n" + rule)
        self.assertTrue(self.dialog_open())

    def test_keys(self):
        self.open()
        order = []
        for _ in range(4):
            order.append(self.active_id())
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(order, ["Edit1", "Edit2", "Memo1", "CalcButton"])
        # Entering a field by Tab selects its whole text.
        self.set_fields("0.5", "12")
        self.element("Edit1").click()
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.js("return [document.activeElement.id, Edit2.selectionStart, "
                                 "Edit2.selectionEnd]"), ["Edit2", 0, 2])
        # Enter and Esc in a field start nothing.
        self.set_fields("0.5", "1")
        for field in ("Edit1", "Edit2"):
            self.element(field).send_keys(Keys.ENTER, Keys.ESCAPE)
        self.assertEqual(self.log_text(), PROMPT + "\n")
        self.assertFalse(self.dialog_open())
        # Enter and Space on the focused button press it, once each.
        self.element("CalcButton").send_keys(Keys.ENTER)
        self.element("CalcButton").send_keys(Keys.SPACE)
        line = "Prob(カイジジョウ <=0.5000) =0.520     df = 1"
        self.assertEqual(self.log_text(), PROMPT + "\n" + line + "\n" + line + "\n")
        # Enter in the log breaks the line there.
        self.element("Memo1").send_keys(Keys.CONTROL, Keys.END, Keys.NULL, Keys.ENTER)
        self.assertEqual(self.log_text(), PROMPT + "\n" + line + "\n" + line + "\n\n")
        self.assertEqual(self.active_id(), "Memo1")

    def test_screen_reader_names(self):
        self.open()
        self.assertEqual(self.js("return document.documentElement.lang"), "ja")
        self.assertEqual(self.js("return [Label1.control.id, Label2.control.id]"),
                         ["Edit1", "Edit2"])
        self.assertEqual(self.js("return [Label1.textContent, Label2.textContent]"),
                         ["カイジジョウ = ", "ジュウド = "])
        announcer = self.element("LogAnnouncer")
        self.assertEqual(announcer.get_attribute("role"), "log")
        self.assertEqual(announcer.get_attribute("aria-live"), "polite")
        self.assertEqual(self.answer("0.5", "1"), "Prob(カイジジョウ <=0.5000) =0.520     df = 1")
        self.assertEqual(self.js("return LogAnnouncer.textContent"),
                         "Prob(カイジジョウ <=0.5000) =0.520     df = 1")

    def test_layout_follows_the_text_size(self):
        self.check_layout()

    def test_dialog_text_is_not_clipped(self):
        # Descenders ("g", "p" of "floating point"), and a long message.
        self.open()
        for chi in ("abc", "x" * 1000):
            with self.subTest(length=len(chi)):
                self.show_error(chi)
                try:
                    self.check_dialog_unclipped()
                finally:
                    self.js("ErrorBox.close()")

    def test_fields_ask_for_number_keyboards(self):
        # A decimal keyboard for the chi-square value (with the separator of
        # the phone's language), digits for the degrees of freedom; neither
        # filters what is typed or pasted, as a number input would.
        self.open()
        self.assertEqual(self.js("return [Edit1.inputMode, Edit2.inputMode, Edit1.type, Edit2.type]"),
                         ["decimal", "numeric", "text", "text"])

    def test_tails_answer_as_chisq_lines(self):
        self.check_tails_against_lines(TAIL_CASES, "C.UTF-8")

    def test_tails_only_for_numbers(self):
        self.open()
        self.assertIsNone(self.tails(), "nothing before the first Calc")
        self.answer("3.85", "1")
        self.assertIsNotNone(self.tails())
        for chi, df in [("abc", "1"), ("3.84", "xyz"), ("3.84", ""), ("3,84", "1")]:
            with self.subTest(chi=chi, df=df):
                self.answer(chi, df)
                self.assertIsNone(self.tails())
        # Numbers, but degrees of freedom the distribution does not cover:
        # the line tool's message instead of the values.
        for df in ["0", "-3", "2e7"]:
            with self.subTest(df=df):
                self.answer("3.84", df)
                tails = self.tails()
                self.assertFalse(tails["valuesShown"])
                self.assertEqual(tails["message"], f"'{df}' is out of range for degrees of "
                                 "freedom (0 < DF <= 10000000)")
                self.assertFalse(self.js("return TailsWhole.checkVisibility()"))
        self.answer("3.85", "1")
        self.assertEqual(self.tails()["message"], "")
        self.assertTrue(self.tails()["valuesShown"])

    def test_tails_are_heard_and_every_digit_can_be_copied(self):
        self.open()
        self.answer("3.85", "1")
        output = self.element("TailsOutput")
        self.assertEqual(output.tag_name, "output")
        self.assertEqual(output.accessible_name, TAILS_NAME)
        self.assertEqual(output.aria_role, "status")  # a polite live region
        self.assertEqual(self.js("return TailsOutput.closest('[aria-hidden]')"), None)
        self.assertIn("0.04975", output.text)
        # Every digit on demand: hidden until the disclosure opens, then plain
        # text that a selection takes whole.
        whole = self.driver.find_element(By.CSS_SELECTOR, '#TailsWhole [data-tail="p.whole"]')
        visible = "return arguments[0].checkVisibility()"
        self.assertFalse(self.js(visible, whole))
        self.driver.find_element(By.CSS_SELECTOR, "#TailsWhole summary").click()
        self.assertTrue(self.js(visible, whole))
        self.assertEqual(self.js(
            "const range = document.createRange(); range.selectNodeContents(arguments[0]);"
            "getSelection().removeAllRanges(); getSelection().addRange(range);"
            "return getSelection().toString();", whole), "0.04974599072150302")
        # The log got its line as before, and only that.
        self.assertTrue(self.log_text().endswith("\nProb(カイジジョウ <=3.8500) =0.950     df = 1\n"))

    def test_language_change_is_read_again(self):
        self.open()
        self.js("Object.defineProperty(navigator, 'language', {get: () => 'de-DE'});"
                "window.dispatchEvent(new Event('languagechange'));")
        self.assertEqual(self.answer("3,841459", "1"),
                         "Prob(カイジジョウ <=3,8415) =0,950     df = 1")

    def test_nothing_is_requested_from_elsewhere(self):
        self.driver.get_log("performance")  # what earlier tests left
        self.open()
        self.answer("3.841459", "1")
        self.answer("abc", "1")
        requested = set()
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requested.add(message["params"]["request"]["url"])
        # The module reads its inline WebAssembly through a data: address,
        # which leaves the page no more than the page's own text does.
        inline = {url for url in requested if url.startswith("data:application/octet-stream;")}
        self.assertEqual(len(inline), 1)
        self.assertEqual(requested - inline, {pathlib.Path(ARGS.page).resolve().as_uri()})

    def test_iteration_limit_stops_the_page(self):
        self.driver.get_log("browser")
        self.open(ARGS.low_count_limit_page)
        self.set_fields("3.841459", "1")
        self.element("CalcButton").click()
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.log_text(), PROMPT + "\n" + STOPPED_LINE + "\n")
        self.assertEqual(self.js("return [Edit1, Edit2, Memo1, CalcButton].map(c => c.disabled)"),
                         [True, True, True, True])
        messages = [entry["message"] for entry in self.driver.get_log("browser")]
        self.assertTrue(any("クリカエシ　カイスウ　オ" in m and "@1" in m for m in messages),
                        messages)


class CommaBrowserTest(PageCase):
    """A German browser, which writes "1,5", with a larger text size."""
    language = "de-DE"
    font_size = 22

    def test_calc_answers_as_chisq_lines(self):
        self.check_against_lines(COMMA_CASES, "de_DE.UTF-8")
        self.assertEqual(self.js("return navigator.language"), "de-DE")

    def test_layout_follows_the_text_size(self):
        self.check_layout()
        self.assertEqual(self.js("return getComputedStyle(Edit1).fontSize"), "22px")

    def test_tails_answer_as_chisq_lines(self):
        self.check_tails_against_lines([("3,85", "1"), ("0,5", "2,5")], "de_DE.UTF-8")


class PhoneBrowserTest(PageCase):
    """A phone's browser (Chromium's mobile emulation: a 390 x 844 screen at
    3 device pixels per CSS pixel, touch, the page's viewport honoured) in
    German, which writes "1,5"; and a phone 320 pixels wide."""
    language = "de-DE"
    PHONES = [(390, 844), (320, 640)]

    def emulate(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        self.open()

    def setUp(self):
        self.emulate(*self.PHONES[0])

    def tap(self, name):
        """A finger's tap in the middle of the element, where it is shown."""
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", name)
        self.assertEqual(self.js("return document.elementFromPoint(arguments[0], arguments[1]).id",
                                 x, y), name, f"{name} is not where a tap lands")
        # A touch is placed in the visual viewport, which a pan or a scroll
        # moves against the page's layout.
        x, y = x - self.js("return visualViewport.offsetLeft"), y - self.js(
            "return visualViewport.offsetTop")
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})

    def in_view(self, name):
        """Whether the element lies whole inside the visual viewport."""
        return self.js(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "const v = visualViewport;"
            "return r.left >= 0 && r.top >= 0 && r.right <= v.width + 0.5 &&"
            "       r.bottom <= v.height + 0.5;", name)

    def test_fits_the_screen_without_scrolling_sideways_or_zoom(self):
        for width, height in self.PHONES:
            with self.subTest(width=width):
                self.emulate(width, height)
                self.assertEqual(self.js("return [innerWidth, visualViewport.scale]"), [width, 1])
                self.assertLessEqual(self.js("return document.scrollingElement.scrollWidth"),
                                     width)
                for name in ("Label1", "Edit1", "Label2", "Edit2", "Memo1", "CalcButton"):
                    self.assertTrue(self.in_view(name), f"{name} is not in view")
                # Touch targets of 44 pixels at least; text not shrunk.
                for name in ("Edit1", "Edit2", "CalcButton"):
                    self.assertGreaterEqual(
                        self.js("const r = document.getElementById(arguments[0])"
                                ".getBoundingClientRect(); return Math.min(r.width, r.height);",
                                name), 44, name)
                self.assertEqual(self.js("return getComputedStyle(Edit1).fontSize"), "16px")
                # The tails below the form, every digit shown, fit as well.
                self.set_fields("3,85", "1")
                self.tap("CalcButton")
                self.js("TailsWhole.open = true")
                self.assertLessEqual(self.js("return document.scrollingElement.scrollWidth"),
                                     width)
                self.assertTrue(self.in_view("TailsOutput"))
                self.assertGreaterEqual(self.js(
                    "return document.querySelector('#TailsWhole summary')"
                    ".getBoundingClientRect().height"), 44)
                # Each label beside its field, not under it.
                for label, field in (("Label1", "Edit1"), ("Label2", "Edit2")):
                    self.assertTrue(self.js(
                        "const l = document.getElementById(arguments[0]).getBoundingClientRect();"
                        "const f = document.getElementById(arguments[1]).getBoundingClientRect();"
                        "return l.right <= f.left && l.bottom > f.top && l.top < f.bottom;",
                        label, field), label)

    def test_tap_on_calc_shows_the_new_line(self):
        # Typed with the comma of the phone's language: the decimal keyboard
        # lets it through.
        self.element("Edit1").send_keys("3,841459")
        self.element("Edit2").send_keys("1")
        line = "Prob(カイジジョウ <=3,8415) =0,950     df = 1"
        for count in range(1, 15):
            self.tap("CalcButton")
            self.assertEqual(self.log_text(), PROMPT + "\n" + (line + "\n") * count)
        # The log's end, where the line went, is on screen.
        self.assertTrue(self.in_view("Memo1"))
        self.assertLessEqual(
            self.js("return Memo1.scrollHeight - Memo1.scrollTop - Memo1.clientHeight"), 1)

    def test_calc_in_landscape_brings_the_log_into_view(self):
        # 740 x 360: wide enough for the designed layout, lower than it; the
        # page scrolled down to "Calc", the log's end below it is off screen.
        self.emulate(740, 360)
        self.set_fields("0,5", "1")
        self.js("CalcButton.scrollIntoView({block: 'start'})")
        self.assertFalse(self.in_view("Memo1"))
        self.tap("CalcButton")
        self.assertTrue(self.log_text().endswith("df = 1\n"))
        self.assertTrue(self.js("return Memo1.getBoundingClientRect().bottom <= innerHeight + 0.5"))

    def test_dialog_fits_the_screen(self):
        self.element("Edit1").send_keys("abc")
        self.element("Edit2").send_keys("1")
        self.tap("CalcButton")
        self.assertTrue(self.dialog_open())
        self.assertTrue(self.in_view("ErrorBox"))
        self.assertEqual(self.element("ErrorBoxMessage").text,
                         "'abc' is not a valid floating point value.")
        self.assertGreaterEqual(self.js("return ErrorBoxOK.getBoundingClientRect().height"), 44)
        self.tap("ErrorBoxOK")
        self.assertFalse(self.dialog_open())
        for width, height in self.PHONES:
            with self.subTest(width=width):
                self.emulate(width, height)
                for chi in ("abc", "x" * 1000):
                    self.show_error(chi)
                    try:
                        self.assertTrue(self.in_view("ErrorBox"), f"{len(chi)} characters")
                        self.assertTrue(self.in_view("ErrorBoxOK"), f"{len(chi)} characters")
                        self.check_dialog_unclipped()
                    finally:
                        self.js("ErrorBox.close()")


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--low-count-limit-page", required=True)
    parser.add_argument("--node", required=True)
    parser.add_argument("--lines", required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()

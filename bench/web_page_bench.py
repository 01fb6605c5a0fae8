#!/usr/bin/env python3
"""The web page's weight and speed in headless Chromium, opened from disk.

- size: the one file's bytes (goal: at most 600 KB);
- first answer: from the start of navigation to the first line in the log,
  as the page's clock measures it: the "chisq-ready" mark, when the
  WebAssembly is compiled and the form set up, plus the first "Calc"
  (goal: within 1 s); beside it the wall-clock time from asking WebDriver
  to open the file to reading that line back, an upper bound;
- Calc: the time of one click on "Calc" inside the page, result line in the
  log, over a mix of values (goal: within 50 ms), median and largest; and
  the calculation alone, the bridge's call without the log.

    /usr/bin/python3 bench/web_page_bench.py --page build-web/chisq-calc.html
"""
import argparse
import os
import pathlib
import statistics
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

OPENINGS = 10
CLICKS = 300
# DF cycling through 1 to 100, chi-square values around DF, and the largest
# value the conversion takes.
MIX = [(f"{df * (0.25 + (i % 8) / 4):.4f}", str(df)) for i, df in
       enumerate(range(1, 101))] + [("1e308", "1"), ("1e-300", "100")]

FIRST_CALC = """
const t0 = performance.now();
Edit1.value = '3.841459'; Edit2.value = '1';
CalcButton.click();
const ready = performance.getEntriesByName('chisq-ready')[0].startTime;
return [ready, performance.now() - t0, Memo1.value.split('\\n').length];
"""

CALC_TIMES = """
const mix = arguments[0], times = [];
for (const [chi, df] of mix) {
  const t0 = performance.now();
  Module.calc(chi, df, '');
  times.push(performance.now() - t0);
}
return times;
"""

# The log holds the whole history, and a browser lays a text area out again
# whole when its text changes: a long log makes each "Calc" slower.
LONG_LOG_CLICK_TIMES = """
Memo1.value = (Memo1.value.split('\\n')[1] + '\\n').repeat(1000);
const times = [];
Edit1.value = '3.841459'; Edit2.value = '1';
for (let i = 0; i < 20; ++i) {
  const t0 = performance.now();
  CalcButton.click();
  void Memo1.scrollHeight;  // the layout the next frame would do
  times.push(performance.now() - t0);
}
return times;
"""

CLICK_TIMES = """
const mix = arguments[0], clicks = arguments[1], times = [];
for (let i = 0; i < clicks; ++i) {
  const [chi, df] = mix[i % mix.length];
  Edit1.value = chi; Edit2.value = df;
  const t0 = performance.now();
  CalcButton.click();
  times.push(performance.now() - t0);
  if (ErrorBox.open) throw new Error('error for ' + chi + ' ' + df);
}
return times;
"""


class Browser:
    """Headless Chromium through chromedriver, quit on leaving."""

    def __enter__(self):
        options = webdriver.ChromeOptions()
        for argument in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage",
                         "--disable-gpu"):
            options.add_argument(argument)
        self.driver = webdriver.Chrome(options=options,
                                       service=Service("/usr/bin/chromedriver"))
        return self

    def __exit__(self, *exception):
        self.driver.quit()

    def open_and_answer(self, page):
        """The page's time to its first answer, and the wall-clock time."""
        start = time.perf_counter()
        self.driver.get(page.as_uri())
        WebDriverWait(self.driver, 20).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready"))
        ready, calc, lines = self.driver.execute_script(FIRST_CALC)
        wall = (time.perf_counter() - start) * 1000
        assert lines == 3, "the first answer is not in the log"
        return ready + calc, wall


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    page = pathlib.Path(args.page).resolve()

    # Other work on the machine shows in every time here.
    print("load average: {:.2f} {:.2f} {:.2f}".format(*os.getloadavg()))
    size = page.stat().st_size
    print(f"page size: {size} bytes ({size / 1024:.0f} KiB; goal at most 600 KB)")

    # Two browsers: in the first the page is the first file opened, so its
    # page process starts too; in the second another file was opened
    # before, and the openings after the first may find the script and
    # the compiled WebAssembly in the browser's memory caches.
    with Browser() as browser:
        fresh = browser.open_and_answer(page)
    with Browser() as browser, tempfile.TemporaryDirectory() as folder:
        other = pathlib.Path(folder, "other.html")
        other.write_text("<!DOCTYPE html><title>other</title>")
        browser.driver.get(other.as_uri())
        running = browser.open_and_answer(page)
        again = [browser.open_and_answer(page) for _ in range(OPENINGS)]
        times = browser.driver.execute_script(CLICK_TIMES, MIX, CLICKS)
        calc_times = browser.driver.execute_script(CALC_TIMES, MIX)
        long_log_times = browser.driver.execute_script(LONG_LOG_CLICK_TIMES)

    print("first answer (navigation start to the line in the log, the page's clock; "
          "goal within 1000 ms):")
    print(f"  a new browser's first file: {fresh[0]:.1f} ms (wall clock {fresh[1]:.1f} ms)")
    print(f"  first opening, browser running: {running[0]:.1f} ms "
          f"(wall clock {running[1]:.1f} ms)")
    print(f"  opened again: median {statistics.median(a for a, _ in again):.1f} ms, "
          f"largest {max(a for a, _ in again):.1f} ms")
    print(f"Calc, {CLICKS} clicks: median {statistics.median(times):.2f} ms, "
          f"largest {max(times):.2f} ms (goal within 50 ms)")
    print(f"  of which the calculation through the bridge, once per case: median "
          f"{statistics.median(calc_times):.2f} ms, largest {max(calc_times):.2f} ms")
    print(f"Calc with 1,000 lines in the log: median {statistics.median(long_log_times):.2f} ms, "
          f"largest {max(long_log_times):.2f} ms")


if __name__ == "__main__":
    main()

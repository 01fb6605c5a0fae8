#!/usr/bin/env python3
"""Builds the Windows zip (the windows-zip target) and checks what a Windows
user unpacks: the programs, README.txt as Notepad reads it best (UTF-8
with a byte order mark, CR LF line ends), Japanese before English and no
build instructions, and the licence as LICENSE.txt.

    check_zip.py --cmake CMAKE --build-dir BUILD --zip NAME.zip --license LICENSE PROGRAM...
"""
import argparse
import os
import re
import subprocess
import sys
import zipfile

BOM = b"\xef\xbb\xbf"
# Hiragana stands only in Japanese prose: the screen's own words, which
# the English part quotes too, are katakana.
HIRAGANA = re.compile("[\u3041-\u309f]")
# English prose: five words of letters in a row, which no command line or
# Japanese sentence in the file holds.
ENGLISH_PROSE = re.compile(r"\b[A-Za-z]+(?: [A-Za-z]+){4}\b")
# Building belongs in the repository's README, not in the zip.
BUILD_WORDS = re.compile(r"\b(?:make|cmake|apt|apt-get|dpkg|mingw)\b", re.IGNORECASE)


def line_end_faults(data):
    """The numbers of the lines that do not end in CR LF."""
    faults = []
    lines = data.split(b"\n")
    for number, line in enumerate(lines[:-1], 1):
        if not line.endswith(b"\r") or b"\r" in line[:-1]:
            faults.append(number)
    if lines[-1]:
        faults.append(len(lines))  # no line end at all after the last line
    return faults


def check_readme(problems, data):
    if not data.startswith(BOM):
        problems.append("README.txt does not start with the UTF-8 byte order mark")
    faults = line_end_faults(data)
    if faults:
        problems.append("README.txt lines not ending in CR LF: %s" % faults[:10])
    try:
        text = data[len(BOM):].decode("utf-8") if data.startswith(BOM) else data.decode("utf-8")
    except UnicodeDecodeError as error:
        problems.append("README.txt is not UTF-8: %s" % error)
        return
    lines = text.split("\r\n")
    japanese = [i for i, line in enumerate(lines) if HIRAGANA.search(line)]
    english = [i for i, line in enumerate(lines) if ENGLISH_PROSE.search(line)]
    if not japanese or not english:
        problems.append("README.txt lacks a Japanese (%d lines) or an English part (%d lines)"
                        % (len(japanese), len(english)))
    elif japanese[-1] > english[0]:
        problems.append("README.txt has Japanese after English begins: line %d %r after line "
                        "%d %r" % (japanese[-1] + 1, lines[japanese[-1]], english[0] + 1,
                                   lines[english[0]]))
    for number, line in enumerate(lines, 1):
        if BUILD_WORDS.search(line):
            problems.append("README.txt line %d speaks of building: %r" % (number, line))
    if "@" in text:
        problems.append("README.txt keeps an unreplaced @VARIABLE@")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--zip", required=True, help="the zip's file name in the build directory")
    parser.add_argument("--license", required=True, help="the repository's LICENSE")
    parser.add_argument("programs", nargs="+", help="the programs the zip holds, without .exe")
    args = parser.parse_args()
    built = subprocess.run([args.cmake, "--build", args.build_dir, "--target", "windows-zip"],
                           capture_output=True, text=True, timeout=600)
    if built.returncode != 0:
        sys.exit("building windows-zip failed:\n" + built.stdout + built.stderr)

    problems = []
    folder = args.zip[:-len(".zip")] + "/"
    expected = {folder + name for name in
                ["README.txt", "LICENSE.txt"] + [p + ".exe" for p in args.programs]}
    with zipfile.ZipFile(os.path.join(args.build_dir, args.zip)) as archive:
        names = set(archive.namelist())
        if names != expected:
            problems.append("zip holds %s, expected %s" % (sorted(names), sorted(expected)))
        if folder + "README.txt" in names:
            check_readme(problems, archive.read(folder + "README.txt"))
        if folder + "LICENSE.txt" in names:
            licence = archive.read(folder + "LICENSE.txt")
            with open(args.license, "rb") as source:
                want = source.read().replace(b"\n", b"\r\n")
            if licence != want:
                problems.append("LICENSE.txt is not the repository's LICENSE with CR LF")
    for problem in problems:
        print("FAILED: " + problem)
    print("%s: %d files, %s" % (args.zip, len(names), "ok" if not problems else "faults"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

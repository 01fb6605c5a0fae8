#!/usr/bin/env python3
"""Installs the build into a scratch prefix and checks that the program, its
desktop entry and its 32 x 32 icon land in the standard directories.

    check_install.py BUILD_DIR
"""
import os
import struct
import subprocess
import sys
import tempfile


def main():
    build_dir = sys.argv[1]
    with tempfile.TemporaryDirectory() as prefix:
        subprocess.run(["cmake", "--install", build_dir, "--prefix", prefix],
                       check=True, stdout=subprocess.DEVNULL, timeout=120)
        program = os.path.join(prefix, "bin", "chisq-calc")
        entry = os.path.join(prefix, "share", "applications", "chisq-calc.desktop")
        icon = os.path.join(prefix, "share", "icons", "hicolor", "32x32", "apps",
                            "chisq-calc.png")
        problems = []
        if not os.access(program, os.X_OK):
            problems.append("no executable " + program)
        if not os.path.isfile(entry):
            problems.append("no desktop entry " + entry)
        else:
            result = subprocess.run(["desktop-file-validate", entry], capture_output=True,
                                    text=True, timeout=60)
            errors = [l for l in result.stdout.splitlines() if "error:" in l]
            if result.returncode != 0 or errors:
                problems.append("desktop entry invalid: " + result.stdout)
            fields = dict(l.split("=", 1) for l in open(entry, encoding="utf-8")
                          if "=" in l)
            if fields.get("Exec", "").split()[0] != "chisq-calc":
                problems.append("desktop entry does not start chisq-calc")
            if fields.get("Icon", "").strip() != "chisq-calc":
                problems.append("desktop entry does not name the icon")
        if not os.path.isfile(icon):
            problems.append("no icon " + icon)
        else:
            header = open(icon, "rb").read(24)
            size = struct.unpack(">II", header[16:24]) if header[:8] == b"\x89PNG\r\n\x1a\n" else None
            if size != (32, 32):
                problems.append("icon is not a 32 x 32 PNG: %s" % (size,))
    for problem in problems:
        print("FAILED: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

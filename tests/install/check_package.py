#!/usr/bin/env python3
"""Builds the Debian package from a build directory with cpack, has lintian
check it, unpacks it with dpkg-deb and checks what a user gets: the file
name, the control fields, the files where desktops and man look for them,
appstreamcli's search finding the program by its keywords, and both
programs running from the unpacked tree (a line through chisq-lines, the
window opening under Xvfb).

    check_package.py --build-dir BUILD --version 1.0 --artifacts DIR
"""
import argparse
import gzip
import os
import shutil
import struct
import subprocess
import sys
import tempfile
from xml.etree import ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
DRIVE_WINDOW = os.path.join(HERE, os.pardir, "e2e", "drive_window.py")
README = os.path.join(HERE, os.pardir, os.pardir, "README.md")
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)
PROGRAMS = ("chisq-calc", "chisq-lines")
# The manual pages' folders under /usr/share/man, with the heading of the
# NAME section in each language.
MAN_PAGES = (("man1", "NAME"), (os.path.join("ja", "man1"), "名前"))
COMPONENT_ID = "org.example.chisq_calc"
# What a user may type into a software centre or a menu's search, in both
# languages of the program.
SEARCH_WORDS = ("statistics", "chi-square", "probability", "統計", "カイ二乗", "確率")
TIMEOUT = 120


def run(command, **kwargs):
    return subprocess.run(command, capture_output=True, text=True, timeout=TIMEOUT, **kwargs)


def png_size(path):
    header = open(path, "rb").read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


class Checks:
    def __init__(self):
        self.problems = []

    def expect(self, condition, problem):
        if not condition:
            self.problems.append(problem)
        return condition


def build_package(build_dir, out_dir):
    result = run(["cpack", "-G", "DEB", "-B", out_dir,
                  "--config", os.path.join(build_dir, "CPackConfig.cmake")], cwd=build_dir)
    if result.returncode != 0:
        sys.exit("cpack failed:\n" + result.stdout + result.stderr)
    debs = [name for name in os.listdir(out_dir) if name.endswith(".deb")]
    if len(debs) != 1:
        sys.exit("cpack made %d packages: %s" % (len(debs), debs))
    return os.path.join(out_dir, debs[0])


def check_control(checks, deb, version):
    fields = {}
    for name in ("Package", "Version", "Architecture", "Section", "Maintainer", "Depends"):
        fields[name] = run(["dpkg-deb", "-f", deb, name]).stdout.strip()
    checks.expect(os.path.basename(deb) == "chisq-calc_%s_amd64.deb" % version,
                  "package file name " + os.path.basename(deb))
    checks.expect((fields["Package"], fields["Version"], fields["Architecture"]) ==
                  ("chisq-calc", version, "amd64"), "control fields %s" % fields)
    checks.expect(fields["Section"] and fields["Maintainer"], "no Section or Maintainer")
    depends = [d.split()[0] for d in fields["Depends"].split(",") if d.strip()]
    # The font that draws the katakana, Qt's translations for the menus; the
    # libraries found by dpkg-shlibdeps.
    for package in ("fonts-ipafont-gothic", "qt6-translations-l10n", "libc6", "libqt6widgets6"):
        checks.expect(package in depends, "Depends lacks %s: %s" % (package, fields["Depends"]))


def check_lintian(checks, deb, artifacts):
    # Every warning is either fixed or overridden with a reason in the
    # package; an error or a warning fails the check.
    result = run(["lintian", "--fail-on", "error,warning", deb])
    with open(os.path.join(artifacts, "lintian.txt"), "w") as log:
        log.write(result.stdout + result.stderr)
    tags = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    checks.expect(result.returncode == 0 and not tags,
                  "lintian:\n" + result.stdout + result.stderr)


def check_layout(checks, root, version):
    usr = os.path.join(root, "usr")
    for program in PROGRAMS:
        path = os.path.join(usr, "bin", program)
        if checks.expect(os.access(path, os.X_OK), "no executable " + path):
            described = run(["file", "-b", path]).stdout
            checks.expect(", stripped" in described, "%s is not stripped: %s" % (program, described))
        for folder, name_heading in MAN_PAGES:
            page = os.path.join(usr, "share", "man", folder, program + ".1.gz")
            if checks.expect(os.path.isfile(page), "no manual page " + page):
                # As lintian reads them, but failing on the line-breaking
                # warnings too, which it forgives Japanese pages.
                shown = run(["man", "--warnings", "-E", "UTF-8", "-l", page],
                            env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8", MANROFFSEQ=""))
                checks.expect(shown.returncode == 0 and not shown.stderr and
                              name_heading in shown.stdout and program in shown.stdout,
                              "man --warnings -l %s: %s" % (page, shown.stderr))

    entry = os.path.join(usr, "share", "applications", "chisq-calc.desktop")
    if checks.expect(os.path.isfile(entry), "no desktop entry " + entry):
        result = run(["desktop-file-validate", entry])
        checks.expect(result.returncode == 0 and "error:" not in result.stdout,
                      "desktop entry invalid: " + result.stdout)
        fields = dict(line.rstrip("\n").split("=", 1)
                      for line in open(entry, encoding="utf-8") if "=" in line)
        checks.expect(fields.get("Exec", "").split()[:1] == ["chisq-calc"],
                      "desktop entry does not start chisq-calc")
        checks.expect(fields.get("Icon") == "chisq-calc", "desktop entry does not name the icon")
        for key, words in (("Keywords", ("statistics", "chi-square")),
                           ("Keywords[ja]", ("統計", "カイ二乗"))):
            listed = fields.get(key, "").split(";")
            checks.expect(all(word in listed for word in words),
                          "desktop entry's %s lacks one of %s: %s" % (key, words, listed))

    for size in ICON_SIZES:
        icon = os.path.join(usr, "share", "icons", "hicolor", "%dx%d" % (size, size), "apps",
                            "chisq-calc.png")
        if checks.expect(os.path.isfile(icon), "no icon " + icon):
            checks.expect(png_size(icon) == (size, size),
                          "%s is not a %d x %d PNG: %s" % (icon, size, size, png_size(icon)))

    # The metadata file, the desktop entry it launches and the icons, as
    # software centres read them.
    metainfo = os.path.join(usr, "share", "metainfo")
    checks.expect(os.path.isdir(metainfo) and os.listdir(metainfo),
                  "no AppStream metadata in " + metainfo)
    metainfo_file = os.path.join(metainfo, COMPONENT_ID + ".metainfo.xml")
    if checks.expect(os.path.isfile(metainfo_file), "no " + metainfo_file):
        licence = ElementTree.parse(metainfo_file).getroot().findtext("project_license")
        checks.expect(licence == "MIT", "AppStream project_license is %s, not MIT" % licence)
    result = run(["appstreamcli", "validate-tree", "--no-color", root])
    checks.expect(result.returncode == 0, "appstreamcli validate-tree:\n" + result.stdout)

    doc = os.path.join(usr, "share", "doc", "chisq-calc")
    copyright_file = os.path.join(doc, "copyright")
    if checks.expect(os.path.isfile(copyright_file), "no " + copyright_file):
        first = open(copyright_file, encoding="utf-8").readline()
        checks.expect(first.startswith("Format: https://www.debian.org/doc/packaging-manuals/"
                                       "copyright-format/1.0/"),
                      "copyright is not in the machine-readable format: " + first)
        # The MIT licence, under Debian's name for it, with its text.
        text = open(copyright_file, encoding="utf-8").read()
        checks.expect("\nLicense: Expat\n Permission is hereby granted, free of charge" in text,
                      "copyright does not give the Expat (MIT) licence with its text")
    changelog = os.path.join(doc, "changelog.gz")
    if checks.expect(os.path.isfile(changelog), "no " + changelog):
        first = gzip.open(changelog, "rt", encoding="utf-8").readline()
        checks.expect(first.startswith("chisq-calc (%s) " % version),
                      "changelog's newest entry is not version %s: %s" % (version, first))


def metainfo_keywords(root):
    """The keywords of the package's AppStream data: {language: [keyword]},
    "C" for the untranslated ones."""
    path = os.path.join(root, "usr", "share", "metainfo", COMPONENT_ID + ".metainfo.xml")
    keywords = {}
    for keyword in ElementTree.parse(path).getroot().iterfind("keywords/keyword"):
        language = keyword.get("{http://www.w3.org/XML/1998/namespace}lang", "C")
        keywords.setdefault(language, []).append(keyword.text)
    return keywords


def check_found_by_search(checks, root):
    """appstreamcli search finds the program by each of SEARCH_WORDS with the
    package's AppStream data installed: in a private mount namespace, the
    unpacked metainfo folder stands in for /usr/share/metainfo. Where user
    namespaces are not allowed, the parsed keywords are checked instead."""
    keywords = metainfo_keywords(root)
    for word in SEARCH_WORDS[3:]:
        checks.expect(word in keywords.get("ja", []),
                      "AppStream keywords lack %s in Japanese: %s" % (word, keywords))
    metainfo = os.path.join(root, "usr", "share", "metainfo")
    if run(["unshare", "--user", "--map-root-user", "--mount", "true"]).returncode != 0:
        print("no user namespaces: the keywords are checked, not searched")
        for word in SEARCH_WORDS:
            checks.expect(word in keywords.get("C", []),
                          "AppStream keywords lack %s: %s" % (word, keywords))
        return
    script = 'mount --bind "$1" /usr/share/metainfo && exec appstreamcli search --cachepath "$2" "$3"'
    for word in SEARCH_WORDS:
        with tempfile.TemporaryDirectory() as cache:
            found = run(["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script,
                         "sh", metainfo, cache, word], env=dict(os.environ, LC_ALL="C.UTF-8"))
        checks.expect(found.returncode == 0 and COMPONENT_ID in found.stdout,
                      "appstreamcli search %s does not find the program: %s" %
                      (word, found.stdout + found.stderr))


def check_readme_install_steps(checks):
    """The README's install commands work on a new machine: apt finds a
    local package's dependencies only in package lists, which a machine that
    never ran `apt update` does not have ("not installable")."""
    commands = [line.split("#")[0].strip() for line in open(README, encoding="utf-8")
                if line.startswith("    sudo apt ")]
    install = [i for i, c in enumerate(commands) if c.startswith("sudo apt install ./chisq-calc_")]
    update = [i for i, c in enumerate(commands) if c == "sudo apt update"]
    checks.expect(install and update and update[0] < install[0],
                  "README does not run `sudo apt update` before installing the package: %s"
                  % commands)


def check_programs_run(checks, root, artifacts):
    lines = run([os.path.join(root, "usr", "bin", "chisq-lines")], input="3.841459\t1\n",
                env=dict(os.environ, LC_ALL="C.UTF-8"))
    checks.expect(lines.returncode == 0 and
                  lines.stdout == "Prob(カイジジョウ <=3.8415) =0.950     df = 1\n",
                  "chisq-lines from the package: status %d, %r %r" %
                  (lines.returncode, lines.stdout, lines.stderr))
    window = run([sys.executable, DRIVE_WINDOW,
                  "--program", os.path.join(root, "usr", "bin", "chisq-calc"),
                  "--artifacts", os.path.join(artifacts, "window"), "opens"])
    checks.expect(window.returncode == 0,
                  "the window from the package did not open as it should:\n" + window.stdout)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--artifacts", required=True)
    args = parser.parse_args()
    missing = [tool for tool in ("cpack", "dpkg-deb", "dpkg-shlibdeps", "lintian", "file",
                                 "man", "desktop-file-validate", "appstreamcli")
               if not shutil.which(tool)]
    if missing:
        print("missing tools: " + " ".join(missing) + " (scripts/install-deps.sh test)")
        return 1
    os.makedirs(args.artifacts, exist_ok=True)
    checks = Checks()
    with tempfile.TemporaryDirectory() as scratch:
        deb = build_package(os.path.abspath(args.build_dir), os.path.join(scratch, "out"))
        print("package: %s, %d bytes" % (os.path.basename(deb), os.path.getsize(deb)))
        check_control(checks, deb, args.version)
        check_lintian(checks, deb, args.artifacts)
        root = os.path.join(scratch, "root")
        subprocess.run(["dpkg-deb", "-x", deb, root], check=True, timeout=TIMEOUT)
        check_layout(checks, root, args.version)
        check_found_by_search(checks, root)
        check_readme_install_steps(checks)
        check_programs_run(checks, root, args.artifacts)
    for problem in checks.problems:
        print("FAILED: " + problem)
    return 1 if checks.problems else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs qmllint over every QML file of every QML module in a build, with
warnings as failures.

The command lines are the build's own qmllint targets (one per
qt_add_qml_module, gathered in all_qmllint), so each module is linted against
the built modules and its own resources, and a new module is covered without
listing it here. Unused imports count as warnings too. A QML file never emits a
C++ button's onClick signal itself: an AppButton bound to the button already calls
its Click(), which also refuses a press while the button cannot be pressed, so a
second call from the file would run the action twice.

  scripts/check-qml.py [build-dir]       (default build/test)
"""

import os
import re
import shlex
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))


EXTRA = ["--unused-imports", "warning"]
EMITTED_CLICK = re.compile(r"\.onClick\(\)")


def emitted_clicks(cwd, args):
    for name in args:
        if not name.endswith(".qml"):
            continue
        path = os.path.join(cwd, name)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as qml:
            for number, line in enumerate(qml, 1):
                if EMITTED_CLICK.search(line):
                    yield f"{os.path.relpath(path, ROOT)}:{number}: emits onClick() itself: {line.strip()}"


def lint_commands(build):
    out = subprocess.run(["ninja", "-C", build, "-t", "commands", "all_qmllint"],
                         capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"qmllint: no all_qmllint target in {build} (configure and build it first)\n"
                 f"{out.stderr.strip()}")
    for line in out.stdout.splitlines():
        # Each is "cd <module source dir> && <qmllint> <options> <files>".
        cwd, _, command = line.partition(" && ")
        args = shlex.split(command)
        if not args or os.path.basename(args[0]) != "qmllint":
            continue
        yield shlex.split(cwd)[1], args


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/test"))
    commands = list(lint_commands(build))
    if not commands:
        sys.exit(f"qmllint: the build in {build} has no QML module to lint")
    failed = False
    for cwd, args in commands:
        if not any(a.endswith(".qml") for a in args):
            continue
        for problem in emitted_clicks(cwd, args):
            failed = True
            print(f"qml: {problem}", file=sys.stderr)
        run = subprocess.run(args[:1] + EXTRA + args[1:], cwd=cwd, capture_output=True, text=True)
        if run.returncode != 0:
            failed = True
            sys.stderr.write(run.stdout + run.stderr)
            print(f"qmllint: warnings in the module linted from {os.path.relpath(cwd, ROOT)}/",
                  file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())

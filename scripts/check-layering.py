#!/usr/bin/env python3
"""Fails when a folder reaches up the layer order.

Two rules, over the files git tracks:
  - an #include of a file in a higher folder than the including file's;
  - a forward declaration, in a core header, of a type that a higher folder
    defines (core knows its callers only through the interfaces in core/ports/).

Each violation is one line on stderr, "layering: <what>".

  scripts/check-layering.py [repo-root]
"""

import os
import re
import subprocess
import sys

# Lowest first; a file may include its own folder and any folder before it.
LAYERS = ["assets", "platform", "calc", "core", "units", "view", "zev",
          "storage", "diz", "report", "walk", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
# Folders that sit outside the order and may include anything.
FREE = {"tests", "bench", "fuzz"}

SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]', re.M)


def tracked_sources(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                         capture_output=True, text=True).stdout
    return sorted(p for p in out.split("\0") if p and SOURCE.search(p))


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in RANK else None


def strip_comments_and_strings(text):
    # Keeps line breaks so that nothing shifts; literals become empty quotes.
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.S)

    def blank(m):
        s = m.group(0)
        if s.startswith("/"):
            return "\n" * s.count("\n")
        return s[0] * 2

    return pattern.sub(blank, text)


TOKEN = re.compile(r"[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*|::|[{};:()<>,=]")
KEYS = {"class", "struct", "union", "enum"}


def declarations(text):
    """Yields (kind, qualified name) for each type a file declares at namespace
    scope: kind is "forward" for `class X;` and "definition" for `class X {`.
    Types nested in classes are named through their class."""
    text = re.sub(r"^\s*#.*?(?<!\\)$", "", strip_comments_and_strings(text), flags=re.M)
    tokens = TOKEN.findall(text)
    scopes = []  # each: ("namespace", [names]) or ("class", name) or ("block", None)
    pending = None  # what the next "{" opens
    i = 0
    at_namespace_scope = lambda: all(kind == "namespace" for kind, _ in scopes)

    def prefix():
        names = []
        for kind, name in scopes:
            if kind == "namespace":
                names.extend(name)
            elif kind == "class":
                names.append(name)
        return names

    while i < len(tokens):
        t = tokens[i]
        if t == "namespace":
            j = i + 1
            names = []
            while j < len(tokens) and tokens[j] not in ("{", ";", "="):
                if tokens[j] not in ("::", "inline"):
                    names.extend(tokens[j].split("::"))
                j += 1
            if j < len(tokens) and tokens[j] == "{":
                scopes.append(("namespace", names))
                i = j + 1
                continue
            i = j + 1
            continue
        if t in KEYS and (at_namespace_scope() or scopes[-1][0] == "class"):
            j = i + 1
            if t == "enum" and j < len(tokens) and tokens[j] in ("class", "struct"):
                j += 1
            # Skip attribute and export macros: the name is the last plain
            # identifier before ";", "{", ":" or "final".
            name = None
            while j < len(tokens) and tokens[j] not in (";", "{", ":", "(", "<", ",", "=", ")", ">"):
                if tokens[j] not in ("final", "alignas"):
                    name = tokens[j]
                j += 1
            end = tokens[j] if j < len(tokens) else ""
            prev = tokens[i - 1] if i > 0 else ""
            if name and end == ";" and prev not in ("friend", "(", "<", ",") \
                    and at_namespace_scope():
                yield "forward", "::".join(prefix() + name.split("::"))
                i = j + 1
                continue
            if name and end in ("{", ":"):
                # Walk to the body; a ";" first means it was no definition
                # (a bit-field, an enum's underlying type with a declaration).
                k = j
                depth = 0
                while k < len(tokens) and not (depth == 0 and tokens[k] in ("{", ";")):
                    if tokens[k] == "(":
                        depth += 1
                    elif tokens[k] == ")":
                        depth -= 1
                    k += 1
                if k < len(tokens) and tokens[k] == "{":
                    yield "definition", "::".join(prefix() + name.split("::"))
                    if t == "enum":
                        scopes.append(("block", None))
                    else:
                        scopes.append(("class", name))
                    i = k + 1
                    continue
        if t == "{":
            scopes.append(("block", None))
        elif t == "}" and scopes:
            scopes.pop()
        i += 1


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    files = tracked_sources(root)
    texts = {}
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            texts[path] = f.read()

    violations = []

    for path in files:
        mine = layer_of(path)
        if mine is None:
            continue
        for target in INCLUDE.findall(texts[path]):
            theirs = layer_of(target)
            if theirs is not None and RANK[theirs] > RANK[mine]:
                violations.append(f"{path} includes {target} ({theirs})")

    # Where each type is defined, by its qualified name.
    homes = {}
    for path in files:
        folder = layer_of(path)
        if folder is None:
            continue
        for kind, name in declarations(texts[path]):
            if kind == "definition":
                homes.setdefault(name, set()).add(folder)

    for path in files:
        if not (path.startswith("core/") and path.endswith(".h")):
            continue
        for kind, name in declarations(texts[path]):
            if kind != "forward":
                continue
            above = sorted((f for f in homes.get(name, ()) if RANK[f] > RANK["core"]),
                           key=RANK.get)
            # A type that core itself defines under that name is core's own.
            if above and not any(RANK[f] <= RANK["core"] for f in homes[name]):
                violations.append(f"{path} forward-declares {name} ({', '.join(above)})")

    for v in violations:
        print(f"layering: {v}", file=sys.stderr)
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())

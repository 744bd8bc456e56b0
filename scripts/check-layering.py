#!/usr/bin/env python3
"""Fails when a folder uses a folder it may not use.

The uses checked, over the files git tracks:
  - C++ includes (quoted ones that climb with "../" or name a file next to the
    includer are resolved against the including file's folder);
  - CMake links to a project library or its QML plug-in, in a folder's CMake files;
  - QML imports of a project module, and the DEPENDENCIES of its QML modules;
  - a forward declaration, in a core header, of a type defined only in folders
    core may not use (core knows its callers only through core/ports/).
Inside any folder, a file under a zev/ sub-folder includes nothing under a diz/
one, and the reverse: the two workflows never see each other.

Each violation is one line on stderr, "layering: <what>".

  scripts/check-layering.py [repo-root]
"""

import os
import posixpath
import re
import subprocess
import sys

# The allowed uses: folder -> the folders it may use (besides itself). This is
# the one place the layout is written down; docs/ARCHITECTURE.md points here.
# view is shared and names no workflow; zev and diz are siblings.
ALLOWED = {
    "assets": set(),
    "platform": {"assets"},
    "calc": {"platform", "assets"},
    "core": {"calc", "platform", "assets"},
    "units": {"core", "calc", "platform", "assets"},
    "view": {"units", "core", "calc", "platform", "assets"},
    "storage": {"view", "units", "core", "calc", "platform", "assets"},
    "report": {"storage", "view", "units", "core", "calc", "platform", "assets"},
    "zev": {"report", "storage", "view", "units", "core", "calc", "platform", "assets"},
    "diz": {"report", "storage", "view", "units", "core", "calc", "platform", "assets"},
    "walk": {"zev", "diz", "report", "storage", "view", "units", "core", "calc",
             "platform", "assets"},
}
# Folders whose own uses are not checked: app composes everything, the rest
# are tools around the product.
FREE = {"app", "tests", "bench", "fuzz", "scripts", "docs"}
FOLDERS = set(ALLOWED) | FREE
WORKFLOWS = ("zev", "diz")

SOURCE = re.compile(r"\.(h|hpp|cpp|cc)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)
QML = re.compile(r"\.(qml|js)$")
QML_IMPORT = re.compile(r"^\s*\.?import\s+(ShaftAlign(?:\.\w+)+)", re.M)
CMAKE = re.compile(r"(^|/)CMakeLists\.txt$|\.cmake$")
CMAKE_COMMAND = re.compile(r"\b([A-Za-z_]\w*)\s*\(")
CMAKE_STRING = re.compile(r'"(?:\\.|[^"\\])*"')
CMAKE_ARG = re.compile(CMAKE_STRING.pattern + r'|[^\s()"]+')
CMAKE_COMMENT = re.compile(r'#\[(=*)\[.*?\]\1\]|' + CMAKE_STRING.pattern + r'|#[^\n]*', re.S)
CMAKE_KEYWORD = re.compile(r"[A-Z][A-Z0-9_]*")
# The CMake helpers whose DEPS name the libraries a folder links.
DEPS_HELPERS = {"shaftalign_library", "shaftalign_folder_library"}


def tracked_files(root):
    out = subprocess.run(["git", "-C", root, "ls-files", "-z"], check=True,
                         capture_output=True, text=True).stdout
    return sorted(p for p in out.split("\0") if p)


def folder_of(path):
    top = path.split("/", 1)[0]
    return top if "/" in path and top in FOLDERS else None


def checked_folder(path):
    """The folder whose allowed uses apply to the file, or None when unchecked."""
    folder = folder_of(path)
    return folder if folder in ALLOWED else None


def forbidden(mine, theirs):
    return theirs is not None and theirs != mine and theirs not in ALLOWED[mine]


def resolve_include(path, bracket, target, tracked):
    """The repo path an include names: quoted ones are looked for next to the
    includer first, as the compiler does; everything else from the repo root,
    which is the project's include path."""
    if bracket == '"':
        here = posixpath.dirname(path)
        beside = posixpath.normpath(posixpath.join(here, target))
        if target.startswith(("./", "../")) or beside in tracked:
            return beside
    return posixpath.normpath(target)


def target_folder(name):
    """The folder a CMake target belongs to: a library is named after its folder,
    its QML plug-in adds "plugin"."""
    if name.endswith("plugin"):
        name = name[:-len("plugin")]
    return name if name in FOLDERS else None


def cmake_calls(text):
    """Yields (command, [arguments]) for each command call in a CMake file."""
    text = CMAKE_COMMENT.sub(lambda m: m.group(0) if m.group(0).startswith('"') else "",
                             text)
    pos = 0
    while (m := CMAKE_COMMAND.search(text, pos)):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            if text[i] == '"':
                close = CMAKE_STRING.match(text, i)
                i = close.end() if close else i + 1
                continue
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        args = [a.strip('"') for a in CMAKE_ARG.findall(text[m.end():i - 1])]
        yield m.group(1).lower(), args
        pos = i


def section(args, keyword):
    """The arguments after `keyword` up to the next upper-case keyword."""
    out = []
    taking = False
    for a in args:
        if CMAKE_KEYWORD.fullmatch(a):
            taking = a == keyword
        elif taking:
            out.append(a)
    return out


def workflow_segments(path):
    return {s for s in path.split("/")[:-1] if s in WORKFLOWS}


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


def qml_modules(cmake_texts):
    """Module URI -> folder, from the qt_add_qml_module calls of each folder."""
    modules = {}
    for path, text in cmake_texts.items():
        folder = folder_of(path)
        for command, args in cmake_calls(text):
            if command == "qt_add_qml_module" and folder is not None:
                for uri in section(args, "URI"):
                    modules[uri] = folder
    return modules


def module_folder(modules, uri):
    if uri in modules:
        return modules[uri]
    # A module the tree does not declare (yet) still names its folder.
    guess = uri.split(".")[1].lower()
    return guess if guess in FOLDERS else None


def include_violations(files, texts, tracked):
    for path in files:
        mine = checked_folder(path)
        if mine is None or not SOURCE.search(path):
            continue
        for bracket, target in INCLUDE.findall(texts[path]):
            resolved = resolve_include(path, bracket, target, tracked)
            shown = target if resolved == target else f"{target} ({resolved})"
            theirs = folder_of(resolved)
            if forbidden(mine, theirs):
                yield f"{path} includes {shown}: {mine} may not use {theirs}"
                continue
            for workflow in workflow_segments(path):
                other = next(w for w in WORKFLOWS if w != workflow)
                if other in workflow_segments(resolved):
                    yield f"{path} includes {shown}: a {workflow} file may not use {other}"


def cmake_uses(command, args, modules):
    """Yields (what the call does, the folder it uses) for one CMake call."""
    if command in DEPS_HELPERS:
        links = section(args, "DEPS")
    elif command == "target_link_libraries":
        links = [a for a in args[1:] if not CMAKE_KEYWORD.fullmatch(a)]
    else:
        links = []
    for name in links:
        yield f"links {name}", target_folder(name)
    if command == "qt_add_qml_module":
        for uri in section(args, "DEPENDENCIES"):
            uri = uri.split("/", 1)[0]  # a module may carry its version
            if uri.startswith("ShaftAlign."):
                yield f"depends on {uri}", module_folder(modules, uri)


def cmake_violations(cmake_texts, modules):
    for path, text in cmake_texts.items():
        mine = checked_folder(path)
        if mine is None:
            continue
        for command, args in cmake_calls(text):
            for what, theirs in cmake_uses(command, args, modules):
                if forbidden(mine, theirs):
                    yield f"{path} {what}: {mine} may not use {theirs}"


def qml_violations(files, texts, modules):
    for path in files:
        mine = checked_folder(path)
        if mine is None or not QML.search(path):
            continue
        for uri in QML_IMPORT.findall(texts[path]):
            theirs = module_folder(modules, uri)
            if forbidden(mine, theirs):
                yield f"{path} imports {uri}: {mine} may not use {theirs}"


def forward_declaration_violations(files, texts):
    # Where each type is defined, by its qualified name (app's types too: core
    # may not use app either).
    homes = {}
    for path in files:
        folder = folder_of(path)
        if SOURCE.search(path) and (folder in ALLOWED or folder == "app"):
            for kind, name in declarations(texts[path]):
                if kind == "definition":
                    homes.setdefault(name, set()).add(folder)

    for path in files:
        if not (path.startswith("core/") and path.endswith(".h")):
            continue
        for kind, name in declarations(texts[path]):
            # A type that core, or a folder it may use, defines under that name
            # is one core may know.
            where = sorted(homes.get(name, ()))
            if kind == "forward" and where and all(forbidden("core", f) for f in where):
                yield f"{path} forward-declares {name}: core may not use {', '.join(where)}"


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    tracked = tracked_files(root)
    files = [p for p in tracked
             if folder_of(p) and (SOURCE.search(p) or QML.search(p) or CMAKE.search(p))]
    texts = {}
    for path in files:
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                texts[path] = f.read()
        except FileNotFoundError:
            # Deleted in the work tree but not yet in the index.
            texts[path] = ""
    cmake_texts = {p: texts[p] for p in files if CMAKE.search(p)}
    modules = qml_modules(cmake_texts)

    violations = [
        *include_violations(files, texts, set(tracked)),
        *cmake_violations(cmake_texts, modules),
        *qml_violations(files, texts, modules),
        *forward_declaration_violations(files, texts),
    ]
    for v in violations:
        print(f"layering: {v}", file=sys.stderr)
    return 1 if violations else 0


if __name__ == "__main__":
    sys.exit(main())

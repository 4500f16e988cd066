#!/usr/bin/env python3
"""The window folders include only folders beneath them, and never call up into one above.

    check_includes.py SRC_DIR

Every header name is unique across src/, so an include names its folder, whether it is
written "X.h" or <X.h>. A folder may include its own headers and those of the folders listed
for it below; an include of any other window folder is reported with its file and line, and
the run fails. Includes inside "#if 0" are not compiled and are not counted.

A folder can also reach upwards without any include: it declares a function itself and
leaves the definition to a folder above, which the linker then joins. Every free function a
window folder declares must therefore be defined in that folder or one it may include; one
defined only above or beside it is reported as a call up. A definition qualified by the
namespace the function was declared in (void Programme::ListeFrames() {}) counts as one;
a member's, qualified by its class, does not. Functions declared but defined nowhere in
src/ (the libraries' own) are not judged.
"""
import pathlib
import re
import sys

# Folder -> window folders it may look down to. The home window's roads (src/app) are the
# only place that opens both the tool windows and the editor.
BENEATH = {
    "app": {"diagnostics", "pmv", "printing", "editors", "transfers"},
    "diagnostics": {"editors", "transfers"},
    "pmv": {"editors", "transfers"},
    "printing": set(),
    "editors": set(),
    "transfers": set(),
}

SOURCES = (".h", ".cpp", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef|elif|else|endif)\b\s*(.*)")

# A free function at namespace scope starts its line (members are indented) and is not
# qualified (Class::Name); its parameters may run over several lines.
_HEAD = r"^(?![ \t#/*])(?!(?:return|typedef|using|friend|static_assert|class|struct|enum|namespace|template)\b)"
_TYPE = r"[\w:<>,\*&\[\] \t]*?"
_CALL = r"(?P<name>[A-Za-z_]\w*)\s*\((?P<args>[^;{}()]*(?:\([^;{}()]*\)[^;{}()]*)*)\)"
_NAME = r"(?<![\w:])" + _CALL
_AFTER = r"\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?"
DECLARATION = re.compile(_HEAD + _TYPE + _NAME + _AFTER + r";", re.M)
DEFINITION = re.compile(_HEAD + _TYPE + _NAME + _AFTER + r"\{", re.M)
# A function declared inside a namespace may be defined outside it, qualified by the
# namespace (void Programme::ListeFrames() {}); a member's definition is qualified by its
# class instead, and only the first kind counts as the function's.
_QUALIFIER = r"(?<![\w:])(?P<qualifier>(?:[A-Za-z_]\w*\s*::\s*)+)"
QUALIFIED_DEFINITION = re.compile(_HEAD + _TYPE + _QUALIFIER + _CALL + _AFTER + r"\{", re.M)
NAMESPACE = re.compile(r"\bnamespace\s+(?P<name>[A-Za-z_]\w*(?:\s*::\s*[A-Za-z_]\w*)*)\s*\{")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)


def folder_of(path, src):
    return path.relative_to(src).parts[0]


def compiled_lines(text):
    """(line number, line) of the lines a compiler reads: "#if 0" blocks are left out, their
    "#else" taken. Other conditions are read as compiled, both ways."""
    frames = []  # per open conditional: (dead before it, this branch is an "#if 0")
    for n, line in enumerate(text.splitlines(), 1):
        m = CONDITION.match(line)
        if m:
            kind, rest = m.group(1), m.group(2).split("//")[0].strip()
            if kind in ("if", "ifdef", "ifndef"):
                outer = bool(frames) and (frames[-1][0] or frames[-1][1])
                frames.append((outer, kind == "if" and rest == "0"))
            elif kind in ("elif", "else") and frames:
                frames[-1] = (frames[-1][0], kind == "elif" and rest == "0")
            elif kind == "endif" and frames:
                frames.pop()
            continue
        if frames and (frames[-1][0] or frames[-1][1]):
            continue
        yield n, line


def compiled_text(text):
    kept = dict(compiled_lines(text))
    lines = text.splitlines()
    return "\n".join(kept.get(n, "") for n in range(1, len(lines) + 1))


def readable(text):
    """`text` as compiled, comments blanked out and lines kept in place."""
    return COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), compiled_text(text))


def names(pattern, text):
    """(name, line number) of each match in `text`, comments left out."""
    text = readable(text)
    for m in pattern.finditer(text):
        yield m.group("name"), text.count("\n", 0, m.start("name")) + 1


def namespaces(text):
    """The names every namespace written in `text` goes by, nested ones one by one."""
    return {part.strip() for m in NAMESPACE.finditer(readable(text)) for part in m.group("name").split("::")}


def through_namespaces(text, known):
    """Names of the functions `text` defines qualified by namespaces only."""
    for m in QUALIFIED_DEFINITION.finditer(readable(text)):
        if all(part.strip() in known for part in m.group("qualifier").split("::")[:-1]):
            yield m.group("name")


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    owner = {}
    for h in src.rglob("*.h"):
        owner.setdefault(h.name, (folder_of(h, src), h.relative_to(src).as_posix()))
    files = sorted(f for f in src.rglob("*") if f.suffix in SOURCES and f.is_file())
    texts = {f: f.read_text(encoding="utf-8", errors="replace") for f in files}

    # Where each free function is defined, by folder.
    defined = {}
    known = set().union(*(namespaces(text) for text in texts.values()))
    for f, text in texts.items():
        for name, _ in names(DEFINITION, text):
            defined.setdefault(name, set()).add(folder_of(f, src))
        for name in through_namespaces(text, known):
            defined.setdefault(name, set()).add(folder_of(f, src))

    faults = []
    checked = 0
    for f, text in texts.items():
        here = folder_of(f, src)
        if here not in BENEATH:
            continue
        checked += 1
        allowed = BENEATH[here] | {here}
        for n, line in compiled_lines(text):
            m = INCLUDE.match(line)
            if not m:
                continue
            header = pathlib.PurePath(m.group(2))
            found = owner.get(header.name)
            if found is None:
                continue
            there, path = found
            # <Qt/X.h> is not our X.h: a path with folders must end like ours.
            if len(header.parts) > 1 and not path.endswith(header.as_posix()):
                continue
            if there in BENEATH and there not in allowed:
                faults.append(f"{f.relative_to(src)}:{n}: includes {m.group(2)} of src/{there}")
        for name, n in names(DECLARATION, text):
            folders = defined.get(name, set())
            above = {d for d in folders if d in BENEATH and d not in allowed}
            if folders and folders == above:
                above = ", ".join(f"src/{d}" for d in sorted(above))
                faults.append(f"{f.relative_to(src)}:{n}: declares {name}, defined in {above}: a call up")
    for fault in faults:
        print(fault)
    print(f"{checked} files checked: {len(faults)} includes of or calls into a folder above or beside")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

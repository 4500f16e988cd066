#!/usr/bin/env python3
"""The window folders include only folders beneath them.

    check_includes.py SRC_DIR

Every header name is unique across src/, so an include names its folder. A folder may
include its own headers and those of the folders listed for it below; an include of any
other window folder is reported with its file and line, and the run fails.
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

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path, src):
    return path.relative_to(src).parts[0]


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    owner = {}
    for h in src.rglob("*.h"):
        owner.setdefault(h.name, folder_of(h, src))
    faults = []
    checked = 0
    for f in sorted(src.rglob("*")):
        if f.suffix not in (".h", ".cpp", ".inc") or folder_of(f, src) not in BENEATH:
            continue
        here = folder_of(f, src)
        checked += 1
        for n, line in enumerate(f.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            there = owner.get(pathlib.PurePath(m.group(1)).name)
            if there in BENEATH and there != here and there not in BENEATH[here]:
                faults.append(f"{f.relative_to(src)}:{n}: includes {m.group(1)} of src/{there}")
    for fault in faults:
        print(fault)
    print(f"{checked} files checked: {len(faults)} includes of a folder above or beside")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

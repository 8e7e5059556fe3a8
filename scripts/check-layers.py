#!/usr/bin/env python3
"""Keeps the includes of src/ running one way.

The order comes from docs/ARCHITECTURE.md, its one source: the table under "Layers, top to
bottom" (a library per row, its folders in backticks in the second column) and the table under
"The engine's rooms, top to bottom" (a room of src/platform/ per row, its folder in backticks in
the first column). A file may include headers of its own library and of the libraries below it;
inside src/platform/, a room may include its own headers and those of the rooms below it.
Every file of src/ must belong to a library, and every file of the engine to a room.

Usage: check-layers.py [REPOSITORY]   (default: the repository this script lives in)
Prints each fault as "FILE: includes HEADER: ..." and exits 1 when there is any.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
TICKED = re.compile(r"`([^`]+)`")
ENGINE = "src/platform/"


def table_rows(document, heading):
    """The cells of the table that follows the heading, one list per body row."""
    lines = document.splitlines()
    try:
        start = next(i for i, line in enumerate(lines) if line.startswith("#") and heading in line)
    except StopIteration:
        sys.exit(f"docs/ARCHITECTURE.md has no heading '{heading}'")
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("#"):
            break
        if not line.startswith("|"):
            if rows:
                break
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if all(set(cell) <= set("-: ") for cell in cells):
            continue
        rows.append(cells)
    return rows[1:]  # the first row is the header


def read_order(root):
    document = (root / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8")
    libraries = []  # (name, [folders]) top to bottom
    for cells in table_rows(document, "Layers, top to bottom"):
        folders = [f.rstrip("/") + "/" for f in TICKED.findall(cells[1]) if f.startswith("src/")]
        names = TICKED.findall(cells[0])
        if folders:
            libraries.append((names[0] if names else cells[0], folders))
    rooms = []  # folder names under src/platform/, top to bottom
    for cells in table_rows(document, "The engine's rooms, top to bottom"):
        rooms.extend(f.rstrip("/") for f in TICKED.findall(cells[0]))
    if not libraries or not rooms:
        sys.exit("docs/ARCHITECTURE.md: the layer or room table is empty")
    return libraries, rooms


def library_of(path, libraries):
    """Index (0 = top) and name of the library whose folder holds path, the longest folder wins."""
    best = None
    for index, (name, folders) in enumerate(libraries):
        for folder in folders:
            if path.startswith(folder) and (best is None or len(folder) > best[2]):
                best = (index, name, len(folder))
    return best[:2] if best else None


def room_of(path, rooms):
    if not path.startswith(ENGINE):
        return None
    parts = path[len(ENGINE):].split("/")
    if len(parts) > 1 and parts[0] in rooms:
        return rooms.index(parts[0]), parts[0]
    return None


def faults(root):
    libraries, rooms = read_order(root)
    base = [folder for _, folders in libraries for folder in folders if folder.startswith(ENGINE)]
    found = []
    for file in sorted((root / "src").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(root).as_posix()
        own = library_of(path, libraries)
        if own is None:
            found.append(f"{path}: belongs to no library of the layer table")
            continue
        in_engine_room = path.startswith(ENGINE) and not any(
            path.startswith(b) and b != ENGINE for b in base)
        own_room = room_of(path, rooms)
        if in_engine_room and own_room is None:
            found.append(f"{path}: lies in no room of the engine's room table")
        for header in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
            target = "src/" + header
            if not (root / target).exists():
                continue  # generated or beside the including file
            other = library_of(target, libraries)
            if other is None:
                continue
            if other[0] < own[0]:
                found.append(f"{path}: includes {header}: {own[1]} may not include {other[1]}, "
                             "which is above it")
                continue
            other_room = room_of(target, rooms)
            if own_room and other_room and other[0] == own[0] and other_room[0] < own_room[0]:
                found.append(f"{path}: includes {header}: the engine's room {own_room[1]}/ may not "
                             f"include {other_room[1]}/, which is above it")
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = faults(root.resolve())
    for fault in found:
        print(fault)
    if found:
        print(f"{len(found)} include(s) against the layer order of docs/ARCHITECTURE.md")
        sys.exit(1)


if __name__ == "__main__":
    main()

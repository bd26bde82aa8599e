#!/usr/bin/env python3
"""Fails when a file under src/ is not named in the source map of CONTRIBUTING.md.

The map is the table of the "Where things live" section. A file is named by its name without the extension
(`ClipWatcher` for ClipWatcher.h and .cpp), by its file name, or with its folder
(`calc/Texts.h`, `src/clip/MainWindow`); a name that several folders share counts only with its
folder. CMakeLists.txt files need no mention.
Usage: check-source-map.py REPO
"""
import re
import sys
from pathlib import Path


def map_table(contributing: str) -> str:
    """The table rows of the section; the prose around them names files only as examples."""
    match = re.search(r"^## Where things live\n(.*?)(?=^## )", contributing, re.M | re.S)
    rows = [line for line in (match.group(1) if match else "").splitlines() if line.startswith("|")]
    return "\n".join(rows)


def named_tokens(section: str) -> set[str]:
    tokens = set()
    for quoted in re.findall(r"`([^`]+)`", section):
        for token in re.split(r"[^A-Za-z0-9_./-]+", quoted):
            token = token.strip("./")
            tokens.add(token.removeprefix("src/"))
    return tokens


def stem(path: str) -> str:
    return path.rsplit(".", 1)[0] if "." in path.rsplit("/", 1)[-1] else path


def unnamed(files: list[str], tokens: set[str]) -> list[str]:
    folders_of = {}
    for rel in files:
        folders_of.setdefault(stem(Path(rel).name), set()).add(str(Path(rel).parent))
    missing = []
    for rel in files:
        name = Path(rel).name
        shared = len(folders_of[stem(name)]) > 1
        forms = {rel, stem(rel)}
        if not shared:
            forms |= {name, stem(name)}
        named = any(
            token in forms or ("/" in token and (rel.endswith("/" + token) or stem(rel).endswith("/" + token)))
            for token in tokens
        )
        if not named:
            missing.append(rel)
    return missing


def main() -> int:
    repo = Path(sys.argv[1])
    contributing = (repo / "CONTRIBUTING.md").read_text(encoding="utf-8")
    section = map_table(contributing)
    if not section:
        print("CONTRIBUTING.md has no \"## Where things live\" table")
        return 1
    src = repo / "src"
    files = sorted(
        str(path.relative_to(src))
        for path in src.rglob("*")
        if path.is_file() and path.name != "CMakeLists.txt"
    )
    missing = unnamed(files, named_tokens(section))
    for rel in missing:
        print(f"CONTRIBUTING.md's map (\"Where things live\") does not name src/{rel}")
    if missing:
        print(f"{len(missing)} file(s) missing: add each to the row of its subsystem, as its name "
              "without the extension, or with its folder where folders share the name")
        return 1
    print(f"all {len(files)} files under src/ are named in the map")
    return 0


if __name__ == "__main__":
    sys.exit(main())

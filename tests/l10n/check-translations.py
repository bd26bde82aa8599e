#!/usr/bin/env python3
"""Checks Qt Linguist .ts files: every entry finished and current, every placeholder (%1, %2, ...)
kept, an access key (&) exactly once where the source has one and none where it has none.
Prints each fault and exits 1 when there is any."""

import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%L?\d+")
ACCESS_KEY = re.compile(r"&(?!&)")


def access_keys(text):
    return len(ACCESS_KEY.findall(text.replace("&&", "")))


def faults_of(path):
    faults = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{path}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "obsolete", "vanished", "missing"):
                faults.append(f"{where}: {kind}")
                continue
            text = translation.text or ""
            if not text:
                faults.append(f"{where}: empty")
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                faults.append(f"{where}: placeholders differ in {text!r}")
            wanted = min(access_keys(source), 1)
            if access_keys(text) != wanted:
                faults.append(f"{where}: {access_keys(text)} access keys in {text!r}")
    return faults


def main(paths):
    if not paths:
        print("usage: check-translations.py FILE.ts...", file=sys.stderr)
        return 2
    faults = [fault for path in paths for fault in faults_of(path)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

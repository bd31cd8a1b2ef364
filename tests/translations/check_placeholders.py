# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a finished translation loses or invents a placeholder (%1, %L1, %n, %Ln) of
its text, or a keyboard mark (&) of a caption: the window would show a sentence without
its nation or number, or a button without its key. lrelease accepts both.

check_placeholders.py FILE.ts...
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
# One & marks the key; && is a plain ampersand.
MARK = re.compile(r"&(?!&)")


def marks(text):
    return len(MARK.findall(text.replace("&&", "")))


def problems(path):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            source = message.findtext("source") or ""
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                if sorted(set(PLACEHOLDER.findall(form))) != sorted(set(PLACEHOLDER.findall(source))):
                    found.append(f"{path}: {name}: placeholders of {source!r} differ in {form!r}")
                if marks(form) != marks(source):
                    found.append(f"{path}: {name}: the & of {source!r} differs in {form!r}")
    return found


def main(paths):
    found = [p for path in paths for p in problems(path)]
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pseudo-translation: every text of a .ts file translated into itself with
each letter swapped for an accented one and wrapped in brackets, placeholders and
accelerator marks kept. A window that shows any plain ASCII letter shows a text that
never went through the translations.

make_pseudo_ts.py IN.ts OUT.ts
"""
import re
import sys
import xml.etree.ElementTree as ET

PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
ACCENTED = "áƀçđéƒğħíĵķłɱñöþǫřšŧüṽŵẋýžÁƁÇĐÉƑĞĦÍĴĶŁṀÑÖÞǪŘŠŦÜṼŴẊÝŽ"
SWAP = str.maketrans(PLAIN, ACCENTED)
# %1, %L1, %n, %Ln stay as they are: the windows fill them in.
PLACEHOLDER = re.compile(r"(%L?(?:\d+|n))")


def pseudo(text):
    parts = PLACEHOLDER.split(text or "")
    return "⟦" + "".join(p if i % 2 else p.translate(SWAP) for i, p in enumerate(parts)) + "⟧"


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.find("source").text
        translation = message.find("translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.clear()
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    with open(target, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])

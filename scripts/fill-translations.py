#!/usr/bin/env python3
"""Writes translations into a .ts catalogue from a plain list, one text a line.

  fill-translations.py --list [--unfinished] FILE.ts          prints the source texts, one a line
  fill-translations.py [--unfinished] FILE.ts TRANSLATIONS    fills them in, in the same order

The list follows the order of the catalogue's messages (all of them, or with --unfinished
only those still unfinished), so a translator works from the output of --list. An empty
line leaves its message as it is; "\\n" in a line stands for a line break. Run
scripts/update-translations.sh afterwards: it writes the catalogue back in lupdate's layout.
"""
import argparse
import sys
import xml.etree.ElementTree as ET


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def unescape(line):
    out, i = [], 0
    while i < len(line):
        if line[i] == "\\" and i + 1 < len(line):
            out.append("\n" if line[i + 1] == "n" else line[i + 1])
            i += 2
        else:
            out.append(line[i])
            i += 1
    return "".join(out)


def messages(tree, unfinished_only):
    for message in tree.iter("message"):
        translation = message.find("translation")
        if translation.get("type") in ("obsolete", "vanished"):
            continue
        if unfinished_only and translation.get("type") != "unfinished":
            continue
        yield message.find("source").text or "", translation


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--unfinished", action="store_true")
    parser.add_argument("catalogue")
    parser.add_argument("translations", nargs="?")
    args = parser.parse_args()

    tree = ET.parse(args.catalogue)
    targets = list(messages(tree, args.unfinished))
    if args.list:
        for source, _ in targets:
            print(escape(source))
        return 0
    if not args.translations:
        parser.error("a list of translations is needed")
    with open(args.translations, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != len(targets):
        sys.exit(f"{args.translations}: {len(lines)} lines for {len(targets)} texts")
    for (_, translation), line in zip(targets, lines):
        if not line:
            continue
        translation.text = unescape(line)
        translation.attrib.pop("type", None)
    tree.write(args.catalogue, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

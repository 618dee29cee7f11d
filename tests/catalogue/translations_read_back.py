#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's texts in every language, as translation_dump prints them, read back against
the po files: a translated entry of the current Italian text is shown as translated (its forms
for 1 and 2 where it has plural forms), every other text as the catalogue's Italian.

Usage: translations_read_back.py TRANSLATION_DUMP PO_TABLE_DIR [LL.po ...]
"""
import os
import subprocess
import sys

sys.path.insert(0, sys.argv[2])
import po_table  # noqa: E402


def plural_form(code, n):
    if code == "fr":
        return 0 if n in (0, 1) else 1
    if code == "sl":
        r = n % 100
        return 0 if r == 1 else 1 if r == 2 else 2 if r in (3, 4) else 3
    return 0 if n == 1 else 1


def main():
    dump, paths = sys.argv[1], sys.argv[3:]
    shown = {}
    for line in subprocess.run([dump], check=True, capture_output=True,
                               text=True).stdout.splitlines():
        code, n, ident, italian, text = line.split("\t")
        shown[(code, int(n), ident)] = (italian.replace("\\n", "\n"), text.replace("\\n", "\n"))
    codes = {code for code, _, _ in shown}
    failures = 0
    for path in paths:
        code = os.path.splitext(os.path.basename(path))[0]
        if code not in codes:
            print("%s: no such language in the program" % path)
            failures += 1
            continue
        entries = {e["ctxt"]: e for e in po_table.entries(path) if e["ctxt"] is not None}
        checked = 0
        for (c, n, ident), (italian, text) in shown.items():
            if c != code:
                continue
            e = entries.get(ident)
            expected = italian
            if e is not None and not e["fuzzy"] and e["id"] == italian:
                forms = [e["forms"][i] for i in sorted(e["forms"])]
                form = forms[min(plural_form(code, n), len(forms) - 1)] if forms else ""
                expected = form or italian
            if text != expected:
                print("%s: %s (n=%d) shows %r, not %r" % (path, ident, n, text, expected))
                failures += 1
            checked += 1
        print("%s: %d texts read back" % (path, checked))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

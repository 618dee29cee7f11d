#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns po/LL.po files into the C++ table of translations that both front ends link.

Usage: po_table.py OUTPUT.cpp [LL.po ...]

Each entry keeps its msgctxt (the catalogue id), its msgid (the Italian text it translates, so
that a translation of an older text is not used) and its forms. Fuzzy, obsolete and
untranslated entries are left out: the program shows the Italian text for them. Only Python's
standard library is used.
"""
import os
import sys


def unquote(s):
    s = s.strip()
    if len(s) < 2 or s[0] != '"' or s[-1] != '"':
        raise ValueError("not a quoted string: " + s)
    out, i, body = [], 0, s[1:-1]
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r", "a": "\a", "b": "\b",
               "f": "\f", "v": "\v"}
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            out.append(escapes.get(body[i + 1], body[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def entries(path):
    """The entries of a po file as dicts: ctxt, id, plural, forms, fuzzy."""
    result, entry, field = [], None, None

    def finish():
        if entry is not None and "id" in entry:
            result.append(entry)

    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if not line:
                finish()
                entry, field = None, None
                continue
            if line.startswith("#~"):
                continue
            if entry is None:
                entry = {"ctxt": None, "forms": {}, "fuzzy": False, "plural": None}
            if line.startswith("#,"):
                entry["fuzzy"] = entry["fuzzy"] or "fuzzy" in line[2:].replace(" ", "").split(",")
                continue
            if line.startswith("#"):
                continue
            try:
                if line.startswith('"'):
                    if field is None:
                        raise ValueError("a string without a keyword")
                    if isinstance(field, int):
                        entry["forms"][field] += unquote(line)
                    else:
                        entry[field] += unquote(line)
                    continue
                keyword, _, rest = line.partition(" ")
                if keyword in ("msgctxt", "msgid") and "id" in entry:
                    finish()
                    entry = {"ctxt": None, "forms": {}, "fuzzy": False, "plural": None}
                if keyword == "msgctxt":
                    field = "ctxt"
                    entry["ctxt"] = unquote(rest)
                elif keyword == "msgid":
                    field = "id"
                    entry["id"] = unquote(rest)
                elif keyword == "msgid_plural":
                    field = "plural"
                    entry["plural"] = unquote(rest)
                elif keyword == "msgstr":
                    field = 0
                    entry["forms"][0] = unquote(rest)
                elif keyword.startswith("msgstr[") and keyword.endswith("]"):
                    field = int(keyword[7:-1])
                    entry["forms"][field] = unquote(rest)
                else:
                    raise ValueError("unknown keyword " + keyword)
            except ValueError as e:
                sys.exit("%s:%d: %s" % (path, number, e))
    finish()
    return result


def cxx(text):
    """A C++ string literal of the UTF-8 text; octal escapes keep it safe from what follows."""
    out = []
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c == "\\" or c == '"':
            out.append("\\" + c)
        elif c == "\n":
            out.append("\\n")
        elif 32 <= byte < 127 and c != "?":
            out.append(c)
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def main():
    output, paths = sys.argv[1], sys.argv[2:]
    lines = ["// Made by po/po_table.py from the po files; not edited by hand.",
             '#include "port/translation_data.h"', "", "namespace quindara {", "namespace {"]
    catalogues = []
    for path in sorted(paths):
        code = os.path.splitext(os.path.basename(path))[0]
        rows = []
        for e in entries(path):
            forms = [e["forms"][i] for i in sorted(e["forms"])]
            if e["fuzzy"] or e["ctxt"] is None or e["id"] == "" or not any(forms):
                continue
            if len(forms) > 4:
                sys.exit("%s: %s has more than four plural forms" % (path, e["ctxt"]))
            rows.append((e["ctxt"].encode("utf-8"), e))
        rows.sort(key=lambda r: r[0])
        name = "k" + "".join(ch for ch in code.title() if ch.isalnum())
        lines.append("constexpr TranslationEntry %s[] = {" % name)
        for _, e in rows:
            forms = [e["forms"][i] for i in sorted(e["forms"])]
            lines.append("    {%s, %s, {%s}, %d}," % (
                cxx(e["ctxt"]), cxx(e["id"]), ", ".join(cxx(f) for f in forms), len(forms)))
        if not rows:
            lines.append("    {nullptr, nullptr, {}, 0},")
        lines.append("};")
        catalogues.append((code, name, len(rows)))
    lines += ["", "}  // namespace", "",
              "const TranslationCatalogue kTranslationCatalogues[] = {"]
    for code, name, count in catalogues:
        lines.append("    {%s, %s, %d}," % (cxx(code), name, count))
    if not catalogues:
        lines.append("    {\"\", nullptr, 0},")
    lines += ["};", "const size_t kTranslationCatalogueCount = %d;" % len(catalogues), "",
              "}  // namespace quindara", ""]
    text = "\n".join(lines)
    try:
        with open(output, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(output, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's shell for emscripten: the template with its style sheets, its scripts, the
constants they share with the module (printed by CONSTANTS.js, run under NODE) and the two faces
of Liberation Sans subset to the characters the program shows, as WOFF2 data URLs. The sources
(.css and .js files) are joined in the order given.

    make_page.py SHELL REGULAR.ttf BOLD.ttf OUTPUT NODE CONSTANTS.js SOURCE...
"""
import base64
import io
import subprocess
import sys

from fontTools import subset

# Latin-1 and the few signs beyond it that the texts use (the report's minus sign among them).
CHARACTERS = ''.join(chr(c) for c in range(0x20, 0x7F)) + ''.join(
    chr(c) for c in range(0xA0, 0x100)) + '\u2212\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u20ac'


def subset_woff2(path):
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = ['kern']
    options.hinting = True
    options.name_IDs = []
    options.notdef_outline = True
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=CHARACTERS)
    subsetter.subset(font)
    out = io.BytesIO()
    subset.save_font(font, out, options)
    return base64.b64encode(out.getvalue()).decode('ascii')


def read_sources(sources, extension):
    texts = []
    for path in sources:
        if path.endswith(extension):
            with open(path, encoding='utf-8') as f:
                texts.append(f.read())
    return '\n'.join(texts)


def main(shell, regular, bold, output, node, constants, *sources):
    unknown = [s for s in sources if not s.endswith(('.css', '.js'))]
    if unknown:
        sys.exit(f'not a style sheet or a script: {" ".join(unknown)}')
    style = read_sources(sources, '.css')
    style = style.replace('@FONT_REGULAR@', subset_woff2(regular))
    style = style.replace('@FONT_BOLD@', subset_woff2(bold))
    script = read_sources(sources, '.js')
    shared = subprocess.run([node, constants], check=True, capture_output=True,
                            text=True).stdout
    with open(shell, encoding='utf-8') as f:
        page = f.read()
    page = page.replace('@PAGE_CSS@', style).replace('@PAGE_JS@', shared + script)
    with open(output, 'w', encoding='utf-8') as f:
        f.write(page)


if __name__ == '__main__':
    if len(sys.argv) < 8:
        sys.exit(__doc__)
    main(*sys.argv[1:])

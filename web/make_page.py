#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's shell for emscripten: the template with its style sheets, its scripts, the
constants they share with the module (printed by CONSTANTS.js, run under NODE) and the two faces
of Liberation Sans subset to the characters the program shows, as WOFF2 data URLs. The sources
(.css and .js files) are joined in the order given; the scripts after --engine are the engine's,
which also make its worker (they start with the constants).

    make_page.py SHELL REGULAR.ttf BOLD.ttf OUTPUT NODE CONSTANTS.js SOURCE... --engine SOURCE...

After the link, the module's script in the page is kept as text, for the engine's worker to run:

    make_page.py --module-as-text PAGE.html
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


# Where the shell has the module's script put, and what that script's tag becomes.
MODULE_MARK = '<!-- the module, kept as text -->\n<script>'
MODULE_TAG = '<script type="text/plain" id="quindara-module">'


def main(shell, regular, bold, output, node, constants, *sources):
    if '--engine' not in sources:
        sys.exit(__doc__)
    at = sources.index('--engine')
    page_sources, engine_sources = sources[:at], sources[at + 1:]
    unknown = [s for s in sources if s != '--engine' and not s.endswith(('.css', '.js'))]
    if unknown:
        sys.exit(f'not a style sheet or a script: {" ".join(unknown)}')
    style = read_sources(page_sources, '.css')
    style = style.replace('@FONT_REGULAR@', subset_woff2(regular))
    style = style.replace('@FONT_BOLD@', subset_woff2(bold))
    shared = subprocess.run([node, constants], check=True, capture_output=True,
                            text=True).stdout
    with open(shell, encoding='utf-8') as f:
        page = f.read()
    page = page.replace('@PAGE_CSS@', style)
    page = page.replace('@ENGINE_JS@', shared + read_sources(engine_sources, '.js'))
    page = page.replace('@PAGE_JS@', read_sources(page_sources, '.js'))
    with open(output, 'w', encoding='utf-8') as f:
        f.write(page)


def module_as_text(path):
    with open(path, encoding='utf-8') as f:
        page = f.read()
    if page.count(MODULE_MARK) != 1:
        sys.exit(f"{path}: the module's script is not where the shell puts it")
    with open(path, 'w', encoding='utf-8') as f:
        f.write(page.replace(MODULE_MARK, MODULE_TAG))


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--module-as-text':
        module_as_text(sys.argv[2])
    elif len(sys.argv) < 9:
        sys.exit(__doc__)
    else:
        main(*sys.argv[1:])

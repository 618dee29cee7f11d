#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page's shell for emscripten: the template with its style sheets joined in the order
given, the two bundles of its scripts (the page's, and the engine's, kept as text for its worker)
and the two faces of Liberation Sans subset to the characters the program shows, as WOFF2 data
URLs.

    make_page.py SHELL REGULAR.ttf BOLD.ttf OUTPUT --values VALUES.txt --style CSS...
        --page PAGE.js --engine ENGINE.js

The shell's and the style sheets' @NAME@ marks (the window's size, the controls' look,
@TEXT:id@ for a text) are filled from VALUES.txt, one "NAME<tab>value" a line, HTML-escaped;
a mark without its value stops the build.

The catalogue the scripts share with the module, printed by a program run under Node, written
to a file for the bundler (with --shell, the shell's values):

    make_page.py --print NODE PROGRAM.js OUTPUT [--shell]

After the link, the module's script in the page is kept as text, for the engine's worker to run:

    make_page.py --module-as-text PAGE.html
"""
import base64
import html
import io
import re
import subprocess
import sys

from fontTools import subset

# Latin-1 and the few signs beyond it that the texts use (the report's minus sign among them),
# and the letters of the languages beyond Latin-1 (Slovenian's č, š, ž).
CHARACTERS = ''.join(chr(c) for c in range(0x20, 0x7F)) + ''.join(
    chr(c) for c in range(0xA0, 0x100)) + '\u2212\u2013\u2014\u2018\u2019\u201c\u201d\u2026\u20ac' + \
    '\u010c\u010d\u0160\u0161\u017d\u017e'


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


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


# Where the shell has the module's script put, and what that script's tag becomes.
MODULE_MARK = '<!-- the module, kept as text -->\n<script>'
MODULE_TAG = '<script type="text/plain" id="quindara-module">'


def inline_script(path):
    """A bundle's text, to stand inside a script element (the bundler escapes the end tag in
    strings; anything else that would end the element stops the build)."""
    text = read(path)
    if '</script' in text.lower():
        sys.exit(f'{path}: the text would end its script element')
    return text


def shell_values(path):
    values = {}
    for line in read(path).splitlines():
        name, _, value = line.partition('\t')
        values[name] = html.escape(value)
    return values


def fill_marks(page, values):
    def value(match):
        name = match.group(1)
        if name not in values:
            sys.exit(f'the shell names {name}, which the catalogue has not')
        return values[name]
    return re.sub(r'@((?:TEXT:[a-z.-]+)|FORM_WIDTH|FORM_HEIGHT|LOOK_[A-Z_]+)@', value, page)


def main(shell, regular, bold, output, values_mark, values_path, *options):
    if values_mark != '--values':
        sys.exit(__doc__)
    marks = ('--style', '--page', '--engine')
    if any(options.count(m) != 1 for m in marks):
        sys.exit(__doc__)
    style_at, page_at, engine_at = (options.index(m) for m in marks)
    if style_at != 0 or page_at + 2 != engine_at or engine_at + 2 != len(options):
        sys.exit(__doc__)
    sheets = options[style_at + 1:page_at]
    unknown = [s for s in sheets if not s.endswith('.css')]
    if unknown:
        sys.exit(f'not a style sheet: {" ".join(unknown)}')
    style = '\n'.join(read(s) for s in sheets)
    style = style.replace('@FONT_REGULAR@', subset_woff2(regular))
    style = style.replace('@FONT_BOLD@', subset_woff2(bold))
    values = shell_values(values_path)
    page = fill_marks(read(shell), values)
    page = page.replace('@PAGE_CSS@', fill_marks(style, values))
    page = page.replace('@ENGINE_JS@', inline_script(options[engine_at + 1]))
    page = page.replace('@PAGE_JS@', inline_script(options[page_at + 1]))
    with open(output, 'w', encoding='utf-8') as f:
        f.write(page)


def print_to_file(node, program, output, *arguments):
    text = subprocess.run([node, program, *arguments], check=True, capture_output=True,
                          text=True).stdout
    with open(output, 'w', encoding='utf-8') as f:
        f.write(text)


def module_as_text(path):
    page = read(path)
    if page.count(MODULE_MARK) != 1:
        sys.exit(f"{path}: the module's script is not where the shell puts it")
    with open(path, 'w', encoding='utf-8') as f:
        f.write(page.replace(MODULE_MARK, MODULE_TAG))


if __name__ == '__main__':
    if len(sys.argv) == 3 and sys.argv[1] == '--module-as-text':
        module_as_text(sys.argv[2])
    elif len(sys.argv) in (5, 6) and sys.argv[1] == '--print':
        print_to_file(*sys.argv[2:])
    elif len(sys.argv) < 13:
        sys.exit(__doc__)
    else:
        main(*sys.argv[1:])

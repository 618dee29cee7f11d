# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares a data file with the workbook LibreOffice made of it: every field that is a number
with a decimal comma (or a whole one) must be a numeric cell of that value, every other field a
text cell with the very same text, in the same row and column, and no cell more.
  read_back.py DATA.csv WORKBOOK.xlsx"""
import csv
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

MAIN = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
NUMBER = re.compile(r'^-?[0-9]+(,[0-9]+)?$')


def column_index(ref):
    letters = re.match(r'[A-Z]+', ref).group(0)
    index = 0
    for letter in letters:
        index = index * 26 + ord(letter) - ord('A') + 1
    return index - 1


def workbook_cells(path):
    """{(row, column): ('number', float) or ('text', str)}, both from 0."""
    with zipfile.ZipFile(path) as book:
        shared = []
        if 'xl/sharedStrings.xml' in book.namelist():
            for item in ET.fromstring(book.read('xl/sharedStrings.xml')).iter(MAIN + 'si'):
                shared.append(''.join(t.text or '' for t in item.iter(MAIN + 't')))
        sheet = ET.fromstring(book.read('xl/worksheets/sheet1.xml'))
    cells = {}
    for cell in sheet.iter(MAIN + 'c'):
        ref = cell.get('r')
        where = (int(re.search(r'[0-9]+', ref).group(0)) - 1, column_index(ref))
        kind = cell.get('t', 'n')
        value = cell.find(MAIN + 'v')
        inline = cell.find(MAIN + 'is')
        if kind == 'n' and value is not None:
            cells[where] = ('number', float(value.text))
        elif kind == 's':
            cells[where] = ('text', shared[int(value.text)])
        elif kind == 'inlineStr' and inline is not None:
            cells[where] = ('text', ''.join(t.text or '' for t in inline.iter(MAIN + 't')))
        elif kind in ('str', 'e'):
            cells[where] = ('text', value.text if value is not None else '')
    return cells


def main():
    data_path, book_path = sys.argv[1], sys.argv[2]
    with open(data_path, encoding='utf-8-sig', newline='') as data:
        rows = list(csv.reader(data, delimiter=';', quotechar='"'))
    cells = workbook_cells(book_path)
    faults = []
    expected = {}
    for r, fields in enumerate(rows):
        for c, text in enumerate(fields):
            if text == '':
                continue
            if NUMBER.match(text):
                expected[(r, c)] = ('number', float(text.replace(',', '.')))
            else:
                expected[(r, c)] = ('text', text)
    for where, want in sorted(expected.items()):
        got = cells.get(where)
        same = got == want or (
            got is not None and got[0] == want[0] == 'number'
            and abs(got[1] - want[1]) <= 1e-12 * max(1.0, abs(want[1])))
        if not same:
            faults.append(f'row {where[0] + 1}, column {where[1] + 1}: {want} read as {got}')
    for where in sorted(set(cells) - set(expected)):
        faults.append(f'row {where[0] + 1}, column {where[1] + 1}: a cell more, {cells[where]}')
    numbers = sum(1 for kind, _ in expected.values() if kind == 'number')
    if numbers < 1000:
        faults.append(f'only {numbers} numbers in the data file')
    for fault in faults[:12]:
        print(fault)
    if faults:
        print(f'{len(faults)} faults in the {len(expected)} cells of the file')
        return 1
    print(f'{len(expected)} cells as written, {numbers} of them numbers')
    return 0


if __name__ == '__main__':
    sys.exit(main())

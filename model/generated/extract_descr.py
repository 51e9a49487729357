#!/usr/bin/env python3
"""Extracts the node description rows of the OpenType node dictionary.

    model/generated/extract_descr.py DOCUMENT.md [REPOSITORY]

Reads the description tables of DOCUMENT.md, the markdown document of the
node description table, and writes model/generated/nodedescr.tsv: one row per
line in fill order, the tab-separated fields

  key        the normalised node path
  source     the source text translated into the row's text
  english    the English message of the source text; empty: no message
  japanese   the Japanese message: "en" the English text, "own" a Japanese
             wording (gen_nodedict.py holds it), "empty" an empty message,
             "none" no message

The document's sections of interest are found by their headings; in them:

- tables "Order | Key | Text (English)" (a fourth column "Subtables" is
  ignored) give rows with their places in the fill; "shows its source text"
  marks a row without an English message; "525, 526" a row entered twice;
- the table "Key | Source text" gives the four tags whose source text drops
  the blank;
- the numbered table "# | Key | Text" of the 'CFF ' rows, the twin tables
  "# | Key under 'bdat' | Key under 'EBDT' | Text" (and 'bloc'/'EBLC') and
  the 'COLR' and 'CPAL' tables give rows without places: they fill the gaps
  after the anchors in RUNS, which must close every gap exactly.

It refuses to write anything unless there are 627 rows with 626 distinct
keys, each section holds its expected count and the places are 1 to 627.
The build never runs it; its output is committed and read by gen_nodedict.py.
"""
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from gen_nodedict import Refusal, pipe_tables, quoted  # noqa: E402

OUTPUT = 'model/generated/nodedescr.tsv'

# Sections by heading, with their numbers of rows.
SECTIONS = [
    ('filelevel', 'Node description table: keys, texts and file-level entries', 88),
    ('header', 'Descriptions of the font header, metrics and OS/2 tables', 127),
    ('core', 'Descriptions of the other core tables', 89),
    ('layout', 'Descriptions of the layout tables', 158),
    ('cff', "Descriptions of the 'CFF ' table", 71),
    ('bitmap', 'Descriptions of the bitmap and colour tables', 94),
]
TOTAL_ROWS = 627
TOTAL_KEYS = 626
NO_ENGLISH_ROWS = 26

# Rows without places, entered directly after an anchor key: (anchor,
# [(group, first row, last row)]), rows counted from 1 within their group.
RUNS = [
    ('BASE/VertAxis', [('cff', 1, 3)]),
    ('BASE/HorizAxis/MinMax', [('bdat', 1, 3), ('bloc', 1, 40), ('cff', 4, 71)]),
    ('COLR', [('COLR', 1, 4)]),
    ('CPAL', [('CPAL', 1, 4), ('EBDT', 1, 3), ('EBLC', 1, 40)]),
]

# The Japanese resource: own wording, empty messages and no messages.
JAPANESE_OWN = ['/', 'BASE', 'bdat', 'bloc']
JAPANESE_EMPTY = ['ALMX', 'BBOX', 'bhed']
JAPANESE_NONE = [
    'TDEntry/tag', 'TDEntry/checkSum', 'TDEntry/offset', 'TDEntry/length', 'CID ', 'FNAM', 'HFMX', 'PNAM',
    'TSI0', 'TSI1', 'TSI2', 'TSI3', 'TSI4', 'TSI5', 'TYP1', 'VFMX', 'Zapf', 'cryp', 'glnm', 'mvt ', 'true',
    'ttcf', 'typ1', 'COLR', 'CPAL',
    'OS2/Struct/usLowerPointSize', 'OS2/Struct/usUpperPointSize',
    'name/List/platformID', 'name/List/encodingID', 'name/List/languageID', 'name/List/nameID',
    'name/List/nameString',
    'COLR/BaseGlyphRecords', 'COLR/BaseGlyphRecords/layers', 'COLR/Header', 'COLR/Header/Version',
    'CPAL/Struct', 'CPAL/Struct/palettes', 'CPAL/Struct/palettes/colorRecords', 'CPAL/Struct/version',
]

NO_MESSAGE = re.compile(r'^shows its source text(, "([^"]*)")?$')
TWIN_TEXT = re.compile(r'^"([^"]*)" under \'(\w{4})\'; "([^"]*)" under \'(\w{4})\'$')


def sections(text):
    """Yields (section name, section text) for the sections of SECTIONS."""
    heads = [(m.start(), m.group(1)) for m in re.finditer(r'^# [^:\n]*: ([^\n]*)$', text, re.M)]
    found = {}
    for i, (start, title) in enumerate(heads):
        end = heads[i + 1][0] if i + 1 < len(heads) else len(text)
        for name, wanted, _ in SECTIONS:
            if title == wanted:
                if name in found:
                    raise Refusal(f'section "{title}" found twice')
                found[name] = text[start:end]
    for name, title, _ in SECTIONS:
        if name not in found:
            raise Refusal(f'section "{title}" not found')
    return found


def english(cell, where):
    """The English message of a Text cell, or None for a row without one."""
    m = NO_MESSAGE.match(cell)
    if m:
        return None, m.group(2)
    return quoted(cell, where), None


def placed_rows(name, body):
    """Rows of the "Order | Key | Text (English)" tables: (places, key, English, shown)."""
    out = []
    sources = {}
    for head, rows, line in pipe_tables(body):
        where = f'{name}: table at line {line}'
        if head[:3] == ['Order', 'Key', 'Text (English)'] and len(head) in (3, 4):
            for r in rows:
                if len(r) != len(head):
                    raise Refusal(f'{where}: a line has {len(r)} cells, expected {len(head)}')
                places = [int(p) for p in re.split(r',\s*', r[0]) if re.fullmatch(r'[0-9]+', p)]
                if not places or len(places) != len(re.split(r',\s*', r[0])):
                    raise Refusal(f'{where}: bad place {r[0]!r}')
                text, shown = english(r[2], where)
                out.append((places, quoted(r[1], where), text, shown))
        elif head == ['Key', 'Source text']:
            for r in rows:
                sources[quoted(r[0], where)] = quoted(r[1], where)
    return out, sources


def numbered(rows, where, columns):
    got = []
    for n, r in enumerate(rows, 1):
        if len(r) != columns or r[0] != str(n):
            raise Refusal(f'{where}: row {n} is numbered {r[0]!r} or has {len(r)} cells')
        got.append(r)
    return got


def unplaced_rows(name, body):
    """Groups of rows without places: {group: [(key, English)]}."""
    groups = {}
    for head, rows, line in pipe_tables(body):
        where = f'{name}: table at line {line}'
        if head == ['#', 'Key', 'Text']:
            got = [(quoted(r[1], where), quoted(r[2], where)) for r in numbered(rows, where, 3)]
            tags = {k.split('/')[0] for k, _ in got}
            group = 'cff' if tags == {'CFF '} else tags.pop() if len(tags) == 1 else None
            if group is None or group in groups:
                raise Refusal(f'{where}: the keys do not name one new table')
            groups[group] = got
        elif len(head) == 4 and head[0] == '#' and head[3] == 'Text':
            m1 = re.fullmatch(r"Key under '(\w{4})'", head[1])
            m2 = re.fullmatch(r"Key under '(\w{4})'", head[2])
            if not (m1 and m2):
                continue
            twins = (m1.group(1), m2.group(1))
            for t in twins:
                if t in groups:
                    raise Refusal(f'{where}: {t} found twice')
                groups[t] = []
            for r in numbered(rows, where, 4):
                keys = (quoted(r[1], where), quoted(r[2], where))
                m = TWIN_TEXT.match(r[3])
                if m:
                    if (m.group(2), m.group(4)) != twins:
                        raise Refusal(f'{where}: the texts of row {r[0]} name other tags')
                    texts = (m.group(1), m.group(3))
                else:
                    texts = (quoted(r[3], where),) * 2
                for t, k, txt in zip(twins, keys, texts):
                    if not k.startswith(t + '/'):
                        raise Refusal(f'{where}: key {k!r} lies outside {t!r}')
                    groups[t].append((k, txt))
            if [k[5:] for k, _ in groups[twins[0]]] != [k[5:] for k, _ in groups[twins[1]]]:
                raise Refusal(f'{where}: the twin keys differ below their tags')
    return groups


def collect(text):
    secs = sections(text)
    slots = {}
    sources = {}
    section_of = {}
    count = {name: 0 for name, _, _ in SECTIONS}
    groups = {}
    for name, _, _ in SECTIONS:
        rows, src = placed_rows(name, secs[name])
        sources.update(src)
        for places, key, eng, shown in rows:
            for p in places:
                if p in slots:
                    raise Refusal(f'place {p} taken twice')
                slots[p] = (key, eng, shown)
                count[name] += 1
            section_of[key] = name
        for g, got in unplaced_rows(name, secs[name]).items():
            if g in groups:
                raise Refusal(f'rows of {g!r} found twice')
            groups[g] = (name, got)
    key_place = {k: p for p, (k, _, _) in slots.items()}
    for anchor, run in RUNS:
        if anchor not in key_place:
            raise Refusal(f'anchor {anchor!r} has no place')
        p = key_place[anchor]
        for g, first, last in run:
            if g not in groups:
                raise Refusal(f'rows of {g!r} not found')
            name, got = groups[g]
            if last > len(got):
                raise Refusal(f'{g!r} has {len(got)} rows, expected at least {last}')
            for key, eng in got[first - 1:last]:
                p += 1
                if p in slots:
                    raise Refusal(f'the rows after {anchor!r} run into place {p}')
                slots[p] = (key, eng, None)
                count[name] += 1
                section_of[key] = name
        if p + 1 not in slots:
            raise Refusal(f'the rows after {anchor!r} leave place {p + 1} open')
    for g, (name, got) in groups.items():
        used = sum(last - first + 1 for _, run in RUNS for gg, first, last in run if gg == g)
        if used != len(got):
            raise Refusal(f'{g!r} has {len(got)} rows, the runs place {used}')
    if sorted(slots) != list(range(1, TOTAL_ROWS + 1)):
        raise Refusal(f'{len(slots)} places, expected 1 to {TOTAL_ROWS}')
    for name, _, expected in SECTIONS:
        if count[name] != expected:
            raise Refusal(f'section {name} has {count[name]} rows, expected {expected}')
    keys = [slots[p][0] for p in sorted(slots)]
    key_place = {k: p for p, (k, _, _) in slots.items()}
    if len(set(keys)) != TOTAL_KEYS:
        raise Refusal(f'{len(set(keys))} distinct keys, expected {TOTAL_KEYS}')
    for k in sources:
        if k not in key_place:
            raise Refusal(f'source text of {k!r}, which has no row')
    for k in JAPANESE_OWN + JAPANESE_EMPTY + JAPANESE_NONE:
        if k not in key_place:
            raise Refusal(f'Japanese message of {k!r}, which has no row')
    out = []
    seen = {}
    for p in sorted(slots):
        key, eng, shown = slots[p]
        src = sources.get(key, key)
        if shown is not None and shown != src:
            raise Refusal(f'{key!r} shows {shown!r}, its source text is {src!r}')
        if not all(0x20 <= ord(c) < 0x7F for c in key + src) or '\t' in (eng or ''):
            raise Refusal(f'{key!r}: keys and source texts are printable ASCII, texts hold no tab')
        if eng == '':
            raise Refusal(f'{key!r}: an English message is never empty')
        jp = ('own' if key in JAPANESE_OWN else 'empty' if key in JAPANESE_EMPTY else
              'none' if key in JAPANESE_NONE or eng is None else 'en')
        row = (key, src, eng or '', jp)
        if key in seen and seen[key] != row:
            raise Refusal(f'{key!r} is entered twice with different texts')
        seen[key] = row
        out.append(row)
    missing = sum(1 for r in seen.values() if not r[2])
    if missing != NO_ENGLISH_ROWS:
        raise Refusal(f'{missing} rows without an English message, expected {NO_ENGLISH_ROWS}')
    return out


def tsv(rows):
    out = ['# Node description rows in fill order, extracted by extract_descr.py; do not edit.\n',
           '# key, source text, English message (empty: none), Japanese message (en, own, empty, none)\n']
    out += ['\t'.join(r) + '\n' for r in rows]
    return ''.join(out)


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    doc = Path(argv[1])
    root = Path(argv[2]) if len(argv) > 2 else Path(__file__).resolve().parents[2]
    try:
        rows = collect(doc.read_text(encoding='utf-8'))
    except Refusal as e:
        print(f'extract_descr: {e}; nothing written', file=sys.stderr)
        return 1
    (root / OUTPUT).write_bytes(tsv(rows).encode('utf-8'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

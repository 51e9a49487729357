#!/usr/bin/env python3
"""Writes the row arrays of the OpenType node dictionary from a markdown document.

    model/generated/gen_nodedict.py DOCUMENT.md [REPOSITORY]

Reads every pipe table of DOCUMENT.md, recognises the dictionary's tables by
their header row and contents (baseline tags, script tags, language-system
tags, lookup keys, name IDs, Macintosh and Windows language IDs), reads the
node description rows of model/generated/nodedescr.tsv (written by
extract_descr.py beside this script) and writes

  model/generated/qzynffotfnodedictrows.h and .cpp   the rows in fill order
  resources/velmo_{de,en,jp}.ts                      the messages of the
                                                     context QZYNffOTFNodeDict
                                                     (with one feature name of
                                                     opentype-features-1.6.tsv)

It refuses to write anything unless every table is found once with its
expected number of rows and distinct keys. The build never runs it; its
output is committed. Running it twice on one document gives the same bytes.
"""
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape

CONTEXT = 'QZYNffOTFNodeDict'

EXPECTED = {
    'base': 7,
    'script': 89,
    'language': 391,
    'lookup': 45,
    'namedescr': 23,
    'plat1lang': 118,
    'plat3lang': 205,
}

# Japanese wording of the translated baseline names; German and English
# resources both hold the English texts.
JAPANESE_BASE = {
    'hang': 'ハンギングベースライン',
    'icfb': '字面枠の下端',
    'icft': '字面枠の上端',
    'ideo': '仮想ボディの下端',
    'idtp': '仮想ボディの上端',
    'math': '数式文字の中心線',
    'romn': '欧文ベースライン',
}

# Japanese wording of node descriptions: the four of nodedescr.tsv's kind
# "own", and every description with an English text whose kind leaves the
# Japanese resource without one ("none"), so that the three resources hold
# the same messages. The other Japanese messages repeat the English text.
JAPANESE_DESCR = {
    '/': 'ファイル形式のルート',
    'BASE': 'ベースラインデータテーブル。',
    'bdat': 'ビットマップデータテーブル。',
    'bloc': 'ビットマップ位置テーブル。',
    'COLR': 'カラーテーブル。',
    'COLR/BaseGlyphRecords': "'COLR' ベースグリフレコード",
    'COLR/BaseGlyphRecords/layers': 'ベースグリフのカラーレイヤー。',
    'COLR/Header': "'COLR' ヘッダー",
    'COLR/Header/Version': 'テーブルのバージョン番号 (0)。',
    'CPAL': 'カラーパレットテーブル。',
    'CPAL/Struct': "'CPAL' エントリ",
    'CPAL/Struct/palettes': 'カラーパレットの集合。',
    'CPAL/Struct/palettes/colorRecords': 'カラーレコードの配列。',
    'CPAL/Struct/version': 'テーブルのバージョン番号 (0)。',
    'name/List/platformID': 'プラットフォーム ID。',
    'name/List/encodingID': 'プラットフォーム固有のエンコーディング ID。',
    'name/List/languageID': '言語 ID。',
    'name/List/nameID': '名前 ID。',
    'name/List/nameString': '名前文字列。',
    'OS2/Struct/usLowerPointSize': '複数の光学スタイル用のサイズ範囲の下限値。',
    'OS2/Struct/usUpperPointSize': '複数の光学スタイル用のサイズ範囲の上限値。',
}

DESCR_FILE = 'model/generated/nodedescr.tsv'
FEATURE_FILE = 'model/generated/opentype-features-1.6.tsv'
# The one feature name with a message in every resource (English wording).
FEATURE_MESSAGE = 'aalt'
DESCR_ROWS = 627
DESCR_KEYS = 626

LOOKUP_KEY = re.compile(r'^(GPOS|GSUB)Lut[1-9][0-9]*(Fmt[1-9][0-9]*)?$')


class Refusal(Exception):
    pass


def cells(line):
    line = line.strip()
    if not (line.startswith('|') and line.endswith('|')):
        return None
    return [c.strip() for c in line[1:-1].split('|')]


def pipe_tables(text):
    """Yields (header cells, data rows, line number) of every pipe table."""
    lines = text.split('\n')
    i = 0
    while i + 1 < len(lines):
        head = cells(lines[i])
        sep = cells(lines[i + 1])
        if head and sep and all(re.fullmatch(r':?-{3,}:?', c) for c in sep):
            rows = []
            j = i + 2
            while j < len(lines):
                r = cells(lines[j])
                if r is None:
                    break
                rows.append(r)
                j += 1
            yield head, rows, i + 1
            i = j
        else:
            i += 1


def quoted(cell, where):
    if len(cell) < 2 or cell[0] != '"' or cell[-1] != '"':
        raise Refusal(f'{where}: expected a quoted text, found {cell!r}')
    return cell[1:-1]


def number(cell, where):
    if not re.fullmatch(r'-?[0-9]+', cell):
        raise Refusal(f'{where}: expected a number, found {cell!r}')
    return int(cell)


def tag(cell, where):
    t = quoted(cell, where)
    if len(t) != 4 or not all(0x20 <= ord(c) < 0x7F for c in t):
        raise Refusal(f'{where}: a tag has four ASCII characters, found {t!r}')
    return t


def recognise(head, rows, line):
    """Returns (table name, rows) or None for a table of no interest."""
    where = f'table at line {line}'
    if head == ['Tag', 'Script name']:
        return 'script', [(tag(r[0], where), quoted(r[1], where)) for r in rows]
    if head == ['No.', 'Tag', 'Name'] * 3:
        numbered = []
        for r in rows:
            if len(r) != 9:
                raise Refusal(f'{where}: a line has nine cells')
            for k in range(0, 9, 3):
                if not any(r[k:k + 3]):
                    continue
                numbered.append((number(r[k], where), tag(r[k + 1], where), quoted(r[k + 2], where)))
        numbered.sort()
        if [n for n, _, _ in numbered] != list(range(1, len(numbered) + 1)):
            raise Refusal(f'{where}: the "No." column is not 1 to {len(numbered)}')
        return 'language', [(t, name) for _, t, name in numbered]
    if head == ['Key', 'Source text']:
        keys = [quoted(r[0], where) for r in rows]
        if keys and all(LOOKUP_KEY.match(k) for k in keys):
            return 'lookup', [(k, quoted(r[1], where)) for k, r in zip(keys, rows)]
        return None
    if head == ['Key and source text', 'English text']:
        return 'base', [(tag(r[0], where), quoted(r[1], where)) for r in rows]
    if head == ['Name ID', 'Text']:
        return 'namedescr', [(number(r[0], where), quoted(r[1], where)) for r in rows]
    if head == ['ID', 'Text']:
        return 'plat1lang', [(number(r[0], where), quoted(r[1], where)) for r in rows]
    if head == ['ID', 'Hex', 'Text']:
        out = []
        for r in rows:
            ident = number(r[0], where)
            if not re.fullmatch(r'0x[0-9A-Fa-f]+', r[1]) or int(r[1], 16) != ident:
                raise Refusal(f'{where}: ID {ident} and Hex {r[1]} disagree')
            out.append((ident, quoted(r[2], where)))
        return 'plat3lang', out
    return None


def collect(text):
    found = {}
    for head, rows, line in pipe_tables(text):
        r = recognise(head, rows, line)
        if r is None:
            continue
        name, table = r
        if name in found:
            raise Refusal(f'table {name} found twice (again at line {line})')
        found[name] = table
    for name, count in EXPECTED.items():
        if name not in found:
            raise Refusal(f'table {name} not found')
        keys = [k for k, _ in found[name]]
        if len(keys) != count:
            raise Refusal(f'table {name} has {len(keys)} rows, expected {count}')
        if len(set(keys)) != count:
            raise Refusal(f'table {name} holds a key twice')
    for k, _ in found['plat1lang'] + found['plat3lang'] + found['namedescr']:
        if not -2**31 <= k < 2**31:
            raise Refusal(f'key {k} is no 32-bit integer')
    return found


def descr_rows(text):
    """The rows of nodedescr.tsv: (key, source text, English, Japanese kind)."""
    out = []
    for n, line in enumerate(text.split('\n'), 1):
        if not line or line.startswith('#'):
            continue
        r = line.split('\t')
        if len(r) != 4 or not r[0] or not r[1] or r[3] not in ('en', 'own', 'empty', 'none'):
            raise Refusal(f'{DESCR_FILE} line {n}: expected key, source, English and Japanese kind')
        if r[3] == 'own' and r[0] not in JAPANESE_DESCR:
            raise Refusal(f'{DESCR_FILE} line {n}: no Japanese wording for {r[0]!r}')
        if r[3] == 'en' and not r[2]:
            raise Refusal(f'{DESCR_FILE} line {n}: the Japanese message repeats an English one that is missing')
        if r[2] and r[3] in ('none', 'empty') and r[0] not in JAPANESE_DESCR:
            raise Refusal(f'{DESCR_FILE} line {n}: no Japanese wording for {r[0]!r}, which has an English one')
        out.append(tuple(r))
    if len(out) != DESCR_ROWS or len({r[0] for r in out}) != DESCR_KEYS:
        raise Refusal(f'{DESCR_FILE}: {len(out)} rows with {len({r[0] for r in out})} keys, '
                      f'expected {DESCR_ROWS} with {DESCR_KEYS}')
    return out


def feature_message(text):
    """(source, translation) of the feature name that the resources hold."""
    for line in text.split('\n'):
        parts = line.split('\t')
        if len(parts) == 2 and parts[0] == FEATURE_MESSAGE:
            return (parts[1], parts[1])
    raise Refusal(f'{FEATURE_FILE}: no row for {FEATURE_MESSAGE!r}')


def descr_messages(rows, lang):
    """(source, translation) of the description rows, each source text once."""
    out = []
    seen = set()
    for key, src, eng, jp in rows:
        if src in seen:
            continue
        seen.add(src)
        if lang != 'jp':
            if eng:
                out.append((src, eng))
        elif key in JAPANESE_DESCR:
            out.append((src, JAPANESE_DESCR[key]))
        elif jp == 'en':
            out.append((src, eng))
        # A description without an English text has no message in any
        # resource: an empty Japanese one ("empty") shows the source text
        # as no message does.
    return out


def c_string(s):
    out = []
    for ch in s:
        if ch in '\\"':
            out.append('\\' + ch)
        elif ord(ch) < 0x20:
            out.append('\\%03o' % ord(ch))
        else:
            out.append(ch)
    return '"' + ''.join(out) + '"'


# Array name, row type and comment of each table, in fill order.
ARRAYS = [
    ('base', 'BaseRows', 'TextRow', 'baseline tags; the text is the source text to translate (the tag)'),
    ('descr', 'DescrRows', 'TextRow', 'normalised node paths; the text is the source text to translate'),
    ('language', 'LanguageRows', 'TextRow', 'language-system tags, fixed English names'),
    ('script', 'ScriptRows', 'TextRow', 'script tags, fixed English names'),
    ('lookup', 'LookupRows', 'TextRow', 'lookup types and subtable formats; the text is the source text to translate'),
    ('plat1lang', 'Plat1LangRows', 'IdRow', 'Macintosh language IDs, fixed English names'),
    ('plat3lang', 'Plat3LangRows', 'IdRow', 'Windows language IDs, fixed English names'),
    ('namedescr', 'NameDescrRows', 'IdRow', 'name IDs, fixed English descriptions'),
]

BANNER = '// Generated by model/generated/gen_nodedict.py; do not edit.\n'


def header(found):
    out = [BANNER,
           '// Rows of the OpenType node dictionary tables, in fill order.\n',
           '#pragma once\n#include <cstdint>\n\nnamespace nodedictrows {\n\n',
           'struct TextRow {\n    const char *key;\n    const char *text; // UTF-8\n};\n\n',
           'struct IdRow {\n    int32_t key;\n    const char *text; // UTF-8\n};\n\n']
    for name, array, rowtype, comment in ARRAYS:
        out.append(f'// {comment}\n')
        out.append(f'extern const {rowtype} {array}[{len(found[name])}];\n')
    out.append('\n} // namespace nodedictrows\n')
    return ''.join(out)


def source(found):
    out = [BANNER, '#include "qzynffotfnodedictrows.h"\n\nnamespace nodedictrows {\n']
    for name, array, rowtype, _ in ARRAYS:
        rows = found[name]
        if name == 'base':
            rows = [(k, k) for k, _ in rows]  # translated from the tag itself
        elif name == 'descr':
            rows = [(r[0], r[1]) for r in rows]
        out.append(f'\nconst {rowtype} {array}[{len(rows)}] = {{\n')
        for k, t in rows:
            key = str(k) if rowtype == 'IdRow' else c_string(k)
            out.append(f'    {{{key}, {c_string(t)}}},\n')
        out.append('};\n')
    out.append('\n} // namespace nodedictrows\n')
    return ''.join(out)


def ts_context(messages):
    out = ['<context>\n', f'    <name>{CONTEXT}</name>\n']
    for src, tr in messages:
        q = {'"': '&quot;', "'": '&apos;'}
        out.append('    <message>\n')
        out.append(f'        <source>{escape(src, q)}</source>\n')
        out.append(f'        <translation>{escape(tr, q)}</translation>\n')
        out.append('    </message>\n')
    out.append('</context>\n')
    return ''.join(out)


CONTEXT_BLOCK = re.compile(r'<context>\s*<name>([^<]*)</name>.*?</context>\n', re.S)


def with_context(ts_text, block):
    """Replaces the dictionary's context of a .ts file, or inserts it in name order."""
    for m in CONTEXT_BLOCK.finditer(ts_text):
        if m.group(1) == CONTEXT:
            return ts_text[:m.start()] + block + ts_text[m.end():]
    for m in CONTEXT_BLOCK.finditer(ts_text):
        if m.group(1) > CONTEXT:
            return ts_text[:m.start()] + block + ts_text[m.start():]
    end = ts_text.rindex('</TS>')
    return ts_text[:end] + block + ts_text[end:]


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    doc = Path(argv[1])
    root = Path(argv[2]) if len(argv) > 2 else Path(__file__).resolve().parents[2]
    try:
        found = collect(doc.read_text(encoding='utf-8'))
        found['descr'] = descr_rows((root / DESCR_FILE).read_text(encoding='utf-8'))
        feature = feature_message((root / FEATURE_FILE).read_text(encoding='utf-8'))
    except Refusal as e:
        print(f'gen_nodedict: {e}; nothing written', file=sys.stderr)
        return 1
    files = {
        root / 'model/generated/qzynffotfnodedictrows.h': header(found),
        root / 'model/generated/qzynffotfnodedictrows.cpp': source(found),
    }
    for lang in ('de', 'en', 'jp'):
        if lang == 'jp':
            messages = [(k, JAPANESE_BASE.get(k, t)) for k, t in found['base']]
        else:
            messages = list(found['base'])
        messages += descr_messages(found['descr'], lang)
        messages.append(feature)
        ts = root / f'resources/velmo_{lang}.ts'
        files[ts] = with_context(ts.read_text(encoding='utf-8'), ts_context(messages))
    for path, text in files.items():
        path.write_bytes(text.encode('utf-8'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

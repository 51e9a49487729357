#!/usr/bin/python3
# Seeds for tests/fuzz/fuzz_tables.cpp: every table of a few installed fonts,
# prefixed with the selector byte of each reader of its tag and a parameter
# (the font's glyph count), plus small whole fonts for the whole-file target.
# Usage: tests/fuzz/seeds.py OUTDIR
import os, re, struct, sys

here = os.path.dirname(os.path.abspath(__file__))
src = open(os.path.join(here, 'fuzz_tables.cpp')).read()
body = src[src.index('kReaders[] = {'):]
body = body[:body.index('};')]
readers = re.findall(r'\{"(.{4})", (\w+)\}', body)

out = sys.argv[1]
os.makedirs(out + '/tables', exist_ok=True)
os.makedirs(out + '/sfnt', exist_ok=True)
fonts = [('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', 0),
         ('/usr/share/fonts/opentype/freefont/FreeSerif.otf', 0),
         ('/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc', 0)]
LIMIT = 2 * 1024 * 1024

def tables(data, base):
    n = struct.unpack('>H', data[base + 4:base + 6])[0]
    res = {}
    for i in range(n):
        tag, _, off, ln = struct.unpack('>4sIII', data[base + 12 + 16 * i:base + 28 + 16 * i])
        res[tag.decode('latin1')] = data[off:off + ln]
    return res

for path, fontno in fonts:
    data = open(path, 'rb').read()
    base = 0
    if data[:4] == b'ttcf':
        base = struct.unpack('>I', data[12 + 4 * fontno:16 + 4 * fontno])[0]
    t = tables(data, base)
    glyphs = struct.unpack('>H', t['maxp'][4:6])[0]
    name = os.path.basename(path).split('.')[0]
    for tag, b in t.items():
        if tag == 'glyf':  # a few single glyphs instead of the whole table
            loca = t['loca']
            long_ = struct.unpack('>h', t['head'][50:52])[0]
            for g in (1, 36, 100, 200, 300):
                if long_:
                    a, z = struct.unpack('>II', loca[4 * g:4 * g + 8])
                else:
                    a, z = (2 * x for x in struct.unpack('>HH', loca[2 * g:2 * g + 4]))
                for i, (rt, fn) in enumerate(readers):
                    if rt == 'glyf':
                        open('%s/tables/%s_glyf%d' % (out, name, g), 'wb').write(bytes([i]) + struct.pack('>H', glyphs) + b[a:z])
            continue
        if len(b) > LIMIT:
            continue
        param = glyphs
        if tag == 'loca':
            param = struct.unpack('>h', t['head'][50:52])[0]
        for i, (rt, fn) in enumerate(readers):
            if rt == tag or (tag == 'prep' and fn == 'rInstructions'):
                safe = tag.replace('/', '_').replace(' ', '_')
                open('%s/tables/%s_%s_%s' % (out, name, safe, fn), 'wb').write(bytes([i]) + struct.pack('>H', param) + b)
# Whole fonts: the two small ones as they are.
for path, _ in fonts[:2]:
    open('%s/sfnt/%s' % (out, os.path.basename(path)), 'wb').write(open(path, 'rb').read())
# Text files for the file-reader target: selector byte, then the file.
os.makedirs(out + '/files', exist_ok=True)
texts = [
    b'\x00Version 002.000\nStarttable\nGlyInd;UNINum;PSName;ANNum\n3;x0041;A;65\n4;x0042;B;66\nEndtable\n',
    b'\x01U+4E00\tkRSUnicode\t1.0\nU+4E00\tkIRG_GSource\tG0-523B\nU+4E01\tkTotalStrokes\t2\n',
    b'\x02x4e00,2,10,0,0,100,50,11,0,50,100,100\n20,1,12,0,0,100,50\n',
    b'\x0310,ten,1\n3,2,5,5,20,20\n11,eleven,2\n1,2,12,0,0,13,10,0\n2,1,7,3\n',
    b'\x04a;b;c\n1;2;3\n# x\n4,5\n',
]
for i, t in enumerate(texts):
    open('%s/files/text%d' % (out, i), 'wb').write(t)
# CFF fonts through the glyph functions: a subset of FreeSerif keeps it small
# (python3 -m fontTools.subset FreeSerif.otf --gids=0-40 --output-file=...).

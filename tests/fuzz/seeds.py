#!/usr/bin/python3
# Makes the seeds of the fuzz targets (tests/fuzz/fuzz_tables.cpp) from the
# installed fonts, cut small with the fontTools subsetter so that the set can
# be committed:
#   seeds/tables/  every table of each small font, once per reader of its tag:
#                  selector byte, big-endian parameter (glyph count, loca
#                  format), the table; single glyph records for glyf
#   seeds/sfnt/    the small fonts and a small collection as whole files
#   seeds/files/   text files and a CFF font for the file readers
#   seeds/fea/     feature texts of the statements beyond the base grammar
# The damaged and built cases of the regression tests add themselves to the
# same folders when the tests run with VELMO_FUZZ_SEEDS set (tests/common/
# fuzzseed.h). Usage: tests/fuzz/seeds.py [OUTDIR]   (default tests/fuzz/seeds)
import io, os, re, struct, sys
from fontTools import subset
from fontTools.ttLib import TTFont, TTCollection

here = os.path.dirname(os.path.abspath(__file__))
readers = re.findall(r'FUZZ_READER\("(.{4})", (\w+)\)', open(os.path.join(here, 'fuzz_readers.h')).read())
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'seeds')
for d in ('tables', 'sfnt', 'files'):
    os.makedirs(os.path.join(out, d), exist_ok=True)

def small(path, text, number=0):
    opts = subset.Options()
    opts.layout_features = ['*']
    opts.name_IDs = ['*']
    opts.name_languages = ['*']
    opts.glyph_names = True
    opts.notdef_outline = True
    opts.hinting = True
    opts.legacy_kern = True
    opts.drop_tables = []
    opts.passthrough_tables = True
    f = TTFont(path, fontNumber=number, recalcTimestamp=False)
    s = subset.Subsetter(opts)
    s.populate(text=text)
    s.subset(f)
    return f

def save(f):
    b = io.BytesIO()
    f.save(b)
    return b.getvalue()

def tables(data):
    n = struct.unpack('>H', data[4:6])[0]
    res = {}
    for i in range(n):
        tag, _, off, ln = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
        res[tag.decode('latin1')] = data[off:off + ln]
    return res

def put(folder, name, data):
    open(os.path.join(out, folder, name), 'wb').write(data)

fonts = [
    ('dejavu', '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', 'AÁÅaáäfiﬁ.,1-', 0),
    ('freeserif', '/usr/share/fonts/opentype/freefont/FreeSerif.otf', 'AÁaáfiﬁ.,1', 0),
    ('notocjk', '/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc', '一丁七永あアA,', 0),
]
made = {}
for name, path, text, number in fonts:
    data = save(small(path, text, number))
    made[name] = data
    put('sfnt', name + '.' + ('ttf' if name == 'dejavu' else 'otf'), data)
    t = tables(data)
    glyphs = struct.unpack('>H', t['maxp'][4:6])[0]
    for tag, b in sorted(t.items()):
        safe = tag.replace('/', '_').replace(' ', '_')
        if tag == 'glyf':  # single glyph records instead of the whole table
            loca = t['loca']
            long_ = struct.unpack('>h', t['head'][50:52])[0]
            for g in range(1, glyphs):
                if long_:
                    a, z = struct.unpack('>II', loca[4 * g:4 * g + 8])
                else:
                    a, z = (2 * x for x in struct.unpack('>HH', loca[2 * g:2 * g + 4]))
                if z > a:
                    for i, (rt, fn) in enumerate(readers):
                        if fn == 'rGlyph':  # single records: not for the glyph listings' reader
                            put('tables', '%s_glyf%d' % (name, g), bytes([i]) + struct.pack('>H', glyphs) + b[a:z])
            continue
        param = glyphs
        if tag == 'loca':
            param = struct.unpack('>h', t['head'][50:52])[0]
        for i, (rt, fn) in enumerate(readers):
            if rt == tag or (tag == 'prep' and fn == 'rInstructions'):
                put('tables', '%s_%s_%s' % (name, safe, fn), bytes([i]) + struct.pack('>H', param) + b)

# A small collection: two fonts of the CJK collection, equal tables shared.
ttc = TTCollection()
ttc.fonts = [small('/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc', '一丁永', k) for k in (0, 1)]
b = io.BytesIO()
ttc.save(b, shareTables=True)
put('sfnt', 'notocjk2.ttc', b.getvalue())

# Text files for the file-reader target: selector byte, then the file.
texts = [
    b'\x00Version 002.000\nStarttable\nGlyInd;UNINum;PSName;ANNum\n3;x0041;A;65\n4;x0042;B;66\nEndtable\n',
    b'\x01U+4E00\tkRSUnicode\t1.0\nU+4E00\tkIRG_GSource\tG0-523B\nU+4E01\tkTotalStrokes\t2\n',
    b'\x02x4e00,2,10,0,0,100,50,11,0,50,100,100\n20,1,12,0,0,100,50\n',
    b'\x0310,ten,1\n3,2,5,5,20,20\n11,eleven,2\n1,2,12,0,0,13,10,0\n2,1,7,3\n',
    b'\x04a;b;c\n1;2;3\n# x\n4,5\n',
]
for i, t in enumerate(texts):
    put('files', 'text%d' % i, t)
put('files', 'freeserif_cff', b'\x05' + made['freeserif'])
put('files', 'notocjk_cff', b'\x05' + made['notocjk'])

# Feature texts for the fea target: the statements beyond the base grammar
# (the syntax the external compiler takes), and their refusals.
os.makedirs(os.path.join(out, 'fea'), exist_ok=True)
fea_beyond = """languagesystem DFLT dflt;
languagesystem latn DEU;
valueRecordDef <0 0 -50 0> KA;
valueRecordDef -20 KB;
anchorDef 300 0 A1;
anchorDef 300 0 contourpoint 5 A2;
anon sbit {
  72 % anything ; } foo
} sbit;
anonymous ab { # comment
 } ab ;
@H = [a-z a - z a -z \\1-\\3 @a-b ra-sidd.ini \\a-b];
@a-b = [Character required flag location STAT];
markClass acute <anchor 0 0 <device 11 1> <device NULL>> @T;
markClass grave <anchor A1> @T;
lookup L1 { sub a by b; } L1;
lookup L2 { featureNames { name "A"; }; sub b by c; } L2;
feature calt { sub x a' lookup L1 lookup L2 b; pos a' lookup L1 lookup L2 b' lookup L1; } calt;
feature kern {
  pos a b <KA>; pos a c <KB>;
  pos a b <0 0 -50 0 <device 11 -1, 12 -2> <device NULL> <device NULL> <device NULL>>;
  pos a d <NULL>; pos cursive a <anchor NULL> <anchor 10 10 <device NULL> <device 12 -1>>;
  script latn; language DEU exclude_dflt required; language TRK required;
} kern;
feature mark {
  lookupflag UseMarkFilteringSet [acute grave]; lookupflag MarkAttachmentType [acute] IgnoreLigatures;
  pos base a <anchor A2> mark @T; pos base e <anchor NULL> mark @T;
} mark;
feature ss01 { featureNames { name "Alt"; name 1 "Alt"; name 3 1 0x409 "Alt"; }; sub a by b; } ss01;
feature cv01 {
  cvParameters {
    FeatUILabelNameID { name "Alt a"; name 1 0 0 "Alt a"; };
    FeatUITooltipTextNameID { name "t"; };
    SampleTextNameID { name "s"; };
    ParamUILabelNameID { name "p1"; };
    ParamUILabelNameID { name "p2"; };
    Character 0x61; Character 98;
  };
  sub a by b;
} cv01;
table head { FontRevision 1.1; } head;
table hhea { CaretOffset -50; Ascender 800; Descender -200; LineGap 10; } hhea;
table vhea { VertTypoAscender 500; VertTypoDescender -500; VertTypoLineGap 0; } vhea;
table vmtx { VertOriginY a 800; VertAdvanceY \\12 1000; } vmtx;
table OS/2 { LowerOpSize 80; UpperOpSize 120; FamilyClass 0x0805; FSType 4; } OS/2;
table STAT {
  ElidedFallbackName { name "Regular"; };
  ElidedFallbackNameID 2;
  DesignAxis wght 0 { name "Weight"; };
  DesignAxis opsz 1 { name 3 1 0x409 "Optical"; };
  AxisValue { location wght 400 300 500; name "Regular"; flag OlderSiblingFontAttribute ElidableAxisValueName; };
  AxisValue { location slnt -12.5; location opsz 8.5; name "LC"; };
} STAT;
"""
# One refusal a seed: the parse resumes after some of them only at the end.
fea_refused = """feature liga { sub a by b; } ligx;
lookup L1 { sub a by b; } L2;
feature kern { lookup L1 { pos a b 10; } L3; } kern;
table hhea { Ascender 800; } head;
table STAT { ElidedFallbackNameID 2; } stat;
table head { FontRevision 2; } head;
table vmtx { VertOriginY [a b] 800; } vmtx;
feature ss01 { featureNames { }; } ss01;
feature f { valueRecordDef 1 A; anchorDef 1 2 B; language DEU required exclude_dflt; } f;
feature kern { pos a <0 0 0 0 <device 1>>; pos a <0 0 0 0 <device 1 2,>>; } kern;
feature cv01 { cvParameters { Character; FeatUILabelNameID { }; }; } cv01;
@C = [a- z -a a-];
anon sbit { x\\n} sbit;
anon sbit\\n 1\\n
"""
put('fea', 'syntax_beyond.fea', fea_beyond.encode())
for i, line in enumerate(fea_refused.splitlines()):
    put('fea', 'syntax_refused%02d.fea' % i, line.encode().decode('unicode_escape').encode() + b'\n')

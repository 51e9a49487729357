// Encodings and code lists of OpenType fonts against fontTools: the
// encodings in 'cmap' order (the CID encoding first for CID-keyed fonts),
// their mappings (format 14 with default and non-default sequences), the
// Unicode, UVS and CID indices, their names, the raw code lists, the
// glyph-to-Unicode table and the Unicode lookup, glyph counts and ids, and
// the layout file's Unicode column of a font without 'cmap'.
#include <gtest/gtest.h>
#include <QString>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "qttesthelpers.h"
#include "../common/fonttables.h"
#include "../common/testfonts.h"
#include "qzynff.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "ttcmap.h"
#include "ucl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_encodings {

using namespace velmotest;

namespace {

// Tuples compare by code, then selector, then glyph. One code with two different glyphs therefore
// gives two distinct entries, and a wrong glyph shows up as a difference on both sides.
typedef std::tuple<uint32_t, uint32_t, uint32_t> Mapping;
// The set serves comparisons in which order is irrelevant. The vector serves rules where the first
// code of a glyph wins, and it also keeps the glyph 0 entries that the set drops outside format
// 14.
struct RefSub
{
    int plat = 0, enc = 0, format = 0;
    std::set<Mapping> maps;         // code, selector (format 14), glyph
    std::vector<Mapping> ordered;   // as fontTools lists them (code order)
};

// fontTools' subtables; outside format 14 the selector is 0 and glyph-0
// mappings are left out.
std::vector<RefSub> toolsSubtables(const std::string &path, int number)
{
    std::vector<RefSub> subs;
    for (const ToolsCmapSubtable &t : fontToolsCmap(path, number)) {
        RefSub s;
        s.plat = t.plat;
        s.enc = t.enc;
        s.format = t.format;
        for (const auto &[c, v, g] : t.mappings) {
            const Mapping m(c, s.format == 14 ? v : 0u, g);
            if (g != 0 || s.format == 14)
                s.maps.insert(m);
            s.ordered.push_back(m);
        }
        subs.push_back(s);
    }
    // Default variation sequences take the glyph of their base character
    // in the Unicode subtable ((3,10) first, else (3,1)), as the model has them.
    std::map<uint32_t, uint32_t> base;
    // Encoding 10 comes second so that its glyphs overwrite those of encoding 1 where both map the
    // same code.
    for (const int enc : {1, 10})
        for (const RefSub &s : subs)
            if (s.plat == 3 && s.enc == enc)
                for (const Mapping &m : s.ordered)
                    base[std::get<0>(m)] = std::get<2>(m);
    for (RefSub &s : subs) {
        if (s.format != 14)
            continue;
        // Elements of a set cannot be changed in place, so a new set is built. Glyph 65535 marks a
        // default sequence: (c, v, 65535) becomes (c, v, 40) if the base maps c to 40, and stays
        // as it is if the base lacks c. The ordered vector keeps the marker.
        std::set<Mapping> resolved;
        for (const Mapping &m : s.maps)
            resolved.emplace(std::get<0>(m), std::get<1>(m),
                             std::get<2>(m) == 65535 && base.count(std::get<0>(m)) ? base[std::get<0>(m)]
                                                                                    : std::get<2>(m));
        s.maps = resolved;
    }
    return subs;
}

// The first mappings in one set and not the other, as text.
std::string firstDifferences(const std::set<Mapping> &a, const std::set<Mapping> &b)
{
    std::ostringstream o;
    // The counter rises only for entries missing on the other side, so up to three differences are
    // printed per direction. Equal sets give an empty string.
    int n = 0;
    for (const Mapping &m : a)
        if (!b.count(m) && n++ < 3)
            o << " ours " << std::get<0>(m) << "/" << std::get<1>(m) << "/" << std::get<2>(m);
    n = 0;
    for (const Mapping &m : b)
        if (!a.count(m) && n++ < 3)
            o << " theirs " << std::get<0>(m) << "/" << std::get<1>(m) << "/" << std::get<2>(m);
    return o.str();
}

// Brings a loaded list into the form toolsSubtables produces, so the two sets can be compared
// directly. Without selectors, the selector is set to 0 and glyph 0 entries are dropped; with
// them, glyph 0 is kept.
std::set<Mapping> mappingsOf(const ZYNCodeGidList &list, bool selectors)
{
    std::set<Mapping> out;
    for (UCLSize i = 0; i < uclNumEntries(&list); ++i) {
        const UCLCode *c = uclIndexCode(&list, i);
        const uint32_t gid = uint32_t(uclGidNumber(uclIndexGid(&list, i)));
        if (gid == 0 && !selectors)
            continue;
        out.emplace(uint32_t(uclCodeNumber(c)), selectors ? uint32_t(uclCodeVarsel(c)) : 0u, gid);
    }
    return out;
}

// A file name for fontPath and the index of the font within that file.
struct FontCase
{
    const char *file;
    int font;
};

} // namespace

TEST(Encodings, SubtablesAgainstFontTools)
{
    for (const FontCase &c : {FontCase{"DejaVuSans.ttf", 0}, FontCase{"FreeSerif.otf", 0},
                              FontCase{"NotoSansCJK-Regular.ttc", 0}}) {
        const std::string path = fontPath(c.file);
        const std::vector<RefSub> ref = toolsSubtables(path, c.font);
        ASSERT_FALSE(ref.empty()) << c.file;
        QZYNffOTF f(QString::fromStdString(path), 0);
        const unsigned font = unsigned(c.font);
        // A CID-keyed font lists its CID encoding first, which moves the 'cmap' subtables up by
        // one: subtable 0 is then encoding 1. Calls that take an encoding index need i + shift,
        // calls that take a subtable index need plain i.
        const int shift = f.mainNode(font)->typeflags() & 4 ? 1 : 0;
        EXPECT_EQ(shift, std::string(c.file).find("CJK") != std::string::npos ? 1 : 0);
        EXPECT_EQ(f.numCodeGIDLists(font), int(ref.size()) + shift) << c.file;
        EXPECT_EQ(f.encodingCount(font), int(ref.size()) + shift) << c.file;
        // Positions of the first subtable of each kind, with -1 for none. The test for a negative
        // value keeps later matches from replacing the first.
        int uvs = -1, four = -1, two = -1;
        for (size_t i = 0; i < ref.size(); ++i) {
            const RefSub &r = ref[i];
            if (uvs < 0 && r.plat == 0 && r.enc == 5 && r.format == 14)
                uvs = int(i);
            if (four < 0 && r.plat == 3 && r.enc == 10 && r.format == 12)
                four = int(i);
            if (two < 0 && r.plat == 3 && r.enc == 1 && r.format == 4)
                two = int(i);
            ZYNCodeGidList list;
            uclInit(&list);
            bool ok = false;
            // The capture keeps messages from loading out of the test output; the result comes
            // back through ok.
            captureOut([&] { ok = f.loadEncoding(font, unsigned(i + shift), list); });
            ASSERT_TRUE(ok) << c.file << " " << i;
            const std::set<Mapping> ours = mappingsOf(list, r.format == 14);
            // Comparing inside EXPECT_TRUE limits a failure message to the first few differences
            // instead of printing whole mappings.
            EXPECT_TRUE(ours == r.maps) << c.file << " subtable " << i << " format " << r.format << ": "
                                        << firstDifferences(ours, r.maps);
            uclExit(&list);
            // The raw list of the same subtable.
            unsigned count = 0;
            CodeGID *codes = nullptr;
            int cb = 0, vb = 0, gb = 0;
            bool chars = false;
            captureOut([&] { ok = f.loadCodeGIDList(font, unsigned(i + shift), count, codes, cb, vb, gb, chars); });
            ASSERT_TRUE(ok);
            EXPECT_TRUE(chars);
            EXPECT_EQ(cb, int(ttcmapFormatCodeBytes(uint16_t(r.format))));
            // Only format 14 has selectors, stored in three bytes, and only format 0 stores glyph
            // ids in a single byte.
            EXPECT_EQ(vb, r.format == 14 ? 3 : 0) << r.format;
            EXPECT_EQ(gb, r.format == 0 ? 1 : 2);
            std::set<Mapping> raw;
            for (unsigned k = 0; k < count; ++k)
                if (codes[k].gid != 0 || r.format == 14)
                    raw.emplace(codes[k].code, r.format == 14 ? codes[k].varsel : 0u, codes[k].gid);
            EXPECT_TRUE(raw == r.maps) << c.file << " raw subtable " << i;
            // loadCodeGIDList hands over an array that the caller has to release with delete[].
            delete[] codes;
            // The name is the node comment of the subtable element.
            QZYNffNode *e = nullptr;
            // The path counts 'cmap' subtables and so takes i without the shift, while the name
            // lookups below take the shifted index.
            const QByteArray p = QZYNffOTF::OTFMainNodePath(&f, font) + "/cmap/List#" + QByteArray::number(int(i));
            captureOut([&] { e = f.findNode(p.constData()); });
            const QString name = f.encodingName(font, unsigned(i + shift));
            EXPECT_EQ(name, QZYNff::nodeComment(e));
            EXPECT_EQ(f.codeGIDListName(font, unsigned(i + shift)), name);
        }
        // A missing UVS subtable must stay -1. Adding the shift to it would give 0, the index of
        // the CID encoding.
        EXPECT_EQ(f.encodingUvsIndex(font), uvs < 0 ? -1 : uvs + shift) << c.file;
        // The format 12 subtable is preferred, as it can also hold codes above 0xFFFF; the format
        // 4 one is the fallback.
        const int uni = four >= 0 ? four : two;
        EXPECT_EQ(f.encodingUnicodeIndex(font), uni + shift) << c.file;
        EXPECT_EQ(f.unicodeCodeGIDListIndex(font), uni + shift) << c.file;
        EXPECT_EQ(f.encodingCidIndex(font), shift ? 0 : -1) << c.file;
        EXPECT_EQ(f.codeGIDListName(font, QZYNff::NoIndex), "Glyph Index (GID)");
        // Beyond the encodings.
        ZYNCodeGidList list;
        uclInit(&list);
        // The number of encodings is itself the first invalid index.
        std::string log = captureOut([&] { EXPECT_FALSE(f.loadEncoding(font, unsigned(ref.size() + shift), list)); });
        EXPECT_NE(log.find("out of range"), std::string::npos) << log;
        log = captureOut([&] { EXPECT_FALSE(f.loadEncoding(font, QZYNff::NoIndex, list)); });
        EXPECT_NE(log.find("[ERROR] Font encoding index -1 out of range"), std::string::npos) << log;
        // A null list is accepted and the call still succeeds for an existing subtable. The index
        // here counts subtables, so 0 is right for CID-keyed fonts too.
        EXPECT_TRUE(f.loadCmapEncoding(font, 0, nullptr));
        log = captureOut([&] { EXPECT_FALSE(f.loadCmapEncoding(font, 1000, &list)); });
        EXPECT_NE(log.find("at subtable index 1000"), std::string::npos);
        uclExit(&list);
    }
}

TEST(Encodings, CidEncodingOfACidKeyedFont)
{
    const std::string path = fontPath("NotoSansCJK-Regular.ttc");
    QZYNffOTF f(QString::fromStdString(path), 0);
    EXPECT_EQ(f.encodingName(0, 0), "Character Identifier (CID)");
    EXPECT_EQ(f.codeGIDListName(0, 0), "Character Identifier (CID)");
    ZYNCodeGidList list;
    uclInit(&list);
    bool ok = false;
    captureOut([&] { ok = f.loadEncoding(0, 0, list); });
    ASSERT_TRUE(ok);
    const int n = f.numGlyphs(0);
    // Each glyph has one entry in the CID encoding, and the loop below relies on entry i belonging
    // to glyph i.
    EXPECT_EQ(int(uclNumEntries(&list)), n);
    EXPECT_EQ(uclAttrFlags(&list, 2), 0) << "CIDs show in decimal";
    // fontTools' glyph names of CID-keyed fonts are "cid" and the CID.
    const std::string out = tempDir() + "/cidnames.txt";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f = TTFont(sys.argv[1], "
                         "fontNumber=0); print(' '.join(f.getGlyphOrder()[i] for i in (1, 100, 5000, 65000)))\" '" +
                         path + "' > '" + out + "'"),
              0);
    const std::string names = readFile(out);
    std::istringstream in(names);
    // The order must match the tuple in the Python command, since one name is read from the output
    // per round.
    for (const int g : {1, 100, 5000, 65000}) {
        std::string name;
        in >> name;
        const UCLSize i = UCLSize(g);
        EXPECT_EQ(int(uclGidNumber(uclIndexGid(&list, i))), g);
        // Pads the CID with zeros to five digits: 100 has three digits, so two zeros go in front
        // and the name is "cid00100". The min keeps the unsigned subtraction from wrapping if a
        // number had more than five digits.
        EXPECT_EQ("cid" + std::string(5 - std::min<size_t>(5, std::to_string(uclCodeNumber(uclIndexCode(&list, i))).size()), '0') +
                      std::to_string(uclCodeNumber(uclIndexCode(&list, i))),
                  name);
    }
    uclExit(&list);
    unsigned count = 0;
    CodeGID *codes = nullptr;
    int cb = 0, vb = 0, gb = 0;
    // Starts as true because false is expected here: CIDs are not character codes.
    bool chars = true;
    captureOut([&] { ok = f.loadCodeGIDList(0, 0, count, codes, cb, vb, gb, chars); });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(chars);
    EXPECT_EQ(cb, 2);
    EXPECT_EQ(gb, 2);
    EXPECT_EQ(int(count), n);
    delete[] codes;
    EXPECT_FALSE(f.loadCodeGIDList(0, QZYNff::NoIndex, count, codes, cb, vb, gb, chars));
}

TEST(Encodings, UnicodeTableAndLookup)
{
    for (const FontCase &c : {FontCase{"DejaVuSans.ttf", 0}, FontCase{"NotoSansCJK-Regular.ttc", 0}}) {
        const std::string path = fontPath(c.file);
        const unsigned font = unsigned(c.font);
        const std::vector<RefSub> ref = toolsSubtables(path, c.font);
        QZYNffOTF f(QString::fromStdString(path), 0);
        QZYNffOTFMainNode *m = f.mainNode(font);
        const int n = f.numGlyphs(font);
        ASSERT_GT(n, 0);
        int two = -1, four = -1;
        for (size_t i = 0; i < ref.size(); ++i) {
            if (two < 0 && ref[i].plat == 3 && ref[i].enc == 1 && ref[i].format == 4)
                two = int(i);
            if (four < 0 && ref[i].plat == 3 && ref[i].enc == 10 && ref[i].format == 12)
                four = int(i);
        }
        // The index is used to subscript ref below, so the test has to stop here if there is no
        // such subtable.
        ASSERT_GE(two, 0);
        // Expected: the first code of each glyph in the (3,1) subtable in
        // the order of the model (code order), then codes beyond the BMP.
        std::vector<uint32_t> expected(size_t(n), 0);
        // Zero means that no code has been assigned yet, so the first code stays. If 0x20 and
        // later 0xA0 map to the same glyph, it keeps 0x20.
        for (const Mapping &mp : ref[size_t(two)].ordered)
            if (std::get<2>(mp) < uint32_t(n) && !expected[std::get<2>(mp)])
                expected[std::get<2>(mp)] = std::get<0>(mp) & 0xFFFF;
        // The second pass only fills glyphs still without a code, and only with codes above
        // 0xFFFF, so it cannot displace a result of the first pass.
        if (four >= 0)
            for (const Mapping &mp : ref[size_t(four)].ordered)
                if (std::get<2>(mp) < uint32_t(n) && !expected[std::get<2>(mp)] && std::get<0>(mp) > 0xFFFF)
                    expected[std::get<2>(mp)] = std::get<0>(mp);
        int differences = 0;
        // Called once under capture before the loop, whose own calls to uniCode are not captured.
        captureOut([&] { m->uniCodeList(); });
        // fontTools leaves out the codes of glyph 0.
        for (int g = 1; g < n; ++g)
            if (uint32_t(m->uniCode(unsigned(g))) != expected[size_t(g)] && ++differences < 5)
                ADD_FAILURE() << c.file << " glyph " << g << ": " << m->uniCode(unsigned(g)) << " expected "
                              << expected[size_t(g)];
        EXPECT_EQ(differences, 0);
        // The glyph count is one past the last glyph and gives -1, which differs from the 0 of an
        // existing glyph without a code.
        EXPECT_EQ(m->uniCode(unsigned(n)), -1);
        // These are subtable positions, so they carry no shift even for the CID-keyed font.
        EXPECT_EQ(m->unicode2ByteIndex(), two);
        EXPECT_EQ(m->unicode4ByteIndex(), four);
        // Every code of the Unicode subtables maps back to its glyph.
        int wrong = 0;
        // With a format 12 subtable present, this loop checks just the codes from 0x10000 up, such
        // as 0x1F600. Lower codes, such as 0x41, are checked against the format 4 subtable in the
        // next loop.
        for (const Mapping &mp : ref[size_t(four >= 0 ? four : two)].maps) {
            const uint32_t code = std::get<0>(mp);
            if (four >= 0 && code < 0x10000 && two >= 0)
                continue;
            if (m->uniCode2GID(int32_t(code)) != std::get<2>(mp) && ++wrong < 5)
                ADD_FAILURE() << c.file << " code " << code;
        }
        for (const Mapping &mp : ref[size_t(two)].maps)
            if (m->uniCode2GID(int32_t(std::get<0>(mp))) != std::get<2>(mp) && ++wrong < 5)
                ADD_FAILURE() << c.file << " code " << std::get<0>(mp);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(m->uniCode2GID(0x10FFFE), QZYNff::NoIndex);
        // Without a format 12 subtable there is no source for codes beyond 16 bits, so the lookup
        // must find nothing.
        if (four < 0) {
            EXPECT_EQ(m->uniCode2GID(0x1F600), QZYNff::NoIndex);
        }
    }
}

TEST(Encodings, GlyphCountsIdsAndGlyphList)
{
    QZYNffOTF f(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    const int n = f.numGlyphs(0);
    EXPECT_EQ(n, std::stoi(fontToolsEval(fontPath("FreeSerif.otf"), "f['maxp'].numGlyphs")));
    bool ok = false;
    EXPECT_EQ(QZYNffOTF::findNumberOfGlyphs(&f, &ok, 0), n);
    EXPECT_TRUE(ok);
    EXPECT_EQ(f.gid2index(zynGidNumber(5), 0), ZYNGlyphIndex(5));
    // Valid glyph numbers run from 0 to n - 1. The number n and a glyph given by name both yield
    // NoIndex.
    EXPECT_EQ(f.gid2index(zynGidNumber(unsigned(n)), 0), ZYNGlyphIndex::NoIndex);
    EXPECT_EQ(f.gid2index(zynGidName("a"), 0), ZYNGlyphIndex::NoIndex);
    ZYNGid id = f.index2zyngid(ZYNGlyphIndex(7), 0);
    EXPECT_EQ(uclGidNumber(&id), 7);
    id = f.index2zyngid(ZYNGlyphIndex(unsigned(n)), 0);
    // In the other direction, an index past the end is reported through the type of the returned
    // id, not through its number.
    EXPECT_EQ(uclGidType(&id), UCLNoType);
    EXPECT_EQ(f.index2gid(ZYNGlyphIndex(9), 0), 9u);
    QZYNffOTF none(QStringLiteral("/nonexistent/x.otf"), 0);
    EXPECT_EQ(none.numGlyphs(0), 0);
    // ok is still true from the earlier call, so the check below shows that a failure sets it to
    // false.
    EXPECT_EQ(QZYNffOTF::findNumberOfGlyphs(&none, &ok, 0), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(none.encodingUnicodeIndex(0), -1);
    EXPECT_EQ(none.encodingCount(0), 0);
    // The inner expectation runs during the capture, so the null node and its error message come
    // from the same call.
    const std::string log = captureOut([&] { EXPECT_EQ(none.glyphXList(0).node(), nullptr); });
    EXPECT_NE(log.find("[ERROR] Unknown font format or missing glyph list."), std::string::npos);
    QZYNffOTF tt(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffXNode h;
    captureOut([&] { h = tt.glyphXList(0); });
    ASSERT_NE(h.node(), nullptr);
    EXPECT_EQ(h.listCount(), tt.numGlyphs(0));
}

TEST(Encodings, LayoutUnicodeColumnOfAFontWithoutCmap)
{
    // Without 'cmap' the layout file's "UNINum" column is the Unicode
    // encoding; with one the Unicode subtable stays it.
    const std::string path = tempDir() + "/nocmap.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"from fontTools.ttLib import TTFont; f = TTFont('" +
                         fontPath("DejaVuSans.ttf") + "'); del f['cmap']; f.save('" + path + "')\""),
              0);
    const std::string cha = tempDir() + "/nocmap.cha";
    // Two rows tie glyph 36 to code 0x41 and glyph 37 to 0x42; the loaded list is checked against
    // the first of them.
    ASSERT_TRUE(writeFile(cha, "Version 002.000\nStarttable\nGlyInd;PSName;UNINum\n36;A;x0041\n37;B;x0042\n"
                               "Endtable\n"));
    QZYNffOTF f(QString::fromStdString(path), 0);
    captureOut([&] { EXPECT_EQ(f.encodingUnicodeIndex(0), -1); });
    bool opened = false;
    captureOut([&] { opened = f.chaOpen(QString::fromStdString(cha)); });
    ASSERT_TRUE(opened);
    // The two kinds of count part here: raw code lists come from 'cmap' alone and stay at none,
    // while the layout file adds two encodings. Its Unicode column has index 1, yet the raw
    // Unicode index remains -1.
    EXPECT_EQ(f.numCodeGIDLists(0), 0);
    EXPECT_EQ(f.encodingCount(0), 2);
    EXPECT_EQ(f.encodingUnicodeIndex(0), 1);
    EXPECT_EQ(f.unicodeCodeGIDListIndex(0), -1);
    ZYNCodeGidList list;
    uclInit(&list);
    bool ok = false;
    captureOut([&] { ok = f.loadEncoding(0, 1, list); });
    ASSERT_TRUE(ok);
    // The entry count is asserted first because the next lines read entry 0.
    ASSERT_EQ(uclNumEntries(&list), 2u);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(&list, 0)), 0x41u);
    EXPECT_EQ(uclGidNumber(uclIndexGid(&list, 0)), 36u);
    uclExit(&list);

    QZYNffOTF withCmap(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    int uni = -1;
    // Read before the layout file is opened, to have a value to compare with afterwards.
    captureOut([&] { uni = withCmap.encodingUnicodeIndex(0); });
    EXPECT_GE(uni, 0);
    opened = false;
    captureOut([&] { opened = withCmap.chaOpen(QString::fromStdString(cha)); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(withCmap.encodingUnicodeIndex(0), uni);
    // The layout file's two encodings add to those of the font, so the Unicode index found earlier
    // still holds.
    EXPECT_EQ(withCmap.encodingCount(0), withCmap.numCodeGIDLists(0) + 2);
}

// '.notdef' receives no code: DejaVuSans' cmap maps none to it (fontTools);
// a code its format 4 subtable gives glyph 0 (U+02F4, which had become glyph
// 0's code) is a missing glyph, not a mapping.
TEST(Encodings, NotdefGetsNoCodeUnlessTheCmapMapsOne)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    // Checks the premise in the font itself: if its 'cmap' did map a code to '.notdef', the 0
    // expected below would have no basis. The count arrives as text, hence the string.
    EXPECT_EQ(fontToolsEval(path, "sum(1 for t in f['cmap'].tables for g in t.cmap.values() if g == '.notdef')"), "0");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffOTFMainNode *m = nullptr;
    captureOut([&] { m = f.mainNode(0); m->uniCodeList(); });
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->uniCode(0), 0);
    EXPECT_EQ(m->uniCode(3), 0x20);  // space, for contrast
}

} // namespace test_encodings
} // namespace

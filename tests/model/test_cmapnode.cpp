// The 'cmap' table node over real fonts: subtables and mappings against
// fontTools, edits, removal and paste of subtables that reach the file
// (read back by fontTools, checked by ots-sanitize), the header count and
// subtable lengths that follow, sort and fix-up, growing, the clipboard
// blocks and damaged ones.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <set>
#include <sstream>
#include <tuple>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "damagedtables.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cmapnode {

using namespace velmotest;

namespace {

// Gives null when the path leads nowhere or to a node that is not a value. Callers use the result
// unchecked, so they must pass paths that exist.
QZYNffValue *value(QZYNffNode *root, const QByteArray &path)
{
    return qobject_cast<QZYNffValue *>(root->findNode(path.constData()));
}

// Code, variation selector and glyph, in this order.
typedef std::tuple<uint32_t, uint32_t, uint32_t> Mapping;
// One subtable as fontTools reads it. The mappings are a set, so neither their order nor a
// repeated mapping affects a comparison.
struct RefSub
{
    int plat = 0, enc = 0, format = 0;
    std::set<Mapping> maps;
};

// fontTools' subtables (tests/tools/cmap_mappings.py); glyph-0 mappings are
// left out outside format 14.
std::vector<RefSub> fontToolsSubtables(const std::string &path, int number)
{
    std::vector<RefSub> subs;
    for (const ToolsCmapSubtable &t : fontToolsCmap(path, number)) {
        RefSub s;
        s.plat = t.plat;
        s.enc = t.enc;
        s.format = t.format;
        // A code mapped to glyph 0 counts as not mapped, and EqualFontTools leaves such codes out
        // on its side too; filtering only one side would make the sets differ. Format 14 keeps
        // every entry, since there the sequences themselves are compared.
        for (const auto &[c, v, g] : t.mappings)
            if (g != 0 || s.format == 14)
                s.maps.emplace(c, v, g);
        subs.push_back(s);
    }
    return subs;
}

// Evaluates a Python expression with the font open as f and returns what it prints. The expression
// stands inside double quotes on the command line, so it must not contain any itself. A font
// number of 0 or more picks a font of a collection. Each call overwrites the same output file.
std::string fontToolsValue(const QString &path, const std::string &expr, int font = -1)
{
    const std::string out = tempDir() + "/ftvalue.txt";
    const std::string open = font < 0 ? "TTFont(sys.argv[1])" : "TTFont(sys.argv[1], fontNumber=" + std::to_string(font) + ")";
    const std::string cmd = fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=" + open
                            + "; print(" + expr + ")\" '" + path.toStdString() + "' > '" + out + "'";
    // A failed command is recorded but does not end the function; the caller then gets whatever
    // reached the output file.
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    std::string v = readFile(out);
    // print() ends with a newline, which would make a result such as "True" compare unequal.
    while (!v.empty() && (v.back() == '\n' || v.back() == '\r'))
        v.pop_back();
    return v;
}

bool sanitizes(const QString &path)
{
    return otsSanitizes(path.toStdString());
}

// Finds the subtable list of a font and keeps the messages of the table's first reading out of the
// test output. A missing list is recorded as a failure but still returned as null, so callers that
// go on need their own ASSERT. The node goes away when the children of the 'cmap' node are
// released.
QZYNffCmapSubList *subList(QZYNffOTF &f, const char *font = "/OTF")
{
    QZYNffCmapSubList *l = nullptr;
    captureOut([&] { l = qobject_cast<QZYNffCmapSubList *>(f.findNode((QByteArray(font) + "/cmap/List").constData())); });
    EXPECT_NE(l, nullptr);
    return l;
}

// Gives the decoded table that the node itself works on, not a copy: writing through it changes
// the live model. A save can release the model, so fetch the pointer anew after one.
SfntFullCmapTable *model(QZYNffCmapSubList *l)
{
    return static_cast<SfntFullCmapTable *>(l->intern());
}

// Replaces the subtables of a model by empty ones of the given keys (format 4).
void setSubtables(QZYNffCmapSubList *l, const std::vector<std::tuple<int, int, int>> &keys)
{
    SfntFullCmapTable *t = model(l);
    SfntFreeFullCmapSubTables(t);
    // One element more than needed keeps the array non-null for an empty key list. calloc also
    // clears the glyph mappings, so each subtable starts with no codes.
    t->pSfntFullCmapSubtbl = static_cast<SfntFullCmapSubtbl *>(std::calloc(keys.size() + 1, sizeof(SfntFullCmapSubtbl)));
    for (size_t i = 0; i < keys.size(); ++i) {
        t->pSfntFullCmapSubtbl[i].platID = uint16_t(std::get<0>(keys[i]));
        t->pSfntFullCmapSubtbl[i].encoID = uint16_t(std::get<1>(keys[i]));
        t->pSfntFullCmapSubtbl[i].langID = uint32_t(std::get<2>(keys[i]));
        t->pSfntFullCmapSubtbl[i].format = 4;
    }
    // keysOf() and the other loops over the array go by NumTables, so it must match the number of
    // filled elements.
    t->NumTables = uint16_t(keys.size());
    // The table was changed directly, past the node, so the same pointer is handed over again
    // before the list is used.
    l->setIntern(t);
}

// Reads platform, encoding and language straight from the model, in array order and without
// loading an element, so a test can compare both the content and the order of the list.
std::vector<std::tuple<int, int, int>> keysOf(QZYNffCmapSubList *l)
{
    std::vector<std::tuple<int, int, int>> out;
    const SfntFullCmapTable *t = model(l);
    for (unsigned i = 0; i < t->NumTables; ++i)
        out.emplace_back(t->pSfntFullCmapSubtbl[i].platID, t->pSfntFullCmapSubtbl[i].encoID,
                         int(t->pSfntFullCmapSubtbl[i].langID));
    return out;
}

} // namespace

// The parameter is a font file and the index of a font in a collection; -1 stands for a file that
// holds a single font.
class CmapMappings : public ::testing::TestWithParam<FontFace>
{
};

TEST_P(CmapMappings, EqualFontTools)
{
    const FontFace c = GetParam();
    const std::string src = fontPath(c.file);
    const std::vector<RefSub> ref = fontToolsSubtables(src, c.number < 0 ? 0 : c.number);
    QZYNffOTF f(QString::fromStdString(src), 1);
    // Node paths count the fonts of a collection from 1, while fontTools counts from 0: index 0
    // gives "/TTC/OTF1".
    const QByteArray font = c.number < 0 ? QByteArray("/OTF") : "/TTC/OTF" + QByteArray::number(c.number + 1);
    QZYNffCmapSubList *l = subList(f, font.constData());
    ASSERT_NE(l, nullptr);
    // Must stop the test on a difference, because the loop below indexes ref by the positions of
    // the node's list.
    ASSERT_EQ(l->count(), ref.size());
    EXPECT_EQ(f.findINumber(font + "/cmap/Header/NumTables"), int(ref.size()));
    // Collects the formats met, so that the last check can prove that format 4 was really among
    // them.
    std::set<int> formats;
    for (unsigned i = 0; i < l->count(); ++i) {
        SCOPED_TRACE(testing::Message() << "subtable " << i);
        const QByteArray el = font + "/cmap/List#" + QByteArray::number(i);
        captureOut([&] { l->load(i); });
        EXPECT_EQ(f.findINumber(el + "/platformID"), ref[i].plat);
        EXPECT_EQ(f.findINumber(el + "/encodingID"), ref[i].enc);
        EXPECT_EQ(f.findINumber(el + "/format"), ref[i].format);
        formats.insert(ref[i].format);
        QZYNffCmapCodeList *codes = qobject_cast<QZYNffCmapCodeList *>(f.findNode(el + "/GlyphMapping"));
        ASSERT_NE(codes, nullptr);
        // Every mapping through the list's element values.
        std::set<Mapping> ours;
        // Code and selector without the glyph, used for format 14 only.
        std::set<std::pair<uint32_t, uint32_t>> ourKeys, refKeys;
        // These nodes are fetched once and reused: each load(k) below makes them show the values
        // of mapping k.
        QZYNffValue *code = codes->getChildNode<QZYNffValue>("Code");
        QZYNffValue *gid = codes->getChildNode<QZYNffValue>("GID");
        QZYNffValue *vs = codes->getChildNode<QZYNffValue>("varSelector");
        // The selector node exists only while a format 14 subtable is loaded.
        EXPECT_EQ(vs != nullptr, ref[i].format == 14);
        for (unsigned k = 0; k < codes->count(); ++k) {
            codes->load(k);
            // Without a selector node, 0xE0100 is filled in, the selector that the reference
            // mappings must carry too for the sets to be equal.
            const uint32_t v = vs ? uint32_t(vs->inumber()) : 0xE0100u;
            if (ref[i].format == 14)
                ourKeys.emplace(uint32_t(code->inumber()), v);
            else if (gid->inumber() != 0)
                ours.emplace(uint32_t(code->inumber()), v, uint32_t(gid->inumber()));
        }
        if (ref[i].format == 14) {
            for (const Mapping &m : ref[i].maps)
                refKeys.emplace(std::get<0>(m), std::get<1>(m));
            // Only code and selector are compared here, as default sequences name no glyph of
            // their own. Glyph 0xFFFF marks them on both sides, and the glyphs of the other
            // sequences are checked next.
            EXPECT_TRUE(ourKeys == refKeys) << ourKeys.size() << " " << refKeys.size();
            // Non-default sequences carry their glyph.
            uint32_t n = 0;
            // codeList() returns the entries and sets n to their number.
            const CodeGID *e = codes->codeList(n);
            std::set<Mapping> nondefault, refNondefault;
            for (uint32_t k = 0; k < n; ++k)
                if (e[k].gid != 0xFFFF)
                    nondefault.emplace(e[k].code, e[k].varsel, e[k].gid);
            for (const Mapping &m : ref[i].maps)
                if (std::get<2>(m) != 65535)
                    refNondefault.insert(m);
            for (const Mapping &m : refNondefault)
                EXPECT_TRUE(nondefault.count(m)) << std::get<0>(m);
        } else {
            EXPECT_TRUE(ours == ref[i].maps) << "ours " << ours.size() << ", fontTools " << ref[i].maps.size();
        }
        // The width of the loaded format.
        EXPECT_EQ(l->codeBytes(), ttcmapFormatCodeBytes(uint16_t(ref[i].format)));
        EXPECT_EQ(l->varselBytes(), ttcmapFormatVarselBytes(uint16_t(ref[i].format)));
    }
    EXPECT_TRUE(formats.count(4));
}

INSTANTIATE_TEST_SUITE_P(Fonts, CmapMappings,
                         ::testing::Values(FontFace{"DejaVuSans.ttf", -1}, FontFace{"FreeSerif.otf", -1},
                                           FontFace{"NotoSansCJK-Regular.ttc", 0}));

TEST(CmapEditing, MappingEditReachesTheFile)
{
    const QString path = copyFont("DejaVuSans.ttf", "cmapedit.ttf");
    QZYNffOTF f(path, 0);
    QZYNffCmapSubList *l = subList(f);
    ASSERT_NE(l, nullptr);
    // The (3,1) subtable: map 'A' to the glyph of 'B'.
    int sub = -1;
    // The loop does not stop at a match, so the last (3,1) subtable wins; sub stays -1 if there is
    // none.
    for (unsigned i = 0; i < l->count(); ++i)
        if (model(l)->pSfntFullCmapSubtbl[i].platID == 3 && model(l)->pSfntFullCmapSubtbl[i].encoID == 1)
            sub = int(i);
    ASSERT_GE(sub, 0);
    const QByteArray el = "/OTF/cmap/List#" + QByteArray::number(sub);
    const int lengthBefore = f.findINumber(el + "/length");
    std::string log = captureOut([&] {
        // The code list belongs to the loaded subtable, so the load has to come before the list is
        // looked up.
        l->load(unsigned(sub));
        QZYNffCmapCodeList *codes = qobject_cast<QZYNffCmapCodeList *>(f.findNode(el + "/GlyphMapping"));
        // Inside the lambda an ASSERT leaves only the lambda; the checks after captureOut() still
        // run.
        ASSERT_NE(codes, nullptr);
        uint32_t n = 0;
        CodeGID *e = codes->codeList(n);
        int a = -1, b = -1;
        for (uint32_t k = 0; k < n; ++k) {
            if (e[k].code == 'A')
                a = int(k);
            if (e[k].code == 'B')
                b = int(k);
        }
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        // Taken out of the list before the edit. The entries must not be used after the save,
        // which releases the model.
        const int gidB = e[b].gid;
        // The path takes the position in the list, not the character code, which is why the loop
        // above searched for it.
        value(&f, el + "/GlyphMapping#" + QByteArray::number(a) + "/GID")->changeINum(gidB);
        // saveAs() returns 1 when the file was written; the failing save in
        // FormatChangesAndCodeListFixups returns 2.
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_GT(lengthBefore, 0);
    // 65 and 66 are 'A' and 'B', so this reads the edit back from the file with a reader that
    // shares no code with the nodes.
    EXPECT_EQ(fontToolsValue(path, "f['cmap'].getcmap(3, 1).cmap[65] == f['cmap'].getcmap(3, 1).cmap[66]"), "True");
    EXPECT_TRUE(sanitizes(path));
    // The model was released by the save (save mode 1) and is read again.
    EXPECT_EQ(f.findINumber("/OTF/cmap/Header/NumTables"), int(l->count()));
}

TEST(CmapEditing, RemoveAndPasteSubtablesBetweenFonts)
{
    const QString target = copyFont("DejaVuSans.ttf", "cmaptarget.ttf");
    const QString source = copyFont("FreeSerif.otf", "cmapsource.otf");
    QZYNffOTF t(target, 0);
    QZYNffOTF s(source, 0);
    QZYNffCmapSubList *tl = subList(t);
    QZYNffCmapSubList *sl = subList(s);
    ASSERT_NE(tl, nullptr);
    ASSERT_NE(sl, nullptr);
    const unsigned before = tl->count();
    // One of two subtables is left after the removal, so index 1 is still a valid place to paste,
    // at the end if nowhere else.
    ASSERT_GE(before, 2u);
    QZYNClipboard cb;
    std::string log = captureOut([&] {
        // Remove the last subtable of the target.
        tl->removeSelection(QZYNffSelection("/OTF/cmap/List", before - 1, before - 1), 1, true);
        EXPECT_EQ(tl->count(), before - 1);
        EXPECT_EQ(t.findINumber("/OTF/cmap/Header/NumTables"), int(before - 1));
        // Copy every subtable of the source, paste them at index 1.
        s.findNode("/OTF/cmap")->copySelectionToClipboard(&cb, QZYNffSelection("/OTF/cmap/List", 0, sl->count() - 1));
        // The whole selection goes into one block, however many subtables it has.
        ASSERT_EQ(cb.count(), 1);
        EXPECT_TRUE(tl->canPaste(&cb, QZYNffSelection("/OTF/cmap/List", 1, 1)));
        tl->pasteClipboardToNode(cb, QZYNffSelection("/OTF/cmap/List", 1, 1));
        tl->fixupNode(1);
        tl->updateFormat(tl->nodepath()->constData());
    });
    EXPECT_EQ(tl->count(), before - 1 + sl->count()) << log;
    EXPECT_EQ(t.findINumber("/OTF/cmap/Header/NumTables"), int(tl->count()));
    // The pasted ones carry the source's mappings.
    const SfntFullCmapSubtbl &p = model(tl)->pSfntFullCmapSubtbl[1];
    // Source subtable 0 landed at index 1. Both names refer into the live arrays, so they must not
    // be used after the sort and the save below.
    const SfntFullCmapSubtbl &q = model(sl)->pSfntFullCmapSubtbl[0];
    EXPECT_EQ(p.platID, q.platID);
    // Has to hold before the memcmp, which takes its length from the source and would otherwise
    // read past a shorter pasted list.
    ASSERT_EQ(p.glyphMapping.numCodes, q.glyphMapping.numCodes);
    EXPECT_EQ(std::memcmp(p.glyphMapping.pCode, q.glyphMapping.pCode, sizeof(CodeGID) * q.glyphMapping.numCodes), 0);
    // Sorted before saving: subtables in key order, as the format requires.
    log = captureOut([&] {
        // Level 5 sorts and also drops a subtable whose key is already there. Both fonts may have
        // a (3,1) subtable, for example, so the count can fall here, and the check of the file
        // asks the list again.
        tl->fixupSelection(QZYNffSelection("/OTF/cmap/List"), 5, true);
        EXPECT_EQ(t.saveAs(target), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsValue(target, "len(f['cmap'].tables)"), std::to_string(tl->count()));
    EXPECT_TRUE(sanitizes(target));
}

TEST(CmapEditing, PasteThreeAtIndexOne)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "paste3.ttf"), 0);
    QZYNffOTF g(copyFont("DejaVuSans.ttf", "paste3src.ttf"), 0);
    QZYNffCmapSubList *l = subList(f);
    QZYNffCmapSubList *src = subList(g);
    setSubtables(l, {{0, 3, 0}, {3, 1, 0}});
    setSubtables(src, {{1, 0, 0}, {3, 10, 0}, {3, 0, 0}});
    // Only the third source subtable gets mappings: entry 0 stays all zero from calloc, and entry
    // 1 maps 0x41 to glyph 36.
    model(src)->pSfntFullCmapSubtbl[2].glyphMapping.pCode = static_cast<CodeGID *>(std::calloc(2, sizeof(CodeGID)));
    model(src)->pSfntFullCmapSubtbl[2].glyphMapping.numCodes = 2;
    model(src)->pSfntFullCmapSubtbl[2].glyphMapping.pCode[1] = {0x41, 0, 36};
    QZYNClipboard cb;
    // The end index 7 is cut to the last subtable, 2.
    src->copyRangeToClipboard(cb, 0, 7);
    const char *data = nullptr;
    unsigned len = 0;
    cb.getdata(&data, &len);
    // Three records of 32 bytes are followed by the two mappings of 12 bytes each, 120 bytes in
    // all.
    EXPECT_EQ(len, 3u * 32 + 2 * 12);
    captureOut([&] {
        // The editor's paste at an index: the list operation, fix-up level 1
        // and the change notice of the list.
        l->pasteClipboardToNode(cb, QZYNffSelection("/OTF/cmap/List", 1, 1));
        l->fixupNode(1);
        l->updateFormat(l->nodepath()->constData());
    });
    // The pasted subtables keep their own order and stand before the old element 1, which moves to
    // index 4. Level 1 does not sort: (3,10) still comes before (3,0).
    EXPECT_EQ(keysOf(l), (std::vector<std::tuple<int, int, int>>{{0, 3, 0}, {1, 0, 0}, {3, 10, 0}, {3, 0, 0}, {3, 1, 0}}));
    EXPECT_EQ(f.findINumber("/OTF/cmap/Header/NumTables"), 5);
    // Source index 2 became 1 + 2 = 3, and its mappings came along although the block holds them
    // apart from the records.
    EXPECT_EQ(model(l)->pSfntFullCmapSubtbl[3].glyphMapping.pCode[1].gid, 36);
}

TEST(CmapEditing, DamagedBlocksAreRefused)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "damaged.ttf"), 0);
    QZYNffCmapSubList *l = subList(f);
    const unsigned before = l->count();
    // One valid record with two mappings, then damaged variants.
    auto record = [](uint32_t codes, uint32_t offset, uint16_t format) {
        // Platform, encoding and format fill bytes 0 to 5, the number of codes goes in at 20 and
        // again at 24, and at 28 stands the offset of the mappings from the start of the block.
        // All else stays zero.
        std::string r(32, '\0');
        const uint16_t key[3] = {3, 1, format};
        std::memcpy(&r[0], key, 6);
        std::memcpy(&r[20], &codes, 4);
        std::memcpy(&r[24], &codes, 4);
        std::memcpy(&r[28], &offset, 4);
        return r;
    };
    // Room for two mappings of 12 bytes.
    const std::string two(24, '\x01');
    // The mappings follow the records directly, so the first offset also tells the number of
    // records: 32 means one and 96 means three, while 40 is no multiple of 32. Three codes need 36
    // bytes where only 24 follow, and two records that both point to 64 would share their
    // mappings.
    struct
    {
        const char *what;
        std::string block;
    } cases[] = {
        {"31 bytes", record(0, 32, 4).substr(0, 31)},
        {"misaligned first offset", record(0, 40, 4) + std::string(8, '\0')},
        {"zero first offset", record(0, 0, 4)},
        {"counts beyond the block", record(3, 32, 4) + two},
        {"offset outside", record(0, 64, 4) + record(0, 4000, 4)},
        {"records beyond the block", record(0, 96, 4)},
        {"overlapping offsets", record(2, 64, 4) + record(2, 64, 4) + two},
        {"raw format", record(2, 32, 13) + two},
    };
    for (auto &c : cases) {
        QZYNClipboard cb;
        // The name equals the path of the target, so the refusal is due to the bytes and not to a
        // foreign name.
        cb.putdata(c.block.data(), unsigned(c.block.size()), "/OTF/cmap/List");
        const std::string log = captureOut([&] { l->pasteClipboardToNode(cb, QZYNffSelection("/OTF/cmap/List", 0, 0)); });
        EXPECT_NE(log.find("[ERROR] Clipboard data \"/OTF/cmap/List\" do not match target \"/OTF/cmap/List\"."),
                  std::string::npos)
            << c.what << ": " << log;
        // A refused block must leave the list as it was, with no subtable half inserted.
        EXPECT_EQ(l->count(), before) << c.what;
    }
    // The valid one goes in.
    QZYNffCmapCodeList *codes = nullptr;
    QZYNClipboard ok;
    // One record of 32 bytes, then its two mappings at offset 32.
    const std::string good = record(2, 32, 4) + two;
    ok.putdata(good.data(), unsigned(good.size()), "/OTF/cmap/List");
    captureOut([&] { l->pasteClipboardToNode(ok, QZYNffSelection("/OTF/cmap/List", 0, 0)); });
    EXPECT_EQ(l->count(), before + 1);
    // Mapping blocks: 12 bytes each.
    captureOut([&] {
        // The valid subtable was pasted at index 0, so loading 0 makes its two mappings the
        // current code list.
        l->load(0);
        codes = qobject_cast<QZYNffCmapCodeList *>(l->getChildNode("GlyphMapping"));
    });
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(codes->count(), 2u);
    QZYNClipboard bad;
    // 23 bytes are one short of two entries; a length that is no multiple of 12 is refused as a
    // whole.
    bad.putdata(two.data(), 23, "/OTF/cmap/List#0/GlyphMapping");
    const std::string log = captureOut([&] { codes->pasteClipboardToNode(bad, QZYNffSelection()); });
    EXPECT_NE(log.find("Invalid clipboard data"), std::string::npos) << log;
    EXPECT_EQ(codes->count(), 2u);
    QZYNClipboard fine;
    CodeGID e = {0x42, 0, 37};
    char entry[12];
    // The entry is packed by the code list's own writer, so the test does not depend on how the
    // struct is laid out.
    QZYNffCmapCodeList::writeEntry(entry, e);
    fine.putdata(entry, 12, "/OTF/cmap/List#0/GlyphMapping");
    // Pasting at index 1 puts the entry before the old second one, so the count goes from 2 to 3
    // and glyph 37 is found at 1.
    captureOut([&] { codes->pasteClipboardToNode(fine, QZYNffSelection("/OTF/cmap/List#0/GlyphMapping", 1, 1)); });
    ASSERT_EQ(codes->count(), 3u);
    uint32_t n = 0;
    EXPECT_EQ(codes->codeList(n)[1].gid, 37);
}

TEST(CmapEditing, RemoveSortFixupAndGrow)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "sort.ttf"), 0);
    QZYNffCmapSubList *l = subList(f);
    setSubtables(l, {{3, 1, 0}, {0, 3, 0}, {1, 0, 0}});
    // An end past the list is cut to the last subtable, so only index 0 remains.
    captureOut([&] { l->removeRange(1, 99); });
    EXPECT_EQ(l->count(), 1u);
    // A start past the list is an error instead, and nothing is removed.
    std::string log = captureOut([&] { l->removeRange(5, 6); });
    EXPECT_NE(log.find("[ERROR] Cannot remove cmap subtable range [5 - 6]."), std::string::npos) << log;
    // Keys sort as numbers, by platform first and then by encoding: (3,1) comes before (3,10).
    setSubtables(l, {{3, 10, 0}, {1, 0, 0}, {3, 1, 0}, {0, 3, 0}});
    l->fixupNode(3);
    EXPECT_EQ(keysOf(l), (std::vector<std::tuple<int, int, int>>{{0, 3, 0}, {1, 0, 0}, {3, 1, 0}, {3, 10, 0}}));
    // The repeated (3,1,0) is reduced to one, so three subtables become two.
    setSubtables(l, {{3, 1, 0}, {0, 3, 0}, {3, 1, 0}});
    l->fixupNode(5);
    EXPECT_EQ(keysOf(l), (std::vector<std::tuple<int, int, int>>{{0, 3, 0}, {3, 1, 0}}));
    EXPECT_EQ(l->count(), 2u);
    // Growing an empty subtable list gives one (3,1,4) subtable.
    setSubtables(l, {});
    captureOut([&] { l->growSelection(QZYNffSelection("/OTF/cmap/List"), 1, true); });
    ASSERT_EQ(l->count(), 1u);
    EXPECT_EQ(model(l)->pSfntFullCmapSubtbl[0].platID, 3);
    EXPECT_EQ(model(l)->pSfntFullCmapSubtbl[0].encoID, 1);
    EXPECT_EQ(model(l)->pSfntFullCmapSubtbl[0].format, 4);
    // The header count has to follow the growth without a separate update by the caller.
    EXPECT_EQ(f.findINumber("/OTF/cmap/Header/NumTables"), 1);
    // Growing its empty code list gives one mapping of 0 to 0.
    captureOut([&] {
        l->load(0);
        QZYNffCmapCodeList *codes = qobject_cast<QZYNffCmapCodeList *>(l->getChildNode("GlyphMapping"));
        ASSERT_NE(codes, nullptr);
        EXPECT_EQ(codes->count(), 0u);
        // An empty code list has no element to copy from, so its first mapping is made from zeros.
        codes->createInitialItem();
        EXPECT_EQ(codes->count(), 1u);
    });
    const CodeGID &e = model(l)->pSfntFullCmapSubtbl[0].glyphMapping.pCode[0];
    EXPECT_EQ(e.code, 0u);
    EXPECT_EQ(e.gid, 0);
}

TEST(CmapEditing, FormatChangesAndCodeListFixups)
{
    const QString path = copyFont("DejaVuSans.ttf", "format.ttf");
    QZYNffOTF f(path, 0);
    QZYNffCmapSubList *l = subList(f);
    int sub = -1;
    for (unsigned i = 0; i < l->count(); ++i)
        if (model(l)->pSfntFullCmapSubtbl[i].format == 4)
            sub = int(i);
    ASSERT_GE(sub, 0);
    const QByteArray el = "/OTF/cmap/List#" + QByteArray::number(sub);
    std::string log = captureOut([&] {
        l->load(unsigned(sub));
        const int len4 = f.findINumber(el + "/length");
        // A new format changes the size of the encoded subtable, so the length node must be worked
        // out again at once. Below it is compared with the library's own figure.
        value(&f, el + "/format")->changeVal("12");
        const int len12 = f.findINumber(el + "/length");
        EXPECT_NE(len12, len4);
        uint32_t len = 0;
        EXPECT_EQ(SfntCmapSubtblLength(model(l), uint16_t(sub), &len), 0);
        EXPECT_EQ(uint32_t(len12), len);
        // The code list shows the format 12 types when loaded again.
        l->load(0);
        l->load(unsigned(sub));
        EXPECT_EQ(value(&f, el + "/GlyphMapping#0/Code")->type(), 17);
        // No length can be worked out for format 13 here: the error is logged and the length shows
        // 0, but the new format stays in the model.
        value(&f, el + "/format")->changeVal("13");
    });
    EXPECT_NE(log.find("[ERROR] The length of the 'cmap' subtable cannot be found, error code"), std::string::npos) << log;
    EXPECT_EQ(f.findINumber(el + "/length"), 0);
    captureOut([&] {
        l->load(0);
        l->load(unsigned(sub));
    });
    EXPECT_EQ(value(&f, el + "/GlyphMapping#0/GID")->access() & 2, 0);
    // Saving now fails: the edits stay and nothing is written.
    const std::string before = readFile(path.toStdString());
    // The result 2 reports the failed save. The file is compared byte by byte with its earlier
    // content, and the font still counts as changed because the edits were not written.
    log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 2); });
    EXPECT_NE(log.find("[ERROR] Intern to extern conversion of 'cmap' table failed"), std::string::npos) << log;
    EXPECT_EQ(readFile(path.toStdString()), before);
    EXPECT_TRUE(f.changed());

    // Fix-up of a format 0 list: codes beyond 8 bits, glyph 0 and glyphs from
    // 256 are dropped (the codec leaves out a code the format cannot hold
    // rather than map it onto another character).
    QZYNffOTF g(copyFont("DejaVuSans.ttf", "fix0.ttf"), 0);
    QZYNffCmapSubList *m = subList(g);
    // Both subtables start as format 4; the formats wanted here are set directly below.
    setSubtables(m, {{1, 0, 0}, {0, 5, 0}});
    // A reference into the subtable array that is read again after the fix-up. This works because
    // fixing up a code list changes the mappings and leaves the subtable array in place.
    SfntFullCmapSubtbl &s0 = model(m)->pSfntFullCmapSubtbl[0];
    s0.format = 0;
    // 0x141 does not fit in 8 bits, 0x20 has glyph 0, and glyph 300 does not fit in a byte, so
    // only 0x10 with glyph 7 is left.
    const CodeGID in0[] = {{0x141, 0, 5}, {0x20, 0, 0}, {0x30, 0, 300}, {0x10, 0, 7}};
    // Copied to the heap because the model takes over the list; the local array could be neither
    // freed nor resized.
    s0.glyphMapping.pCode = static_cast<CodeGID *>(std::malloc(sizeof in0));
    std::memcpy(s0.glyphMapping.pCode, in0, sizeof in0);
    s0.glyphMapping.numCodes = s0.glyphMapping.maxCodes = 4;
    SfntFullCmapSubtbl &s14 = model(m)->pSfntFullCmapSubtbl[1];
    s14.format = 14;
    // The last two entries share code and selector, so one of them goes. Sorting by selector then
    // puts 0xE0100 first and the default sequence, glyph 0xFFFF, at index 1. Which of the glyphs
    // 20 and 21 stays is not checked.
    const CodeGID in14[] = {{0x8FBB, 0xE0101, 0xFFFF}, {0x8FBB, 0xE0100, 20}, {0x8FBB, 0xE0100, 21}};
    s14.glyphMapping.pCode = static_cast<CodeGID *>(std::malloc(sizeof in14));
    std::memcpy(s14.glyphMapping.pCode, in14, sizeof in14);
    s14.glyphMapping.numCodes = s14.glyphMapping.maxCodes = 3;
    m->setIntern(model(m));
    captureOut([&] {
        m->load(0);
        // Works on the loaded subtable only, hence a load before each of the two fix-ups.
        m->getChildNode("GlyphMapping")->fixupNode(5);
        m->load(1);
        m->getChildNode("GlyphMapping")->fixupNode(5);
    });
    ASSERT_EQ(s0.glyphMapping.numCodes, 1u);
    EXPECT_EQ(s0.glyphMapping.pCode[0].code, 0x10u);
    EXPECT_EQ(s0.glyphMapping.pCode[0].gid, 7);
    ASSERT_EQ(s14.glyphMapping.numCodes, 2u);
    EXPECT_EQ(s14.glyphMapping.pCode[1].gid, 0xFFFF);
}

TEST(CmapEditing, LoadCodeListAndWarnings)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "codes.ttf"), 0);
    QZYNffCmapSubList *l = subList(f);
    // Starts at 7 to show that the count is set to 0 when no subtable is loaded.
    uint32_t n = 7;
    captureOut([&] { EXPECT_EQ(l->loadCodeList(n), nullptr); });
    EXPECT_EQ(n, 0u);
    captureOut([&] { l->load(0); });
    // The result is a copy that the caller must free; it is a different array from the one in the
    // model.
    CodeGID *copy = l->loadCodeList(n);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(n, model(l)->pSfntFullCmapSubtbl[0].glyphMapping.numCodes);
    EXPECT_NE(copy, model(l)->pSfntFullCmapSubtbl[0].glyphMapping.pCode);
    std::free(copy);
    // A format 12 mapping to a glyph above 65534 is left out with a warning.
    QZYNffOTFMainNode *m = f.mainNode(0);
    std::string cmap;
    // Font tables are big-endian, so the high byte is added first, and a 32-bit value goes in as
    // two 16-bit halves.
    auto be16 = [&](uint16_t v) { cmap += char(v >> 8), cmap += char(v); };
    auto be32 = [&](uint32_t v) { be16(uint16_t(v >> 16)), be16(uint16_t(v)); };
    // Version 0, one subtable, its key (3,10) and its offset 12, which is the 4-byte header plus
    // one 8-byte record.
    be16(0), be16(1), be16(3), be16(10), be32(12);
    // Format 12 with a length of 40: a 16-byte header and two groups of 12 bytes.
    be16(12), be16(0), be32(16 + 24), be32(0), be32(2);
    // Each group has a first code, a last code and a glyph. 0x41 gets glyph 70000, which is above
    // the limit, and 0x42 gets glyph 36, so one mapping remains.
    be32(0x41), be32(0x41), be32(70000);
    be32(0x42), be32(0x42), be32(36);
    uint8_t *bytes = static_cast<uint8_t *>(std::malloc(cmap.size()));
    std::memcpy(bytes, cmap.data(), cmap.size());
    ASSERT_EQ(QZYNffOTFTabNode::putTable(m->fontData(), 0x636D6170u, bytes, uint32_t(cmap.size())), 0);
    QZYNffNode *node = f.findNode("/OTF/cmap");
    const std::string log = captureOut([&] {
        // The old nodes still show the former table; they have to go before the new bytes are
        // read.
        node->releaseChildNodes();
        node->childNodes(3);
    });
    EXPECT_NE(log.find("[WARNING] Left out some 'cmap' table entries with GIDs > 65534."), std::string::npos) << log;
    l = subList(f); // the old list went with the released children
    ASSERT_EQ(l->count(), 1u);
    EXPECT_EQ(model(l)->pSfntFullCmapSubtbl[0].glyphMapping.numCodes, 1u);
}

TEST(CmapDamaged, TruncatedTableStaysRaw)
{
    // 30 bytes have room for the 4-byte header and at most three 8-byte records, so the data the
    // records point to are cut off.
    expectDamagedTableStaysRaw("DejaVuSans.ttf", "cmap", fontTable(fontPath("DejaVuSans.ttf"), "cmap").substr(0, 30));
}

} // namespace test_cmapnode
} // namespace

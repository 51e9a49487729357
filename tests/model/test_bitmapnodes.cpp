// The embedded bitmap table nodes: strikes, glyph records and metrics of a
// hand-built pair against fontTools, the data table's bytes, line metrics
// recomputed for an edited strike, the paired write (data table first, also
// as 'bloc'/'bdat'), a failed write keeping the edits, list edits and
// damaged copies; glyph images stored into strikes, with the strike or the
// glyph record made when missing.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "eblcbytes.h"
#include "layoutnodetest.h"
#include "qzynffeblcnode.h"
#include "qzynffotfmainnode.h"
#include "qzynfffont.h"
#include "qzynffselection.h"
#include "qzynimage.h"
#include "sfntbytes.h"
#include "damagedtables.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_bitmapnodes {

using namespace velmotest;

namespace {

// A font with the three-strike pair of eblcbytes.h under the tags given.
std::string bitmapFont(const std::string &as, const char *location = "EBLC", const char *data = "EBDT")
{
    // The table tags are parameters so that the same bytes can also stand under 'bloc' and 'bdat'.
    // The highest glyph number the tests name from this pair is 25, within the 30 given to
    // maxpTable.
    EblcPair pair;
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, makeFont({{data, std::string(pair.ebdt.begin(), pair.ebdt.end())},
                                          {location, std::string(pair.eblc.begin(), pair.eblc.end())},
                                          {"head", headTable()},
                                          {"hhea", hheaTable(1)},
                                          {"maxp", maxpTable(30)}})));
    return path;
}

// "ppemX ppemY gid: height width bx by advance" of every glyph record, by
// strike size and glyph.
std::map<std::string, std::string> ourGlyphs(QZYNffOTF &f, const QByteArray &at)
{
    std::map<std::string, std::string> out;
    // The result is keyed by size and glyph and not by index, so it can be compared with the
    // fontTools map whatever order either side lists the records in.
    QZYNffEBLCBitmapSizeTable *s = node<QZYNffEBLCBitmapSizeTable>(f, at + "/bitmapSizeTable");
    EXPECT_NE(s, nullptr);
    for (unsigned i = 0; s && i < s->count(); ++i) {
        s->load(i);
        const std::string size = std::to_string(number(s, "ppemX")) + " " + std::to_string(number(s, "ppemY"));
        QZYNffEBLCStrikeList *g = s->getChildNode<QZYNffEBLCStrikeList>("strike");
        for (unsigned k = 0; k < g->count(); ++k) {
            g->load(k);
            QZYNffNode *m = g->findNode("metrics");
            // The metrics node may have been found without its children; number() would then
            // return -1 for each field. They are built here before the five values are read.
            if (!m->childrenBuilt())
                m->updateChildNodes();
            out[size + " " + std::to_string(number(g, "GID"))] =
                std::to_string(number(m, "height")) + " " + std::to_string(number(m, "width")) + " "
                + std::to_string(number(m, "horiBearingX")) + " " + std::to_string(number(m, "horiBearingY")) + " "
                + std::to_string(number(m, "horiAdvance"));
        }
    }
    return out;
}

// Runs the dump script and regroups its "key=value" lines under the keys that ourGlyphs uses. With
// the kind ".glyph." the values are metrics, with ".rows." they are the pictures as text. The
// output file has one fixed name and is overwritten by the next call, so it is read at once.
std::map<std::string, std::string> fontToolsGlyphs(const std::string &path, const char *kind = ".glyph.")
{
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/eblc_spot.py";
    const std::string out = tempDir() + "/eblc_spot.txt";
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + tool + "' '" + path + "' 0 > '" + out + "'"), 0);
    // Every pair is collected before any is used, since a glyph line needs the ppemX and ppemY
    // lines of its strike wherever those stand in the output.
    std::map<std::string, std::string> kv, glyphs;
    for (const std::string &l : textLines(readFile(out))) {
        const size_t eq = l.find('=');
        if (eq != std::string::npos)
            kv[l.substr(0, eq)] = l.substr(eq + 1);
    }
    for (const auto &e : kv) {
        const std::string &k = e.first;
        if (k.rfind("strike.", 0) != 0 || k.find(kind) == std::string::npos)
            continue;
        // "strike." is 7 characters long, so the strike number runs from there to the next dot:
        // "strike.2.glyph.5" gives "2", and the text behind the kind gives "5".
        const std::string s = k.substr(7, k.find('.', 7) - 7);
        const std::string gid = k.substr(k.find(kind) + std::strlen(kind));
        // operator[] would insert an empty value for a missing size while the loop runs over the
        // same map; std::map iterators stay valid through an insertion. The glyph would then show
        // up under a key without its size and fail the comparison.
        glyphs[kv["strike." + s + ".ppemX"] + " " + kv["strike." + s + ".ppemY"] + " " + gid] = e.second;
    }
    return glyphs;
}

// The error lines of a log but those of the fixture's 'head' dates.
std::string errors(const std::string &log)
{
    std::string out;
    // rfind with position 0 tests for a prefix, so notes and warnings in the log do not count. An
    // empty result means the step logged no other error.
    for (const std::string &l : textLines(log))
        if (l.rfind("[ERROR]", 0) == 0 && l.find("/head/") == std::string::npos)
            out += l + "\n";
    return out;
}

// Returns the location node's model, reading the table first if the node has none yet. The result
// is null when the node is missing or the table could not be read. The node owns the model and
// drops it on a successful save, so callers fetch it again after saving.
SfntFullEblcTable *model(QZYNffOTF &f, const QByteArray &at = "/OTF/EBLC")
{
    QZYNffEBLCNode *n = node<QZYNffEBLCNode>(f, at);
    if (n && !n->intern())
        captureOut([&] { n->updateChildNodes(); });
    return n ? static_cast<SfntFullEblcTable *>(n->intern()) : nullptr;
}

} // namespace

TEST(BitmapNodes, StrikesAndGlyphRecordsEqualFontTools)
{
    const std::string path = bitmapFont("bitmaps.ttf");
    QZYNffOTF f(QString::fromStdString(path), 1);
    std::map<std::string, std::string> ours;
    captureOut([&] { ours = ourGlyphs(f, "/OTF/EBLC"); });
    const std::map<std::string, std::string> theirs = fontToolsGlyphs(path);
    // Two empty maps would compare equal, so the script has to have found glyphs.
    EXPECT_FALSE(theirs.empty());
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/numSizes"), 3);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/version"), 0x00020000);
    // Strikes sorted by ppemY, then ppemX.
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#0/ppemY"), 10);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#2/ppemY"), 12);
    // By that order the strikes stand as 11 x 10, 10 x 11 and 12 x 12. The other tests rely on
    // these indexes when they address strike #2 or remove strike #0.
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#2/strike#0/GID"), 5);
}

TEST(BitmapNodes, TheDataNodeShowsEveryByteReadOnly)
{
    const std::string path = bitmapFont("bitmapdata.ttf");
    const std::string table = fontTable(path, "EBDT");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffEBDTData *d = node<QZYNffEBDTData>(f, "/OTF/EBDT/Data");
    ASSERT_NE(d, nullptr);
    // The four bytes of the version belong to the header node, so element k of the list is byte 4
    // + k of the table; element 1 is checked against table[5] below. The cast to uint8_t keeps
    // bytes above 127 from turning negative where char is signed.
    EXPECT_EQ(d->count(), table.size() - 4);
    ASSERT_TRUE(d->load(1));
    QZYNffValue *b = d->getChildNode<QZYNffValue>("bitmaps");
    EXPECT_EQ(b->inumber(), uint8_t(table[5]));
    EXPECT_EQ(b->value(), "0x06");
    EXPECT_FALSE(b->access() & 2);
    EXPECT_EQ(d->editFlags() & 7, 0u);
    EXPECT_EQ(f.findINumber("/OTF/EBDT/Header/version"), 0x00020000);
    // A forced save of the data node alone keeps its bytes.
    const std::string log = captureOut([&] {
        node<QZYNffEBDTNode>(f, "/OTF/EBDT")->forceSave();
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    EXPECT_EQ(errors(log), "");
    // Compared inside EXPECT_TRUE so that a failure does not print two binary tables.
    EXPECT_TRUE(fontTable(path, "EBDT") == table);

}

TEST(BitmapNodes, ReleasingTheDataModelLeavesTheGlyphsTheirImages)
{
    const std::string path = bitmapFont("bitmapdetach.ttf");
    // The pictures are read before the file is opened for the save, because the save goes to the
    // same path and replaces what they came from.
    const std::map<std::string, std::string> rows = fontToolsGlyphs(path, ".rows.");
    ASSERT_FALSE(rows.empty());
    QZYNffOTF f(QString::fromStdString(path), 0);
    SfntFullEblcTable *m = model(f);
    ASSERT_NE(m, nullptr);
    // Strike 2, glyph record 0. The reference stays usable below because releasing the data model
    // does not resize the glyph array.
    SfntEblcStrikeGlyph &g = m->pSizeTable[2].strike.pGlyph[0];
    EXPECT_NE(g.pImageData, nullptr) << "linked to the data table";
    // Until now the record pointed into the data node's memory. When that model goes, the bytes
    // have to move into the record's own ImageData and the pointer has to become null, or the
    // later save would read freed memory.
    captureOut([&] { node<QZYNffEBDTNode>(f, "/OTF/EBDT")->releaseIntern(); });
    EXPECT_EQ(g.pImageData, nullptr);
    EXPECT_GT(g.ImageData.count, 0u);
    const std::string log = captureOut([&] {
        // Nothing was edited, so the save must be forced for the pair to be written from the
        // copied images at all.
        node<QZYNffEBLCNode>(f, "/OTF/EBLC")->forceSave();
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    EXPECT_EQ(errors(log), "");
    EXPECT_EQ(fontToolsGlyphs(path, ".rows."), rows) << "the same pictures written from the copies";
}

TEST(BitmapNodes, AnEditedStrikeIsWrittenWithNewLineMetricsDataFirst)
{
    const std::string path = bitmapFont("bitmapedit.ttf");
    {
        QZYNffOTF f(QString::fromStdString(path), 0);
        // Strike 2 (12 x 12) holds glyphs 5-7 (8 wide) and 10, 12.
        captureOut([&] { f.changeINumber("/OTF/EBLC/bitmapSizeTable#2/hori/ascender", 11, true); });
        SfntFullEblcTable *m = model(f);
        ASSERT_NE(m, nullptr);
        // The edit marks just the strike named in the path. The mark makes the writer recompute
        // line metrics, so strikes without it keep the values the table had.
        EXPECT_TRUE(m->pSizeTable[2].strike.flags & EBLC_STRIKE_EDITED);
        EXPECT_FALSE(m->pSizeTable[1].strike.flags & EBLC_STRIKE_EDITED);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
        EXPECT_NE(log.find("[NOTE] Intern to extern conversion of 'EBDT' and 'EBLC' tables successfully done."),
                  std::string::npos)
            << log;
        EXPECT_EQ(errors(log), "");
        // Both nodes must let go of their models: the pair is written together, and a data model
        // kept from before would no longer match the new offsets.
        EXPECT_EQ(node<QZYNffEBLCNode>(f, "/OTF/EBLC")->intern(), nullptr);
        EXPECT_EQ(node<QZYNffEBDTNode>(f, "/OTF/EBDT")->intern(), nullptr) << "the data node reads its new table";
    }
    QZYNffOTF f(QString::fromStdString(path), 1);
    int asc = 0, widthMax = 0;
    captureOut([&] {
        asc = f.findINumber("/OTF/EBLC/bitmapSizeTable#2/hori/ascender");
        widthMax = f.findINumber("/OTF/EBLC/bitmapSizeTable#2/hori/widthMax");
    });
    EXPECT_EQ(asc, 11);
    // The width of 9 was not edited. It appears because the strike was marked, which shows that
    // the recomputation covers the whole strike and not just the ascender that changed.
    EXPECT_EQ(widthMax, 9) << "the widest glyph of the strike (the table said 0)";
    std::map<std::string, std::string> ours;
    captureOut([&] { ours = ourGlyphs(f, "/OTF/EBLC"); });
    EXPECT_EQ(ours, fontToolsGlyphs(path)) << "fontTools reads the written pair";
}

TEST(BitmapNodes, BlocPairsWithBdat)
{
    const std::string path = bitmapFont("bitmapbloc.ttf", "bloc", "bdat");
    const std::string before = fontTable(path, "bdat");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffEBLCNode *n = node<QZYNffEBLCNode>(f, "/OTF/bloc");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->bitmapKind(), 5);
    EXPECT_EQ(f.findINumber("/OTF/bloc/bitmapSizeTable#0/strike#0/metrics/width"), 3);
    const std::string log = captureOut([&] {
        n->forceSave();
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    EXPECT_NE(log.find("'bdat' and 'bloc' tables successfully done"), std::string::npos) << log;
    const std::map<std::string, std::string> tables = fontTables(path, 0);
    // The partner table is chosen by the location table's tag. Writing the data under EBDT instead
    // would leave two data tables in the font and 'bloc' pointing into the old one.
    EXPECT_EQ(tables.count("EBDT"), 0u);
    EXPECT_EQ(tables.count("bdat"), 1u);
    EXPECT_EQ(be32(tables.at("bdat"), 0), 0x00020000u);
}

TEST(BitmapNodes, AFailedPairedWriteKeepsTheEdits)
{
    const std::string path = bitmapFont("bitmapfail.ttf");
    const std::string eblc = fontTable(path, "EBLC"), ebdt = fontTable(path, "EBDT");
    QZYNffOTF f(QString::fromStdString(path), 0);
    SfntFullEblcTable *m = nullptr;
    captureOut([&] {
        f.changeINumber("/OTF/EBLC/bitmapSizeTable#0/ppemX", 40, true);
        m = model(f);
    });
    ASSERT_NE(m, nullptr);
    // Glyph records out of order make the writer fail.
    ASSERT_GE(m->pSizeTable[2].strike.numGlyphs, 2u);
    // Strike 2 starts with glyph 5, so a 1 behind it breaks the ascending order. It is written
    // straight into the model because the point is the writer's failure, not an edit made through
    // the nodes.
    m->pSizeTable[2].strike.pGlyph[1].gid = 1;
    const std::string log = captureOut([&] { EXPECT_NE(f.saveAs(QString::fromStdString(path)), 1); });
    EXPECT_NE(log.find("[ERROR] Intern to extern conversion of 'EBDT' and 'EBLC' tables failed with error code"),
              std::string::npos)
        << log;
    QZYNffEBLCNode *n = node<QZYNffEBLCNode>(f, "/OTF/EBLC");
    // The same pointer, not just an equal model: the node must not have dropped and reread it,
    // since the unsaved ppemX of 40 would be lost with it.
    EXPECT_EQ(n->intern(), m) << "model and edits stay";
    EXPECT_TRUE(n->isModified());
    EXPECT_EQ(m->pSizeTable[0].ppemX, 40);
    // The data table comes first in the write, so both tables are checked: a failure must not
    // leave one half of a new pair in the file.
    EXPECT_TRUE(fontTable(path, "EBLC") == eblc);
    EXPECT_TRUE(fontTable(path, "EBDT") == ebdt);
}

TEST(BitmapNodes, StrikeListEditsAndTheCollectionPath)
{
    const std::string path = bitmapFont("bitmaplists.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffEBLCBitmapSizeTable *s = node<QZYNffEBLCBitmapSizeTable>(f, "/OTF/EBLC/bitmapSizeTable");
    ASSERT_NE(s, nullptr);
    SfntFullEblcTable *m = model(f);
    ASSERT_NE(m, nullptr);
    // The index after "bitmapSizeTable" marks its strike in a collection too.
    s->updateFormat("/TTC/OTF1/EBLC/bitmapSizeTable#1/hori/ascender");
    EXPECT_TRUE(m->pSizeTable[1].strike.flags & EBLC_STRIKE_EDITED);
    EXPECT_FALSE(m->pSizeTable[0].strike.flags & EBLC_STRIKE_EDITED);
    // Duplicate glyph 5 of strike 2 behind itself, then sort and drop repeats.
    captureOut([&] {
        // The lookup loads strike 2 first, so that the glyph list below it shows that strike when
        // it is grown.
        f.findNode("/OTF/EBLC/bitmapSizeTable#2/strike");
        f.growSelection(QZYNffSelection("/OTF/EBLC/bitmapSizeTable#2/strike", 0, 0), 1, true);
    });
    // Five glyphs with glyph 5 doubled make six. Level 4 sorts and removes the repeat, and the
    // loop then requires strictly rising glyph numbers, which would also catch a repeat that
    // stayed.
    EXPECT_EQ(m->pSizeTable[2].strike.numGlyphs, 6u);
    captureOut([&] { f.fixupSelection(QZYNffSelection("/OTF/EBLC/bitmapSizeTable#2/strike"), 4, true); });
    ASSERT_EQ(m->pSizeTable[2].strike.numGlyphs, 5u);
    for (unsigned k = 1; k < 5; ++k)
        EXPECT_LT(m->pSizeTable[2].strike.pGlyph[k - 1].gid, m->pSizeTable[2].strike.pGlyph[k].gid);
    // Removing every strike, then growing the empty list: one initial strike.
    captureOut([&] { f.removeSelection(QZYNffSelection("/OTF/EBLC/bitmapSizeTable", 0, 2), 1, true); });
    EXPECT_EQ(s->count(), 0u);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/numSizes"), 0) << "the header follows the list";
    captureOut([&] { f.growSelection(QZYNffSelection("/OTF/EBLC/bitmapSizeTable"), 1, true); });
    ASSERT_EQ(s->count(), 1u);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/numSizes"), 1);
    // The initial strike has bit depth 1 and flags 1 but a ppem of 0 and no glyphs; the user gives
    // it a size afterwards. It is marked as edited from the start.
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#0/bitDepth"), 1);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#0/flags"), 1);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#0/ppemX"), 0);
    EXPECT_EQ(m->pSizeTable[0].strike.numGlyphs, 0u);
    EXPECT_TRUE(m->pSizeTable[0].strike.flags & EBLC_STRIKE_EDITED);
}

TEST(BitmapNodes, DamagedTablesStayRaw)
{
    const std::string font = bitmapFont("bitmapdamaged.ttf");
    const std::string eblc = fontTable(font, "EBLC");
    std::string far = eblc;
    // The 8 bytes before this offset are the version and the number of strikes, so this is the
    // first field of the first strike. The other copy is cut at 6 bytes, in the middle of the
    // strike count.
    put32(far, 8, 0xFFFF0); // index subtable array past the end
    for (const std::string &bytes : {eblc.substr(0, 6), far})
        expectDamagedCopyStaysRaw(font, "bitmap.ttf", "EBLC", bytes);
}

// ---------------------------------------------------------------- storing glyph images

namespace {

// The pair of bitmapFont with two strikes, written and read again: 12 x 12
// (glyphs 5-7, 10, 12; colour reference 3, ascender 9) and 16 x 16 (the
// 10 x 11 strike with its glyphs 20 and 25 renumbered 3 and 9, ascender 13).
std::string twelveSixteenFont(const std::string &as)
{
    const std::string path = bitmapFont(as);
    // Removing strike 0 moves the 10 x 11 strike to index 0 and the 12 x 12 one to index 1, which
    // the following paths and pSizeTable[1] count on. After the save the order is 12 x 12, then 16
    // x 16. The renumbering goes from the lower glyph up, so the numbers ascend after each step:
    // 20,25 then 3,25 then 3,9.
    QZYNffOTF f(QString::fromStdString(path), 0);
    const std::string log = captureOut([&] {
        f.removeSelection(QZYNffSelection("/OTF/EBLC/bitmapSizeTable", 0, 0), 1, true); // the 11 x 10 strike
        f.changeINumber("/OTF/EBLC/bitmapSizeTable#0/ppemX", 16, true);
        f.changeINumber("/OTF/EBLC/bitmapSizeTable#0/ppemY", 16, true);
        f.changeINumber("/OTF/EBLC/bitmapSizeTable#0/hori/ascender", 13, true);
        f.changeINumber("/OTF/EBLC/bitmapSizeTable#0/strike#0/GID", 3, true);
        f.changeINumber("/OTF/EBLC/bitmapSizeTable#0/strike#1/GID", 9, true);
        model(f)->pSizeTable[1].colorRef = 3;
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    EXPECT_EQ(errors(log), "");
    return path;
}

// "ppemX/ppemY:gid,gid,..." of every strike of the model.
std::string strikes(const SfntFullEblcTable *m)
{
    // A null model and a table without strikes both give an empty string. A strike without glyphs
    // still shows its size, as in "20/20:".
    std::string out;
    for (uint32_t i = 0; m && i < m->numSizes; ++i) {
        const SfntFullEblcSizeTable &s = m->pSizeTable[i];
        out += (i ? " " : "") + std::to_string(s.ppemX) + "/" + std::to_string(s.ppemY) + ":";
        for (uint32_t k = 0; k < s.strike.numGlyphs; ++k)
            out += (k ? "," : "") + std::to_string(s.strike.pGlyph[k].gid);
    }
    return out;
}

// A 5 x 7 picture for a strike of ppem pixels (em 1000): an "L" with a dot,
// one pixel right of the origin, its top 6 pixels above the baseline,
// advance 500 units.
const unsigned char pictureRows[7] = {0x80, 0x88, 0x80, 0x80, 0x80, 0x80, 0xF8};
// The same picture as the ".rows." lines of the dump give it: seven rows of five pixels, parted by
// '/'.
const char *const pictureText = "*..../*...*/*..../*..../*..../*..../*****";

QZYNImage *picture(int ppem)
{
    // The bits and bearings are the same for any ppem; what changes is the strike the image
    // belongs to and the advance in pixels: 500 units of 1000 are 7 pixels at 14 ppem. The caller
    // owns the object.
    return new QZYNImage(1000, 500, ppem, ppem, 1, 6, 5, 7, 1, 1, 8, 1, pictureRows);
}

bool sameLineMetrics(const sbitLineMetrics &a, const sbitLineMetrics &b)
{
    // Compares the whole struct, so fields that the tests do not name count as well.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The location node and an empty selection; makeStrikeGlyph and then the
// caller's announcement.
struct Store
{
    // Stays false when the node is missing, so a test that expects success fails without a crash.
    bool result = false;
    QZYNffSelection selection;
    std::string log;
    Store(QZYNffOTF &f, const ZYNGid &gid, const QZYNImage &image, const QByteArray &at = "/OTF/EBLC")
    {
        QZYNffEBLCNode *n = node<QZYNffEBLCNode>(f, at);
        EXPECT_NE(n, nullptr);
        log = captureOut([&] {
            if (!n)
                return;
            result = n->makeStrikeGlyph(gid, image, selection);
            // makeStrikeGlyph changes the model and names in the selection what it touched;
            // telling the nodes is left to the caller. A level 1 fix-up on that path does so here.
            // An empty path means that no node has to be told, and the step is skipped.
            if (!selection.path.isEmpty())
                n->fixupSelection(selection, 1, true);
        });
    }
};

} // namespace

TEST(BitmapStore, AnImageOfANewSizeMakesItsStrikeAmongTheOthers)
{
    const std::string path = twelveSixteenFont("storestrike.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    SfntFullEblcTable *m = model(f);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(strikes(m), "12/12:5,6,7,10,12 16/16:3,9");
    // A copy and not a reference: the new strike goes into the same array, which may be moved when
    // it grows. Only plain values such as the line metrics are read from the copy later.
    const SfntFullEblcSizeTable twelve = m->pSizeTable[0];
    std::unique_ptr<QZYNImage> image(picture(14));
    const Store s(f, zynGidNumber(7), *image);
    EXPECT_TRUE(s.result);
    EXPECT_EQ(errors(s.log), "");
    m = model(f);
    ASSERT_EQ(strikes(m), "12/12:5,6,7,10,12 14/14:7 16/16:3,9");
    const SfntFullEblcSizeTable &made = m->pSizeTable[1];
    // Sizes 12 and 16 are equally far from 14. The new strike takes its metrics, depth, flags and
    // colour reference from the 12 x 12 one before it, so the ascender is 9 and not 13.
    EXPECT_TRUE(sameLineMetrics(made.hori, twelve.hori)) << "ascender " << int(made.hori.ascender);
    EXPECT_TRUE(sameLineMetrics(made.vert, twelve.vert));
    EXPECT_EQ(made.bitDepth, twelve.bitDepth);
    EXPECT_EQ(made.bitmapFlags, twelve.bitmapFlags);
    EXPECT_EQ(made.colorRef, 3u);
    EXPECT_TRUE(made.strike.flags & EBLC_STRIKE_EDITED);
    EXPECT_EQ(s.selection.path, "/OTF/EBLC/bitmapSizeTable");
    // The header's count is right only if the list was told about the new strike, so this covers
    // the announcement made in Store as well as the model.
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/numSizes"), 3) << "announced at the list";
    EXPECT_TRUE(f.changed());
    const bigGlyphMetrics &g = made.strike.pGlyph[0].BGM;
    EXPECT_EQ(g.width, 5);
    EXPECT_EQ(g.height, 7);
    EXPECT_EQ(g.horiBearingX, 1);
    EXPECT_EQ(g.horiBearingY, 6);
    // 500 units at 14 pixels per 1000 units: 500 * 14 / 1000 = 7.
    EXPECT_EQ(g.horiAdvance, 7);
    // Written and read by fontTools: the three sizes and the picture.
    const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    EXPECT_EQ(errors(log), "");
    const std::map<std::string, std::string> glyphs = fontToolsGlyphs(path), rows = fontToolsGlyphs(path, ".rows.");
    EXPECT_EQ(glyphs.count("14 14 7"), 1u);
    EXPECT_EQ(glyphs.count("12 12 5") + glyphs.count("16 16 9"), 2u);
    // Five glyphs of 12 x 12, one of 14 x 14 and two of 16 x 16.
    EXPECT_EQ(glyphs.size(), 8u);
    // Height, width, the two bearings and the advance, in the order that ourGlyphs uses.
    EXPECT_EQ(glyphs.at("14 14 7"), "7 5 1 6 7");
    EXPECT_EQ(rows.at("14 14 7"), pictureText);
    QZYNffOTF again(QString::fromStdString(path), 1);
    EXPECT_EQ(strikes(model(again)), "12/12:5,6,7,10,12 14/14:7 16/16:3,9");
}

TEST(BitmapStore, GlyphRecordsAreMadeInOrderOrReplaced)
{
    const std::string path = twelveSixteenFont("storeglyph.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    std::unique_ptr<QZYNImage> image(picture(16));
    // Glyph 7 into the strike holding 3 and 9.
    const Store seven(f, zynGidNumber(7), *image);
    EXPECT_TRUE(seven.result);
    SfntFullEblcTable *m = model(f);
    EXPECT_EQ(strikes(m), "12/12:5,6,7,10,12 16/16:3,7,9");
    // When a record is added, the selection names the glyph list, because the number of its
    // elements changed. The replacement further down names the metrics of a single element
    // instead.
    EXPECT_EQ(seven.selection.path, "/OTF/EBLC/bitmapSizeTable#1/strike");
    EXPECT_TRUE(m->pSizeTable[1].strike.flags & EBLC_STRIKE_EDITED);
    EXPECT_FALSE(m->pSizeTable[0].strike.flags & EBLC_STRIKE_EDITED);
    // Glyph 9 has its record: no element is added, the record takes the
    // picture and the selection names its metrics.
    SfntEblcStrikeGlyph &nine = m->pSizeTable[1].strike.pGlyph[2];
    // Index 2 is glyph 9 now that 7 stands before it. The reference is taken after that insertion
    // and stays valid because replacing a picture adds no record.
    EXPECT_NE(nine.pImageData, nullptr) << "read from the data table";
    const Store again(f, zynGidNumber(9), *image);
    EXPECT_TRUE(again.result);
    EXPECT_EQ(strikes(model(f)), "12/12:5,6,7,10,12 16/16:3,7,9");
    EXPECT_EQ(again.selection.path, "/OTF/EBLC/bitmapSizeTable#1/strike#2/metrics");
    // The link into the data table has to go when the record gets bytes of its own; otherwise the
    // old picture would still be found through it. The new one takes 7 bytes, one for each row of
    // 5 pixels, and the last of them is the bottom row of the picture.
    EXPECT_EQ(nine.pImageData, nullptr);
    EXPECT_EQ(nine.ImageData.count, 7u);
    EXPECT_EQ(nine.ImageData.entries[6], 0xF8);
    int width = 0;
    captureOut([&] { width = f.findINumber("/OTF/EBLC/bitmapSizeTable#1/strike#2/metrics/width"); });
    EXPECT_EQ(width, 5) << "the nodes show the new record";
    const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    EXPECT_EQ(errors(log), "");
    const std::map<std::string, std::string> rows = fontToolsGlyphs(path, ".rows.");
    EXPECT_EQ(rows.at("16 16 7"), pictureText);
    EXPECT_EQ(rows.at("16 16 9"), pictureText);
    // Glyph 3 shares the strike that was marked and rewritten. Its metrics must come through
    // unchanged, since only the line metrics are recomputed.
    EXPECT_EQ(fontToolsGlyphs(path).at("16 16 3"), "4 4 0 4 5") << "the other glyph as it was";
}

TEST(BitmapStore, WithoutAGlyphOnlyTheStrikeIsMade)
{
    const std::string path = twelveSixteenFont("storenoglyph.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    // An image with a size but no bits is enough here, since without a glyph number just its ppem
    // values are used.
    std::unique_ptr<QZYNImage> empty(new QZYNImage(1000, 20, 20));
    const Store s(f, zynGidNone(), *empty);
    EXPECT_TRUE(s.result);
    SfntFullEblcTable *m = model(f);
    EXPECT_EQ(strikes(m), "12/12:5,6,7,10,12 16/16:3,9 20/20:");
    EXPECT_TRUE(m->pSizeTable[2].strike.flags & EBLC_STRIKE_EDITED);
    // Adding a strike at the end must not mark its neighbours.
    EXPECT_FALSE(m->pSizeTable[1].strike.flags & EBLC_STRIKE_EDITED);
    EXPECT_EQ(s.selection.path, "/OTF/EBLC/bitmapSizeTable");
    // A strike that is there: found, marked, nothing else.
    const Store twelve(f, zynGidNone(), *std::unique_ptr<QZYNImage>(new QZYNImage(1000, 12, 12)));
    EXPECT_TRUE(twelve.result);
    // No strike was added, so there is nothing to announce and the path stays empty, although the
    // call succeeds and the strike is marked as edited.
    EXPECT_EQ(twelve.selection.path, "");
    EXPECT_EQ(strikes(model(f)), "12/12:5,6,7,10,12 16/16:3,9 20/20:");
    EXPECT_TRUE(model(f)->pSizeTable[0].strike.flags & EBLC_STRIKE_EDITED);
}

TEST(BitmapStore, AnEmptyTableStartsFromTheInitialStrike)
{
    const std::string path = bitmapFont("storeempty.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    captureOut([&] { f.removeSelection(QZYNffSelection("/OTF/EBLC/bitmapSizeTable", 0, 2), 1, true); });
    ASSERT_EQ(strikes(model(f)), "");
    std::unique_ptr<QZYNImage> image(picture(14));
    const Store s(f, zynGidNumber(7), *image);
    EXPECT_TRUE(s.result);
    SfntFullEblcTable *m = model(f);
    ASSERT_EQ(strikes(m), "14/14:7");
    // With no neighbour to copy from, the depth and flags come from the initial strike, the same 1
    // and 1 that growing an empty list gives. The ppem of 14 is then set from the image.
    EXPECT_EQ(m->pSizeTable[0].bitDepth, 1);
    EXPECT_EQ(m->pSizeTable[0].bitmapFlags, 1);
    EXPECT_EQ(s.selection.path, "/OTF/EBLC/bitmapSizeTable");
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/numSizes"), 1);
    const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    EXPECT_EQ(errors(log), "");
    EXPECT_EQ(fontToolsGlyphs(path, ".rows."), (std::map<std::string, std::string>{{"14 14 7", pictureText}}));
}

TEST(BitmapStore, AnImageTooLargeForAStrikeFails)
{
    const std::string path = twelveSixteenFont("storelarge.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    // Two rows of 256 pixels at one bit each: 256 / 8 = 32 bytes a row. The width of 256 is one
    // more than the 255 that a record's one-byte width can hold.
    std::vector<unsigned char> bits(32 * 2, 0xFF);
    std::unique_ptr<QZYNImage> wide(new QZYNImage(1000, 500, 16, 16, 0, 2, 256, 2, 1, 1, 256, 1, bits.data()));
    const Store s(f, zynGidNumber(4), *wide);
    EXPECT_FALSE(s.result);
    SfntFullEblcTable *m = model(f);
    EXPECT_EQ(strikes(m), "12/12:5,6,7,10,12 16/16:3,4,9") << "the record keeps its place";
    // The record is made before the picture is converted, starting as a copy of the one before it,
    // so a failed conversion leaves glyph 4 with the width of glyph 3. A false result therefore
    // does not mean an unchanged model, and the node counts as modified.
    EXPECT_EQ(m->pSizeTable[1].strike.pGlyph[1].BGM.width, 4) << "copied from glyph 3, not converted";
    EXPECT_TRUE(node<QZYNffEBLCNode>(f, "/OTF/EBLC")->isModified());
    EXPECT_TRUE(m->pSizeTable[1].strike.flags & EBLC_STRIKE_EDITED);
}

TEST(BitmapStore, ADamagedLocationTableTakesNothing)
{
    const std::string path = tempDir() + "/storedamaged.ttf";
    EblcPair pair;
    ASSERT_TRUE(writeFile(path, makeFont({{"EBDT", std::string(pair.ebdt.begin(), pair.ebdt.end())},
                                          {"EBLC", std::string(pair.eblc.begin(), pair.eblc.begin() + 6)},
                                          {"head", headTable()},
                                          {"hhea", hheaTable(1)},
                                          {"maxp", maxpTable(30)}})));
    QZYNffOTF f(QString::fromStdString(path), 0);
    std::unique_ptr<QZYNImage> image(picture(14));
    const Store s(f, zynGidNumber(7), *image);
    EXPECT_FALSE(s.result);
    EXPECT_EQ(s.selection.path, "");
    // The 6 bytes end inside the header, so the node never gets a model. The store must notice
    // this before it touches anything: no selection, and the file does not count as changed.
    EXPECT_EQ(model(f), nullptr);
    EXPECT_FALSE(f.changed());
}

namespace {

// A location node that notes the tags it puts into the directory.
class WatchedEBLCNode : public QZYNffEBLCNode
{
public:
    WatchedEBLCNode(QZYNffNode *parent, std::vector<std::string> &tags)
        : QZYNffEBLCNode(parent, "EBLC", 0), m_tags(tags)
    {
    }
    int16_t replaceExtern(uint32_t tag, uint8_t *bytes, uint32_t length) override
    {
        // Splits the tag into its four characters, highest byte first. The call is passed on to
        // the base class, so the save runs as usual and the order noted is that of a real write.
        m_tags.push_back(std::string{char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)});
        return QZYNffEBLCNode::replaceExtern(tag, bytes, length);
    }

private:
    std::vector<std::string> &m_tags;
};

} // namespace

TEST(BitmapNodes, TheDataTableIsReplacedBeforeTheLocationTable)
{
    const std::string path = bitmapFont("bitmaporder.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffNode *main = f.findNode("/OTF");
    ASSERT_NE(main, nullptr);
    // The ordinary node is taken out and the watching one put under the same parent with the same
    // name, so paths below "/OTF/EBLC" now lead to it. It belongs to the parent, which is why the
    // test keeps no pointer and does not delete it.
    delete main->getChildNode("EBLC");
    std::vector<std::string> tags;
    new WatchedEBLCNode(main, tags);
    const std::string log = captureOut([&] {
        f.changeINumber("/OTF/EBLC/bitmapSizeTable#2/hori/ascender", 10, true);
        EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1);
    });
    // The order matters because the location table holds offsets into the data table: replaced the
    // other way round, it would for a moment describe data that is not there yet. Both tags come
    // from the location node, which writes the pair.
    EXPECT_EQ(tags, (std::vector<std::string>{"EBDT", "EBLC"}));
    EXPECT_NE(log.find("[NOTE] Intern to extern conversion of 'EBDT' and 'EBLC' tables successfully done."),
              std::string::npos)
        << log;
    EXPECT_EQ(errors(log), "");
    QZYNffOTF again(QString::fromStdString(path), 1);
    int asc = 0;
    captureOut([&] { asc = again.findINumber("/OTF/EBLC/bitmapSizeTable#2/hori/ascender"); });
    EXPECT_EQ(asc, 10);
}

TEST(BitmapStore, SizesAndGlyphNumbersARecordCannotHoldChangeNothing)
{
    // A ppem of 300 would be cut to a strike of 44, glyph 65543 to glyph 7.
    const std::string path = twelveSixteenFont("storerange.ttf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    // One image for each refusal: a ppem above the one-byte range, a ppem of zero, and a usable
    // size that is paired with a glyph number beyond 16 bits.
    std::unique_ptr<QZYNImage> big(picture(300)), none(picture(0)), sixteen(picture(16));
    const Store tooLarge(f, zynGidNumber(7), *big);
    const Store zero(f, zynGidNone(), *none);
    const Store farGlyph(f, zynGidNumber(65536 + 7), *sixteen);
    for (const Store *s : {&tooLarge, &zero, &farGlyph}) {
        EXPECT_FALSE(s->result);
        EXPECT_EQ(s->selection.path, "");
    }
    SfntFullEblcTable *m = model(f);
    EXPECT_EQ(strikes(m), "12/12:5,6,7,10,12 16/16:3,9");
    // The third call named the 16 x 16 strike, which does exist. It must be refused before that
    // strike is marked, or the next save would rewrite it for nothing.
    EXPECT_FALSE(m->pSizeTable[1].strike.flags & EBLC_STRIKE_EDITED);
    EXPECT_FALSE(f.changed());
}

} // namespace test_bitmapnodes
} // namespace

// The embedded bitmap table nodes: strikes, glyph records and metrics of a
// hand-built pair against fontTools, the data table's bytes, line metrics
// recomputed for an edited strike, the paired write (data table first, also
// as 'bloc'/'bdat'), a failed write keeping the edits, list edits and
// damaged copies.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "eblcbytes.h"
#include "layoutnodetest.h"
#include "qzynffeblcnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "sfntbytes.h"
#include "tablenodetest.h"

using namespace velmotest;

namespace {

// A font with the three-strike pair of eblcbytes.h under the tags given.
std::string bitmapFont(const std::string &as, const char *location = "EBLC", const char *data = "EBDT")
{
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
    QZYNffEBLCBitmapSizeTable *s = node<QZYNffEBLCBitmapSizeTable>(f, at + "/bitmapSizeTable");
    EXPECT_NE(s, nullptr);
    for (unsigned i = 0; s && i < s->count(); ++i) {
        s->load(i);
        const std::string size = std::to_string(number(s, "ppemX")) + " " + std::to_string(number(s, "ppemY"));
        QZYNffEBLCStrikeList *g = s->getChildNode<QZYNffEBLCStrikeList>("strike");
        for (unsigned k = 0; k < g->count(); ++k) {
            g->load(k);
            QZYNffNode *m = g->findNode("metrics");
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

std::map<std::string, std::string> fontToolsGlyphs(const std::string &path, const char *kind = ".glyph.")
{
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/eblc_spot.py";
    const std::string out = tempDir() + "/eblc_spot.txt";
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + tool + "' '" + path + "' 0 > '" + out + "'"), 0);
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
        const std::string s = k.substr(7, k.find('.', 7) - 7);
        const std::string gid = k.substr(k.find(kind) + std::strlen(kind));
        glyphs[kv["strike." + s + ".ppemX"] + " " + kv["strike." + s + ".ppemY"] + " " + gid] = e.second;
    }
    return glyphs;
}

// The error lines of a log but those of the fixture's 'head' dates.
std::string errors(const std::string &log)
{
    std::string out;
    for (const std::string &l : textLines(log))
        if (l.rfind("[ERROR]", 0) == 0 && l.find("/head/") == std::string::npos)
            out += l + "\n";
    return out;
}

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
    EXPECT_FALSE(theirs.empty());
    EXPECT_EQ(ours, theirs);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/numSizes"), 3);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/Header/version"), 0x00020000);
    // Strikes sorted by ppemY, then ppemX.
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#0/ppemY"), 10);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#2/ppemY"), 12);
    EXPECT_EQ(f.findINumber("/OTF/EBLC/bitmapSizeTable#2/strike#0/GID"), 5);
}

TEST(BitmapNodes, TheDataNodeShowsEveryByteReadOnly)
{
    const std::string path = bitmapFont("bitmapdata.ttf");
    const std::string table = fontTable(path, "EBDT");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffEBDTData *d = node<QZYNffEBDTData>(f, "/OTF/EBDT/Data");
    ASSERT_NE(d, nullptr);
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
    EXPECT_TRUE(fontTable(path, "EBDT") == table);

}

TEST(BitmapNodes, ReleasingTheDataModelLeavesTheGlyphsTheirImages)
{
    const std::string path = bitmapFont("bitmapdetach.ttf");
    const std::map<std::string, std::string> rows = fontToolsGlyphs(path, ".rows.");
    ASSERT_FALSE(rows.empty());
    QZYNffOTF f(QString::fromStdString(path), 0);
    SfntFullEblcTable *m = model(f);
    ASSERT_NE(m, nullptr);
    SfntEblcStrikeGlyph &g = m->pSizeTable[2].strike.pGlyph[0];
    EXPECT_NE(g.pImageData, nullptr) << "linked to the data table";
    captureOut([&] { node<QZYNffEBDTNode>(f, "/OTF/EBDT")->releaseIntern(); });
    EXPECT_EQ(g.pImageData, nullptr);
    EXPECT_GT(g.ImageData.count, 0u);
    const std::string log = captureOut([&] {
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
        EXPECT_TRUE(m->pSizeTable[2].strike.flags & EBLC_STRIKE_EDITED);
        EXPECT_FALSE(m->pSizeTable[1].strike.flags & EBLC_STRIKE_EDITED);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
        EXPECT_NE(log.find("[NOTE] Intern to extern conversion of 'EBDT' and 'EBLC' tables successfully done."),
                  std::string::npos)
            << log;
        EXPECT_EQ(errors(log), "");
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
    m->pSizeTable[2].strike.pGlyph[1].gid = 1;
    const std::string log = captureOut([&] { EXPECT_NE(f.saveAs(QString::fromStdString(path)), 1); });
    EXPECT_NE(log.find("[ERROR] Intern to extern conversion of 'EBDT' and 'EBLC' tables failed with error code"),
              std::string::npos)
        << log;
    QZYNffEBLCNode *n = node<QZYNffEBLCNode>(f, "/OTF/EBLC");
    EXPECT_EQ(n->intern(), m) << "model and edits stay";
    EXPECT_TRUE(n->isModified());
    EXPECT_EQ(m->pSizeTable[0].ppemX, 40);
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
        f.findNode("/OTF/EBLC/bitmapSizeTable#2/strike");
        f.growSelection(QZYNffSelection("/OTF/EBLC/bitmapSizeTable#2/strike", 0, 0), 1, true);
    });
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
    put32(far, 8, 0xFFFF0); // index subtable array past the end
    for (const std::string &bytes : {eblc.substr(0, 6), far})
        expectDamagedCopyStaysRaw(font, "bitmap.ttf", "EBLC", bytes);
}

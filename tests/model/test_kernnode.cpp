// The 'kern' table node over real fonts and fontTools-built fixtures:
// pairs against fontTools, forced saves, pair and subtable edits that reach
// the file, the binary-search fields, version 1 tables, fix-up, sort, grow
// and the clipboard blocks with damaged ones.
#include <gtest/gtest.h>

#include <QFile>
#include <cstring>
#include <sstream>

#include "qttesthelpers.h"
#include "fonttables.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfkernnode.h"
#include "qzynffotfmainnode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_kernnode {

using namespace velmotest;

namespace {

std::string fontToolsValue(const QString &path, const std::string &expr)
{
    return fontToolsEval(path.toStdString(), expr);
}

bool sanitizes(const QString &path)
{
    return otsSanitizes(path.toStdString());
}

// Gives null both when the path finds no node and when the node found is no QZYNffValue, since
// qobject_cast passes null through. Callers that dereference the result directly need a path that
// exists.
QZYNffValue *value(QZYNffNode *root, const QByteArray &path)
{
    return qobject_cast<QZYNffValue *>(root->findNode(path.constData()));
}

// The lookup runs inside captureOut, so its messages stay out of the test output. A missing list
// is reported by EXPECT_NE and still returned as null, because ASSERT_NE cannot be used in a
// function that returns a value; a caller that must stop has to assert for itself.
QZYNffKernSubList *subList(QZYNffOTF &f)
{
    QZYNffKernSubList *l = nullptr;
    captureOut([&] { l = qobject_cast<QZYNffKernSubList *>(f.findNode("/OTF/kern/List")); });
    EXPECT_NE(l, nullptr);
    return l;
}

// The cast is unchecked and the result is the table the node works on, not a copy. Tests read
// binary fields through it and also change them behind the node's back. References into subTables
// must be fetched again after subtables are removed or inserted.
SfntKernTable *model(QZYNffKernSubList *l)
{
    return static_cast<SfntKernTable *>(l->intern());
}

// The list has to load the subtable first, because its KerningPairs child stands for the loaded
// element. The result is null if that subtable has no such child.
QZYNffKernPairList *pairList(QZYNffKernSubList *l, unsigned subtable)
{
    QZYNffKernPairList *p = nullptr;
    captureOut([&] {
        l->load(subtable);
        p = l->getChildNode<QZYNffKernPairList>("KerningPairs");
    });
    return p;
}

// Reads the 16-bit word at byte 2 * i of the subtable data. In format 0, words 0 to 3 are the pair
// count and the three binary-search fields, and the pairs follow from byte 8. memcpy makes the
// read independent of the alignment of KSTdata.
uint16_t word(const SfntKernSubTableHeader &s, unsigned i)
{
    uint16_t v;
    std::memcpy(&v, s.KSTdata + 2 * i, 2);
    return v;
}

// A fixture: DejaVuSans with a kern table written by fontTools.
QString kernFixture(const std::string &code, const QString &as)
{
    // The Python fragment lands inside a double-quoted shell argument, so it may use single quotes
    // only. It sees the open font as f and has to store its table in f['kern'] itself. The font is
    // first saved under a .src name, and copyOf then makes the file the test works on.
    const std::string out = tempDir() + "/" + as.toStdString() + ".src";
    const std::string cmd = fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont, newTable; "
                            "from fontTools.ttLib.tables._k_e_r_n import KernTable_format_0; f=TTFont(sys.argv[1]); "
                            + code + "; f.save(sys.argv[2])\" '" + fontPath("DejaVuSans.ttf") + "' '" + out + "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return copyOf(out, as);
}

} // namespace

// Rebuilds from the nodes the text lines that fontToolsTables gives for the table: one version
// line, then for each subtable a format and coverage line followed by its pairs. A pair 5, 9 with
// value -60 becomes "5 9 -60".
TEST(KernNode, PairsEqualFontTools)
{
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        SCOPED_TRACE(font);
        const DumpSections ft = fontToolsTables(fontPath(font), 0);
        ASSERT_TRUE(ft.count("kern"));
        QZYNffOTF f(QString::fromStdString(fontPath(font)), 1);
        QZYNffKernSubList *l = subList(f);
        ASSERT_NE(l, nullptr);
        std::vector<std::string> ours = {"version=" + std::to_string(f.findINumber("/OTF/kern/Header/version"))};
        for (unsigned i = 0; i < l->count(); ++i) {
            QZYNffKernPairList *p = pairList(l, i);
            ASSERT_NE(p, nullptr);
            const int format = f.findINumber("/OTF/kern/List#" + QByteArray::number(i) + "/format");
            const int coverage = f.findINumber("/OTF/kern/List#" + QByteArray::number(i) + "/coverage");
            // Only the low byte of coverage is compared. The high byte repeats the format, which
            // the line already names.
            ours.push_back("subtable=format " + std::to_string(format) + " coverage " + std::to_string(coverage & 0xFF));
            std::vector<std::tuple<int, int, int>> pairs;
            // The three value nodes are fetched once and serve every pair: p->load(k) moves them
            // to pair k, so they must be read after it.
            QZYNffValue *a = p->getChildNode<QZYNffValue>("left");
            QZYNffValue *b = p->getChildNode<QZYNffValue>("right");
            QZYNffValue *v = p->getChildNode<QZYNffValue>("value");
            for (unsigned k = 0; k < p->count(); ++k) {
                p->load(k);
                pairs.emplace_back(a->inumber(), b->inumber(), v->inumber());
            }
            // Sorting the numbers, not the finished strings, gives the order left, right, value.
            // As text, "10" would come before "9".
            std::sort(pairs.begin(), pairs.end());
            for (auto &t : pairs)
                ours.push_back(std::to_string(std::get<0>(t)) + " " + std::to_string(std::get<1>(t)) + " "
                               + std::to_string(std::get<2>(t)));
        }
        // Comparing inside EXPECT_TRUE makes a mismatch print the two line counts instead of both
        // complete pair lists.
        EXPECT_TRUE(ours == ft.at("kern")) << ours.size() << " lines, fontTools " << ft.at("kern").size();
        if (std::string(font) == "FreeSerif.otf") {
            EXPECT_EQ(l->count(), 5u);
        }
        EXPECT_EQ(f.findINumber("/OTF/kern/Header/nTables"), int(l->count()));
    }
}

TEST(KernNode, ForcedSaveKeepsTheBytes)
{
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const QString path = copyFont(font, QString("kernforced-") + font);
        // The bytes have to be read before the save, which writes over the same path.
        const std::string before = fontTables(path.toStdString(), 0).at("kern");
        QZYNffOTF f(path, 0);
        const std::string log = captureOut([&] {
            f.findNode("/OTF/kern")->forceSave();
            EXPECT_EQ(f.saveAs(path), 1);
        });
        // This message shows that the table really went through the conversion. Without the check,
        // equal bytes could also come from a table that was copied unchanged.
        EXPECT_NE(log.find("Intern to extern conversion of 'kern' table successfully done."), std::string::npos);
        EXPECT_TRUE(fontTables(path.toStdString(), 0).at("kern") == before) << font;
    }
}

TEST(KernNode, RemovingAndPastingPairs)
{
    const QString path = copyFont("DejaVuSans.ttf", "kernpairs.ttf");
    QZYNffOTF f(path, 0);
    QZYNffKernSubList *l = subList(f);
    QZYNffKernPairList *p = pairList(l, 0);
    ASSERT_NE(p, nullptr);
    ASSERT_GT(p->count(), 10u);
    std::string log = captureOut([&] {
        // Both ends of a range are included and an end beyond the last pair is allowed. Removing
        // 10 to 0xFFFF leaves pairs 0 to 9, and removing 2 to 4 then takes three more, which
        // leaves 7.
        p->removeSelection(QZYNffSelection("/OTF/kern/List#0/KerningPairs", 10, 0xFFFF), 1, true);
        // A failing ASSERT here leaves only the lambda, not the test. The count asserted after the
        // capture is what stops the test.
        ASSERT_EQ(p->count(), 10u);
        p->removeSelection(QZYNffSelection("/OTF/kern/List#0/KerningPairs", 2, 4), 1, true);
    });
    ASSERT_EQ(p->count(), 7u);
    const SfntKernSubTableHeader &s = model(l)->subTables[0];
    // For 7 pairs of 6 bytes the largest power of two that fits is 4. The search fields are
    // therefore 4 * 6 = 24, log2(4) = 2 and 7 * 6 - 24 = 18.
    EXPECT_EQ(word(s, 0), 7);
    EXPECT_EQ(word(s, 1), 24);
    EXPECT_EQ(word(s, 2), 2);
    EXPECT_EQ(word(s, 3), 18);
    // 6 bytes of subtable header, 8 bytes of count and search fields and 7 * 6 bytes of pairs make
    // 56. With 10 pairs after the paste below, the same sum gives 74.
    EXPECT_EQ(f.findINumber("/OTF/kern/List#0/length"), 56);
    // Copy three pairs, paste them in front.
    QZYNClipboard cb;
    captureOut([&] {
        p->copySelectionToClipboard(&cb, QZYNffSelection("/OTF/kern/List#0/KerningPairs", 0, 2));
        ASSERT_EQ(cb.count(), 1);
        const char *data = nullptr;
        unsigned len = 0;
        cb.getdata(&data, &len);
        EXPECT_EQ(len, 18u);
        p->pasteClipboardToNode(cb, QZYNffSelection("/OTF/kern/List#0/KerningPairs", 0, 0));
        p->updateFormat(p->nodepath()->constData());
    });
    EXPECT_EQ(p->count(), 10u);
    EXPECT_EQ(f.findINumber("/OTF/kern/List#0/length"), 74);
    // A 20-byte pair block is refused.
    QZYNClipboard bad;
    // Pair data must be a multiple of 6 bytes, which 20 is not. The refusal must leave the 10
    // pairs as they were.
    bad.putdata("12345678901234567890", 20, "/OTF/kern/List#0/KerningPairs");
    log = captureOut([&] { p->pasteClipboardToNode(bad, QZYNffSelection()); });
    EXPECT_NE(log.find("[ERROR] Clipboard data \"/OTF/kern/List#0/KerningPairs\" do not match target"),
              std::string::npos)
        << log;
    EXPECT_EQ(p->count(), 10u);
    // Sorted and fixed up (the pasted repeats go), saved, read back.
    log = captureOut([&] {
        p->fixupSelection(QZYNffSelection("/OTF/kern/List#0/KerningPairs"), 5, true);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsValue(path, "len(f['kern'].kernTables[0].kernTable)"), "7");
    EXPECT_TRUE(sanitizes(path));
}

TEST(KernNode, FixupSortAndGrow)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "kernfix.ttf"), 0);
    QZYNffKernSubList *l = subList(f);
    QZYNffKernPairList *p = pairList(l, 0);
    captureOut([&] { p->removeRange(3, 0xFFFF); });
    ASSERT_EQ(p->count(), 3u);
    // The pairs start after the four 16-bit words of count and search fields. The test writes them
    // straight into the table and reads the result through the same pointer after the fix-up, so
    // it relies on the data staying in place.
    SfntKernEntrys *e = reinterpret_cast<SfntKernEntrys *>(model(l)->subTables[0].KSTdata + 8);
    e[0] = {5, 9, -80};
    e[1] = {5, 9, -60};
    e[2] = {5, 7, -50};
    p->fixupNode(5);
    // The two entries for 5, 9 shrink to one and 5, 7 moves to the front. Which of the values -80
    // and -60 survives is not checked.
    ASSERT_EQ(p->count(), 2u);
    EXPECT_EQ(e[0].right, 7);
    EXPECT_EQ(e[0].value, -50);
    EXPECT_EQ(e[1].right, 9);
    EXPECT_EQ(word(model(l)->subTables[0], 0), 2);
    // Sort restores the format byte of the coverage.
    SfntKernSubTableHeader &s = model(l)->subTables[0];
    const uint16_t coverage = s.coverage;
    // Puts a wrong format into the high byte and keeps the low one: 0x0001 would become 0x0701.
    s.coverage = uint16_t((coverage & 0xFF) | 0x0700);
    l->fixupNode(3);
    EXPECT_EQ(s.coverage, coverage);
    // Growing an empty list: one format 0 subtable without pairs, then one pair.
    captureOut([&] {
        l->removeRange(0, 99);
        ASSERT_EQ(l->count(), 0u);
        l->growSelection(QZYNffSelection("/OTF/kern/List"), 1, true);
    });
    ASSERT_EQ(l->count(), 1u);
    EXPECT_EQ(f.findINumber("/OTF/kern/Header/nTables"), 1);
    captureOut([&] { l->load(0); });
    EXPECT_EQ(f.findINumber("/OTF/kern/List#0/length"), 14);
    EXPECT_EQ(f.findINumber("/OTF/kern/List#0/format"), 0);
    EXPECT_EQ(f.findValue("/OTF/kern/List#0/coverage"), "0x0001");
    // The earlier pair list and subtable references belonged to the removed subtables, so the list
    // is fetched again here and the model below.
    p = pairList(l, 0);
    EXPECT_EQ(p->count(), 0u);
    captureOut([&] { p->createInitialItem(); });
    ASSERT_EQ(p->count(), 1u);
    const SfntKernSubTableHeader &g = model(l)->subTables[0];
    // A single pair gives the smallest search fields: 1 * 6 = 6, log2(1) = 0 and 6 - 6 = 0.
    EXPECT_EQ(word(g, 0), 1);
    EXPECT_EQ(word(g, 1), 6);
    EXPECT_EQ(word(g, 2), 0);
    EXPECT_EQ(word(g, 3), 0);
    // Pairs of another format are not removed.
    model(l)->subTables[0].format = 2;
    // The format was changed directly in the model, so the pair list is handed its subtable again
    // before the removal is tried.
    p->setIntern(&model(l)->subTables[0]);
    const std::string log = captureOut([&] { p->removeRange(0, 0); });
    EXPECT_NE(log.find("[ERROR] Cannot remove kerning pair range [0 - 0]."), std::string::npos) << log;
    EXPECT_EQ(word(model(l)->subTables[0], 0), 1);
}

TEST(KernNode, VersionOneTable)
{
    const QString path = kernFixture("t=newTable('kern'); t.version=1.0; st=KernTable_format_0(apple=True); "
                                     "st.coverage=0; st.tupleIndex=0; st.kernTable={('A','V'):-80}; "
                                     "t.kernTables=[st]; f['kern']=t",
                                     "kern1.ttf");
    QZYNffOTF f(path, 0);
    QZYNffKernSubList *l = subList(f);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(f.findValue("/OTF/kern/Header/version"), "0x00010000");
    EXPECT_EQ(value(&f, "/OTF/kern/Header/nTables")->type(), 17);
    captureOut([&] { l->load(0); });
    // A version 1 subtable has a tupleIndex and no version field of its own, the reverse of
    // version 0. Its pairs get no KerningPairs node, even though the fixture holds one pair.
    EXPECT_NE(f.findNode("/OTF/kern/List#0/tupleIndex"), nullptr);
    EXPECT_EQ(f.findNode("/OTF/kern/List#0/KerningPairs"), nullptr);
    EXPECT_EQ(f.findNode("/OTF/kern/List#0/version"), nullptr);
    EXPECT_EQ(value(&f, "/OTF/kern/List#0/length")->type(), 17);
    // Its subtables do not go into a version 0 table.
    QZYNClipboard cb;
    captureOut([&] { l->copyRangeToClipboard(cb, 0, 0); });
    ASSERT_EQ(cb.count(), 1);
    QZYNffOTF g(copyFont("DejaVuSans.ttf", "kern0.ttf"), 0);
    QZYNffKernSubList *m = subList(g);
    const unsigned before = m->count();
    const std::string log = captureOut([&] { m->pasteClipboardToNode(cb, QZYNffSelection()); });
    EXPECT_NE(log.find("[ERROR] Cannot copy version 1 subtables to version 0 kern table"), std::string::npos) << log;
    EXPECT_EQ(m->count(), before);
}

TEST(KernNode, SubtablesCopiedBetweenFonts)
{
    const QString target = copyFont("DejaVuSans.ttf", "kerntarget.ttf");
    QZYNffOTF t(target, 0);
    QZYNffOTF s(QString::fromStdString(fontPath("FreeSerif.otf")), 1);
    QZYNffKernSubList *tl = subList(t);
    QZYNffKernSubList *sl = subList(s);
    QZYNClipboard cb;
    // Takes the source's subtables 1 and 2. Pasted at position 0, source subtable 1 becomes target
    // subtable 0, which is the couple compared below.
    captureOut([&] { sl->copyRangeToClipboard(cb, 1, 2); });
    const unsigned before = tl->count();
    std::string log = captureOut([&] {
        tl->pasteClipboardToNode(cb, QZYNffSelection("/OTF/kern/List", 0, 0));
        tl->fixupNode(1);
        tl->updateFormat(tl->nodepath()->constData());
    });
    ASSERT_EQ(tl->count(), before + 2) << log;
    EXPECT_EQ(t.findINumber("/OTF/kern/Header/nTables"), int(before + 2));
    const SfntKernSubTableHeader &a = model(tl)->subTables[0];
    const SfntKernSubTableHeader &b = model(sl)->subTables[1];
    // Equal pair counts must be certain before the memcmp, whose length comes from b alone; with
    // fewer pairs in a it would read past the end of a's data.
    ASSERT_EQ(word(a, 0), word(b, 0));
    EXPECT_EQ(std::memcmp(a.KSTdata, b.KSTdata, 8 + 6 * size_t(word(b, 0))), 0);
    // Damaged blocks: short, misaligned, outside, overlapping, pairs beyond the data.
    auto block = [](std::vector<std::pair<uint32_t, uint16_t>> records, const std::string &data) {
        // Lays out a clipboard block: 2 zero bytes, one 20-byte record for each subtable, then the
        // data. A record holds a 16-bit number at byte 8 and, at byte 16, the position of its data
        // counted from the start of the block. Data therefore begins at 22 after one record and at
        // 42 after two.
        std::string out(2, '\0');
        for (auto &r : records) {
            std::string rec(20, '\0');
            std::memcpy(&rec[8], &r.second, 2);
            std::memcpy(&rec[16], &r.first, 4);
            out += rec;
        }
        return out + data;
    };
    const uint16_t three = 3;
    // The header claims 3 pairs, which need 18 bytes, but the case below appends only 6, enough
    // for one.
    std::string pairsShort(8, '\0');
    std::memcpy(&pairsShort[0], &three, 2);
    // Each block breaks one rule of the layout: no data behind the record, an odd position, a
    // position of 4000 in a block of 50 bytes, a position of 30 that lies inside the records, and
    // a pair count larger than the data.
    struct
    {
        const char *what;
        std::string data;
    } cases[] = {
        {"22 bytes", block({{22, 0}}, "")},
        {"misaligned", block({{23, 0}}, std::string(9, '\0'))},
        {"outside", block({{42, 0}, {4000, 2}}, std::string(8, '\0'))},
        {"overlapping", block({{42, 2}, {30, 2}}, std::string(8, '\0'))},
        {"pairs beyond the data", block({{22, 0}}, pairsShort + std::string(6, '\0'))},
    };
    for (auto &c : cases) {
        QZYNClipboard d;
        d.putdata(c.data.data(), unsigned(c.data.size()), "/OTF/kern/List");
        log = captureOut([&] { tl->pasteClipboardToNode(d, QZYNffSelection()); });
        EXPECT_NE(log.find("do not match target"), std::string::npos) << c.what << ": " << log;
        // All cases paste into the same list, so a block that was taken in part would also upset
        // the counts of the later cases.
        EXPECT_EQ(tl->count(), before + 2) << c.what;
    }
    // Sorted and saved, read back by fontTools.
    log = captureOut([&] {
        tl->fixupNode(5);
        EXPECT_EQ(t.saveAs(target), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsValue(target, "len(f['kern'].kernTables)"), std::to_string(tl->count()));
}

// The length of a version 0 subtable is a 16-bit field. 10,921 pairs need 14 + 6 * 10921 = 65540
// bytes, more than 65535, while 10,920 pairs need 65534. The test goes one pair over the limit,
// sees the save fail, then removes that pair and saves.
TEST(KernNode, TooManyPairsFailTheSave)
{
    const QString path = copyFont("DejaVuSans.ttf", "kernmany.ttf");
    const std::string before = readFile(path.toStdString());
    QZYNffOTF f(path, 0);
    QZYNffKernSubList *l = subList(f);
    QZYNffKernPairList *p = pairList(l, 0);
    std::string pairs(6 * 10921, '\0');
    for (unsigned i = 0; i < 10921; ++i) {
        // Gives distinct pairs in ascending order, from 1, 1 for i = 0 to 110, 21 for i = 10920,
        // so none of them is a repeat. The value words stay zero.
        const uint16_t left = uint16_t(i / 100 + 1), right = uint16_t(i % 100 + 1);
        std::memcpy(&pairs[6 * i], &left, 2);
        std::memcpy(&pairs[6 * i + 2], &right, 2);
    }
    QZYNClipboard cb;
    cb.putdata(pairs.data(), unsigned(pairs.size()), "/OTF/kern/List#0/KerningPairs");
    std::string log = captureOut([&] {
        p->removeRange(0, 0xFFFF);
        p->pasteClipboardToNode(cb, QZYNffSelection());
        p->updateFormat(p->nodepath()->constData());
    });
    EXPECT_EQ(p->count(), 10921u);
    EXPECT_NE(log.find("value 65540 out of range"), std::string::npos) << log.substr(0, 500);
    // saveAs returns 2 here and 1 on success. After the failure the file must be unchanged byte
    // for byte, and the list must still hold all its pairs so that editing can go on.
    log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 2); });
    EXPECT_NE(log.find("[ERROR] Intern to extern conversion of 'kern' table failed with error code 7006 (bad table data)."),
              std::string::npos)
        << log;
    EXPECT_EQ(readFile(path.toStdString()), before);
    EXPECT_EQ(p->count(), 10921u);
    // 10,920 pairs fit.
    log = captureOut([&] {
        p->removeRange(0, 0);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(fontToolsValue(path, "len(f['kern'].kernTables[0].kernTable)"), "10920");
}

} // namespace test_kernnode
} // namespace

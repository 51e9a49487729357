// The 'GSUB' and 'GPOS' table nodes over the installed fonts: scripts,
// language systems and lookups against fontTools, unedited and forced saves,
// the extension-lookup retry and the fallback to the bytes as read, the
// subtable factory's warnings and data nodes, and the index lists.
#include <gtest/gtest.h>

#include <sstream>

#include "layoutnodetest.h"
#include "damagedtables.h"
#include "mutate.h"
#include "sfntbytes.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynfflayouttablenode.h"
#include "qzynffselection.h"
#include "qzynffvalue.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_layoutnode {

using namespace velmotest;

namespace {

// The common part as the nodes show it, in the lines of layout_nodes.py.
std::vector<std::string> ourLines(QZYNffOTF &f, const QByteArray &table)
{
    // The lines come in table order: each script with its default and named language systems, then
    // the features, then the lookups. A missing list node is a failed EXPECT and an early return
    // with the lines so far. ASSERT_NE cannot stand here, because it needs a function that returns
    // void.
    std::vector<std::string> out;
    QZYNffLayoutScriptList *s = node<QZYNffLayoutScriptList>(f, table + "/ScriptList");
    EXPECT_NE(s, nullptr);
    if (!s)
        return out;
    for (unsigned i = 0; i < s->count(); ++i) {
        // A list node shows one element at a time: load(i) makes element i current, and the child
        // values and lists read below belong to it. Reading a child before the load would give
        // another script's data.
        s->load(i);
        const std::string script = tag(s, "ScriptTag");
        QZYNffLayoutLangSysList *ls = s->getChildNode<QZYNffLayoutLangSysList>("LangSysList");
        out.push_back("script " + script + " langsys " + std::to_string(ls->count()));
        // The count shown as a value and the length of the child list have to agree. Only the
        // named language systems are counted here; the default one sits in a list of its own.
        EXPECT_EQ(number(s, "LangSysCount"), int(ls->count()));
        QZYNffLayoutDefLangSysList *d = s->getChildNode<QZYNffLayoutDefLangSysList>("DefaultLangSys");
        // The default language system is a list too, empty when the script has none. Such a script
        // gets no "default" line at all, not a line with empty fields.
        if (d->count()) {
            d->load(0);
            out.push_back("default " + script + " " + std::to_string(number(d, "ReqFeatureIndex")) + " "
                          + indices(d->getChildNode<QZYNffLayoutIndexList>("FeatureIndex")));
        }
        for (unsigned k = 0; k < ls->count(); ++k) {
            ls->load(k);
            out.push_back("langsys " + script + " " + tag(ls, "LangSysTag") + " "
                          + std::to_string(number(ls, "ReqFeatureIndex")) + " "
                          + indices(ls->getChildNode<QZYNffLayoutIndexList>("FeatureIndex")));
        }
    }
    QZYNffLayoutFeatureList *fl = node<QZYNffLayoutFeatureList>(f, table + "/FeatureList");
    EXPECT_NE(fl, nullptr);
    if (!fl)
        return out;
    for (unsigned i = 0; i < fl->count(); ++i) {
        fl->load(i);
        // The feature's position is part of the line, since the language-system lines above refer
        // to features by index only.
        out.push_back("feature " + std::to_string(i) + " " + tag(fl, "FeatureTag") + " "
                      + indices(fl->getChildNode<QZYNffLayoutIndexList>("LookupIndex")));
    }
    QZYNffLayoutLookupList *l = node<QZYNffLayoutLookupList>(f, table + "/LookupList");
    EXPECT_NE(l, nullptr);
    if (!l)
        return out;
    for (unsigned i = 0; i < l->count(); ++i) {
        l->load(i);
        QZYNffLayoutSubtableList *st = l->getChildNode<QZYNffLayoutSubtableList>("SubTable");
        std::string formats;
        // The two tables name the format value differently. The subtable list knows which table it
        // belongs to, so the table name need not be compared here.
        const char *fmt = st->isGPOS() ? "PosFormat" : "SubstFormat";
        // The formats of a lookup are joined with commas, so subtables of formats 1, 2 and 2 give
        // "1,2,2". The loop runs over the list itself while SubTableCount is printed as its own
        // field, so a disagreement between the two shows up in the line.
        for (unsigned k = 0; k < st->count(); ++k) {
            st->load(k);
            formats += (k ? "," : "") + std::to_string(number(st, fmt));
        }
        out.push_back("lookup " + std::to_string(i) + " " + std::to_string(number(l, "LookupType")) + " "
                      + std::to_string(number(l, "LookupFlag")) + " " + std::to_string(number(l, "SubTableCount"))
                      + " " + formats + " " + std::to_string(number(l, "MarkFilteringSet")));
    }
    return out;
}

std::vector<std::string> fontToolsLines(const std::string &path, const char *table)
{
    // The same output file serves every call and is overwritten each time, so it has to be read
    // before the next command runs.
    const std::string out = tempDir() + "/layoutnodes.txt";
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_nodes.py' '" + path + "' 0 " + table
                         + " > '" + out + "'"),
              0);
    return textLines(readFile(out));
}

bool layoutSame(const QString &a, const QString &b, const char *table)
{
    // Only the exit status counts: 0 means that the script found the two tables equal. Its printed
    // output is thrown away.
    return runCommand(fontToolsPython() + " '" + VELMO_TEST_TOOLS + "/layout_compare.py' '" + a.toStdString() + "' 0 '"
                      + b.toStdString() + "' 0 " + table + " > /dev/null")
           == 0;
}

} // namespace

// One test instance runs for each pair of font file and table tag that layoutFontTables() gives,
// so a failure names the pair it belongs to.
class LayoutNodeFonts : public ::testing::TestWithParam<FontTable> {};

TEST_P(LayoutNodeFonts, CommonPartEqualsFontTools)
{
    const std::string font = GetParam().file;
    const char *table = GetParam().table;
    QZYNffOTF f(QString::fromStdString(fontPath(font)), 1);
    const QByteArray at = mainPath(font) + "/" + table;
    std::vector<std::string> ours;
    // Loading subtables can log warnings, as FactoryWarnsForFormatsWithoutRow shows. They are not
    // the subject here, so the captured text is dropped.
    captureOut([&] { ours = ourLines(f, at); });
    const std::vector<std::string> theirs = fontToolsLines(fontPath(font), table);
    expectSameLines(ours, theirs);
    EXPECT_EQ(f.findINumber(at + "/Header/Version"), 0x00010000);
    QZYNffLayoutTableNode *t = node<QZYNffLayoutTableNode>(f, at);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->isGPOS(), std::string(table) == "GPOS");
    // A table that was parsed has an internal form behind its node. Other tests cast the intern()
    // pointers of the list nodes and read the parsed records through them.
    EXPECT_NE(t->intern(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fonts, LayoutNodeFonts,
                         ::testing::ValuesIn(layoutFontTables()));

TEST(LayoutNode, UneditedSaveKeepsTheBytes)
{
    // The save below writes to the path the font was opened from, so the test works on a copy and
    // the installed font stays as it is.
    const QString path = copyFont("DejaVuSans.ttf", "layoutunedited.ttf");
    // Has to be read before saveAs(), which replaces this very file.
    const std::map<std::string, std::string> before = fontTables(path.toStdString(), 0);
    QZYNffOTF f(path, 0);
    captureOut([&] {
        // Loading an element builds its child nodes but edits nothing. The save must still take
        // the tables for unmodified and write them out as they were read.
        node<QZYNffLayoutLookupList>(f, "/OTF/GSUB/LookupList")->load(0);
        node<QZYNffLayoutLookupList>(f, "/OTF/GPOS/LookupList")->load(0);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    const std::map<std::string, std::string> after = fontTables(path.toStdString(), 0);
    // The tables are compared inside EXPECT_TRUE because EXPECT_EQ would print both binary strings
    // when they differ.
    EXPECT_TRUE(after.at("GSUB") == before.at("GSUB"));
    EXPECT_TRUE(after.at("GPOS") == before.at("GPOS"));
}

TEST(LayoutNode, ForcedSavesWritePlainTables)
{
    const QString path = copyFont("DejaVuSans.ttf", "layoutforced.ttf");
    QZYNffOTF f(path, 0);
    const std::string log = captureOut([&] {
        // forceSave() makes the save build the table from its internal form although nothing was
        // edited. Without it the bytes as read would be written, as in the test above, and the
        // conversion would go untested.
        f.findNode("/OTF/GSUB")->forceSave();
        f.findNode("/OTF/GPOS")->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    // No extension note may appear: the tables of this font fit without the retry that
    // OffsetOverflowWritesExtensionLookups provokes.
    EXPECT_EQ(log.find("extension"), std::string::npos) << log;
    const QString original = QString::fromStdString(fontPath("DejaVuSans.ttf"));
    // A rebuilt table may lay out its parts in another order, so the check compares content
    // through fontTools and not bytes. The sanitizer then looks at the structure of the whole
    // file.
    EXPECT_TRUE(layoutSame(original, path, "GSUB"));
    EXPECT_TRUE(layoutSame(original, path, "GPOS"));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
    // The node reads the written table again.
    EXPECT_NE(node<QZYNffLayoutLookupList>(f, "/OTF/GSUB/LookupList"), nullptr);
}

TEST(LayoutNode, OffsetOverflowWritesExtensionLookups)
{
    // The first CJK font alone, so that fontTools and ots-sanitize read it.
    const std::string src = tempDir() + "/cjk0.otf";
    // The paths reach Python through sys.argv and are not spliced into its code, so they need
    // quoting for the shell only. ASSERT is used because nothing below makes sense without this
    // file.
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                            "TTFont(sys.argv[1], fontNumber=0).save(sys.argv[2])\" '"
                         + fontPath("NotoSansCJK-Regular.ttc") + "' '" + src + "'"),
              0);
    // The extracted font stays untouched as the reference for the comparison at the end; the save
    // overwrites only this copy.
    const QString path = QString::fromStdString(copyToTemp(src, "cjkext.otf"));
    QZYNffOTF f(path, 0);
    const std::string log = captureOut([&] {
        f.findNode("/OTF/GSUB")->forceSave();
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // Counts the matches by searching again from one character after the last hit. The count has
    // to be exactly 1: none would mean that the table did not overflow, two that the retry ran
    // more than once.
    size_t notes = 0;
    for (size_t at = log.find("[NOTE] Writing extension GSUB lookups to avoid offset overflow."); at != std::string::npos;
         at = log.find("[NOTE] Writing extension GSUB lookups to avoid offset overflow.", at + 1))
        ++notes;
    EXPECT_EQ(notes, 1u) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    // Lookup type 7 is GSUB's extension type. A set with the single member 7 shows that the retry
    // turned all lookups into extension lookups; one that kept its own type would give a set such
    // as {1, 7}.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "set(l.LookupType for l in f['GSUB'].table.LookupList.Lookup)"), "{7}");
    EXPECT_TRUE(layoutSame(QString::fromStdString(src), path, "GSUB"));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(LayoutNode, UnwritableTableKeepsItsBytes)
{
    const QString path = copyFont("FreeSerif.otf", "layoutfallback.otf");
    const std::string before = fontTables(path.toStdString(), 0).at("GSUB");
    QZYNffOTF f(path, 0);
    const std::string log = captureOut([&] {
        f.findNode("/OTF/GSUB")->forceSave();
        // The save as a whole still returns 1. A table that cannot be converted does not fail the
        // file; it is replaced by the bytes that were read.
        EXPECT_EQ(f.saveAs(path), 1);
    });
    // The text looked for ends before the number, so the test does not depend on which error code
    // is reported.
    EXPECT_NE(log.find("[ERROR] Failed to save 'GSUB' table, error code "), std::string::npos) << log;
    EXPECT_NE(log.find("[WARNING] Reverting to original 'GSUB' table instead."), std::string::npos) << log;
    // The message for a successful conversion must be absent, or the log would report both
    // outcomes for the same table.
    EXPECT_EQ(log.find("Intern to extern conversion of 'GSUB' table successfully done."), std::string::npos) << log;
    EXPECT_TRUE(fontTables(path.toStdString(), 0).at("GSUB") == before);
}

TEST(LayoutNode, FactoryWarnsForFormatsWithoutRow)
{
    QZYNffOTF f(QString::fromStdString(fontPath("FreeSerif.otf")), 1);
    QZYNffLayoutLookupList *l = node<QZYNffLayoutLookupList>(f, "/OTF/GSUB/LookupList");
    ASSERT_NE(l, nullptr);
    // Ends both loops at the first subtable of type 6 and format 1. Checked once more after the
    // loops, it also keeps the test from passing when the font has no such subtable.
    bool found = false;
    for (unsigned i = 0; i < l->count() && !found; ++i) {
        captureOut([&] { l->load(i); });
        if (number(l, "LookupType") != 6)
            continue;
        QZYNffLayoutSubtableList *st = l->getChildNode<QZYNffLayoutSubtableList>("SubTable");
        for (unsigned k = 0; k < st->count() && !found; ++k) {
            // The format is a value of the loaded element, so it is known only after load(k). The
            // log is therefore captured for each subtable and examined only when the format turns
            // out to be 1.
            std::string log = captureOut([&] { st->load(k); });
            if (number(st, "SubstFormat") == 1) {
                EXPECT_NE(log.find("[WARNING] 'GSUB' substitution format 1 not supported for lookup type 6."),
                          std::string::npos)
                    << log;
                // Without a creator row there is no data node. The list element itself still shows
                // its format, which is how the condition above could read it.
                EXPECT_EQ(st->dataNode(), nullptr);
                found = true;
            }
        }
    }
    EXPECT_TRUE(found);
}

namespace {

// A stand-in data node class of the factory.
class StandIn : public QZYNffStruct
{
public:
    StandIn(QZYNffNode *parent, const char *name) : QZYNffStruct(parent, name, 0) {}
    // The pointer the factory passed last. Comparing it with the address of a record tells which
    // subtable the node is bound to.
    void *data = nullptr;
    // Counts constructions only. Binding a node that is kept to another record leaves the count
    // unchanged.
    static int made;
};
int StandIn::made = 0;

// Follows the contract of a creator: it gets the node present so far, which may be null, and
// returns the node to use from then on. A node of the right class is kept and bound to the new
// data; another one is deleted and replaced.
QZYNffNode *makeStandIn(QZYNffNode *present, QZYNffLayoutSubtableList *list, const char *name, void *data)
{
    // StandIn declares no Q_OBJECT, so qobject_cast cannot tell it apart and dynamic_cast is used.
    // A null pointer gives null, which sends the first call into the branch below, where deleting
    // null does nothing.
    StandIn *s = dynamic_cast<StandIn *>(present);
    if (!s) {
        delete present;
        s = new StandIn(list, name);
        ++StandIn::made;
    }
    // Set for a kept node as well as for a new one. Otherwise a kept node would go on pointing at
    // the record of the lookup shown before.
    s->data = data;
    return s;
}

} // namespace

TEST(LayoutNode, FactoryKeepsAndReplacesDataNodes)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffLayoutLookupList *l = node<QZYNffLayoutLookupList>(f, "/OTF/GSUB/LookupList");
    ASSERT_NE(l, nullptr);
    // Here false selects the GSUB rows, followed by lookup type and format. The rows are static
    // and so shared by the whole test program; setRowCreator returns the creator it replaces,
    // which is kept for the restore at the end.
    QZYNffLayoutSubtableList::Creator old1 = QZYNffLayoutSubtableList::setRowCreator(false, 1, 1, makeStandIn);
    QZYNffLayoutSubtableList::Creator old2 = QZYNffLayoutSubtableList::setRowCreator(false, 1, 2, makeStandIn);
    // These are the parsed records the nodes read from. The test takes addresses from them and
    // later changes one directly, behind the nodes' back.
    LookupListTable *lt = static_cast<LookupListTable *>(l->intern());
    // Two lookups of type 1 with format 2 subtables: one node serves both.
    std::vector<unsigned> single;
    for (unsigned i = 0; i < lt->LookupCount; ++i)
        if (lt->pLookupTable[i].LookupType == 1 && lt->pLookupTable[i].pSTS[0].SubstFormat == 2)
            single.push_back(i);
    ASSERT_GE(single.size(), 2u);
    // Set to zero right before the first load, so that the expected counts of 1 and 2 cover only
    // what the loads below construct.
    StandIn::made = 0;
    captureOut([&] { l->load(single[0]); });
    QZYNffLayoutSubtableList *st = l->getChildNode<QZYNffLayoutSubtableList>("SubTable");
    captureOut([&] { st->load(0); });
    StandIn *a = dynamic_cast<StandIn *>(st->dataNode());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Substitution");
    // The creator for type 1 is handed the address of the subtable record, which holds the format
    // beside the pointer to the format's own data.
    EXPECT_EQ(a->data, &lt->pLookupTable[single[0]].pSTS[0]) << "the whole record";
    captureOut([&] {
        l->load(single[1]);
        st->load(0);
    });
    // The second lookup has the same type and format, so the creator received the existing node
    // and kept it. The count stays at 1 while the data pointer below moves on to the other record.
    EXPECT_EQ(StandIn::made, 1) << "re-bound";
    EXPECT_EQ(dynamic_cast<StandIn *>(st->dataNode())->data, &lt->pLookupTable[single[1]].pSTS[0]);
    // Another format: the node goes and a new one comes.
    const uint16_t format = lt->pLookupTable[single[1]].pSTS[0].SubstFormat;
    // Changes the format in the parsed record only. Format 1 has the same creator in its row, so a
    // difference in the result cannot come from another node class.
    lt->pLookupTable[single[1]].pSTS[0].SubstFormat = 1;
    // Element 0 is already the current one. Binding the same table again forgets that, so the next
    // load(0) reads the changed record.
    st->setIntern(st->intern()); // no element loaded
    captureOut([&] { st->load(0); });
    // The creator would have kept a StandIn it was handed, and the count would still be 1. A count
    // of 2 shows that the old node was gone before the creator was called.
    EXPECT_EQ(StandIn::made, 2);
    // The old format has to be back before the next step, which empties the row for format 2 and
    // loads this record again.
    lt->pLookupTable[single[1]].pSTS[0].SubstFormat = format;
    // A row without class: no node, no warning.
    QZYNffLayoutSubtableList::setRowCreator(false, 1, 2, nullptr);
    st->setIntern(st->intern());
    // A row with a null creator is a known format without a node class and stays quiet. It differs
    // from a format without a row, for which the factory warns.
    const std::string log = captureOut([&] { st->load(0); });
    EXPECT_EQ(st->dataNode(), nullptr);
    EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
    QZYNffLayoutSubtableList::setRowCreator(false, 1, 1, old1);
    QZYNffLayoutSubtableList::setRowCreator(false, 1, 2, old2);
    // A list without parent is a GPOS list.
    QZYNffLayoutSubtableList orphan(nullptr, nullptr, 0);
    EXPECT_TRUE(orphan.isGPOS());
    EXPECT_EQ(orphan.count(), 0u);
}

TEST(LayoutNode, ValuesAreReadOnly)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
    QZYNffLayoutLookupList *l = node<QZYNffLayoutLookupList>(f, "/OTF/GPOS/LookupList");
    captureOut([&] { l->load(0); });
    // Bit 2 of access() is the right to edit. It is set for values such as UINameID, which
    // EditedParametersAreSaved changes, and clear for the ones checked here.
    EXPECT_FALSE(l->getChildNode<QZYNffValue>("LookupType")->access() & 2);
    EXPECT_EQ(text(l, "LookupFlag").left(2), "0x");
    EXPECT_FALSE(l->canGrow(QZYNffSelection("/OTF/GPOS/LookupList")));
    EXPECT_FALSE(node<QZYNffValue>(f, "/OTF/GPOS/Header/LookupCount")->access() & 2);
}

TEST(LayoutLists, ElementNames)
{
    // The list's own name decides first. For "Input" and "Backtrack" the parent path matters:
    // ClassRules in it gives "Class", with or without an element number behind it. Names match
    // whole and by case, so "coverage" and "Coverages" both fall through to "Index".
    struct
    {
        const char *name, *parent, *element;
    } cases[] = {
        {"FeatureIndex", "/OTF/GSUB/ScriptList#0/LangSysList", "Index"},
        {"LookupIndex", "/OTF/GSUB/FeatureList", "Index"},
        {"AttachPoint", "/OTF/GDEF/AttachList", "PointIndex"},
        {"Coverage", "/OTF/GPOS", "GID"},
        {"Alternate", "/x", "GID"},
        {"Component", "/x", "GID"},
        {"Input", "/OTF/GSUB/LookupList#3/SubTable#0/Substitution/ClassRules", "Class"},
        {"Input", "/OTF/GSUB/LookupList#3/SubTable#0/Substitution/Rules", "GID"},
        {"Backtrack", "/a/ClassRules#2", "Class"},
        {"coverage", "/x", "Index"},
        {"Coverages", "/x", "Index"},
    };
    for (auto &c : cases)
        EXPECT_STREQ(QZYNffLayoutIndexList::elementName(c.name, c.parent), c.element) << c.name << " " << c.parent;
    // A list of lists needs only its own name. Both names with ClassDef in them give class lists,
    // while the mark glyph sets and the coverage list have element names of their own.
    EXPECT_STREQ(QZYNffLayoutIndexListList::elementName("InputClassDef"), "ClassGIDList");
    EXPECT_STREQ(QZYNffLayoutIndexListList::elementName("ClassDef1"), "ClassGIDList");
    EXPECT_STREQ(QZYNffLayoutIndexListList::elementName("MarkGlyphSetsDef"), "MarkGlyphSet");
    EXPECT_STREQ(QZYNffLayoutIndexListList::elementName("BacktrackCoverage"), "Coverage");
}

TEST(LayoutLists, ListsOfListsAndDeviceTables)
{
    QZYNffOTF f(QString::fromStdString(fontPath("DejaVuSans.ttf")), 1);
    QZYNffNode *root = f.findNode("/OTF");
    // These arrays take the place of parsed table data. They are declared before the nodes bound
    // to them and so are destroyed after them.
    uint16_t a[] = {5, 6, 7}, b[] = {9};
    LayoutIndexList lists[] = {{3, a}, {1, b}};
    LayoutIndexListList ll = {2, lists};
    QZYNffLayoutIndexListList classes(&ll, root, "InputClassDef", 0);
    ASSERT_EQ(classes.count(), 2u);
    captureOut([&] { classes.load(0); });
    QZYNffLayoutIndexList *c = classes.getChildNode<QZYNffLayoutIndexList>("ClassGIDList");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(indices(c), "5,6,7");
    captureOut([&] { classes.load(1); });
    // The pointer c was fetched while element 0 was loaded. It still serves after load(1), because
    // the child list is bound to the new element and not replaced.
    EXPECT_EQ(indices(c), "9");
    LayoutDeviceEntry e[] = {{11, -3}, {12, 2}};
    LayoutDeviceTable dt = {2, e};
    QZYNffLayoutDeviceTable dev(&dt, root, "XPlaDevice", 0);
    ASSERT_EQ(dev.count(), 2u);
    captureOut([&] { dev.load(0); });
    EXPECT_EQ(number(&dev, "Size"), 11);
    // Deltas are signed. Read as an unsigned 16-bit number, -3 would come out as 65533, so both
    // the number and the text are checked.
    EXPECT_EQ(number(&dev, "DeltaValue"), -3);
    EXPECT_EQ(text(&dev, "DeltaValue"), "-3");
    dev.setIntern(nullptr);
    EXPECT_EQ(dev.count(), 0u);
    EXPECT_NE(dev.getChildNode("Size"), nullptr) << "element children stay";
    // A table with no entries and a null array has to behave like no table at all.
    LayoutDeviceTable empty = {0, nullptr};
    dev.setIntern(&empty);
    EXPECT_EQ(dev.count(), 0u);
    // A list bound to null has no elements but still builds its element child, so the child can be
    // looked up by name.
    QZYNffLayoutIndexList none(nullptr, root, "FeatureIndex", 0);
    EXPECT_EQ(none.count(), 0u);
    EXPECT_NE(none.getChildNode("Index"), nullptr);
}

TEST(LayoutNode, DamagedTablesStayRaw)
{
    const std::string table = fontTable(fontPath("DejaVuSans.ttf"), "GPOS");
    ASSERT_FALSE(table.empty());
    // Cut short, lookup count too large, script list offset past the end.
    std::string big = table;
    std::string far = table;
    // Bytes 4 and 5 of the table header hold the script list offset, high byte first, so the two
    // bytes make 0xFFF0 or 65520.
    far[4] = char(0xFF);
    far[5] = char(0xF0);
    // The lookup list offset stands in bytes 8 and 9. The casts to uint8_t matter where char is
    // signed: 0x9C would be extended to a negative number and spoil the result. With them the
    // bytes 0x01 and 0x9C give 0x019C.
    const uint16_t lookupList = uint16_t(uint8_t(table[8]) << 8 | uint8_t(table[9]));
    // The lookup list starts with its count, high byte first. With 0x7F there the count is at
    // least 0x7F00, or 32512, whatever the low byte holds.
    big[lookupList] = char(0x7F);
    for (const std::string &bytes : {table.substr(0, 40), big, far})
        expectDamagedTableStaysRaw("DejaVuSans.ttf", "GPOS", bytes);
}

namespace {

// A font whose GSUB fontTools feaLib built from feature text.
QString feaFixture(const std::string &fea, const QString &as)
{
    // The feature file has a fixed name and is overwritten by each call, while the font gets the
    // name the caller passes. Two fixtures needed at the same time must therefore have different
    // names.
    const std::string feaPath = tempDir() + "/fixture.fea";
    EXPECT_TRUE(writeFile(feaPath, fea));
    const std::string out = tempDir() + "/" + as.toStdString();
    const std::string cmd = fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                            "from fontTools.feaLib.builder import addOpenTypeFeatures; f=TTFont(sys.argv[1]); "
                            "addOpenTypeFeatures(f, sys.argv[2]); f.save(sys.argv[3])\" '" + fontPath("DejaVuSans.ttf")
                            + "' '" + feaPath + "' '" + out + "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return QString::fromStdString(out);
}

int featureIndex(QZYNffLayoutFeatureList *l, const char *tagText)
{
    // Scanning loads one element after another and stops at the first match, which stays loaded.
    // When the result is -1, the last element is the loaded one. Callers should load the index
    // they need and not rely on what was loaded before.
    for (unsigned i = 0; i < l->count(); ++i) {
        l->load(i);
        if (tag(l, "FeatureTag") == tagText)
            return int(i);
    }
    return -1;
}

} // namespace

TEST(LayoutFeatures, StylisticSetParametersOfFreeSerif)
{
    QZYNffOTF f(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    QZYNffLayoutFeatureList *l = node<QZYNffLayoutFeatureList>(f, "/OTF/GSUB/FeatureList");
    ASSERT_NE(l, nullptr);
    for (const char *ss : {"ss01", "ss02", "ss03", "ss04"}) {
        const int i = featureIndex(l, ss);
        ASSERT_GE(i, 0) << ss;
        captureOut([&] { l->load(unsigned(i)); });
        // The class given to getChildNode is part of the check: the parameters of a stylistic set
        // need a node of the stylistic-set class.
        QZYNffNode *p = l->getChildNode<QZYNffLayoutFeatureParams_ssNN>("FeatureParams");
        ASSERT_NE(p, nullptr) << ss;
        QZYNffValue *version = nullptr, *name = nullptr;
        captureOut([&] {
            version = qobject_cast<QZYNffValue *>(p->findNode("Version"));
            name = qobject_cast<QZYNffValue *>(p->findNode("UINameID"));
        });
        ASSERT_NE(name, nullptr);
        // Within one parameter record the rights differ: the version is fixed, the name ID can be
        // edited.
        EXPECT_FALSE(version->access() & 2);
        EXPECT_TRUE(name->access() & 2);
        // The expression takes the first record with this tag, as featureIndex() does, so both
        // sides look at the same feature.
        EXPECT_EQ(std::to_string(name->inumber()),
                  fontToolsEval(fontPath("FreeSerif.otf"),
                                "[r.Feature.FeatureParams.UINameID for r in f['GSUB'].table.FeatureList.FeatureRecord if r.FeatureTag=='"
                                    + std::string(ss) + "'][0]"));
    }
}

TEST(LayoutFeatures, EditedParametersAreSaved)
{
    // feaLib puts the 'size' feature into GPOS and the stylistic set into GSUB.
    const QString path = feaFixture("feature size { parameters 10.0 0; } size;\n"
                                    "feature ss01 { featureNames { name \"Alt\"; }; sub a by b; } ss01;\n",
                                    "layoutparams.ttf");
    QZYNffOTF f(path, 0);
    QZYNffLayoutFeatureList *gpos = node<QZYNffLayoutFeatureList>(f, "/OTF/GPOS/FeatureList");
    QZYNffLayoutFeatureList *gsub = node<QZYNffLayoutFeatureList>(f, "/OTF/GSUB/FeatureList");
    ASSERT_NE(gpos, nullptr);
    ASSERT_NE(gsub, nullptr);
    const int size = featureIndex(gpos, "size"), ss = featureIndex(gsub, "ss01");
    ASSERT_GE(size, 0);
    ASSERT_GE(ss, 0);
    std::string log = captureOut([&] {
        gpos->load(unsigned(size));
        // ASSERT returns from the lambda only. If it fails, the edits and the save are skipped,
        // but the checks after the capture still run and fail as well.
        ASSERT_NE(gpos->getChildNode<QZYNffLayoutFeatureParams_size>("FeatureParams"), nullptr);
        // The design size is stored in tenths of a point. The 10.0 of the feature text reads as
        // 100, and the 120 written below comes back from fontTools as 12.0.
        EXPECT_EQ(f.findINumber("/OTF/GPOS/FeatureList#" + QByteArray::number(size) + "/FeatureParams/DesignSize"), 100);
        f.changeINumber("/OTF/GPOS/FeatureList#" + QByteArray::number(size) + "/FeatureParams/DesignSize", 120, true);
        gsub->load(unsigned(ss));
        f.changeINumber("/OTF/GSUB/FeatureList#" + QByteArray::number(ss) + "/FeatureParams/UINameID", 300, true);
        EXPECT_EQ(f.saveAs(path), 1);
    });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsEval(path.toStdString(), "[r.Feature.FeatureParams.DesignSize for r in f['GPOS'].table.FeatureList.FeatureRecord if r.FeatureTag=='size'][0]"), "12.0") << "in decipoints";
    EXPECT_EQ(fontToolsEval(path.toStdString(), "[r.Feature.FeatureParams.UINameID for r in f['GSUB'].table.FeatureList.FeatureRecord if r.FeatureTag=='ss01'][0]"), "300");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(LayoutFeatures, GrowingAndRemovingParameters)
{
    // The stylistic set is declared without names and so starts without parameters. The liga
    // feature is there as one that cannot take any.
    const QString path = feaFixture("feature ss02 { sub a by b; } ss02;\nfeature liga { sub f i by fi; } liga;\n",
                                    "layoutgrow.ttf");
    QZYNffOTF f(path, 0);
    QZYNffLayoutFeatureList *l = node<QZYNffLayoutFeatureList>(f, "/OTF/GSUB/FeatureList");
    ASSERT_NE(l, nullptr);
    const int ss = featureIndex(l, "ss02"), liga = featureIndex(l, "liga");
    ASSERT_GE(ss, 0);
    const QByteArray at = "/OTF/GSUB/FeatureList#" + QByteArray::number(ss) + "/FeatureParams";
    captureOut([&] { l->load(unsigned(ss)); });
    EXPECT_EQ(l->getChildNode("FeatureParams"), nullptr);
    // The index comes out of the selection path: the number after FeatureList# names the feature,
    // even though the parameter node behind it does not exist yet.
    EXPECT_EQ(l->indexOfSelectedFeatureParameter(QZYNffSelection(at.constData())), ss);
    EXPECT_TRUE(l->canGrow(QZYNffSelection(at.constData())));
    EXPECT_FALSE(l->canGrow(
        QZYNffSelection(("/OTF/GSUB/FeatureList#" + QByteArray::number(liga) + "/FeatureParams").constData())));
    captureOut([&] { f.growSelection(QZYNffSelection(at.constData()), 1, true); });
    // The parameter child belongs to the loaded element, so the feature is loaded again after
    // growing and after removing before the child is looked up.
    captureOut([&] { l->load(unsigned(ss)); });
    ASSERT_NE(l->getChildNode<QZYNffLayoutFeatureParams_ssNN>("FeatureParams"), nullptr);
    EXPECT_TRUE(f.findNode("/OTF/GSUB")->isModified());
    captureOut([&] { f.removeSelection(QZYNffSelection(at.constData()), 1, true); });
    captureOut([&] { l->load(unsigned(ss)); });
    EXPECT_EQ(l->getChildNode("FeatureParams"), nullptr);
}

TEST(LayoutFeatures, UnsupportedParametersWarn)
{
    // FreeSerif's ss01 and ss02 renamed cv01 and ss21 in the file's bytes
    // (fontTools refuses to write stylistic-set parameters under such tags).
    std::string file = readFile(fontPath("FreeSerif.otf"));
    RawFont raw;
    ASSERT_TRUE(parseFont(file, 0, &raw));
    const RawTable *gsub = raw.find("GSUB");
    ASSERT_NE(gsub, nullptr);
    // Bytes 6 and 7 of the GSUB header hold the feature list offset, counted from the start of the
    // table and not of the file.
    const size_t features = gsub->offset + be16(file, gsub->offset + 6);
    int renamed = 0;
    for (unsigned i = 0; i < be16(file, features); ++i) {
        // The list has a 2-byte count and then 6-byte records, each a 4-byte tag and a 2-byte
        // offset. Record 3 therefore starts 2 + 18 = 20 bytes into the list.
        const size_t at = features + 2 + 6 * i;
        const std::string was = file.substr(at, 4);
        if (was == "ss01" || was == "ss02") {
            // Old and new tags have the same length, so no other byte of the file moves and all
            // offsets stay valid.
            file.replace(at, 4, was == "ss01" ? "cv01" : "ss21");
            ++renamed;
        }
    }
    ASSERT_EQ(renamed, 2);
    const std::string out = tempDir() + "/layoutcv.otf";
    ASSERT_TRUE(writeFile(out, file));
    QZYNffOTF f(QString::fromStdString(out), 0);
    QZYNffLayoutFeatureList *l = node<QZYNffLayoutFeatureList>(f, "/OTF/GSUB/FeatureList");
    ASSERT_NE(l, nullptr);
    FeatureListTable *t = static_cast<FeatureListTable *>(l->intern());
    for (const char *tagText : {"cv01", "ss21"}) {
        int i = -1;
        // The scan loads elements and can bring up the warning already, so its output is captured
        // and dropped. The load that is examined follows below.
        captureOut([&] { i = featureIndex(l, tagText); });
        ASSERT_GE(i, 0) << tagText;
        l->setIntern(t); // no element loaded: the warning comes at every load
        const std::string log = captureOut([&] { l->load(unsigned(i)); });
        // The tag as its value shows it, in quotes.
        const std::string expected = "[WARNING] '" + std::string(tagText) + "' feature in 'GSUB' table, FeatureParams offset "
                                     + std::to_string(t->pFeatureRecord[i].FeatTable.FeatureParams) + " != NULL, not supported.";
        // The warning quotes the parameter offset as it stands in the feature record, so the
        // expected text takes the number from the parsed table.
        EXPECT_NE(log.find(expected), std::string::npos) << log;
        EXPECT_EQ(l->getChildNode("FeatureParams"), nullptr);
        EXPECT_FALSE(l->isFeatureParameterSupportedAt(unsigned(i)));
    }
}

} // namespace test_layoutnode
} // namespace

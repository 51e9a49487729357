// The 'BASE' table node: axes, scripts, baseline values and extents of the
// CJK font against fontTools, an edited coordinate saved and read back by
// fontTools and ots-sanitize, the lists' fix-up levels on hand-built
// models, the file-shaped table on request, damaged copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "layoutnodetest.h"
#include "qzynffbasenode.h"
#include "sfntbytes.h"
#include "damagedtables.h"
#include "testnodes.h"
#include "ttutil.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_basenode {

using namespace velmotest;

namespace {

// Writes one coordinate as "format:value", with ":glyph:point" added for format 2. The column
// names are parameters because base values and extents name the same four fields differently.
// Format 1 with value 834 gives "1:834"; the format 2 extent further down gives "2:-250:17:3". A
// column that is not found shows as -1, so a wrong name makes a comparison fail instead of passing
// unseen.
std::string coord(QZYNffNode *n, const char *format, const char *value, const char *gid, const char *point)
{
    const int f = number(n, format);
    // Format 0 stands for a coordinate that is absent. ourLines relies on this bare "0" to
    // recognise extents without coordinates.
    if (f == 0)
        return "0";
    std::string s = std::to_string(f) + ":" + std::to_string(number(n, value));
    if (f == 2)
        s += ":" + std::to_string(number(n, gid)) + ":" + std::to_string(number(n, point));
    return s;
}

std::string tagOrDash(QZYNffNode *n, const char *name)
{
    // A tag of zero counts as "no tag". A missing child is -1, which is not zero, so it comes out
    // as four 0xFF bytes and not as a dash.
    return number(n, name) ? tag(n, name) : "-";
}

// The lines of tests/tools/base_dump.py as the node shows the table; the
// baseline tag list is derived from the scripts. Extents without any
// coordinate are left out (the flat model keeps none for a default MinMax).
std::vector<std::string> ourLines(QZYNffOTF &f, const QByteArray &at)
{
    std::vector<std::string> out;
    out.push_back("version " + std::to_string(f.findINumber(at + "/Header/Version")));
    for (const char *axisName : {"HorizAxis", "VertAxis"}) {
        QZYNffBASEAxisList *axis = node<QZYNffBASEAxisList>(f, at + "/" + axisName);
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function returning void. The
        // test on the next line therefore has to stop the null pointer itself.
        EXPECT_NE(axis, nullptr);
        if (!axis || axis->count() == 0)
            continue;
        const std::string a = axisName[0] == 'H' ? "H" : "V";
        // The set sorts the tags and merges repeats, so a tag's position in it can serve as its
        // index in the baseline tag list.
        std::set<std::string> tags;
        // This first pass has to run over the whole axis before any script line is written: a tag
        // that occurs first in the last script can still move the indexes of the tags sorted
        // behind it.
        for (unsigned i = 0; i < axis->count(); ++i) {
            // The list shows one element at a time. load(i) selects the script, and the child
            // lookups that follow read that script's values.
            axis->load(i);
            tags.insert(tag(axis, "DefaultBaselineTag"));
            QZYNffBASEValueList *v = axis->getChildNode<QZYNffBASEValueList>("BaseValues");
            for (unsigned k = 0; k < v->count(); ++k) {
                v->load(k);
                tags.insert(tag(v, "BaselineTag"));
            }
        }
        std::string line = "axis " + a + " tags";
        for (const std::string &t : tags)
            line += " " + t;
        out.push_back(line);
        for (unsigned i = 0; i < axis->count(); ++i) {
            axis->load(i);
            const std::string script = tag(axis, "BaseScriptTag");
            const auto d = tags.find(tag(axis, "DefaultBaselineTag"));
            // The default baseline is written as its position in the sorted set. With the tags
            // hang, ideo and romn, a default of romn gives 2. The tag was inserted in the first
            // pass, so find() cannot miss.
            std::string s = "script " + a + " " + script + " default " + std::to_string(std::distance(tags.begin(), d))
                            + " values";
            QZYNffBASEValueList *v = axis->getChildNode<QZYNffBASEValueList>("BaseValues");
            for (unsigned k = 0; k < v->count(); ++k) {
                v->load(k);
                s += " " + coord(v, "BaseCoordFormat", "Coordinate", "ReferenceGlyph", "BaseCoordPoint");
            }
            out.push_back(s);
            QZYNffBASEExtentsList *m = axis->getChildNode<QZYNffBASEExtentsList>("MinMax");
            for (unsigned k = 0; k < m->count(); ++k) {
                m->load(k);
                const std::string mn = coord(m, "MinFormat", "MinCoord", "MinGlyph", "MinPoint");
                const std::string mx = coord(m, "MaxFormat", "MaxCoord", "MaxGlyph", "MaxPoint");
                // Drops an extent whose minimum and maximum are both absent, to match the filter
                // in fontToolsLines. One with a single coordinate stays, and its other side is
                // written as "0".
                if (mn == "0" && mx == "0")
                    continue;
                out.push_back("minmax " + a + " " + script + " " + tagOrDash(m, "BaseLangSysTag") + " "
                              + tagOrDash(m, "FeatureTableTag") + " " + mn + " " + mx);
            }
        }
    }
    return out;
}

std::vector<std::string> fontToolsLines(const std::string &path, int fontNumber)
{
    std::string text;
    const std::string tool = std::string(VELMO_TEST_TOOLS) + "/base_dump.py";
    // The cache name joins the font's file name and the font number, so two fonts of one
    // collection get separate entries. The font and the script are handed over as the files the
    // output depends on.
    EXPECT_TRUE(cachedCommandOutput("base_dump_" + path.substr(path.rfind('/') + 1) + std::to_string(fontNumber),
                                    fontToolsPython() + " '" + tool + "' '" + path + "' " + std::to_string(fontNumber),
                                    {path, tool}, &text));
    std::vector<std::string> lines;
    // Leaves out the extents without coordinates, whose lines end in " 0 0". The length is tested
    // first because size() - 4 is unsigned and would wrap round for a shorter line, and compare()
    // throws on such a position.
    for (const std::string &l : textLines(text))
        if (l.size() < 4 || l.compare(l.size() - 4, 4, " 0 0") != 0)
            lines.push_back(l);
    return lines;
}

// DejaVuSans with the first CJK font's BASE table (without its vertical
// axis when asked), written by fontTools.
QString baseFixture(const std::string &as, bool vertical = true)
{
    const std::string out = tempDir() + "/" + as;
    // The vertical axis is removed by a statement of its own, ending in a semicolon, so an empty
    // string in its place still leaves valid Python. It has to run before the table is assigned
    // and the font saved.
    const std::string cmd = fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                            "f=TTFont(sys.argv[1]); b=TTFont(sys.argv[2], fontNumber=0, lazy=True)['BASE']; "
                            + (vertical ? std::string() : std::string("b.table.VertAxis=None; "))
                            + "f['BASE']=b; f.save(sys.argv[3])\" '" + fontPath("DejaVuSans.ttf") + "' '"
                            + fontPath("NotoSansCJK-Regular.ttc") + "' '" + out + "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return QString::fromStdString(out);
}

uint32_t t4(const char *s)
{
    return uint32_t(strToInt32(s));
}

// A hand-built flat model with a file root that shows its horizontal axis
// as "/HorizAxis".
struct Model
{
    TestFile file;
    TTBaseTable t = {};
    QZYNffBASEAxisList *axis = nullptr;

    explicit Model(unsigned scripts)
    {
        // Only the version and the number of horizontal scripts are set here; the tests fill in
        // tags and values afterwards. Sub-array 0 of the table is the horizontal axis, the one
        // that script() indexes.
        t.version = 0x00010000;
        EXPECT_EQ(ste_resize_sub(&t, 0, TTBaseTable_info, scripts), 0);
        file.setChildrenBuilt(true);
    }
    ~Model()
    {
        // The list node was built on a pointer into t, so it is deleted before the table's arrays
        // are freed. Without a call to show() the pointer is null and the delete does nothing.
        delete axis;
        ttbaseBaseTableFree(&t);
    }
    TTBaseAxisEntry &script(size_t i) { return t.HorizAxis.entries[i]; }
    void setScript(size_t i, const char *script, const char *def)
    {
        // this-> is needed because the parameter named script hides the method of that name.
        this->script(i).scriptTag = t4(script);
        this->script(i).defaultTag = t4(def);
    }
    void addValue(size_t s, const char *tag, int16_t value)
    {
        TTBaseAxisEntry &e = script(s);
        // Grows the script's value array by one. The new size is worked out from the old count;
        // after the call the count includes the new entry, which is why the next lines write to
        // count - 1. The format is left as the resize sets it, and the tests expect 1.
        ASSERT_EQ(ste_resize_sub(&e, 0, TTBaseAxisEntry_info, e.baseValues.count + 1), 0);
        e.baseValues.entries[e.baseValues.count - 1].tag = t4(tag);
        e.baseValues.entries[e.baseValues.count - 1].val.value = value;
    }
    QZYNffBASEAxisList *show()
    {
        // The node works on the model's own axis, not on a copy, so the tests can edit through
        // nodes and read the result from t, or the other way round. The pointer is kept for the
        // destructor.
        axis = new QZYNffBASEAxisList(&t.HorizAxis, &file, "HorizAxis", 0);
        return axis;
    }
    // "TAG:COORD ..." of a script's values.
    std::string values(size_t s)
    {
        std::string out;
        const TTBaseValueList &v = script(s).baseValues;
        for (unsigned k = 0; k < v.count; ++k) {
            // Four tag characters and a zero byte that ends the string.
            char name[5] = {0};
            int32ToStr(int32_t(v.entries[k].tag), name);
            out += (k ? " " : "") + std::string(name) + ":" + std::to_string(v.entries[k].val.format) + ":"
                   + std::to_string(v.entries[k].val.value);
        }
        return out;
    }
    std::string scripts()
    {
        std::string out;
        for (unsigned i = 0; i < t.HorizAxis.count; ++i) {
            char a[5] = {0}, b[5] = {0};
            int32ToStr(int32_t(script(i).scriptTag), a);
            int32ToStr(int32_t(script(i).defaultTag), b);
            out += (i ? " " : "") + std::string(a) + "/" + b;
        }
        return out;
    }
};

} // namespace

TEST(BaseNode, EqualsFontToolsOnTheCjkFont)
{
    const std::string font = fontPath("NotoSansCJK-Regular.ttc");
    QZYNffOTF f(QString::fromStdString(font), 1);
    std::vector<std::string> ours;
    captureOut([&] { ours = ourLines(f, "/TTC/OTF1/BASE"); });
    const std::vector<std::string> theirs = fontToolsLines(font, 0);
    // Guards the comparison below: if the script printed nothing and the nodes showed nothing, two
    // empty lists would be equal.
    EXPECT_GT(theirs.size(), 4u);
    expectSameLines(ours, theirs);
    EXPECT_FALSE(node<QZYNffValue>(f, "/TTC/OTF1/BASE/Header/Version")->access() & 2);
    EXPECT_TRUE(node<QZYNffValue>(f, "/TTC/OTF1/BASE/HorizAxis#0/BaseValues#1/Coordinate")->ownAccess() & 2);
}

TEST(BaseNode, EditedCoordinateIsSavedAndTheNodeRebuilds)
{
    const QString path = baseFixture("baseedit.ttf");
    {
        QZYNffOTF f(path, 0);
        QZYNffBASENode *n = node<QZYNffBASENode>(f, "/OTF/BASE");
        ASSERT_NE(n, nullptr);
        // Script 6 is the last of the fixture's seven, latn, and value 1 is its second baseline.
        // The same place is looked up in the fontTools output at the end.
        const QByteArray value = "/OTF/BASE/HorizAxis#6/BaseValues#1/Coordinate";
        ASSERT_EQ(f.findINumber(value), 834);
        captureOut([&] { f.changeINumber(value.constData(), 777, true); });
        EXPECT_TRUE(n->isModified());
        EXPECT_EQ(n->saveState(), 1);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        // The node object survives the save but its model does not, so pointers into the model
        // must not be used after this point. The read below has to build the children again, which
        // shows that 777 comes from the written table and not from a leftover model.
        EXPECT_EQ(n->intern(), nullptr) << "the model is released after saving";
        EXPECT_FALSE(n->childrenBuilt());
        int again = 0;
        captureOut([&] { again = f.findINumber(value); });
        EXPECT_EQ(again, 777) << "rebuilt from the written table";
    }
    std::vector<std::string> lines = fontToolsLines(path.toStdString(), 0);
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[8], "script H latn default 3 values 1:-74 1:777 1:-120 1:0");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(BaseNode, NoVerticalAxisGivesAnEmptyList)
{
    const QString path = baseFixture("basenovert.ttf", false);
    QZYNffOTF f(path, 1);
    QZYNffBASEAxisList *v = node<QZYNffBASEAxisList>(f, "/OTF/BASE/VertAxis");
    // An absent axis still has its node, with no elements, so callers can grow it without a
    // special case for null.
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->count(), 0u);
    EXPECT_EQ(node<QZYNffBASEAxisList>(f, "/OTF/BASE/HorizAxis")->count(), 7u);
}

TEST(BaseNode, TheFileShapedTableCarriesUnsavedEdits)
{
    const QString path = baseFixture("basefull.ttf");
    QZYNffOTF f(path, 0);
    QZYNffBASENode *n = node<QZYNffBASENode>(f, "/OTF/BASE");
    ASSERT_NE(n, nullptr);
    captureOut([&] { f.changeINumber("/OTF/BASE/VertAxis#0/BaseValues#3/Coordinate", 99, true); });
    SfntBaseTable *b = nullptr;
    const std::string log = captureOut([&] { b = n->getSfntBaseTable(); });
    ASSERT_NE(b, nullptr) << log;
    ASSERT_GE(b->VerAxisTable.BasScriLisTab.BaseScriptCount, 1);
    const BaseValuesTable &bv = b->VerAxisTable.BasScriLisTab.BSR[0].BST.BVT;
    ASSERT_EQ(bv.BaseCoordCount, 4);
    // The cast holds because this coordinate is of format 1; pFormatStruct points to a different
    // struct for other formats. Index 3 is the value edited above and is covered by the count of 4
    // just asserted.
    EXPECT_EQ(static_cast<BaseCoordFormat1 *>(bv.pBLF[3].pFormatStruct)->Coordinate, 99);
    // The edit reached the font's directory as a save of the node does.
    const std::string table = [&] {
        SfntDirEntryPtr e = nullptr;
        EXPECT_TRUE(SfntGetTabPtr(n->sfntData(), t4("BASE"), &e));
        return std::string(reinterpret_cast<const char *>(e->ExtTable), e->length);
    }();
    // Compares the table in memory with the one on disk. They have to differ, because the request
    // for the file-shaped table converted the edit without saving the file.
    EXPECT_NE(table, fontTable(path.toStdString(), "BASE"));
    EXPECT_FALSE(n->isModified());
    SfntBaseTable *second = nullptr;
    // Asks again with no edit pending: the node must be able to deliver the table also when there
    // is nothing to convert.
    captureOut([&] { second = n->getSfntBaseTable(); });
    EXPECT_NE(second, nullptr);
}

TEST(BaseNode, FormatLevelFixupAlignsEveryScriptWithTheTagList)
{
    Model m(2);
    m.setScript(0, "latn", "romn");
    m.addValue(0, "romn", 5);
    m.setScript(1, "hani", "ideo");
    m.addValue(1, "ideo", -120);
    m.addValue(1, "hang", 40);
    QZYNffBASEAxisList *axis = m.show();
    captureOut([&] { m.file.fixupSelection(QZYNffSelection("/HorizAxis", -1, -1), 1, false); });
    EXPECT_EQ(m.values(0), "romn:1:5") << "level 1 changes no entry";
    // Level 2 gathers the tags of both scripts, hang, ideo and romn, and gives each script the
    // full sorted list. Latn had only romn and gains two entries with coordinate 0; hani gains
    // romn the same way and keeps 40 and -120.
    captureOut([&] { m.file.fixupSelection(QZYNffSelection("/HorizAxis", -1, -1), 2, false); });
    EXPECT_EQ(m.values(0), "hang:1:0 ideo:1:0 romn:1:5");
    EXPECT_EQ(m.values(1), "hang:1:40 ideo:1:-120 romn:1:0");
    // Script 1 is loaded again so that its child list is read from the enlarged array: two values
    // before, three now.
    axis->load(1);
    EXPECT_EQ(axis->getChildNode<QZYNffBASEValueList>("BaseValues")->count(), 3u);
}

TEST(BaseNode, ValueListFixupDropsALaterDuplicateTag)
{
    Model m(1);
    m.setScript(0, "latn", "romn");
    m.addValue(0, "romn", 7);
    m.addValue(0, "romn", 9);
    QZYNffBASEAxisList *axis = m.show();
    ASSERT_TRUE(axis->load(0));
    QZYNffBASEValueList *v = axis->getChildNode<QZYNffBASEValueList>("BaseValues");
    ASSERT_EQ(v->count(), 2u);
    // The path names the value list of script 0, so the fix-up works within that list. Of the two
    // romn entries the first, with 7, stays and the one with 9 goes.
    captureOut([&] { m.file.fixupSelection(QZYNffSelection("/HorizAxis#0/BaseValues", -1, -1), 2, false); });
    EXPECT_EQ(m.values(0), "romn:1:7");
    EXPECT_EQ(v->count(), 1u);
}

TEST(BaseNode, SortAndDuplicateLevels)
{
    Model m(3);
    m.setScript(0, "latn", "romn");
    m.setScript(1, "cyrl", "romn");
    m.setScript(2, "latn", "romn");
    QZYNffBASEAxisList *axis = m.show();
    const QZYNffSelection all("/HorizAxis", -1, -1);
    captureOut([&] { m.file.fixupSelection(all, 1, false); });
    EXPECT_EQ(m.scripts(), "latn/romn cyrl/romn latn/romn");
    // The levels build on each other. Level 1 left the order alone, level 3 sorts by script tag
    // (cyrl before latn) but keeps both latn entries, and level 4 also removes the repeat, leaving
    // two of three.
    captureOut([&] { m.file.fixupSelection(all, 3, false); });
    EXPECT_EQ(m.scripts(), "cyrl/romn latn/romn latn/romn");
    captureOut([&] { m.file.fixupSelection(all, 4, false); });
    EXPECT_EQ(m.scripts(), "cyrl/romn latn/romn");
    EXPECT_EQ(axis->count(), 2u);
}

TEST(BaseNode, GrowingAnEmptyAxisMakesLatinRoman)
{
    Model m(0);
    QZYNffBASEAxisList *axis = m.show();
    EXPECT_EQ(axis->count(), 0u);
    EXPECT_TRUE(axis->canGrow(QZYNffSelection("/HorizAxis", -1, -1)));
    // An empty list has no element to copy, so growing it has to make one from defaults: script
    // latn, baseline romn, and no values or extents.
    captureOut([&] { m.file.growSelection(QZYNffSelection("/HorizAxis", -1, -1), 1, false); });
    ASSERT_EQ(axis->count(), 1u);
    EXPECT_EQ(m.scripts(), "latn/romn");
    EXPECT_EQ(m.script(0).baseValues.count, 0u);
    EXPECT_EQ(m.script(0).baseExtents.count, 0u);
    // Growing again duplicates the script with its lists.
    m.addValue(0, "romn", 3);
    captureOut([&] { m.file.growSelection(QZYNffSelection("/HorizAxis", -1, -1), 1, false); });
    ASSERT_EQ(axis->count(), 2u);
    EXPECT_EQ(m.values(1), "romn:1:3");
}

TEST(BaseNode, ExtentsShowTheirTagsAndBothCoordinates)
{
    Model m(1);
    m.setScript(0, "latn", "romn");
    TTBaseAxisEntry &e = m.script(0);
    // Sub-array 1 of a script is its extents, where 0 is its values. Two entries are made and only
    // the second is filled, so that the first shows what an untouched entry looks like.
    ASSERT_EQ(ste_resize_sub(&e, 1, TTBaseAxisEntry_info, 2), 0);
    e.baseExtents.entries[1].langTag = t4("DEU ");
    e.baseExtents.entries[1].featTag = t4("kern");
    e.baseExtents.entries[1].min = {2, -250, 17, 3, {0, nullptr}};
    e.baseExtents.entries[1].max.value = 900;
    QZYNffBASEAxisList *axis = m.show();
    ASSERT_TRUE(axis->load(0));
    QZYNffBASEExtentsList *x = axis->getChildNode<QZYNffBASEExtentsList>("MinMax");
    ASSERT_EQ(x->count(), 2u);
    ASSERT_TRUE(x->load(1));
    EXPECT_EQ(tag(x, "BaseLangSysTag"), "DEU ");
    EXPECT_EQ(tag(x, "FeatureTableTag"), "kern");
    EXPECT_EQ(coord(x, "MinFormat", "MinCoord", "MinGlyph", "MinPoint"), "2:-250:17:3");
    EXPECT_EQ(coord(x, "MaxFormat", "MaxCoord", "MaxGlyph", "MaxPoint"), "1:900");
    // Edited values reach the model when the element is written back.
    x->getChildNode<QZYNffValue>("MaxCoord")->setINumber(901);
    // Moving to another element writes the loaded one back first. Without this load the 901 would
    // still be only in the value node and the model would hold 900.
    x->load(0);
    EXPECT_EQ(e.baseExtents.entries[1].max.value, 901);
    ASSERT_TRUE(x->load(0));
    EXPECT_EQ(number(x, "BaseLangSysTag"), 0);
    EXPECT_EQ(number(x, "MinFormat"), 1);
}

TEST(BaseNode, DamagedTablesStayRaw)
{
    const std::string fixture = baseFixture("basedamaged.ttf").toStdString();
    const std::string table = fontTable(fixture, "BASE");
    // Makes sure that bytes 4 and 5 exist before they are overwritten.
    ASSERT_GE(table.size(), 8u);
    std::string far = table;
    far[4] = char(0xFF); // horizontal axis offset past the end
    far[5] = char(0xF0);
    // Two kinds of damage: a table cut off after 5 bytes, inside its header, and one of full
    // length whose horizontal axis offset is 0xFFF0 = 65520, beyond the table's end.
    for (const std::string &bytes : {table.substr(0, 5), far})
        expectDamagedCopyStaysRaw(fixture, "base.ttf", "BASE", bytes);
}

} // namespace test_basenode
} // namespace

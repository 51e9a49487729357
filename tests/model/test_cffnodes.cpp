// The CFF nodes below the glyph data node: "FontInfo", "Private", "FDArray"
// and the counted arrays against fontTools' dictionaries (FreeSerif.otf,
// name-keyed, and the first font of NotoSansCJK-Regular.ttc, CID-keyed),
// "GlyphInfo" and "Encoding" against fontTools' glyphs, edits saved and read
// back, and what cannot be edited.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "qttesthelpers.h"
#include "dumptest.h"
#include "fonttables.h"
#include "qzynclipboard.h"
#include "qzynffotf.h"
#include "qzynffotfcffdictnodes.h"
#include "qzynffotfcffglyphlists.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnamenode.h"
#include "ttname.h"
#include "qzynffselection.h"
#include "qzynffuglnode.h"
#include "qzynffvalue.h"
#include "ugl.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_cffnodes {

using namespace velmotest;

namespace {

// The blank after CFF belongs to the four-character table tag and has to stay in the path. Members
// count from 1 here and from 0 in fontTools, so OTF1 goes with font number 0 in the calls to the
// tools scripts.
const char *const CjkCff = "/TTC/OTF1/CFF ";

std::string cjk()
{
    return fontPath("NotoSansCJK-Regular.ttc");
}

// A missing node is recorded as a failure, yet the null pointer is still handed back. A caller
// that means to carry on has to test the result, as elements() and the FontBBox loop do.
QZYNffValue *value(QZYNffNode &f, const std::string &path)
{
    QZYNffValue *v = node<QZYNffValue>(f, path);
    EXPECT_NE(v, nullptr) << path;
    return v;
}

// Output of a tools script, kept between runs.
std::string tool(const std::string &key, const std::string &script, const std::string &font, const std::string &args)
{
    std::string out;
    // The font and script paths stand in single quotes and args goes in bare, so that "0 16"
    // reaches the script as two arguments. Callers pass a key of their own for each script, font
    // and argument set, so one listing is not taken for another.
    const std::string s = std::string(VELMO_TEST_TOOLS) + "/" + script;
    EXPECT_TRUE(cachedCommandOutput(key, fontToolsPython() + " '" + s + "' '" + font + "' " + args, {font, s}, &out));
    return out;
}

// Python prints a text in single or in double quotes, so either opening mark counts. The last
// character is dropped without being looked at, and escapes inside the text stay as they are;
// 'Bold' in quotes gives Bold, an unquoted word comes back unchanged.
std::string trimQuotes(const std::string &v)
{
    if (v.size() >= 2 && (v[0] == '\'' || v[0] == '"'))
        return v.substr(1, v.size() - 2);
    return v;
}

// Brackets, parentheses and commas become blanks, after which the stream splits the rest: "[0.001,
// 0, 0, 0.001, 0, 0]" gives six numbers. Reading stops at the first word that is not a number, so
// a bad list comes out shorter and fails the size check of expectNumbers().
std::vector<double> numbers(std::string v)
{
    for (char &c : v)
        if (c == '[' || c == ']' || c == ',' || c == '(' || c == ')')
            c = ' ';
    std::istringstream s(v);
    std::vector<double> out;
    for (double d; s >> d;)
        out.push_back(d);
    return out;
}

// The elements of an array node.
std::vector<double> elements(QZYNffNode &f, const std::string &path)
{
    std::vector<double> out;
    QZYNffList *l = node<QZYNffList>(f, path);
    EXPECT_NE(l, nullptr) << path;
    // A missing list has already been reported, and the test of l then gives an empty vector
    // instead of a crash. An element without a "Value" node is left out, which shows later as a
    // difference in size.
    for (unsigned i = 0; l && i < l->count(); ++i)
        if (QZYNffValue *v = value(f, path + "#" + std::to_string(i) + "/Value"))
            out.push_back(v->fnumber() != 0 ? v->fnumber() : double(v->inumber()));
    return out;
}

// The tolerance is relative above 1 and absolute below it: 461 may be off by 4.61e-7, 0.001 by
// 1e-9. It absorbs the rounding of decimal text while a changed digit in a font value still fails.
void expectNumbers(const std::vector<double> &mine, const std::vector<double> &theirs, const std::string &what)
{
    // The sizes must agree before the loop, which indexes both vectors by the length of the first.
    // A mismatch leaves this helper but not the calling test, so the remaining keys are still
    // compared.
    ASSERT_EQ(mine.size(), theirs.size()) << what;
    for (size_t i = 0; i < mine.size(); ++i)
        EXPECT_NEAR(mine[i], theirs[i], 1e-9 * std::max(1.0, std::fabs(theirs[i]))) << what << " " << i;
}

// Compares one "key value" line of tests/tools/cff_dicts.py with the node
// below base that shows it; false for a key these nodes do not show.
bool compareLine(QZYNffNode &f, const std::string &base, const std::string &key, const std::string &v)
{
    // Names in these two lists choose how the value is parsed. A key in neither list, and not
    // handled by the FontBBox or ROS branch, is taken for a single number, so a new text key has
    // to be added here or std::stod throws on it.
    static const char *const arrays[] = {"XUID", "FontMatrix", "BlueValues", "OtherBlues", "FamilyBlues",
                                         "FamilyOtherBlues", "StemSnapH", "StemSnapV"};
    static const char *const texts[] = {"version", "Notice", "Copyright", "FullName", "FamilyName", "Weight",
                                        "FontName", "CIDFontName"};
    // For a key without a dot rfind gives npos, and npos + 1 wraps to 0, which keeps the whole key
    // as the name.
    const std::string name = key.substr(key.rfind('.') + 1);
    const std::string path = base + "/" + name;
    // fontTools gives the box as one list, while the nodes show four values whose names contain a
    // dot, such as "FontBBox.left". The edges are listed in the order of fontTools' list, since
    // the comparison goes by position.
    if (name == "FontBBox") {
        const char *edges[] = {"left", "bottom", "right", "top"};
        std::vector<double> mine;
        for (const char *e : edges)
            if (QZYNffValue *x = value(f, base + "/FontBBox." + e))
                mine.push_back(x->fnumber());
        expectNumbers(mine, numbers(v), key);
        return true;
    }
    // The tuple is one key in fontTools and three nodes here. For ('Adobe', 'Identity', 0) the
    // parentheses go first, the commas then split it, substr(1) takes the blank before the second
    // quote away, and std::stoi skips the one before the 0.
    if (name == "ROS") {
        std::istringstream s(v.substr(1, v.size() - 2));
        std::string reg, ord, sup;
        std::getline(s, reg, ',');
        std::getline(s, ord, ',');
        std::getline(s, sup);
        EXPECT_EQ(f.findValue((base + "/Registry").c_str()).toStdString(), trimQuotes(reg));
        EXPECT_EQ(f.findValue((base + "/Ordering").c_str()).toStdString(), trimQuotes(ord.substr(1)));
        EXPECT_EQ(f.findINumber((base + "/Supplement").c_str()), std::stoi(sup));
        return true;
    }
    // A true result means that the nodes show the key, not that the values agree; a wrong value is
    // recorded by the expectations on the way. The caller can therefore count shown keys and
    // report absent ones separately.
    for (const char *a : arrays)
        if (name == a) {
            expectNumbers(elements(f, path), numbers(v), key);
            return true;
        }
    for (const char *t : texts)
        if (name == t) {
            EXPECT_EQ(f.findValue(path.c_str()).toStdString(), trimQuotes(v)) << key;
            return true;
        }
    // The lookup goes through node() and not value(), which would record a failure of its own. The
    // caller gets false and reports the whole line of the listing instead.
    QZYNffValue *x = node<QZYNffValue>(f, path);
    if (!x)
        return false;
    // The node's type decides which number is current: type 18 is read through fnumber(), other
    // types through inumber(). Reading the wrong one would compare a number that the node does not
    // show.
    const double mine = x->type() == 18 ? x->fnumber() : double(x->inumber());
    EXPECT_NEAR(mine, std::stod(v), 1e-9 * std::max(1.0, std::fabs(mine))) << key;
    return true;
}

// Every line of fontTools' dictionaries that the nodes show; the count of
// lines compared.
int compareDictionaries(QZYNffNode &f, const std::string &font, int number, const std::string &cff, bool cid)
{
    // File name and font number both go into the key, for example "cff_dicts-FreeSerif.otf0.txt",
    // so the listings of two fonts or of two collection members do not share a cache entry.
    const std::string text =
        tool("cff_dicts-" + font.substr(font.rfind('/') + 1) + std::to_string(number) + ".txt", "cff_dicts.py", font,
             std::to_string(number));
    // The count goes back to the tests, which demand a minimum. Without it an empty listing would
    // run through this loop zero times and pass.
    int compared = 0;
    for (const std::string &line : lines(text)) {
        // The split is at the first blank alone, because values such as notices and lists contain
        // blanks themselves.
        const size_t sp = line.find(' ');
        const std::string key = line.substr(0, sp), v = line.substr(sp + 1);
        std::string base = cff + "/FontInfo";
        std::string k = key;
        // The font's name comes without a prefix and without quotes. It gets quotes here because
        // compareLine() strips them from texts, and its node is called CIDFontName in a CID-keyed
        // font and FontName in a name-keyed one.
        if (key == "name") {
            k = cid ? "CIDFontName" : "FontName";
            if (compareLine(f, base, k, "'" + v + "'"))
                ++compared;
            continue;
        }
        // The encoding has no node below "FontInfo"; GlyphInfoAndEncodingEqualFontTools compares
        // it through the "Encoding" list.
        if (key == "encoding")
            continue;
        if (key.compare(0, 4, "top.") == 0) {
            k = key.substr(4);
        } else if (key.compare(0, 2, "fd") == 0) {
            // For a CID-keyed font "fd3.private.StdHW" splits into n = "3" and k =
            // "private.StdHW", which leads to FontInfo/FDArray#3/Private and the key StdHW. A
            // name-keyed font has no FDArray node, so the number is dropped and Private is looked
            // for directly below FontInfo.
            const size_t dot = key.find('.');
            const std::string n = key.substr(2, dot - 2);
            k = key.substr(dot + 1);
            if (cid)
                base += "/FDArray#" + n;
            if (k.compare(0, 8, "private.") == 0) {
                base += "/Private";
                k = k.substr(8);
            }
        }
        if (compareLine(f, base, k, v))
            ++compared;
        else
            ADD_FAILURE() << "not shown: " << line;
    }
    return compared;
}

// "GlyphInfo" element i as tests/tools/cff_glyph_info.py writes it (bounds
// only when wanted).
std::string glyphLine(QZYNffList *l, unsigned i, bool bounds, bool cid)
{
    // The element has to be loaded before its values are read. A failed load gives a text that
    // matches no line of the script, so the glyph counts as a difference and the loop over the
    // font goes on.
    if (!l->load(i))
        return "not loaded";
    std::ostringstream o;
    // The fields must match the script's to the character, since whole lines are compared: id,
    // font dictionary, advance, then four bounds or a single "-". A name-keyed font has no iFD
    // value, so 0 stands in that column.
    o << l->value(i, "id").toStdString() << " " << (cid ? l->value(i, "iFD").toStdString() : "0") << " "
      << l->value(i, "hAdv").toStdString();
    if (bounds)
        for (const char *c : {"left", "bottom", "right", "top"})
            o << " " << l->value(i, c).toStdString();
    else
        o << " -";
    return o.str();
}

} // namespace

// The lists of child names are compared with their order, so a node that is added, dropped or
// moved fails here even where its value is right. The dictionary values themselves go through
// compareDictionaries().
TEST(CffNodes, NameKeyedDictionariesEqualFontTools)
{
    const std::string path = fontPath("FreeSerif.otf");
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffNode *cff = node<QZYNffNode>(f, "/OTF/CFF ");
    ASSERT_NE(cff, nullptr);
    std::vector<std::string> names;
    // Opening the nodes may print to the console; captureOut() takes that text so it does not mix
    // with the test's own output. The names are collected by reference and checked after the
    // lambda has returned.
    captureOut([&] {
        for (QZYNffNode *c : cff->childNodes(3))
            names.push_back(c->name().toStdString());
    });
    EXPECT_EQ(names, (std::vector<std::string>{"FontInfo", "GlyphInfo", "Encoding"}));
    EXPECT_NE(node<QZYNffCffT1FontInfoStruct>(f, "/OTF/CFF /FontInfo"), nullptr);
    // Fifteen is a lower bound, not the exact number of keys. It makes the test fail if the
    // script's listing comes back empty or nearly so.
    EXPECT_GE(compareDictionaries(f, path, 0, "/OTF/CFF ", false), 15);
    // The order of the values and sub-nodes.
    QZYNffNode *info = node<QZYNffNode>(f, "/OTF/CFF /FontInfo");
    std::vector<std::string> order;
    for (QZYNffNode *c : info->childNodes(3))
        order.push_back(c->name().toStdString());
    EXPECT_EQ(order, (std::vector<std::string>{"version", "Notice", "Copyright", "FontName", "FullName", "FamilyName",
                                               "Weight", "isFixedPitch", "ItalicAngle", "UnderlinePosition",
                                               "UnderlineThickness", "UniqueID", "FontBBox.left", "FontBBox.bottom",
                                               "FontBBox.right", "FontBBox.top", "StrokeWidth", "FSType",
                                               "PaintType", "XUID", "FontMatrix", "Private"}));
    // Values fontTools leaves out as defaults.
    EXPECT_DOUBLE_EQ(value(f, "/OTF/CFF /FontInfo/Private/BlueScale")->fnumber(), 0.039625);
    // The CFF format gives UnderlinePosition the default -100 and fontTools' listing has no line
    // for it, so compareDictionaries() does not reach it and it is checked directly.
    EXPECT_DOUBLE_EQ(value(f, "/OTF/CFF /FontInfo/UnderlinePosition")->fnumber(), -100);
    // The type matters apart from the number: compareLine() picks fnumber() by it, and the edit
    // tests set this value with changeFNum().
    EXPECT_EQ(value(f, "/OTF/CFF /FontInfo/ItalicAngle")->type(), 18);
    // Absent texts show empty.
    EXPECT_EQ(f.findValue("/OTF/CFF /FontInfo/Copyright"), QString());
}

// The same comparison for a CID-keyed font, opened as a member of a collection. Here the values
// are spread over the top dictionary and the elements of "FDArray", each with a Private dictionary
// of its own.
TEST(CffNodes, CidKeyedDictionariesEqualFontTools)
{
    const std::string path = cjk();
    QZYNffOTF f(QString::fromStdString(path), 0);
    const std::string cff = CjkCff;
    std::vector<std::string> names;
    captureOut([&] {
        for (QZYNffNode *c : f.findNode(cff.c_str())->childNodes(3))
            names.push_back(c->name().toStdString());
    });
    // A CID-keyed font selects its glyphs by CID and has no encoding in the CFF format, hence two
    // children here against three for FreeSerif.
    EXPECT_EQ(names, (std::vector<std::string>{"FontInfo", "GlyphInfo"}));
    EXPECT_NE(node<QZYNffCffCIDFontInfoStruct>(f, cff + "/FontInfo"), nullptr);
    QZYNffList *fda = node<QZYNffList>(f, cff + "/FontInfo/FDArray");
    ASSERT_NE(fda, nullptr);
    EXPECT_EQ(fda->count(), 18u);
    EXPECT_GE(compareDictionaries(f, path, 0, cff, true), 100);
    // CIDCount cannot be edited; the values of the table can.
    EXPECT_EQ(value(f, cff + "/FontInfo/CIDCount")->access() & 2, 0);
    EXPECT_NE(value(f, cff + "/FontInfo/UIDBase")->access() & 2, 0);
    EXPECT_NE(value(f, cff + "/FontInfo/FDArray#3/Private/StdHW")->access() & 2, 0);
}

// Both lists are compared glyph by glyph as lines of text: FreeSerif with bounds for each glyph,
// the CID-keyed font with bounds for one glyph in sixteen. The script's second argument is that
// step and has to agree with the condition passed to glyphLine().
TEST(CffNodes, GlyphInfoAndEncodingEqualFontTools)
{
    {
        const std::string path = fontPath("FreeSerif.otf");
        QZYNffOTF f(QString::fromStdString(path), 0);
        QZYNffCffT1GlyphInfoList *l = node<QZYNffCffT1GlyphInfoList>(f, "/OTF/CFF /GlyphInfo");
        ASSERT_NE(l, nullptr);
        const std::vector<std::string> theirs =
            lines(tool("cff_glyph_info-FreeSerif.txt", "cff_glyph_info.py", path, "0 1"));
        // This has to stop the test, since the loop below uses the list's count to index the
        // script's lines.
        ASSERT_EQ(l->count(), theirs.size());
        int differ = 0;
        // The counter goes up for a differing line alone, because && does not reach it otherwise.
        // Differences one to nine are printed; from the tenth on they are still counted, so the
        // final check gives the true number without flooding the log.
        for (unsigned i = 0; i < l->count(); ++i)
            if (glyphLine(l, i, true, false) != theirs[i] && ++differ < 10)
                ADD_FAILURE() << i << ": " << glyphLine(l, i, true, false) << " | " << theirs[i];
        EXPECT_EQ(differ, 0);
        // The encoding: the standard encoding's names of the glyphs the
        // font has.
        const std::string enc = fontToolsEval(
            path, "(lambda td, cs: ' '.join((n if n in cs else '.notdef') for n in (td.Encoding if "
                  "isinstance(td.Encoding, list) else __import__('fontTools.encodings.StandardEncoding', "
                  "fromlist=['x']).StandardEncoding)))(f['CFF '].cff.topDictIndex[0], set(f.getGlyphOrder()))");
        QZYNffList *e = node<QZYNffList>(f, "/OTF/CFF /Encoding");
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->count(), 256u);
        std::string mine;
        for (unsigned c = 0; c < 256; ++c) {
            // Loading the element comes first here too; value() then reads the glyph name of code
            // c.
            e->load(c);
            mine += (c ? " " : "") + e->value(c, "id").toStdString();
        }
        EXPECT_EQ(mine, enc);
        // The names in "Encoding" cannot be typed over: they follow the ids in "GlyphInfo", which
        // is where the rename tests make their change.
        EXPECT_EQ(value(f, "/OTF/CFF /Encoding#65/id")->access() & 2, 0);
    }
    {
        const std::string path = cjk();
        QZYNffOTF f(QString::fromStdString(path), 0);
        QZYNffCffCIDGlyphInfoList *l = node<QZYNffCffCIDGlyphInfoList>(f, std::string(CjkCff) + "/GlyphInfo");
        ASSERT_NE(l, nullptr);
        // Step 16 in the script goes with i % 16 == 0 below. If one is changed without the other,
        // lines with four bounds meet lines with "-" and the comparison fails.
        const std::vector<std::string> theirs = lines(tool("cff_glyph_info-cjk0.txt", "cff_glyph_info.py", path, "0 16"));
        ASSERT_EQ(l->count(), theirs.size());
        int differ = 0;
        for (unsigned i = 0; i < l->count(); ++i)
            if (glyphLine(l, i, i % 16 == 0, true) != theirs[i] && ++differ < 10)
                ADD_FAILURE() << i << ": " << glyphLine(l, i, i % 16 == 0, true) << " | " << theirs[i];
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(node<QZYNffNode>(f, std::string(CjkCff) + "/Encoding"), nullptr);
    }
}

// Two things are checked on a copy of the font: which values and arrays refuse changes, and that
// looking at nodes does not count as a change. The second is why the save comes last and the table
// is compared byte by byte.
TEST(CffNodes, WhatCannotBeEdited)
{
    const QString path = QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "cffopened.otf"));
    const std::string before = fontTable(path.toStdString(), "CFF ");
    {
        QZYNffOTF f(path, 0);
        // Opening every dictionary and a glyph changes nothing.
        QZYNffNode *info = node<QZYNffNode>(f, "/OTF/CFF /FontInfo/Private/BlueValues#2/Value");
        // The paths reach down to a single element, so the list, its dictionary and "FontInfo"
        // above it have been opened as well by the time the font is saved.
        ASSERT_NE(info, nullptr);
        ASSERT_NE(node<QZYNffNode>(f, "/OTF/CFF /GlyphInfo#5/id"), nullptr);
        ASSERT_NE(node<QZYNffNode>(f, "/OTF/CFF /FontInfo/XUID"), nullptr);
        EXPECT_EQ(value(f, "/OTF/CFF /GlyphInfo#5/hAdv")->access() & 2, 0);
        for (const char *c : {"left", "bottom", "right", "top"})
            EXPECT_EQ(value(f, std::string("/OTF/CFF /GlyphInfo#5/") + c)->access() & 2, 0) << c;
        // Arrays neither grow nor shrink.
        for (const char *a : {"XUID", "FontMatrix", "Private/BlueValues", "Private/OtherBlues", "Private/FamilyBlues",
                              "Private/FamilyOtherBlues", "Private/StemSnapH", "Private/StemSnapV"}) {
            QZYNffList *array = node<QZYNffList>(f, std::string("/OTF/CFF /FontInfo/") + a);
            ASSERT_NE(array, nullptr) << a;
            QZYNClipboard cb;
            // The selection covers elements 0 to 1 of the array. All three questions are asked
            // about the same selection, and each has to be refused for each of the eight arrays.
            const QZYNffSelection s(*array->nodepath(), 0, 1);
            EXPECT_FALSE(array->canGrow(s)) << a;
            EXPECT_FALSE(array->canRemove(&cb, s)) << a;
            EXPECT_FALSE(array->canCopy(&cb, s)) << a;
        }
        // The return value and the log are checked separately, so an error that is printed fails
        // the test even if the save reports 1.
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    // The comparison sits inside EXPECT_TRUE so that a failure does not print two binary tables.
    // It comes after the block, when the font object that wrote the file is gone.
    EXPECT_TRUE(fontTable(path.toStdString(), "CFF ") == before);
}

// Three rounds on one temporary copy, each starting from the file the last one saved: two numbers
// are edited, then a glyph is renamed, then the result is opened once more. The source font stays
// untouched and serves as the reference.
TEST(CffNodes, NameKeyedEditsReachTheFile)
{
    const std::string source = fontPath("FreeSerif.otf");
    const QString path = QString::fromStdString(copyToTemp(source, "cffedit.otf"));
    {
        QZYNffOTF f(path, 0);
        captureOut([&] {
            value(f, "/OTF/CFF /FontInfo/ItalicAngle")->changeFNum(-12.5);
            // Elements count from 0, so #3 is the fourth number, the top of the second zone in the
            // list checked below.
            value(f, "/OTF/CFF /FontInfo/Private/BlueValues#3/Value")->changeFNum(461);
        });
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['CFF '].cff.topDictIndex[0].ItalicAngle"), "-12.5");
    // CFF stores this list as differences from one number to the next: 450 to 461 is 11 and 461 to
    // 662 is 201. An edited element therefore changes its own stored number and the one after it,
    // and the unchanged 662 and 674 show that both were written right.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['CFF '].cff.topDictIndex[0].Private.BlueValues"),
              "[-14, 0, 450, 461, 662, 674]");
    // BlueScale and the matrix come back unchanged.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['CFF '].cff.topDictIndex[0].Private.BlueScale"), "0.039625");
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['CFF '].cff.topDictIndex[0].FontMatrix"),
              "[0.001, 0, 0, 0.001, 0, 0]");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));

    // A glyph renamed: the store has the name at once, the font's names and
    // the encoding follow, and the saved font has it.
    const std::string oldName = fontToolsEval(source, "f.getGlyphOrder()[5]");
    {
        QZYNffOTF f(path, 0);
        QZYNffCffT1GlyphInfoList *l = node<QZYNffCffT1GlyphInfoList>(f, "/OTF/CFF /GlyphInfo");
        ASSERT_NE(l, nullptr);
        ASSERT_TRUE(l->load(5));
        QZYNffOTFMainNode *m = f.mainNode(0);
        EXPECT_STREQ(m->otfGlyphName(5), oldName.c_str());
        // One edit has to reach the "Encoding" node as well. The log names that node, which shows
        // the change was passed on and not just picked up at the next opening.
        std::string log = captureOut([&] { value(f, "/OTF/CFF /GlyphInfo#5/id")->changeVal("renamed"); });
        EXPECT_NE(log.find("has been changed at \"/OTF/CFF /Encoding\""), std::string::npos) << log;
        const char *n = nullptr;
        // The name is read straight from the store behind the list, with null for the results that
        // are not wanted. This tells an edit that reached the store from one that merely changed
        // the displayed value.
        uglLoadGlyphInfo(static_cast<UGL *>(l->intern()), 5, nullptr, nullptr, &n, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr);
        EXPECT_STREQ(n, "renamed");
        EXPECT_STREQ(m->otfGlyphName(5), "renamed");
        // Glyph 5 is coded at 35, so the open font shows the new name there. After saving and
        // opening again the same code gives .notdef, because the Standard encoding has no entry
        // for "renamed".
        EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#35/id"), "renamed");
        log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f.getGlyphOrder()[5]"), "renamed");
    // The font keeps its Standard encoding, which codes by glyph name: code
    // 35 names the glyph no longer there.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['CFF '].cff.topDictIndex[0].Encoding"),
              fontToolsEval(source, "f['CFF '].cff.topDictIndex[0].Encoding"));
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['CFF '].cff.topDictIndex[0].Encoding"), "StandardEncoding");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
    {
        QZYNffOTF f(path, 0);
        // Code 35 has lost its glyph, while 65 and 0 show that the other codes were not moved by
        // it.
        EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#35/id"), ".notdef");
        EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#65/id"), "A");
        EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#0/id"), ".notdef");
    }
    // Every glyph draws as before.
    EXPECT_EQ(fontToolsEval(path.toStdString(),
                            "(lambda o: sum(1 for n, m in zip(f.getGlyphOrder(), o.getGlyphOrder()) if "
                            "(lambda a, b: (f.getGlyphSet()[n].draw(a), o.getGlyphSet()[m].draw(b), a.value != "
                            "b.value)[2])(*[__import__('fontTools.pens.recordingPen', fromlist=['x']).RecordingPen() "
                            "for _ in range(2)])))(__import__('fontTools.ttLib', fromlist=['x']).TTFont('" +
                                source + "'))"),
              "0");
}

// A font of a custom encoding (built by fontTools, whose glyphs 1 and 4
// have no code) keeps its codes when a glyph is renamed: fontTools and
// ots-sanitize read the saved font, with the new name at its code.
TEST(CffNodes, CustomEncodingKeepsItsCodesOnARename)
{
    const std::string out = tempDir() + "/customenc.otf";
    const std::string script = tempDir() + "/customenc.py";
    // The glyphs share one triangle, as names and codes are what counts here. Assigning a list of
    // 256 names to Encoding makes fontTools write a custom encoding; 'CR' and 'C' are left out of
    // it, so codes and glyph indices do not run in step.
    writeFile(script, "import sys\n"
                      "from fontTools.fontBuilder import FontBuilder\n"
                      "from fontTools.pens.t2CharStringPen import T2CharStringPen\n"
                      "names = ['.notdef', 'CR', 'A', 'B', 'C', 'D']\n"
                      "fb = FontBuilder(1000, isTTF=False)\n"
                      "fb.setupGlyphOrder(names)\n"
                      "fb.setupCharacterMap({0x41: 'A', 0x42: 'B', 0x44: 'D'})\n"
                      "cs = {}\n"
                      "for n in names:\n"
                      "    p = T2CharStringPen(500, None)\n"
                      "    p.moveTo((50, 0)); p.lineTo((450, 0)); p.lineTo((250, 600)); p.closePath()\n"
                      "    cs[n] = p.getCharString()\n"
                      "fb.setupCFF('Custom', {'FullName': 'Custom'}, cs, {})\n"
                      "enc = ['.notdef'] * 256\n"
                      "enc[65], enc[66], enc[68] = 'A', 'B', 'D'\n"
                      "fb.font['CFF '].cff.topDictIndex[0].Encoding = enc\n"
                      "fb.setupHorizontalMetrics({n: (500, 50) for n in names})\n"
                      "fb.setupHorizontalHeader(ascent=800, descent=-200)\n"
                      "fb.setupNameTable({'familyName': 'Custom', 'styleName': 'Regular'})\n"
                      "fb.setupOS2()\n"
                      "fb.setupPost(keepGlyphNames=False)\n"
                      "fb.save(sys.argv[1])\n");
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + script + "' '" + out + "'"), 0);
    // A custom encoding prints as pairs of code and name without the .notdef entries, a predefined
    // one as its bare name. Should the save switch the font to a predefined encoding, the text
    // would differ at once.
    const std::string codes = "(lambda e: [(c, n) for c, n in enumerate(e) if n != '.notdef'] if isinstance(e, list) "
                              "else e)(f['CFF '].cff.topDictIndex[0].Encoding)";
    // The starting state has to be right for the rest to mean anything, so this stops the test.
    ASSERT_EQ(fontToolsEval(out, codes), "[(65, 'A'), (66, 'B'), (68, 'D')]");
    {
        QZYNffOTF f(QString::fromStdString(out), 0);
        ASSERT_NE(node<QZYNffCffT1GlyphInfoList>(f, "/OTF/CFF /GlyphInfo"), nullptr);
        // Glyph 3 is 'B' at code 66. A custom encoding ties codes to glyphs by their index, so the
        // new name appears at 66 after the save, unlike the Standard encoding of the test before,
        // where the code is lost.
        captureOut([&] { value(f, "/OTF/CFF /GlyphInfo#3/id")->changeVal("Bee"); });
        EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#66/id"), "Bee");
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(out)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(fontToolsEval(out, codes), "[(65, 'A'), (66, 'Bee'), (68, 'D')]");
    EXPECT_TRUE(otsSanitizes(out));
    QZYNffOTF f(QString::fromStdString(out), 0);
    EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#66/id"), "Bee");
    EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#65/id"), "A");
    // Code 67 would be 'C' in ASCII. The font has a glyph of that name without a code, and it must
    // not gain one on the way through the save.
    EXPECT_EQ(f.findValue("/OTF/CFF /Encoding#67/id"), ".notdef");
}

// Glyphs removed from "GlyphInfo" take their codes with them; the codes of
// later glyphs stay with those glyphs.
TEST(CffNodes, EncodingFollowsRemovedGlyphs)
{
    const QString path = QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "cffremove.otf"));
    QZYNffOTF f(path, 0);
    QZYNffCffT1GlyphInfoList *l = node<QZYNffCffT1GlyphInfoList>(f, "/OTF/CFF /GlyphInfo");
    ASSERT_NE(l, nullptr);
    // The removal below relies on glyph 3 being "exclam"; the check makes that visible if the test
    // font ever changes.
    ASSERT_EQ(f.findValue("/OTF/CFF /Encoding#33/id"), "exclam");
    const unsigned before = l->count();
    // Both ends of the selection are included: 3 to 4 are two glyphs, as the count below confirms.
    // The call goes through the font object and not through the list itself.
    captureOut([&] { f.removeSelection(QZYNffSelection("/OTF/CFF /GlyphInfo", 3, 4), 1, true); });
    ASSERT_EQ(l->count(), before - 2);
    // Codes 33 and 34 belonged to the removed glyphs. 35 and 65 belong to later glyphs, whose
    // indices have dropped by two, so a code tied to the old index would show the wrong name; 32
    // lies before the gap.
    for (const auto &c : std::vector<std::pair<int, const char *>>{
             {33, ".notdef"}, {34, ".notdef"}, {35, "numbersign"}, {65, "A"}, {32, "space"}}) {
        QZYNffList *e = node<QZYNffList>(f, "/OTF/CFF /Encoding");
        ASSERT_TRUE(e && e->load(unsigned(c.first)));
        EXPECT_EQ(e->value(unsigned(c.first), "id").toStdString(), c.second) << c.first;
    }
    const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['CFF '].cff.topDictIndex[0].Encoding"), "StandardEncoding");
    // The former glyph 5 now stands at index 3, and the saved font's names have moved with it.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f.getGlyphOrder()[3]"), "numbersign");
}

// A glyph of another font pasted onto "A" of a Standard-encoded font (two
// glyphs named B then): the font keeps its Standard encoding, which fontTools
// and ots-sanitize read (a custom one would need supplements).
TEST(CffNodes, PasteOntoAGlyphKeepsTheStandardEncoding)
{
    const std::string sans = fontPath("FreeSans.otf");
    // The clipboard lives outside the block, so its contents have to outlast the source font,
    // which is closed before the paste.
    QZYNClipboard cb;
    {
        QZYNffOTF src(QString::fromStdString(sans), 0);
        // Glyph indices are asked from fontTools by name, because the two fonts need not have
        // their glyphs in the same places.
        const unsigned b = unsigned(std::stoi(fontToolsEval(sans, "f.getGlyphID('B')")));
        QZYNffList *s = node<QZYNffList>(src, "/OTF/CFF /GlyphInfo");
        ASSERT_NE(s, nullptr);
        captureOut([&] { s->copySelectionToClipboard(&cb, QZYNffSelection("/OTF/CFF /GlyphInfo", b, b)); });
        ASSERT_EQ(cb.count(), 3);
    }
    const QString path = QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "cffonto.otf"));
    const unsigned a = unsigned(std::stoi(fontToolsEval(path.toStdString(), "f.getGlyphID('A')")));
    {
        QZYNffOTF f(path, 0);
        ASSERT_NE(node<QZYNffCffT1GlyphInfoList>(f, "/OTF/CFF /GlyphInfo"), nullptr);
        // The selection is the one glyph a, and the glyph there is replaced: its id reads "B"
        // afterwards. Index a is checked again in the saved font, since the name alone would also
        // be found at the font's own B.
        captureOut([&] { f.pasteClipboardToSelection(&cb, QZYNffSelection("/OTF/CFF /GlyphInfo", a, a), 1, true); });
        EXPECT_EQ(f.findValue(("/OTF/CFF /GlyphInfo#" + std::to_string(a) + "/id").c_str()), "B");
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    const std::string p = path.toStdString();
    EXPECT_EQ(fontToolsEval(p, "f['CFF '].cff.topDictIndex[0].Encoding"), "StandardEncoding");
    EXPECT_EQ(fontToolsEval(p, "f.getGlyphOrder()[" + std::to_string(a) + "]"), "B");
    EXPECT_TRUE(otsSanitizes(p));
}

// The edits touch three parts of a CID-keyed table: a name inside "FDArray", the font dictionary
// of a glyph and the CID of another. They are checked first in the store, then by fontTools in the
// saved file, and last by comparing outlines.
TEST(CffNodes, CidKeyedEditsReachTheFile)
{
    const std::string source = cjk();
    // The first font alone, as a single font file.
    const std::string dir = tempDir();
    const std::string single = dir + "/cjk0.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                             "TTFont(sys.argv[1], fontNumber=0).save(sys.argv[2])\" '" +
                         source + "' '" + single + "'"),
              0);
    // The copy has to be made before the edits, because the font is saved over the file it was
    // opened from and the outlines are compared with this copy at the end.
    const std::string unedited = copyToTemp(single, "cjk0-read.otf");
    const std::string cff = "/OTF/CFF ";
    const QString path = QString::fromStdString(single);
    {
        QZYNffOTF f(path, 0);
        // Element 1 edited, then element 0 shown: element 1 is written first.
        QZYNffList *fda = node<QZYNffList>(f, cff + "/FontInfo/FDArray");
        ASSERT_NE(fda, nullptr);
        captureOut([&] { value(f, cff + "/FontInfo/FDArray#1/FontName")->changeVal("Renamed-Digits"); });
        // Moving to another element is the step under test: the pending name of element 1 has to
        // be written to the store before element 0 takes its place, or the edit is lost or lands
        // in the wrong dictionary.
        ASSERT_TRUE(fda->load(0));
        // The top dictionary is read from the glyph store itself, before any save, so this check
        // does not depend on the writer.
        abfTopDict *top = uglTopDict(static_cast<UGL *>(node<QZYNffUGLNode>(f, cff)->glyphlist()));
        ASSERT_NE(top, nullptr);
        EXPECT_STREQ(top->FDArray.array[1].FontName.ptr, "Renamed-Digits");
        EXPECT_EQ(f.findValue((cff + "/FontInfo/FDArray#0/FontName").c_str()), "NotoSansCJKjp-Regular-Alphabetic");
        // A glyph's font dictionary and CID.
        captureOut([&] {
            // Glyph 100 moves to font dictionary 2 and glyph 200 gets a new CID. In a CID-keyed
            // font the id is written as "CID" and the number, and fontTools shows the same glyph
            // as "cid65000".
            value(f, cff + "/GlyphInfo#100/iFD")->changeINum(2);
            value(f, cff + "/GlyphInfo#200/id")->changeVal("CID65000");
        });
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    const std::string p = path.toStdString();
    EXPECT_EQ(fontToolsEval(p, "f['CFF '].cff.topDictIndex[0].FDArray[1].FontName"), "Renamed-Digits");
    // FDSelect is indexed by glyph, so entry 100 is the font dictionary of the glyph edited above.
    EXPECT_EQ(fontToolsEval(p, "f['CFF '].cff.topDictIndex[0].FDSelect[100]"), "2");
    EXPECT_EQ(fontToolsEval(p, "f.getGlyphOrder()[200]"), "cid65000");
    EXPECT_EQ(fontToolsEval(p, "f['CFF '].cff.topDictIndex[0].FDArray[0].Private.BlueScale"), "0.039625");
    EXPECT_TRUE(otsSanitizes(p));
    // Every glyph's path as it was, the edited ones too: every 64th glyph,
    // the edited glyphs with their neighbours and the last one, drawn by
    // fontTools from the saved font and from the font as read.
    const std::string compare = std::string(VELMO_TEST_TOOLS) + "/cff_paths_compare.py";
    const std::string listing = tempDir() + "/paths.txt";
    // The arguments are the step and then the extra glyphs. Glyph 100 is among them because local
    // subroutines and default widths belong to the font dictionary, so its charstring has to be
    // written to suit the new one.
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + compare + "' '" + p + "' '" + unedited +
                         "' 64 99 100 101 199 200 201 65534 > '" + listing + "'"),
              0);
    // With 65535 glyphs, steps of 64 give 1024 glyphs, 0 to 65472. The seven extra ones are not
    // multiples of 64 and make 1031, so the expected count also proves that none was skipped.
    EXPECT_EQ(readFile(listing), "compared 1031 differing -\n");
}

// The whole road in a collection: a FontInfo value and a glyph's CID edited
// in the third member, whose 'CFF ' table all members share, the collection
// saved; fontTools reads every member with both edits, the table stored
// once, every other table the bytes it was (but the save's stamp in 'head':
// checksum adjustment and modification time), and the edited member passes
// ots-sanitize on its own.
TEST(CffNodes, CollectionMemberEditsReachTheFile)
{
    const std::string source = cjk();
    const std::string out = tempDir() + "/edited.ttc";
    {
        QZYNffOTF f(QString::fromStdString(source), 0);
        // OTF3 is the third member, which fontTools counts as font number 2; the script below
        // saves that same member on its own.
        const std::string cff = "/TTC/OTF3/CFF ";
        captureOut([&] {
            value(f, cff + "/FontInfo/ItalicAngle")->changeFNum(-7.5);
            value(f, cff + "/GlyphInfo#300/id")->changeVal("CID65001");
        });
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(out)), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    const std::string script = tempDir() + "/members.py";
    const std::string single = tempDir() + "/member2.otf";
    // For 'head' the slices leave out bytes 8 to 11 and 28 to 35, the checksum adjustment and the
    // modification time; other tables are compared whole. Tags are stripped and "-" stands for no
    // difference, so that the columns can be split at blanks below.
    writeFile(script, "import sys\n"
                      "from fontTools.ttLib import TTFont, TTCollection\n"
                      "src, new, single = sys.argv[1:4]\n"
                      "a, b = TTCollection(src, lazy=True), TTCollection(new, lazy=True)\n"
                      "print(len(a.fonts), len(b.fonts))\n"
                      "for i, (x, y) in enumerate(zip(a.fonts, b.fonts)):\n"
                      "    tags = sorted(set(x.reader.keys()) | set(y.reader.keys()))\n"
                      "    same = lambda t, u, v: u[:8] + u[12:28] + u[36:] == v[:8] + v[12:28] + v[36:] if t == 'head' "
                      "else u == v\n"
                      "    diff = [t.strip() for t in tags if t not in x.reader or t not in y.reader or "
                      "not same(t, x.reader[t], y.reader[t])]\n"
                      "    f = TTFont(new, fontNumber=i)\n"
                      "    top = f['CFF '].cff.topDictIndex[0]\n"
                      "    print(i, ','.join(diff) or '-', top.ItalicAngle, f.getGlyphOrder()[300], "
                      "f['maxp'].numGlyphs, len(f['hmtx'].metrics), y.reader.tables['CFF '].offset, "
                      "f['name'].getDebugName(6))\n"
                      "TTFont(new, fontNumber=2).save(single)\n");
    const std::string listing = tempDir() + "/members.txt";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" + script + "' '" + source + "' '" + out + "' '" + single +
                         "' > '" + listing + "'"),
              0);
    const std::string text = readFile(listing);
    const std::vector<std::string> got = lines(text);
    // One line with the two font counts and one for each of the ten members. The loop reads got[i
    // + 1], so a shorter listing has to stop the test here.
    ASSERT_EQ(got.size(), 11u) << text;
    EXPECT_EQ(got[0], "10 10");
    std::set<std::string> offsets;
    for (int i = 0; i < 10; ++i) {
        std::istringstream l(got[size_t(i) + 1]);
        std::string n, diff, italic, glyph, glyphs, metrics, offset, name;
        // Splitting at blanks works because no column before the last can be empty. The last one
        // is name record 6, the PostScript name, which contains no blanks.
        l >> n >> diff >> italic >> glyph >> glyphs >> metrics >> offset >> name;
        EXPECT_EQ(n, std::to_string(i));
        // The table has to differ in each member, though the edit was made in one, and it has to
        // be the sole difference.
        EXPECT_EQ(diff, "CFF") << got[size_t(i) + 1];
        EXPECT_EQ(italic, "-7.5") << i;
        EXPECT_EQ(glyph, "cid65001") << i;
        offsets.insert(offset);
        EXPECT_EQ(glyphs, "65535") << i;
        EXPECT_EQ(metrics, "65535") << i;
        EXPECT_FALSE(name.empty()) << i;
    }
    // The set keeps one entry for equal offsets. Ten members pointing to one place leave a single
    // entry; a table written out again for one member would add another.
    EXPECT_EQ(offsets.size(), 1u);
    EXPECT_TRUE(otsSanitizes(single));
}

// TrueType glyphs are copied in one font and pasted into the CFF glyph list of another, so the
// outlines change format on the way. The glyph count is followed through the list, 'maxp' in the
// open font and 'maxp' in the saved file.
TEST(CffNodes, GlyfGlyphsPasteIntoGlyphInfo)
{
    QZYNClipboard cb;
    {
        QZYNffOTF src(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0);
        QZYNffList *s = node<QZYNffList>(src, "/OTF/glyf/List");
        ASSERT_NE(s, nullptr);
        // Elements 36 and 37, both included, are the two glyphs by which the count grows below.
        captureOut([&] { s->copySelectionToClipboard(&cb, QZYNffSelection("/OTF/glyf/List", 36, 37)); });
        ASSERT_EQ(cb.count(), 5);
    }
    const QString path = QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "cffpaste.otf"));
    const int before = std::stoi(fontToolsEval(path.toStdString(), "f['maxp'].numGlyphs"));
    {
        QZYNffOTF f(path, 0);
        QZYNffCffT1GlyphInfoList *l = node<QZYNffCffT1GlyphInfoList>(f, "/OTF/CFF /GlyphInfo");
        ASSERT_NE(l, nullptr);
        // A selection of the list's path without elements asks for glyphs to be added. The count
        // grows by two, whereas the paste onto a selected glyph in the test before replaces it.
        EXPECT_TRUE(l->canPaste(&cb, QZYNffSelection("/OTF/CFF /GlyphInfo")));
        captureOut([&] { l->pasteClipboardToSelection(&cb, QZYNffSelection("/OTF/CFF /GlyphInfo"), 1, true); });
        EXPECT_EQ(int(l->count()), before + 2);
        // 'maxp' has to follow at once in the open font, not just when the file is written.
        EXPECT_EQ(f.findINumber("/OTF/maxp/Struct/numGlyphs"), before + 2);
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['maxp'].numGlyphs"), std::to_string(before + 2));
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

// Two other tables depend on the CFF data. A PostScript name record that repeats FontName cannot
// be edited on its own, and a 'post' table switched to a format with names takes them from the
// charset.
TEST(CffNodes, NameRecordsAndPostNamesFollowTheDictionaries)
{
    const QString path = QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "cffnames.otf"));
    QZYNffOTF f(path, 0);
    QZYNffNameRecordList *l = node<QZYNffNameRecordList>(f, "/OTF/name/List");
    ASSERT_NE(l, nullptr);
    // The list shows this table's records in their order, so index i means the same record in the
    // list and in the array. The raw record is used for the ids, the node for the text and the
    // access.
    const SfntNamingTab *t = static_cast<SfntNamingTab *>(l->intern());
    ASSERT_NE(t, nullptr);
    const QString fontName = f.findValue("/OTF/CFF /FontInfo/FontName");
    EXPECT_EQ(fontName, "FreeSerif");
    int locked = 0, open = 0;
    for (unsigned i = 0; i < t->numberOfRecords; ++i) {
        const SfntNameRecord &r = t->pSfntNameRecords[i];
        captureOut([&] { ASSERT_TRUE(l->load(i)); });
        // The child node belongs to the element that is loaded at the moment, so it is fetched
        // after load(i) and used before the next round.
        QZYNffValue *s = l->getChildNode<QZYNffValue>("nameString");
        // These are the two forms in which a font gives its PostScript name, record 6: platform 1
        // with encoding 0 and language 0, and platform 3 with encoding 1 and language 0x409. The
        // same name id in another language is not locked.
        const bool ps = r.nameId == 6 && ((r.platformId == 1 && r.encodingId == 0 && r.languageId == 0) ||
                                          (r.platformId == 3 && r.encodingId == 1 && r.languageId == 0x409));
        if (ps && s->value() == fontName) {
            EXPECT_EQ(s->access() & 2, 0) << i;
            ++locked;
        } else if (r.nameId != 4) {
            EXPECT_NE(s->access() & 2, 0) << i;
            ++open;
        }
    }
    // Both counters must have moved, otherwise the loop could pass without having met a record of
    // one kind.
    EXPECT_GT(locked, 0);
    EXPECT_GT(open, 0);

    // 'post' 3.0 switched to 2.0 takes the charset's names.
    ASSERT_NE(node<QZYNffNode>(f, "/OTF/post/Header"), nullptr);
    // Format 3.0 holds no glyph names, so the names of the new 2.0 table have to come from
    // elsewhere in the font, here from the charset.
    std::string log = captureOut([&] { f.changeValue("/OTF/post/Header/formatType", "0x00020000", true); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    EXPECT_EQ(fontToolsEval(path.toStdString(), "f['post'].formatType"), "2.0");
    // zip stops at the shorter list and would hide missing names, so the length is compared as
    // well: the expected text is the glyph count followed by 0 differences.
    EXPECT_EQ(fontToolsEval(path.toStdString(), "(lambda p, c: (len(p.glyphOrder), sum(1 for a, b in "
                                                "zip(p.glyphOrder, c) if a != b)))(f['post'], f['CFF '].cff[0].charset)"),
              "(" + fontToolsEval(path.toStdString(), "f['maxp'].numGlyphs") + ", 0)");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
}

TEST(CffNodes, PostSwitchTakesTheCharsetNamesOfAFiveGlyphFont)
{
    // Numbers below 258 mean a name of the standard Macintosh order, those from 258 on the table's
    // own names in turn. In both cases a standard number is expected just where it equals the
    // glyph's index: "space" is 3 as glyph 3 but 258 as glyph 1, and "A" gets a number of its own
    // in both.
    const struct {
        const char *names;
        std::vector<int> indices;
    } cases[] = {{"'.notdef', 'space', 'A', 'uni00C4', 'a.alt'", {0, 258, 259, 260, 261}},
                 {"'.notdef', 'A', 'B', 'space', 'a.alt'", {0, 258, 259, 3, 260}}};
    int k = 0;
    for (const auto &c : cases) {
        // The counter gives each case its own font file; the script is written anew and run before
        // the next round replaces it.
        const std::string out = tempDir() + "/five" + std::to_string(k++) + ".otf";
        const std::string script = tempDir() + "/five.py";
        writeFile(script, std::string("import sys\n"
                                      "from fontTools.fontBuilder import FontBuilder\n"
                                      "from fontTools.pens.t2CharStringPen import T2CharStringPen\n"
                                      "names = [") +
                              c.names +
                              "]\n"
                              "fb = FontBuilder(1000, isTTF=False)\n"
                              "fb.setupGlyphOrder(names)\n"
                              "fb.setupCharacterMap({0x41: names[1]})\n"
                              "cs = {}\n"
                              "for n in names:\n"
                              "    p = T2CharStringPen(500, None)\n"
                              "    p.moveTo((50, 0)); p.lineTo((450, 0)); p.lineTo((250, 600)); p.closePath()\n"
                              "    cs[n] = p.getCharString()\n"
                              "fb.setupCFF('Five', {'FullName': 'Five'}, cs, {})\n"
                              "fb.setupHorizontalMetrics({n: (500, 50) for n in names})\n"
                              "fb.setupHorizontalHeader(ascent=800, descent=-200)\n"
                              "fb.setupNameTable({'familyName': 'Five', 'styleName': 'Regular'})\n"
                              "fb.setupOS2()\n"
                              "fb.setupPost(keepGlyphNames=False)\n"
                              "fb.save(sys.argv[1])\n");
        ASSERT_EQ(runCommand(fontToolsPython() + " '" + script + "' '" + out + "'"), 0);
        QZYNffOTF f(QString::fromStdString(out), 0);
        ASSERT_NE(node<QZYNffNode>(f, "/OTF/post/Header"), nullptr);
        // The builder was told to keep no glyph names, which gives format 3.0. The switch below
        // would prove nothing if the table had names already.
        EXPECT_EQ(f.findValue("/OTF/post/Header/formatType"), "0x00030000");
        captureOut([&] { f.changeValue("/OTF/post/Header/formatType", "0x00020000", true); });
        QZYNffList *l = node<QZYNffList>(f, "/OTF/post/List");
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->count(), 5u);
        std::vector<int> indices;
        for (unsigned i = 0; i < 5; ++i) {
            ASSERT_TRUE(l->load(i));
            QZYNffValue *v = l->getChildNode<QZYNffValue>("glyphNameIndex");
            // A missing node gives -1, which no expected list contains, so it shows up in the
            // comparison instead of as a crash.
            indices.push_back(v ? v->inumber() : -1);
        }
        EXPECT_EQ(indices, c.indices) << c.names;
    }
}

// Keys FreeSerif's dictionary does not hold (UniqueID, FSType; the format
// gives them no default) show empty, not as the kit's unset marker, and a
// save leaves them out; a number typed in is written.
TEST(CffNodes, AbsentIntegersShowEmptyAndStayOutOfTheTable)
{
    const QString path = QString::fromStdString(copyToTemp(fontPath("FreeSerif.otf"), "cffabsent.otf"));
    const std::string top = "f['CFF '].cff.topDictIndex[0]";
    // The file is read when the lambda is called, so the same expression gives the state after the
    // latest save.
    auto saved = [&](const std::string &expr) { return fontToolsEval(path.toStdString(), expr); };
    {
        QZYNffOTF f(path, 0);
        // The two keys are empty but still open to editing, since typing a number is how they get
        // into the font.
        for (const char *k : {"UniqueID", "FSType"}) {
            QZYNffValue *v = value(f, std::string("/OTF/CFF /FontInfo/") + k);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->value(), QString()) << k;
            EXPECT_NE(v->access() & 2, 0) << k;
        }
        // Set keys keep their numbers.
        EXPECT_EQ(value(f, "/OTF/CFF /FontInfo/isFixedPitch")->value(), "0");
        // The edit has nothing to do with the absent keys. It makes the table change, so the save
        // has to write the dictionary anew and could let an unset value slip in.
        captureOut([&] { value(f, "/OTF/CFF /FontInfo/ItalicAngle")->changeFNum(-3); });
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(saved(top + ".ItalicAngle"), "-3");
    EXPECT_EQ(saved("hasattr(" + top + ", 'UniqueID')"), "False");
    // FSType has no operator of its own in a CFF top dictionary; it is kept as text inside the
    // PostScript string. The lookup allows for a font without that string.
    EXPECT_EQ(saved("'FSType' in str(getattr(" + top + ", 'PostScript', ''))"), "False");
    {
        QZYNffOTF f(path, 0);
        EXPECT_EQ(value(f, "/OTF/CFF /FontInfo/UniqueID")->value(), QString());
        captureOut([&] {
            // The numbers are given as text, as a user would type them. UniqueID ends up as a
            // dictionary entry, FSType as "/FSType 8 def" in the PostScript string, hence the two
            // kinds of check below.
            value(f, "/OTF/CFF /FontInfo/UniqueID")->changeVal("4711");
            value(f, "/OTF/CFF /FontInfo/FSType")->changeVal("8");
        });
        const std::string log = captureOut([&] { EXPECT_EQ(f.saveAs(path), 1); });
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    EXPECT_EQ(saved(top + ".UniqueID"), "4711");
    EXPECT_EQ(saved("'/FSType 8 def' in " + top + ".PostScript"), "True");
    EXPECT_TRUE(otsSanitizes(path.toStdString()));
    {
        QZYNffOTF f(path, 0);
        QZYNffValue *u = value(f, "/OTF/CFF /FontInfo/UniqueID");
        // Once set, the key comes back from the file as an integer value and no longer as the
        // empty one seen earlier.
        EXPECT_EQ(u->type(), 13);
        EXPECT_EQ(u->inumber(), 4711);
    }
}

} // namespace test_cffnodes
} // namespace

// Whole glyphs between fonts: sets of glyphs copied, pasted, cut and
// deleted, and single glyphs copied, between copies of DejaVu and FreeFont
// files; the saved targets read back by fontTools and checked by
// ots-sanitize. A small font of records shows the preferences around a copy
// and copies and pastes the glyph list refuses; the messages translated.
#include <gtest/gtest.h>

#include <QObject>
#include <QTranslator>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "qttesthelpers.h"
#include "qzynclipboard.h"
#include "qzynffcharset.h"
#include "qzynfffontedit.h"
#include "qzynffotf.h"
#include "testnodes.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_fontedit {

using namespace velmotest;

namespace {

// A font of record glyphs: the list copies a glyph as one block (or refuses
// to) and notes the file's preferences at each copy.
class RecordGlyphs : public RecordList
{
public:
    // The list is named "G" below its parent, which is why "/G" appears as its path and in the
    // warnings of the tests.
    RecordGlyphs(QZYNffNode *parent, unsigned n) : RecordList(parent, "G", n) { setEditFlags(1 | 2); }
    // When false, a copy leaves the clipboard without data and reports nothing else, so the caller
    // has to notice the refusal from the clipboard.
    bool copies = true;
    // Gets one entry per copy call, refused ones included, so its length also tells how many
    // separate copies were made.
    std::vector<std::string> prefsAtCopy;
    // Copies the record at first and ignores the end of the range, so it suits callers that copy
    // glyph by glyph.
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned) override
    {
        prefsAtCopy.push_back(ownerDocument()->prefs().toStdString());
        // The block is the two ints as they lie in memory, read back by pasteClipboardToNode() in
        // the same program. The list's path goes along as the name of the data.
        const int r[2] = {records[first].first, records[first].second};
        if (copies)
            clipboard.putdata(r, sizeof r, nodepath()->constData());
    }
    // A glyph pasted at the selection's first index, or appended.
    bool pastes = true;
    // With pastes set, the rules of the base class still decide; cleared, it makes the list refuse
    // whatever the clipboard holds.
    bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override
    {
        return pastes && QZYNffList::canPaste(clipboard, selection);
    }
    // Inserts the record and does not overwrite one, so replacing a glyph takes a removal as well.
    // A block of the wrong length ends the method at the ASSERT, before the records are touched.
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override
    {
        const char *data = nullptr;
        unsigned length = 0;
        clipboard.getdata(&data, &length);
        int r[2];
        ASSERT_EQ(length, sizeof r);
        // Copied with memcpy because a char pointer into the clipboard need not be aligned for
        // int.
        std::memcpy(r, data, sizeof r);
        // An empty selection appends. An index past the end is capped: with five records, index 9
        // inserts at 5, where a larger iterator offset would be undefined.
        const size_t at = selection.ranges.isEmpty() ? records.size()
                                                     : std::min(records.size(), size_t(selection.ranges.at(0).first));
        records.insert(records.begin() + long(at), {r[0], r[1]});
        // The list's own count has to follow the records, since numGlyphs() of the font reads
        // count().
        reset(unsigned(records.size()));
    }
    // Both ends belong to the range, while erase() excludes its end, hence the + 1: 1 and 2 remove
    // two records. The last index must lie below the number of records.
    void removeRange(unsigned first, unsigned last) override
    {
        records.erase(records.begin() + first, records.begin() + last + 1);
        reset(unsigned(records.size()));
    }
};

// Q_INTERFACES lets Qt's casts find QZYNffFont on the object; a plain TestFile lacks it and is
// answered with "missing source font interface". Q_OBJECT in a .cpp file needs the .moc include at
// the end, and moc wants the QObject base named first.
class RecordFont : public TestFile, public QZYNffFont
{
    Q_OBJECT
    Q_INTERFACES(QZYNffFont)
public:
    RecordFont() { names = {"G"}; setFormat(QZYNff::OTFFile); }
    // Creates the list with five records on the first build. Later builds find "G" and keep it, so
    // edited records survive a rebuild and the pointer in glyphs stays right.
    void updateChildNodes() override
    {
        prepareUpdate();
        if (QZYNffNode *c = getChildNode("G"))
            updateChild(c);
        else
            glyphs = new RecordGlyphs(this, 5);
        finishUpdate();
    }
    // Null until the children are built for the first time; go through list() to have that done.
    RecordGlyphs *glyphs = nullptr;
    // The lookup is made for its effect: it builds the children if need be, and updateChildNodes()
    // sets glyphs on the way.
    RecordGlyphs *list()
    {
        findNode("/G");
        return glyphs;
    }
    int numGlyphs(unsigned) override { return int(list()->count()); }
    // Accepts ids that are numbers below the glyph count: of five glyphs, id 4 gives index 4 and
    // id 9 gives NoIndex, as does an id of another type. The tests use this to ask for missing
    // glyphs.
    ZYNGlyphIndex gid2index(ZYNGid id, unsigned font) override
    {
        const unsigned n = uclGidNumber(&id);
        return uclGidType(&id) == UCLNumType && n < unsigned(numGlyphs(font)) ? ZYNGlyphIndex(n)
                                                                              : ZYNGlyphIndex::NoIndex;
    }
    // The way back from gid2index(): an index past the last glyph gives zynGidNone().
    ZYNGid index2zyngid(ZYNGlyphIndex glyph, unsigned font) override
    {
        return glyph.value() < unsigned(numGlyphs(font)) ? zynGidNumber(glyph.value()) : zynGidNone();
    }
    QZYNffXNode glyphXList(unsigned) override { return QZYNffXNode(list()); }
};

// Keeps order and duplicates and checks nothing against a font, so it can also name glyphs a font
// lacks.
std::vector<ZYNGid> gids(const std::vector<unsigned> &numbers)
{
    std::vector<ZYNGid> v;
    for (unsigned n : numbers)
        v.push_back(zynGidNumber(n));
    return v;
}

// The id is asked of the file on disk by fontTools, independently of the classes under test.
// std::stoi throws on text that does not start with a number, which fails the test.
int glyphId(const std::string &path, const char *name)
{
    return std::stoi(fontToolsEval(path, std::string("f.getGlyphID('") + name + "')"));
}

// The ids hold for the font at this path. The same letter may have another id elsewhere, so source
// and target are looked up separately.
std::vector<ZYNGid> byName(const std::string &path, const std::vector<const char *> &names)
{
    std::vector<ZYNGid> v;
    for (const char *n : names)
        v.push_back(zynGidNumber(unsigned(glyphId(path, n))));
    return v;
}

// A Python list over glyph names of fontTools' view of a glyph: points,
// contour ends and instructions of a 'glyf' glyph, its outline drawn into a
// recording pen, its advance and side bearing.
std::string names(const std::vector<std::string> &n)
{
    // Gives "['A','B',]" for A and B; Python accepts the trailing comma, so no last element needs
    // special care.
    std::string s = "[";
    for (const std::string &g : n)
        s += "'" + g + "',";
    return s + "]";
}
// The argument is Python source, either a literal or an expression that yields names. Results are
// compared as text, so the coordinates are turned into a plain list first.
std::string glyfPoints(const std::string &list)
{
    return "[(list(f['glyf'][n].coordinates), f['glyf'][n].endPtsOfContours) for n in " + list + "]";
}
// The same for glyphs by glyph id.
std::string glyfPointsAt(const std::vector<unsigned> &ids)
{
    // For ids 3 and 5 the inner list reads "[f.getGlyphOrder()[i] for i in [3,5,]]". Going by id
    // keeps the check independent of the names the saved font gives its glyphs.
    std::string list = "[f.getGlyphOrder()[i] for i in [";
    for (unsigned i : ids)
        list += std::to_string(i) + ",";
    return glyfPoints(list + "]]");
}
// Instructions as hex text, or '' for a glyph that has none. getattr() with a default covers
// glyphs without a program attribute, which would raise an error otherwise.
std::string glyfProgram(const std::string &list)
{
    return "[(lambda p: p.getBytecode().hex() if p else '')(getattr(f['glyf'][n], 'program', None)) for n in " +
           list + "]";
}
// Drawing works for CFF and 'glyf' glyphs alike. The lambda makes a pair of the draw() result and
// the recorded value and takes the second; fromlist makes __import__ return the pen module instead
// of the top package.
std::string penOutlines(const std::string &list)
{
    return "[(lambda p: (f.getGlyphSet()[n].draw(p), p.value)[1])(__import__('fontTools.pens.recordingPen', "
           "fromlist=['RecordingPen']).RecordingPen()) for n in " +
           list + "]";
}
// Gives pairs of advance and side bearing; callers that care for the advance alone take element 0
// themselves.
std::string metrics(const std::string &list)
{
    return "[f['hmtx'][n] for n in " + list + "]";
}
class FontEdit : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
};

} // namespace

TEST_F(FontEdit, GlyfGlyphsWithAndWithoutHints)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::vector<std::string> abc = {"A", "B", "C"};
    for (bool hints : {true, false}) {
        // Each round has a target file of its own, so the round without hints starts from the
        // original font and not from the result of the first.
        const std::string target = copyToTemp(fontPath("DejaVuSans.ttf"), hints ? "hinted.ttf" : "plain.ttf");
        // Declared outside the two blocks, because the source font is closed before the paste: the
        // clipboard has to carry the glyphs on its own.
        QZYNClipboard cb;
        {
            QZYNffOTF src(QString::fromStdString(bold), 0);
            QString error;
            captureOut([&] {
                error = QZYNffFontEdit::copyCharsetToClipboard(cb, byName(bold, {"A", "B", "C"}), QZYNffXNode(&src),
                                                               0, hints);
            });
            EXPECT_EQ(error, QString());
            // A copy without hints sets a preference on the source for its duration; nothing of it
            // may remain on the font.
            EXPECT_TRUE(src.prefs().isEmpty());
            // However many glyphs are copied, the clipboard holds one entry: a packed list, which
            // unpacks to one clipboard per glyph, here three.
            ASSERT_EQ(cb.count(), 1);
            EXPECT_STREQ(cb.dataname(), "FontWidgetHiliteCharacterSet");
            QZYNClipboardList l;
            l.pasteFromClipboard(cb, QZYNffFontEdit::clipboardListIdString);
            EXPECT_EQ(l.size(), 3);
        }
        {
            QZYNffOTF t(QString::fromStdString(target), 0);
            const int before = t.numGlyphs(0);
            QString error;
            const std::string log = captureOut([&] {
                error = QZYNffFontEdit::pasteClipboardToCharset(cb, byName(target, {"A", "B", "C"}),
                                                                QZYNffXNode(&t), 0);
            });
            EXPECT_EQ(error, QString());
            EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
            // Pasting onto existing glyphs replaces them in place, so neither the count nor the
            // ids behind them change.
            EXPECT_EQ(t.numGlyphs(0), before);
            EXPECT_TRUE(t.changed());
            // Saves over the file the font was opened from. The block ends before fontTools reads
            // the result, so the font is closed by then.
            const std::string saved = captureOut([&] { EXPECT_EQ(t.saveAs(QString::fromStdString(target)), 1); });
            EXPECT_EQ(saved.find("[ERROR]"), std::string::npos) << saved;
        }
        EXPECT_EQ(fontToolsEval(target, glyfPoints(names(abc))), fontToolsEval(bold, glyfPoints(names(abc))));
        EXPECT_EQ(fontToolsEval(target, metrics(names(abc))), fontToolsEval(bold, metrics(names(abc))));
        // Equal programs alone would also hold if the three were empty in both fonts, so the
        // second check demands that there are instructions.
        if (hints) {
            EXPECT_EQ(fontToolsEval(target, glyfProgram(names(abc))), fontToolsEval(bold, glyfProgram(names(abc))));
            EXPECT_NE(fontToolsEval(target, glyfProgram(names(abc))), "['', '', '']");
        } else {
            // Without hints the instructions are dropped, while points and metrics still equal
            // those of the bold font, as checked above.
            EXPECT_EQ(fontToolsEval(target, glyfProgram(names(abc))), "['', '', '']");
        }
        // The neighbours stay.
        EXPECT_EQ(fontToolsEval(target, glyfPoints("['D','a']")),
                  fontToolsEval(fontPath("DejaVuSans.ttf"), glyfPoints("['D','a']")));
        EXPECT_TRUE(otsSanitizes(target));
    }
}

TEST_F(FontEdit, CffGlyphsBetweenFreeFonts)
{
    const std::string serif = fontPath("FreeSerif.otf");
    const std::string target = copyToTemp(fontPath("FreeSans.otf"), "sans.otf");
    const std::vector<std::string> abc = {"A", "B", "C"};
    // As in the test before, the clipboard outlives the source font and feeds the paste by itself.
    QZYNClipboard cb;
    {
        QZYNffOTF src(QString::fromStdString(serif), 0);
        captureOut([&] {
            EXPECT_EQ(QZYNffFontEdit::copyCharsetToClipboard(cb, byName(serif, {"A", "B", "C"}), QZYNffXNode(&src), 0,
                                                             true),
                      QString());
        });
    }
    {
        QZYNffOTF t(QString::fromStdString(target), 0);
        captureOut([&] {
            EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(cb, byName(target, {"A", "B", "C"}), QZYNffXNode(&t), 0),
                      QString());
        });
        const std::string saved = captureOut([&] { EXPECT_EQ(t.saveAs(QString::fromStdString(target)), 1); });
        EXPECT_EQ(saved.find("[ERROR]"), std::string::npos) << saved;
    }
    // CFF outlines have no 'glyf' points to compare, so the recorded pen commands are compared
    // instead.
    EXPECT_EQ(fontToolsEval(target, penOutlines(names(abc))), fontToolsEval(serif, penOutlines(names(abc))));
    // Compares the advance widths and leaves the side bearings out.
    EXPECT_EQ(fontToolsEval(target, "[f['hmtx'][n][0] for n in " + names(abc) + "]"),
              fontToolsEval(serif, "[f['hmtx'][n][0] for n in " + names(abc) + "]"));
    // The glyph next to the pasted ones must still draw as in the untouched font.
    EXPECT_EQ(fontToolsEval(target, penOutlines("['D']")),
              fontToolsEval(fontPath("FreeSans.otf"), penOutlines("['D']")));
    EXPECT_TRUE(otsSanitizes(target));
}

TEST_F(FontEdit, SurplusSourcesTargetsAndMissingGlyphs)
{
    const std::string source = fontPath("DejaVuSans-Bold.ttf");
    const std::string plain = fontPath("DejaVuSans.ttf");
    const std::string target = copyToTemp(plain, "surplus.ttf");
    QZYNffOTF src(QString::fromStdString(source), 0);
    const std::vector<ZYNGid> abc = byName(source, {"A", "B", "C"});
    // They end up with A, B, C in the first, A, B in the second and an empty set in the third.
    QZYNClipboard three, two, none;
    captureOut([&] {
        QZYNffFontEdit::copyCharsetToClipboard(three, abc, QZYNffXNode(&src), 0, true);
        QZYNffFontEdit::copyCharsetToClipboard(two, {abc[0], abc[1]}, QZYNffXNode(&src), 0, true);
        // Copying no glyphs is not an error; it is the later paste that reports it.
        EXPECT_EQ(QZYNffFontEdit::copyCharsetToClipboard(none, {}, QZYNffXNode(&src), 0, true), QString());
    });
    // An empty set packs a list of no clipboards.
    const char *data = nullptr;
    unsigned length = 0;
    none.getdata(&data, &length);
    EXPECT_EQ(length, 4u);
    {
        QZYNffOTF t(QString::fromStdString(target), 0);
        const QZYNffXNode font(&t);
        const unsigned count = unsigned(t.numGlyphs(0));
        EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(none, byName(plain, {"D"}), font, 0),
                  QStringLiteral("no source glyphs to paste"));
        // A clipboard that was never filled gets the same answer as one holding an empty list, and
        // neither marks the font as changed.
        EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(QZYNClipboard(), byName(plain, {"D"}), font, 0),
                  QStringLiteral("no source glyphs to paste"));
        EXPECT_FALSE(t.changed());
        // The rows refer to the clipboards without copying them, so those must outlive the table.
        // A null warning means that the log must show none.
        const struct {
            const QZYNClipboard &clipboard;
            std::vector<ZYNGid> targets;
            const char *warning;
        } pastes[] = {
            {three, byName(plain, {"D", "E"}), "[WARNING] 1 source glyphs left to paste."},
            {two, byName(plain, {"F", "G", "H"}), "[WARNING] 1 target glyphs left unchanged."},
            // A target the font lacks is skipped, the pair after it pasted.
            {three, {byName(plain, {"I"})[0], zynGidNumber(count + 7), byName(plain, {"J"})[0]}, nullptr},
        };
        for (const auto &p : pastes) {
            QString error;
            const std::string log = captureOut(
                [&] { error = QZYNffFontEdit::pasteClipboardToCharset(p.clipboard, p.targets, font, 0); });
            EXPECT_EQ(error, QString());
            if (p.warning)
                EXPECT_NE(log.find(p.warning), std::string::npos) << log;
            else
                EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
        }
        // The missing target, seven past the glyph count, is not added as a new glyph.
        EXPECT_EQ(unsigned(t.numGlyphs(0)), count);
        captureOut([&] { EXPECT_EQ(t.saveAs(QString::fromStdString(target)), 1); });
    }
    // The ids are read from the untouched font, which works because replacing a glyph keeps its
    // id. Their order matches the source letters A, B, A, B, A, C expected below.
    std::vector<unsigned> pasted;
    for (const char *n : {"D", "E", "F", "G", "I", "J"})
        pasted.push_back(unsigned(glyphId(plain, n)));
    EXPECT_EQ(fontToolsEval(target, glyfPointsAt(pasted)),
              fontToolsEval(source, glyfPoints("['A','B','A','B','A','C']")));
    // H was the target left over in the second row and keeps its own outline.
    EXPECT_EQ(fontToolsEval(target, glyfPointsAt({unsigned(glyphId(plain, "H"))})),
              fontToolsEval(plain, glyfPoints("['H']")));
    EXPECT_TRUE(otsSanitizes(target));
}

TEST_F(FontEdit, CutDeleteAndCopyGlyph)
{
    const std::string plain = fontPath("DejaVuSans.ttf");
    const std::string source = fontPath("DejaVuSans-Bold.ttf");
    const std::string target = copyToTemp(plain, "cut.ttf");
    QZYNffOTF src(QString::fromStdString(source), 0);
    QZYNffOTF t(QString::fromStdString(target), 0);
    const QZYNffXNode font(&t);
    const unsigned count = unsigned(t.numGlyphs(0));
    const std::vector<ZYNGid> xy = byName(plain, {"X", "Y"});
    QZYNClipboard cb;
    // Old contents, to show that a failed cut empties the clipboard and does not leave them for a
    // later paste.
    cb.putdata("x", 1, "old");
    // A glyph the font lacks: nothing copied, nothing deleted.
    QString error;
    captureOut([&] {
        // X exists and 99999 does not. One missing glyph makes the whole cut fail, so X is neither
        // copied nor deleted.
        error = QZYNffFontEdit::cutCharsetToClipboard(cb, {xy[0], zynGidNumber(99999)}, font, 0, false);
    });
    EXPECT_EQ(error, QStringLiteral("gid (99999 = 0x0001869f) missing in source font"));
    EXPECT_EQ(cb.count(), 0);
    // The preference for copying without hints must be gone after a failure too, not just after
    // success.
    EXPECT_TRUE(t.prefs().isEmpty());
    EXPECT_EQ(unsigned(t.numGlyphs(0)), count);
    // The first two ids past the end: deleting skips glyphs the font lacks, reports no error and
    // does not mark the font as changed.
    EXPECT_EQ(QZYNffFontEdit::deleteCharset(gids({count, count + 1}), font, 0), QString());
    EXPECT_EQ(unsigned(t.numGlyphs(0)), count);
    EXPECT_FALSE(t.changed());

    // copyGlyph() takes a charset for each side, which ties it to an open font and a font number;
    // both fonts must stay open while it is used.
    QZYNffCharset sourceInfo, targetInfo;
    sourceInfo.changeFontInfo(&src, 0);
    targetInfo.changeFontInfo(&t, 0);
    // Onto itself: nothing happens.
    EXPECT_EQ(QZYNffFontEdit::copyGlyph(targetInfo, xy[0], targetInfo, xy[0]), QString());
    EXPECT_FALSE(t.changed());
    const struct {
        ZYNGid target, source;
        const char *error;
    } refused[] = {{zynGidNone(), xy[0], "missing target"}, {xy[0], zynGidNumber(99999), "missing source"}};
    // The first row has no target id, the second a source id the font lacks. Both are refused
    // before the target font is changed.
    for (const auto &r : refused)
        EXPECT_EQ(QZYNffFontEdit::copyGlyph(targetInfo, r.target, sourceInfo, r.source), QString::fromLatin1(r.error));
    EXPECT_FALSE(t.changed());

    // Cut the last two glyphs (so that no glyph id moves), then copy the
    // bold A onto X and onto a new glyph at the end.
    const std::vector<ZYNGid> tail = gids({count - 2, count - 1});
    captureOut([&] { EXPECT_EQ(QZYNffFontEdit::cutCharsetToClipboard(cb, tail, font, 0, true), QString()); });
    EXPECT_EQ(unsigned(t.numGlyphs(0)), count - 2);
    const ZYNGid bA = byName(source, {"A"})[0];
    captureOut([&] {
        // X exists and is replaced. After the cut the highest id is count - 3, so count - 2 is the
        // next free one: the glyph is appended and gets the id asked for.
        EXPECT_EQ(QZYNffFontEdit::copyGlyph(targetInfo, xy[0], sourceInfo, bA), QString());
        EXPECT_EQ(QZYNffFontEdit::copyGlyph(targetInfo, zynGidNumber(count - 2), sourceInfo, bA), QString());
    });
    EXPECT_EQ(unsigned(t.numGlyphs(0)), count - 1);
    // A new glyph that cannot get the id asked for.
    captureOut([&] {
        // The glyph is appended with the next free id, count - 1, and cannot become count + 50.
        // The error is returned, yet the new glyph stays, which brings the font back to its first
        // count.
        EXPECT_EQ(QZYNffFontEdit::copyGlyph(targetInfo, zynGidNumber(count + 50), sourceInfo, bA),
                  QStringLiteral("set target gid failed"));
    });
    EXPECT_EQ(unsigned(t.numGlyphs(0)), count);
    // The cut glyphs paste back onto the two new ones.
    captureOut([&] { EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(cb, tail, font, 0), QString()); });
    const std::string saved = captureOut([&] { EXPECT_EQ(t.saveAs(QString::fromStdString(target)), 1); });
    EXPECT_EQ(saved.find("[ERROR]"), std::string::npos) << saved;
    EXPECT_EQ(fontToolsEval(target, "len(f.getGlyphOrder())"), std::to_string(count));
    // X is looked up by its id, which has not moved because the cut took glyphs from the end.
    EXPECT_EQ(fontToolsEval(target, glyfPointsAt({uclGidNumber(&xy[0])})), fontToolsEval(source, glyfPoints("['A']")));
    // Cut and pasted back, the last two glyphs must have the points of the original font, in the
    // same order.
    EXPECT_EQ(fontToolsEval(target, glyfPointsAt({count - 2, count - 1})),
              fontToolsEval(plain, glyfPointsAt({count - 2, count - 1})));
    EXPECT_TRUE(otsSanitizes(target));
}

TEST_F(FontEdit, CffGlyphsOntoGlyfGlyphs)
{
    // The 'glyf' list takes CFF glyphs, converted and scaled from 1000 to
    // 2048 units per em.
    const std::string serif = fontPath("FreeSerif.otf");
    const std::string plain = fontPath("DejaVuSans.ttf");
    const std::string target = copyToTemp(plain, "kinds.ttf");
    // Kept open for the whole test, since copyGlyph() reads straight from the source font and not
    // from a clipboard.
    QZYNffOTF src(QString::fromStdString(serif), 0);
    {
        QZYNffOTF t(QString::fromStdString(target), 0);
        const unsigned count = unsigned(t.numGlyphs(0));
        QZYNClipboard cb;
        captureOut(
            [&] { QZYNffFontEdit::copyCharsetToClipboard(cb, byName(serif, {"A"}), QZYNffXNode(&src), 0, true); });
        const std::string log = captureOut([&] {
            // A goes through the clipboard and B through copyGlyph(), so both ways have to convert
            // the outline.
            EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(cb, byName(plain, {"A"}), QZYNffXNode(&t), 0), QString());
        });
        EXPECT_EQ(log.find("[WARNING]"), std::string::npos) << log;
        QZYNffCharset sourceInfo, targetInfo;
        sourceInfo.changeFontInfo(&src, 0);
        targetInfo.changeFontInfo(&t, 0);
        captureOut([&] {
            EXPECT_EQ(
                QZYNffFontEdit::copyGlyph(targetInfo, byName(plain, {"B"})[0], sourceInfo, byName(serif, {"B"})[0]),
                QString());
        });
        EXPECT_EQ(unsigned(t.numGlyphs(0)), count);
        captureOut([&] { EXPECT_EQ(t.saveAs(QString::fromStdString(target)), 1); });
    }
    const std::vector<unsigned> ab = {unsigned(glyphId(plain, "A")), unsigned(glyphId(plain, "B"))};
    // The expected width is scaled and rounded to the nearest unit: 500 becomes 1024, and 722
    // gives 1478.656, hence 1479.
    EXPECT_EQ(fontToolsEval(target, "[f['hmtx'][f.getGlyphOrder()[i]][0] for i in [" + std::to_string(ab[0]) + "," +
                                        std::to_string(ab[1]) + "]]"),
              fontToolsEval(serif, "[int(f['hmtx'][n][0] * 2048 / 1000 + 0.5) for n in ['A','B']]"));
    // CFF curves are cubic and 'glyf' curves quadratic, so the points cannot match. The number of
    // contours must, counted on the CFF side as closed paths.
    EXPECT_EQ(fontToolsEval(target, "[f['glyf'][f.getGlyphOrder()[i]].numberOfContours for i in [" +
                                        std::to_string(ab[0]) + "," + std::to_string(ab[1]) + "]]"),
              fontToolsEval(serif, "[len([v for v in o if v[0] == 'closePath']) for o in " +
                                       penOutlines("['A','B']") + "]"));
    // Shows that A did change, since two glyphs could share their contour count by chance.
    EXPECT_NE(fontToolsEval(target, glyfPointsAt({ab[0]})), fontToolsEval(plain, glyfPointsAt({ab[0]})));
    EXPECT_TRUE(otsSanitizes(target));
}

TEST_F(FontEdit, RefusingListAndCopyGlyphOfRecords)
{
    RecordFont a, b;
    QZYNClipboard cb;
    // The clipboard now holds records 1 and 2, that is (10, 11) and (20, 21).
    EXPECT_EQ(QZYNffFontEdit::copyCharsetToClipboard(cb, gids({1, 2}), QZYNffXNode(&a), 0, true), QString());
    QZYNffCharset from, to;
    from.changeFontInfo(&a, 0);
    to.changeFontInfo(&b, 0);
    // A copy of the records, not a reference, so it keeps the state before the refused pastes.
    const auto before = b.list()->records;
    b.list()->pastes = false;
    const std::string log = captureOut([&] {
        // Pasting a set reports a refusing list by warnings and still returns an empty error,
        // whereas copyGlyph() returns an error text.
        EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(cb, gids({0, 1}), QZYNffXNode(&b), 0), QString());
        // The list refuses: no success, the target unchanged.
        EXPECT_EQ(QZYNffFontEdit::copyGlyph(to, zynGidNumber(0), from, zynGidNumber(3)),
                  QStringLiteral("paste target failed"));
    });
    const std::string warning = "[WARNING] Cannot paste \"/G\" to \"/G\".";
    size_t warnings = 0;
    // Each search starts one character after the last hit, so an occurrence is counted once and
    // the loop ends at npos.
    for (size_t at = log.find(warning); at != std::string::npos; at = log.find(warning, at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 2u) << log;
    EXPECT_EQ(b.list()->records, before);
    b.list()->pastes = true;
    captureOut([&] {
        EXPECT_EQ(QZYNffFontEdit::copyGlyph(to, zynGidNumber(0), from, zynGidNumber(3)), QString());
        // Id 5 is one past the last of five glyphs, so the record is appended and gets just that
        // id.
        EXPECT_EQ(QZYNffFontEdit::copyGlyph(to, zynGidNumber(5), from, zynGidNumber(4)), QString());
        EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(cb, gids({2, 3}), QZYNffXNode(&b), 0), QString());
    });
    // Glyph 0 took record 3, glyph 5 was added from record 4, and glyphs 2 and 3 took the
    // clipboard's records 1 and 2. Glyphs 1 and 4 are untouched.
    EXPECT_EQ(b.list()->records,
              (std::vector<std::pair<int, int>>{{30, 31}, {10, 11}, {10, 11}, {20, 21}, {40, 41}, {40, 41}}));
}

TEST_F(FontEdit, PreferencesAroundACopyAndARefusedCopy)
{
    RecordFont f;
    const QZYNffXNode font(&f);
    QZYNClipboard cb;
    EXPECT_EQ(QZYNffFontEdit::copyCharsetToClipboard(cb, gids({1, 3}), font, 0, false), QString());
    // Two entries show one copy call per glyph, each made while the preference was set.
    EXPECT_EQ(f.list()->prefsAtCopy, std::vector<std::string>({"uglnohints", "uglnohints"}));
    EXPECT_TRUE(f.prefs().isEmpty());
    // With hints no preference is set, and the new copy replaces the clipboard's contents instead
    // of adding to them.
    EXPECT_EQ(QZYNffFontEdit::copyCharsetToClipboard(cb, gids({2}), font, 0, true), QString());
    EXPECT_EQ(f.list()->prefsAtCopy.back(), "");
    EXPECT_EQ(cb.count(), 1);
    // A glyph the list does not copy: no clipboard, nothing cut.
    f.list()->copies = false;
    // The list leaves the clipboard empty for glyph 0, and the copy stops there with that id in
    // the message. Deleting comes after a complete copy, so the five records stay.
    EXPECT_EQ(QZYNffFontEdit::cutCharsetToClipboard(cb, gids({0, 4}), font, 0, false),
              QStringLiteral("copy of gid (    0 = 0x00000000) failed"));
    EXPECT_EQ(cb.count(), 0);
    EXPECT_TRUE(f.prefs().isEmpty());
    EXPECT_EQ(f.list()->count(), 5u);
    f.list()->copies = true;
    // The numbers are padded to five places and eight hex digits. Glyphs 4 and 0 exist, but the
    // missing 9 keeps them from being cut.
    EXPECT_EQ(QZYNffFontEdit::cutCharsetToClipboard(cb, gids({4, 0, 9}), font, 0, false),
              QStringLiteral("gid (    9 = 0x00000009) missing in source font"));
    EXPECT_EQ(f.list()->count(), 5u);
    // Deleting sorts and merges the ranges and skips the missing glyphs.
    EXPECT_EQ(QZYNffFontEdit::deleteCharset(gids({4, 1, 9, 0}), font, 0), QString());
    EXPECT_EQ(f.list()->records, (std::vector<std::pair<int, int>>{{20, 21}, {30, 31}}));

    // No font interface: a file that is no font, and no file at all.
    TestFile other;
    // Copy and paste name the missing interface; deleting has nothing to delete and returns no
    // error.
    for (const QZYNffXNode &h : {QZYNffXNode(&other), QZYNffXNode()}) {
        EXPECT_EQ(QZYNffFontEdit::copyCharsetToClipboard(cb, gids({0}), h, 0, true),
                  QStringLiteral("missing source font interface"));
        EXPECT_EQ(QZYNffFontEdit::pasteClipboardToCharset(cb, gids({0}), h, 0),
                  QStringLiteral("missing target font interface"));
        EXPECT_EQ(QZYNffFontEdit::deleteCharset(gids({0}), h, 0), QString());
    }
}

TEST_F(FontEdit, MessagesInGermanAndJapanese)
{
    QTranslator de, jp;
    // The translations come from the program's resources. Loading is asserted, since a translator
    // without data would make the comparisons below fail for the wrong reason.
    ASSERT_TRUE(de.load(":/velmo_de"));
    ASSERT_TRUE(jp.load(":/velmo_jp"));
    // A text is found by its context and its exact source wording, so rewording a message in the
    // code loses its translation. The %1 must survive, because the number is filled in afterwards.
    EXPECT_EQ(de.translate("QObject", "[WARNING] %1 target glyphs left unchanged."),
              QStringLiteral("[WARNING] %1 Zielglyphen unverändert."));
    EXPECT_EQ(jp.translate("QObject", "paste target failed"), QStringLiteral("コピー先への貼り付けに失敗しました"));
}

} // namespace test_fontedit
} // namespace

#include "test_fontedit.moc"

// The glyph copy between fonts, every result checked on the saved target by
// fontTools (tests/tools/copied_glyph.py: names, components, programs and
// decomposed outlines against the source) and ots-sanitize: a composite
// with its components into a 'glyf' font, as an outline into a CFF font, a
// CID-keyed target, codes in the 'cmap' subtables, the 'maxp' maxima, the
// refusals, the self-referencing composite and source records the readers
// cannot decode.
#include <gtest/gtest.h>

#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>

#include "fonttables.h"
#include "fuzzseed.h"
#include "qttesthelpers.h"
#include "qzynautohintsettings.h"
#include "qzynclipboard.h"
#include "qzynffselection.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttglyf.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_copyglyph {

using namespace velmotest;

namespace {

const unsigned Append = 0xFFFFFFFFu;

// What tests/tools/copied_glyph.py says of a copied glyph.
struct Copied
{
    std::string name;
    std::vector<int> components;
    int program = -1, sourceProgram = -1, contours = -1, sourceContours = -1, advance = -1, sourceAdvance = -1;
    bool same = false;
};

Copied copied(const std::string &source, int sourceGlyph, const std::string &target, int targetGlyph,
              double tolerance)
{
    const std::string out = tempDir() + "/copied.txt";
    EXPECT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/copied_glyph.py' '" + source + "' " +
                         std::to_string(sourceGlyph) + " '" + target + "' " + std::to_string(targetGlyph) + " " +
                         std::to_string(tolerance) + " > '" + out + "'"),
              0);
    Copied c;
    std::istringstream lines(readFile(out));
    for (std::string l; std::getline(lines, l);) {
        std::istringstream in(l);
        std::string key;
        in >> key;
        if (key == "name")
            in >> c.name;
        else if (key == "components")
            for (int g; in >> g;)
                c.components.push_back(g);
        else if (key == "program")
            in >> c.program >> c.sourceProgram;
        else if (key == "contours")
            in >> c.contours >> c.sourceContours;
        else if (key == "outline")
            c.same = l == "outline same";
        else if (key == "advance")
            in >> c.advance >> c.sourceAdvance;
    }
    return c;
}

int toolsInt(const std::string &path, const std::string &expr)
{
    return std::stoi(fontToolsEval(path, expr));
}

int glyphId(const std::string &path, const char *name)
{
    return toolsInt(path, std::string("f.getGlyphID('") + name + "')");
}

QString copyGlyph(QZYNffOTF &from, QZYNffOTF &to, unsigned sourceGlyph, unsigned targetGlyph, int32_t code,
                  bool instructions, bool finish, std::string *log = nullptr)
{
    QZYNffXNode s(&from), t(&to);
    QString result;
    const std::string out = captureOut([&] {
        result = ZEROzez::CopyGlyph(s, 0, t, 0, sourceGlyph, targetGlyph, code, instructions, finish);
    });
    if (log)
        *log = out;
    return result;
}

std::string save(QZYNffOTF &f, const std::string &name, std::string *log = nullptr)
{
    const std::string path = tempDir() + "/" + name;
    const std::string out = captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    if (log)
        *log = out;
    EXPECT_EQ(out.find("[ERROR]"), std::string::npos) << out;
    EXPECT_TRUE(otsSanitizes(path)) << path;
    return path;
}

int glyphCount(QZYNffOTF &f)
{
    return f.findINumber("/OTF/maxp/Struct/numGlyphs");
}

// The glyph a code maps to in each subtable of a saved font (-1 unmapped),
// by platform, encoding and format.
std::map<std::tuple<int, int, int>, int> mapped(const std::string &path, uint32_t code)
{
    std::map<std::tuple<int, int, int>, int> out;
    for (const ToolsCmapSubtable &s : fontToolsCmap(path, 0)) {
        int g = -1;
        for (const auto &m : s.mappings)
            if (std::get<0>(m) == code)
                g = int(std::get<2>(m));
        out[std::make_tuple(s.plat, s.enc, s.format)] = g;
    }
    return out;
}

// Each case with settings of its own (autohinting on saving off).
class ZEROzezCopyGlyph : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
};

} // namespace

// Copies into a variable TrueType font (tests/tools/var_layout_fixture.py):
// a DejaVuSans glyph copied onto 'o' loses o's variation data at the save
// (the warning names it); one appended gets none, 'gvar' counting it. The
// saved fonts pass ots-sanitize and fontTools reads every table.
TEST_F(ZEROzezCopyGlyph, IntoAVariableFontGvarFollows)
{
    const std::string font = tempDir() + "/var-copy.ttf";
    ASSERT_EQ(0, runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/var_layout_fixture.py' '" + font + "'"));
    const std::string source = fontPath("DejaVuSans.ttf");
    QZYNffOTF from(QString::fromStdString(source), 0);
    const int a = glyphId(source, "a");
    auto reads = [&](const std::string &path) {
        return fontToolsEval(path, "' '.join([str(len(f['gvar'].variations)), str(len(f['gvar'].variations.get('o', "
                                   "[]))), str(f['maxp'].numGlyphs)] + [str(f[k] is not None) for k in f.keys() if k "
                                   "== 'GlyphOrder'])");
    };
    {
        QZYNffOTF to(QString::fromStdString(font), 0);
        ASSERT_EQ(copyGlyph(from, to, unsigned(a), 3, 0, false, true).toStdString(), "");
        std::string log;
        const std::string saved = save(to, "var-copied-o.ttf", &log);
        EXPECT_NE(log.find("[WARNING] Glyph 3 (\"o\"): another glyph was pasted or copied over it, so its variation "
                           "data is removed from 'gvar', and its metrics vary no more in 'HVAR' and 'VVAR'"),
                  std::string::npos)
            << log;
        EXPECT_EQ(log.find("does not hold together"), std::string::npos) << log;
        EXPECT_EQ("7 0 7 True", reads(saved));
    }
    {
        QZYNffOTF to(QString::fromStdString(font), 0);
        ASSERT_EQ(copyGlyph(from, to, unsigned(a), 0xFFFFFFFFu, 0, false, true).toStdString(), "");
        std::string log;
        const std::string saved = save(to, "var-appended.ttf", &log);
        EXPECT_EQ(log.find("variation data is removed"), std::string::npos) << log;
        EXPECT_EQ(log.find("does not hold together"), std::string::npos) << log;
        EXPECT_EQ("8 1 8 True", reads(saved));
    }
}

// A DejaVuSans-Bold composite of two components appended to a DejaVuSans
// copy: three glyphs, the composite naming the two new ones and named GID
// with the old count plus 2, its decomposed outline and programs the
// source's, U+E000 on it in every Unicode subtable, 'maxp' raised to the
// source's stack depth.
TEST_F(ZEROzezCopyGlyph, CompositeArrivesWithItsComponents)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::string plain = copyToTemp(fontPath("DejaVuSans.ttf"), "copy-target.ttf");
    const int composite = glyphId(bold, "Acircumflex");
    const int a = glyphId(bold, "A"), circumflex = glyphId(bold, "Circumflex");
    QZYNffOTF from(QString::fromStdString(bold), 0), to(QString::fromStdString(plain), 0);
    const int old = glyphCount(to);
    const int stack = toolsInt(bold, "f['maxp'].maxStackElements");
    ASSERT_GT(stack, toolsInt(plain, "f['maxp'].maxStackElements"));
    EXPECT_EQ(copyGlyph(from, to, unsigned(composite), Append, 0xE000, true, true), QString());
    EXPECT_EQ(glyphCount(to), old + 3);
    EXPECT_TRUE(from.prefs().isEmpty());
    EXPECT_FALSE(from.changed());
    const std::string saved = save(to, "copy-composite.ttf");
    EXPECT_EQ(toolsInt(saved, "len(f.getGlyphOrder())"), old + 3);
    const Copied c = copied(bold, composite, saved, old + 2, 0);
    EXPECT_EQ(c.name, "GID" + std::to_string(old + 2));
    EXPECT_EQ(c.components, (std::vector<int>{old, old + 1}));
    EXPECT_TRUE(c.same);
    EXPECT_GT(c.sourceProgram, 0);
    EXPECT_EQ(c.program, c.sourceProgram);
    EXPECT_EQ(c.advance, c.sourceAdvance);
    const int parts[2][2] = {{a, old}, {circumflex, old + 1}};
    for (const auto &p : parts) {
        const Copied k = copied(bold, p[0], saved, p[1], 0);
        EXPECT_EQ(k.name, "GID" + std::to_string(p[1]));
        EXPECT_TRUE(k.components.empty());
        EXPECT_TRUE(k.same) << p[0];
        EXPECT_EQ(k.program, k.sourceProgram) << p[0];
        EXPECT_EQ(k.advance, k.sourceAdvance) << p[0];
    }
    for (const auto &m : mapped(saved, 0xE000)) {
        const bool unicode = std::get<0>(m.first) != 1;
        EXPECT_EQ(m.second, unicode ? old + 2 : -1) << std::get<0>(m.first) << "," << std::get<1>(m.first);
    }
    EXPECT_EQ(toolsInt(saved, "f['maxp'].maxStackElements"), stack);
    EXPECT_EQ(toolsInt(saved, "f['maxp'].maxComponentElements"),
              toolsInt(saved, "(f['maxp'].recalc(f), f['maxp'].maxComponentElements)[1]"));
}

// A composite replacing a glyph of another font: its components are
// appended, the replaced glyph keeps its place and name and becomes the
// composite of the new glyphs.
TEST_F(ZEROzezCopyGlyph, CompositeReplacesAGlyph)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::string plain = copyToTemp(fontPath("DejaVuSans.ttf"), "copy-replace.ttf");
    const int composite = glyphId(bold, "Acircumflex"), b = glyphId(plain, "B");
    QZYNffOTF from(QString::fromStdString(bold), 0), to(QString::fromStdString(plain), 0);
    const int old = glyphCount(to);
    EXPECT_EQ(copyGlyph(from, to, unsigned(composite), unsigned(b), 0, true, true), QString());
    ASSERT_EQ(glyphCount(to), old + 2);
    const std::string saved = save(to, "copy-replace-saved.ttf");
    const Copied c = copied(bold, composite, saved, b, 0);
    EXPECT_EQ(c.name, "B");
    EXPECT_EQ(c.components, (std::vector<int>{old, old + 1}));
    EXPECT_TRUE(c.same);
    EXPECT_EQ(c.advance, c.sourceAdvance);
    EXPECT_EQ(mapped(saved, 'B').at(std::make_tuple(3, 1, 4)), b);
}

// A composite four levels deep: every component copy (one used twice is
// copied twice) lands before its composite, each appended glyph named by
// its index; the decomposed outline is the source's.
TEST_F(ZEROzezCopyGlyph, NestedCompositeResolvedAtEveryLevel)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::string plain = copyToTemp(fontPath("DejaVuSans.ttf"), "copy-nested.ttf");
    const int composite = glyphId(bold, "uni1F9D");
    // The glyphs of its tree, each occurrence counted.
    const int tree = toolsInt(bold, "(lambda g: (lambda c: c(c, 'uni1F9D'))(lambda c, n: 1 + sum(c(c, k.glyphName) "
                                    "for k in g[n].components) if g[n].isComposite() else 1))(f['glyf'])");
    ASSERT_GE(tree, 5);
    QZYNffOTF from(QString::fromStdString(bold), 0), to(QString::fromStdString(plain), 0);
    const int old = glyphCount(to);
    EXPECT_EQ(copyGlyph(from, to, unsigned(composite), Append, 0, true, true), QString());
    ASSERT_EQ(glyphCount(to), old + tree);
    const std::string saved = save(to, "copy-nested-saved.ttf");
    const Copied c = copied(bold, composite, saved, old + tree - 1, 0);
    EXPECT_TRUE(c.same);
    EXPECT_EQ(c.program, c.sourceProgram);
    EXPECT_EQ(toolsInt(saved, "(f['maxp'].recalc(f), f['maxp'].maxComponentDepth)[1]"),
              toolsInt(saved, "f['maxp'].maxComponentDepth"));
    std::string names;
    for (int g = old; g < old + tree; ++g)
        names += (g > old ? " GID" : "GID") + std::to_string(g);
    EXPECT_EQ(fontToolsEval(saved, "' '.join(f.getGlyphOrder()[" + std::to_string(old) + ":])"), names);
}

// Without copy instructions the three glyphs come without programs; saving
// with autohinting on afterwards hints the new simple glyphs (the emptied
// preference words are made again from the settings).
TEST_F(ZEROzezCopyGlyph, WithoutInstructionsAndAutohintOnSave)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::string plain = copyToTemp(fontPath("DejaVuSans.ttf"), "copy-noinstr.ttf");
    const int composite = glyphId(bold, "Acircumflex");
    QZYNffOTF from(QString::fromStdString(bold), 0), to(QString::fromStdString(plain), 0);
    const int old = glyphCount(to);
    EXPECT_EQ(copyGlyph(from, to, unsigned(composite), Append, 0, false, true), QString());
    ASSERT_EQ(glyphCount(to), old + 3);
    const std::string saved = save(to, "copy-noinstr-saved.ttf");
    for (int g = 0; g < 3; ++g) {
        const Copied c = copied(bold, g == 2 ? composite : glyphId(bold, g ? "Circumflex" : "A"), saved, old + g, 0);
        EXPECT_EQ(c.program, 0) << g;
        EXPECT_GT(c.sourceProgram, 0) << g;
        EXPECT_TRUE(c.same) << g;
    }
    EXPECT_TRUE(to.prefs().indexOf("uglautohint") < 0);
    QZYNAutohintSettings s;
    s.bodysize = 0;
    s.setDefaults(1000);
    s.flags |= QZYNAutohintSettings::AutohintOnSave;
    s.settingsIO("/tool/gedt/func", QZYNSettings::Write);
    std::string log;
    const std::string hinted = save(to, "copy-noinstr-hinted.ttf", &log);
    EXPECT_NE(to.prefs().indexOf("uglautohint"), -1);
    EXPECT_NE(log.find("autohintqq(" + std::to_string(old) + ") was called"), std::string::npos);
    EXPECT_GT(copied(bold, glyphId(bold, "A"), hinted, old, 0).program, 0);
}

// Into FreeSerif.otf (a CFF font of other units per em): one glyph, the
// decomposed composite scaled to 1000 units.
TEST_F(ZEROzezCopyGlyph, CompositeIntoCffAsOneOutline)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::string serif = copyToTemp(fontPath("FreeSerif.otf"), "copy-target.otf");
    const int composite = glyphId(bold, "Acircumflex");
    QZYNffOTF from(QString::fromStdString(bold), 0), to(QString::fromStdString(serif), 0);
    const int old = glyphCount(to);
    EXPECT_EQ(copyGlyph(from, to, unsigned(composite), Append, 0, true, true), QString());
    EXPECT_EQ(glyphCount(to), old + 1);
    const std::string saved = save(to, "copy-cff.otf");
    const Copied c = copied(bold, composite, saved, old, 1.0);
    EXPECT_EQ(c.name, "GID" + std::to_string(old));
    EXPECT_TRUE(c.components.empty());
    EXPECT_EQ(c.contours, c.sourceContours);
    EXPECT_TRUE(c.same);
    EXPECT_NEAR(c.advance, c.sourceAdvance, 1);
}

// A CID-keyed target whose last glyph is CID 500: the new glyph is CID 501;
// a code above 0xFFFF adds the (3,10,12) subtable and maps the code there.
TEST_F(ZEROzezCopyGlyph, CidKeyedTargetAndACodeBeyondTheBmp)
{
    const std::string cid = tempDir() + "/copy-cid.otf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/copyglyph_fixture.py' cid '" +
                         fontPath("NotoSansCJK-Regular.ttc") + "' '" + cid + "'"),
              0);
    const std::string plain = fontPath("DejaVuSans.ttf");
    const int a = glyphId(plain, "A");
    QZYNffOTF from(QString::fromStdString(plain), 0), to(QString::fromStdString(cid), 0);
    ASSERT_EQ(glyphCount(to), 501);
    std::string log;
    EXPECT_EQ(copyGlyph(from, to, unsigned(a), Append, 0x20000, true, true, &log), QString());
    EXPECT_NE(log.find("created for unicode 0x00020000 > 0xffff."), std::string::npos) << log;
    EXPECT_EQ(glyphCount(to), 502);
    const std::string saved = save(to, "copy-cid-saved.otf");
    const Copied c = copied(plain, a, saved, 501, 1.0);
    EXPECT_EQ(c.name, "cid00501");
    EXPECT_TRUE(c.same);
    const auto m = mapped(saved, 0x20000);
    EXPECT_EQ(m.at(std::make_tuple(3, 10, 12)), 501);
    EXPECT_EQ(m.at(std::make_tuple(3, 1, 4)), -1);
}

// Copies inside one font: onto itself with instructions refused, without
// them the glyph loses its program; a component of the source as target
// refused; bad indices, a read-only target and a cyclic composite refused
// with nothing changed; finish false leaves 'maxp' but the glyph count.
TEST_F(ZEROzezCopyGlyph, RefusalsAndCopiesInsideOneFont)
{
    const std::string plain = copyToTemp(fontPath("DejaVuSans.ttf"), "copy-same.ttf");
    const int composite = glyphId(plain, "Acircumflex"), a = glyphId(plain, "A");
    QZYNffOTF f(QString::fromStdString(plain), 0);
    const int count = glyphCount(f);
    struct Case
    {
        unsigned source, target;
        bool instructions;
        std::string error;
    };
    const Case cases[] = {
        {unsigned(a), unsigned(a), true, "refused to copy GID " + std::to_string(a) + " to itself"},
        {unsigned(composite), unsigned(a), false,
         "cannot copy GID " + std::to_string(composite) + " to GID " + std::to_string(a) +
             " which is a component of GID " + std::to_string(composite)},
        {0xFFFFFFFFu, Append, true, "invalid source glyph index 4294967295"},
        {unsigned(count), Append, true, "invalid source glyph index " + std::to_string(count)},
        {unsigned(a), unsigned(count), true, "invalid target glyph index " + std::to_string(count)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(copyGlyph(f, f, c.source, c.target, 0, c.instructions, true).toStdString(), c.error);
    EXPECT_FALSE(f.changed());

    QZYNffOTF readOnly(QString::fromStdString(plain), 1);
    EXPECT_EQ(copyGlyph(f, readOnly, unsigned(a), Append, 0, true, true), "no write permission for target file node");
    QZYNffXNode none;
    QZYNffXNode fh(&f);
    EXPECT_EQ(ZEROzez::CopyGlyph(none, 0, fh, 0, 1, Append, 0, true, true), "empty source file node");
    EXPECT_EQ(ZEROzez::CopyGlyph(fh, 0, none, 0, 1, Append, 0, true, true), "empty target file node");

    const std::string cycle = tempDir() + "/copy-cycle.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/copyglyph_fixture.py' cycle '" +
                         fontPath("DejaVuSans-Bold.ttf") + "' '" + cycle + "'"),
              0);
    QZYNffOTF cyclic(QString::fromStdString(cycle), 0);
    const int looped = glyphId(cycle, "Acircumflex");
    EXPECT_EQ(copyGlyph(cyclic, f, unsigned(looped), Append, 0, true, true).toStdString(),
              "source GID " + std::to_string(looped) + " has a cyclic component tree or one deeper than 32 levels");
    EXPECT_EQ(glyphCount(f), count);
    EXPECT_FALSE(f.changed());

    // Onto itself without instructions: the program goes.
    EXPECT_GT(copied(plain, a, plain, a, 0).program, 0);
    EXPECT_EQ(copyGlyph(f, f, unsigned(a), unsigned(a), 0, false, true), QString());
    EXPECT_EQ(glyphCount(f), count);

    // Appended without finish: the glyph count grows, no other 'maxp' value
    // changes.
    static const char *const maxp[] = {"maxPoints",        "maxContours",           "maxCompositePoints",
                                       "maxCompositeContours", "maxZones",           "maxTwilightPoints",
                                       "maxStorage",       "maxFunctionDefs",       "maxInstructionDefs",
                                       "maxStackElements", "maxSizeOfInstructions", "maxComponentElements",
                                       "maxComponentDepth"};
    std::vector<int> before;
    for (const char *m : maxp)
        before.push_back(f.findINumber(("/OTF/maxp/Struct/" + std::string(m)).c_str()));
    // A code below 0 is no character: no mapping anywhere.
    QZYNffXNode subtables = QZYNffOTF::OTFMainXNode(fh, 0).movedP("cmap/List");
    std::vector<int> mappings;
    captureOut([&] {
        for (int i = 0; i < subtables.listCount(); ++i)
            mappings.push_back(subtables.movedIP(unsigned(i), "GlyphMapping").listCount());
    });
    EXPECT_EQ(copyGlyph(f, f, unsigned(composite), Append, -1, true, false), QString());
    EXPECT_EQ(glyphCount(f), count + 1);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(f.findINumber(("/OTF/maxp/Struct/" + std::string(maxp[i])).c_str()), before[i]) << maxp[i];
    captureOut([&] {
        for (size_t i = 0; i < mappings.size(); ++i)
            EXPECT_EQ(subtables.movedIP(unsigned(i), "GlyphMapping").listCount(), mappings[i]) << i;
    });
    const std::string saved = save(f, "copy-same-saved.ttf");
    EXPECT_EQ(copied(plain, a, saved, a, 0).program, 0);
    EXPECT_TRUE(copied(plain, a, saved, a, 0).same);
    // The composite copied inside the font keeps its components.
    const Copied c = copied(plain, composite, saved, count, 0);
    EXPECT_EQ(c.components, (std::vector<int>{a, glyphId(plain, "Circumflex")}));
    EXPECT_TRUE(c.same);
    EXPECT_EQ(c.name, "GID" + std::to_string(count));
}

// Codes a 'cmap' cannot map (above 10FFFF, surrogates) are refused before
// anything changes, by the glyph copy and by SetCmapUnicodeGID; 10FFFF and
// E7FF are mapped in every Unicode subtable that holds them, and
// ots-sanitize passes the saved font.
TEST_F(ZEROzezCopyGlyph, CodesNoCmapMapsAreRefused)
{
    const std::string plain = copyToTemp(fontPath("DejaVuSans.ttf"), "copy-codes.ttf");
    const int a = glyphId(plain, "A");
    QZYNffOTF f(QString::fromStdString(plain), 0);
    const int count = glyphCount(f);
    QZYNffXNode fh(&f);
    struct Refused {
        int32_t code;
        const char *text;
    };
    const Refused refused[] = {
        {0x110000, "code 0x00110000 is no Unicode character (above 10FFFF or a surrogate)"},
        {0x7FFFFFFF, "code 0x7fffffff is no Unicode character (above 10FFFF or a surrogate)"},
        {0xD800, "code 0x0000d800 is no Unicode character (above 10FFFF or a surrogate)"},
        {0xDFFF, "code 0x0000dfff is no Unicode character (above 10FFFF or a surrogate)"},
    };
    for (const Refused &r : refused) {
        EXPECT_EQ(copyGlyph(f, f, unsigned(a), Append, r.code, true, true).toStdString(), r.text);
        QString set;
        captureOut([&] { set = ZEROzez::SetCmapUnicodeGID(fh, 0, uint32_t(r.code), unsigned(a)); });
        EXPECT_EQ(set.toStdString(), r.text);
    }
    EXPECT_EQ(glyphCount(f), count);
    EXPECT_FALSE(f.changed());
    EXPECT_EQ(copyGlyph(f, f, unsigned(a), Append, 0x10FFFF, true, true), QString());
    EXPECT_EQ(copyGlyph(f, f, unsigned(a), Append, 0xE7FF, true, true), QString());
    const std::string saved = save(f, "copy-codes-saved.ttf");
    const auto high = mapped(saved, 0x10FFFF), bmp = mapped(saved, 0xE7FF);
    EXPECT_EQ(high.at(std::make_tuple(3, 10, 12)), count);
    EXPECT_EQ(bmp.at(std::make_tuple(3, 1, 4)), count + 1);
    EXPECT_EQ(bmp.at(std::make_tuple(3, 10, 12)), count + 1);
}

// The font program maxima a copy with instructions carries from the source
// 'maxp': none from a damaged one (maxZones 21,576, with garbage beside it),
// the target's staying as they were and ots-sanitize passing the saved
// target; from a sound one the stack depth and twilight points raised, but
// not 300 instruction definitions (beyond the 256 opcodes).
TEST_F(ZEROzezCopyGlyph, DamagedSourceMaxpIsNotCarried)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const int a = glyphId(bold, "A");
    auto sourceWith = [&](const char *name, std::initializer_list<std::pair<size_t, uint16_t>> fields) {
        auto t = fontTables(bold);
        for (const auto &f : fields) {
            t["maxp"][f.first] = char(f.second >> 8);
            t["maxp"][f.first + 1] = char(f.second);
        }
        const std::string path = tempDir() + "/" + name;
        EXPECT_TRUE(writeFile(path, makeFont(std::vector<std::pair<std::string, std::string>>(t.begin(), t.end()))));
        return path;
    };
    static const char *const program[] = {"maxZones",        "maxTwilightPoints",  "maxStorage",
                                          "maxFunctionDefs", "maxInstructionDefs", "maxStackElements"};
    auto programMaxima = [&](QZYNffOTF &f) {
        std::vector<int> v;
        for (const char *m : program)
            v.push_back(f.findINumber(("/OTF/maxp/Struct/" + std::string(m)).c_str()));
        return v;
    };
    // maxZones 21,576, twilight points 40,000, stack depth 60,000.
    const std::string damaged = sourceWith("damaged-maxp.ttf", {{14, 21576}, {16, 40000}, {24, 60000}});
    const std::string target = copyToTemp(fontPath("DejaVuSans.ttf"), "copy-maxp.ttf");
    {
        QZYNffOTF from(QString::fromStdString(damaged), 0), to(QString::fromStdString(target), 0);
        ASSERT_EQ(from.findINumber("/OTF/maxp/Struct/maxZones"), 21576);
        const std::vector<int> before = programMaxima(to);
        std::string log;
        EXPECT_EQ(copyGlyph(from, to, unsigned(a), Append, 0, true, true, &log), QString());
        EXPECT_NE(log.find("[WARNING] The source's 'maxp' is damaged (maxZones 21576): none of its font program "
                           "maxima is carried over."),
                  std::string::npos)
            << log;
        EXPECT_EQ(programMaxima(to), before);
        const std::string saved = save(to, "copy-maxp-damaged.ttf");
        EXPECT_EQ(toolsInt(saved, "f['maxp'].maxZones"), before[0]);
        EXPECT_EQ(toolsInt(saved, "f['maxp'].maxStackElements"), before[5]);
    }
    // A sound source beyond the target.
    QZYNffOTF probe(QString::fromStdString(target), 0);
    const std::vector<int> mine = programMaxima(probe);
    const std::string sound = sourceWith("sound-maxp.ttf", {{14, 2},
                                                            {16, uint16_t(mine[1] + 5)},
                                                            {22, 300},
                                                            {24, uint16_t(mine[5] + 7)}});
    QZYNffOTF from(QString::fromStdString(sound), 0), to(QString::fromStdString(target), 0);
    EXPECT_EQ(copyGlyph(from, to, unsigned(a), Append, 0, true, true), QString());
    const std::vector<int> after = programMaxima(to);
    EXPECT_EQ(after[0], 2);
    EXPECT_EQ(after[1], mine[1] + 5);
    EXPECT_EQ(after[4], mine[4]);
    EXPECT_EQ(after[5], mine[5] + 7);
    save(to, "copy-maxp-sound.ttf");
}

// Source glyphs whose records the readers cannot decode (built by
// tests/tools/damaged_glyphs.py): 'glyf' records with more contours than
// end points, end points that go back, flags past the record, a record
// past the table; a charstring without its endchar and one that ends inside
// a number. Each copied into an intact TrueType and an intact CFF font: the
// copy is refused with the glyph and the reason and the target stays as it
// was, or (what the reader reads whole) the saved target passes
// ots-sanitize and fontTools decodes every glyph of it. A copy through the
// clipboard is refused alike.
TEST_F(ZEROzezCopyGlyph, ADamagedSourceRecordIsNeverCopied)
{
    const std::string dir = tempDir(), tool = fontToolsPython() + " '" VELMO_TEST_TOOLS "/damaged_glyphs.py' ";
    const std::string trueType = dir + "/damaged.ttf", cff = dir + "/damaged.otf", intactTrueType = dir + "/intact.ttf",
                      intactCff = dir + "/intact.otf";
    for (const auto &b : {std::make_pair("truetype", trueType), std::make_pair("cff", cff),
                          std::make_pair("intact-truetype", intactTrueType), std::make_pair("intact-cff", intactCff)})
        ASSERT_EQ(runCommand(tool + b.first + " '" + b.second + "'"), 0) << b.first;
    // The damaged records for the glyph store's fuzz target: long 'loca'
    // offsets, then the 'glyf' bytes.
    const std::string shortLoca = fontTable(trueType, "loca");
    std::string seed;
    for (size_t i = 0; i + 1 < shortLoca.size(); i += 2) {
        const uint32_t at = 2u * (uint8_t(shortLoca[i]) << 8 | uint8_t(shortLoca[i + 1]));
        for (int k = 3; k >= 0; --k)
            seed += char(at >> (8 * k));
    }
    fuzzTableSeed("glyf_damaged-records", "rUglGlyf", uint16_t(shortLoca.size() / 2 - 1),
                  seed + fontTable(trueType, "glyf"));
    const struct
    {
        const std::string &source;
        unsigned glyph;
        const char *name, *why; // why: null when the copy is sound
    } cases[] = {
        {trueType, 2, "contours256", "the 'glyf' record of glyph 2 gives 256 contours, whose end points reach past"},
        {trueType, 3, "contours32767", "the 'glyf' record of glyph 3 gives 32767 contours, whose end points reach past"},
        {trueType, 4, "backwards", "the contour end points in the 'glyf' record of glyph 4 go back (contour 1 ends at "
                                   "point 2, before 3)"},
        {trueType, 5, "flagspast", "the instructions, flags or coordinates in the 'glyf' record of glyph 5 reach past"},
        {trueType, 6, "pasttable", "the 'glyf' record of glyph 6 lies outside its table"},
        {cff, 2, "noendchar", nullptr},
        {cff, 3, "cutnumber", "the charstring of glyph 3 does not decode: "},
    };
    for (const auto &c : cases) {
        for (const std::string *target : {&intactTrueType, &intactCff}) {
            SCOPED_TRACE(std::string(c.name) + " into " + *target);
            std::unique_ptr<QZYNffOTF> from, to;
            captureOut([&] {
                from.reset(new QZYNffOTF(QString::fromStdString(c.source), 0));
                to.reset(new QZYNffOTF(QString::fromStdString(*target), 3));
            });
            const int before = glyphCount(*to);
            const QString result = copyGlyph(*from, *to, c.glyph, Append, 0, true, true);
            if (c.why) {
                EXPECT_TRUE(result.startsWith(QString("source GID %1 cannot be copied: ").arg(c.glyph)))
                    << result.toStdString();
                EXPECT_TRUE(result.contains(QString::fromLatin1(c.why))) << result.toStdString();
                EXPECT_EQ(glyphCount(*to), before);
                EXPECT_FALSE(to->changed());
                // The clipboard's copy refuses it too, naming it and why.
                QZYNClipboard clip;
                const QByteArray list = QZYNffOTF::OTFFullPath(c.source == cff ? "CFF /GlyphInfo" : "glyf/List",
                                                               from.get(), 0);
                const std::string log = captureOut([&] {
                    from->copySelectionToClipboard(&clip, QZYNffSelection(list.constData(), c.glyph, c.glyph));
                });
                EXPECT_EQ(clip.count(), 0);
                EXPECT_NE(log.find("[ERROR] Glyph " + std::to_string(c.glyph) + " \"" + c.name +
                                   "\" cannot be copied: " + c.why),
                          std::string::npos)
                    << log;
            } else {
                ASSERT_EQ(result, QString());
                EXPECT_EQ(glyphCount(*to), before + 1);
                const std::string saved = save(*to, std::string("copied-") + c.name + (target == &intactCff ? ".otf" : ".ttf"));
                EXPECT_EQ(fontToolsEval(saved, "sum(1 for n in f.getGlyphOrder() if f.getGlyphSet()[n].draw("
                                               "__import__('fontTools.pens.recordingPen', fromlist=['p']).RecordingPen()) "
                                               "is None)"),
                          std::to_string(before + 1));
            }
        }
    }
}

// A target whose records the glyph reader refuses, each inside its table
// (tests/tools/damaged_glyphs.py: headers of 256 and 32,767 contours over
// the end points of two squares, end points going back, flags past the
// record): a glyph
// copied in and the font saved, those records are written as they were and
// raise no 'maxp' maximum, neither at the copy's statistics nor at the save,
// which warns once; fontTools reads the saved maxima as those of the
// records that read (its intact twin's).
TEST_F(ZEROzezCopyGlyph, UnreadableTargetRecordsRaiseNoMaxp)
{
    const std::string dir = tempDir(), tool = fontToolsPython() + " '" VELMO_TEST_TOOLS "/damaged_glyphs.py' ";
    const std::string damaged = dir + "/damaged-target.ttf", intact = dir + "/intact-source.ttf";
    ASSERT_EQ(runCommand(tool + "truetype-inside '" + damaged + "'"), 0);
    ASSERT_EQ(runCommand(tool + "intact-truetype '" + intact + "'"), 0);
    const int contours = toolsInt(intact, "max(f['glyf'][n].numberOfContours for n in f.getGlyphOrder())");
    const int points = toolsInt(intact, "max(len(f['glyf'][n].getCoordinates(f['glyf'])[0]) for n in f.getGlyphOrder())");
    ASSERT_EQ(contours, 2);
    ASSERT_EQ(points, 8);
    std::unique_ptr<QZYNffOTF> from, to;
    captureOut([&] {
        from.reset(new QZYNffOTF(QString::fromStdString(intact), 0));
        to.reset(new QZYNffOTF(QString::fromStdString(damaged), 3));
    });
    EXPECT_EQ(copyGlyph(*from, *to, 1, Append, 0, true, true), QString());
    EXPECT_EQ(to->findINumber("/OTF/maxp/Struct/maxContours"), contours);
    EXPECT_EQ(to->findINumber("/OTF/maxp/Struct/maxPoints"), points);
    const std::string path = dir + "/damaged-saved.ttf";
    std::string log;
    log = captureOut([&] { EXPECT_EQ(to->saveAs(QString::fromStdString(path)), 1); });
    const std::string warning = "[WARNING] \"" + path + "\" holds glyphs whose 'glyf' records cannot be read (glyph 2 "
                                "\"contours256\" among them): they are written as they were, and 'maxp' keeps its "
                                "values for them.";
    EXPECT_NE(log.find(warning), std::string::npos) << log;
    EXPECT_EQ(log.find(warning), log.rfind(warning)) << log;
    EXPECT_EQ(toolsInt(path, "f['maxp'].maxContours"), contours);
    EXPECT_EQ(toolsInt(path, "f['maxp'].maxPoints"), points);
    EXPECT_EQ(toolsInt(path, "f['maxp'].numGlyphs"), 8);
}

// A source or target the copy cannot take is refused before anything
// changes, with its own reason: a glyph table that does not read (a damaged
// 'CFF ' in the reader's words, a damaged 'loca' named as such) and units
// per em outside 16 to 16384 (2, a swapped 'head' entry, would make the
// glyph a thousand times too large; 65535 shrink it to a speck).
TEST_F(ZEROzezCopyGlyph, SourcesAndTargetsItCannotTakeAreRefusedWithTheirReasons)
{
    const std::string dejavu = fontPath("DejaVuSans.ttf");
    auto changed = [&](const std::string &font, const char *name,
                       const std::function<void(std::map<std::string, std::string> &)> &change) {
        auto t = fontTables(font);
        change(t);
        const std::string path = tempDir() + "/" + name;
        EXPECT_TRUE(writeFile(path, makeFont(std::vector<std::pair<std::string, std::string>>(t.begin(), t.end()))));
        return path;
    };
    auto upem = [](uint16_t units) {
        return [units](std::map<std::string, std::string> &t) {
            t["head"][18] = char(units >> 8);
            t["head"][19] = char(units);
        };
    };
    const std::string cff = changed(fontPath("FreeSerif.otf"), "damaged-cff.otf", [](auto &t) {
        // The name INDEX claims 65,535 names of four-byte offsets.
        t["CFF "][4] = t["CFF "][5] = char(0xFF);
        t["CFF "][6] = 4;
    });
    const std::string loca = changed(dejavu, "damaged-loca.ttf", [](auto &t) {
        // Offset 10 of the long 'loca' far beyond those after it.
        t["loca"][40] = char(0x7F);
    });
    const std::string two = changed(dejavu, "upem-2.ttf", upem(2)), big = changed(dejavu, "upem-65535.ttf", upem(65535));
    const std::string target = copyToTemp(dejavu, "refusing-target.ttf");
    const struct
    {
        const std::string &font;
        bool asSource;
        const char *why;
    } cases[] = {
        {cff, true,
         "no glyph of the source font can be copied: its 'CFF ' table cannot be read: bad INDEX (count, offsets or "
         "data outside the table) (304)"},
        {loca, true,
         "no glyph of the source font can be copied: its 'glyf' table cannot be read: a damaged 'loca' table (its "
         "offsets run back or fit no offset size) (24)"},
        {loca, false,
         "no glyph can be copied into the target font: its 'glyf' table cannot be read: a damaged 'loca' table (its "
         "offsets run back or fit no offset size) (24)"},
        {two, true, "the source font's units per em, 2, lie outside 16 to 16384"},
        {big, true, "the source font's units per em, 65535, lie outside 16 to 16384"},
        {big, false, "the target font's units per em, 65535, lie outside 16 to 16384"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.font + (c.asSource ? " as the source" : " as the target"));
        std::unique_ptr<QZYNffOTF> odd, other;
        captureOut([&] {
            odd.reset(new QZYNffOTF(QString::fromStdString(c.font), c.asSource ? 0 : 3));
            other.reset(new QZYNffOTF(QString::fromStdString(c.asSource ? target : dejavu), c.asSource ? 3 : 0));
        });
        QZYNffOTF &from = c.asSource ? *odd : *other, &to = c.asSource ? *other : *odd;
        const int before = glyphCount(to);
        EXPECT_EQ(copyGlyph(from, to, 36, Append, 0, true, true).toStdString(), c.why);
        EXPECT_EQ(glyphCount(to), before);
        EXPECT_FALSE(to.changed());
    }
}

// A clipboard whose composites keep their ids (the copy's preference word):
// a paste refuses ids beyond the target's glyphs and one naming the pasted
// glyph itself; a copy without the word writes the lone composite as an
// outline.
TEST_F(ZEROzezCopyGlyph, KeptComponentIdsAreChecked)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::string mono = copyToTemp(fontPath("DejaVuSansMono.ttf"), "copy-kept.ttf");
    const int composite = glyphId(bold, "Acircumflex");
    ASSERT_GE(glyphId(bold, "Circumflex"), toolsInt(mono, "len(f.getGlyphOrder())"));
    QZYNffOTF from(QString::fromStdString(bold), 0), to(QString::fromStdString(mono), 0);
    const int count = glyphCount(to);
    const QByteArray sourceList = "/OTF/glyf/List", targetList = "/OTF/glyf/List";
    auto copyOf = [&](bool keep) {
        QZYNClipboard c;
        from.clearPrefs();
        if (keep)
            from.setPrefs("uglkeepcomponents");
        captureOut([&] {
            from.copySelectionToClipboard(
                &c, QZYNffSelection(sourceList.constData(), unsigned(composite), unsigned(composite)));
        });
        from.clearPrefs();
        return c;
    };
    auto paste = [&](const QZYNClipboard &c) {
        captureOut([&] {
            to.pasteClipboardToSelection(&c, QZYNffSelection(targetList.constData(), unsigned(glyphCount(to)),
                                                             unsigned(glyphCount(to))),
                                         5, true);
        });
    };
    QZYNClipboard kept = copyOf(true);
    ASSERT_EQ(kept.count(), 6);
    paste(kept);
    EXPECT_EQ(glyphCount(to), count);
    // Ids inside the font, one naming the glyph pasted.
    const char *data = nullptr;
    unsigned length = 0;
    kept.getdata(&data, &length, 2);
    QByteArray glyph(data, int(length));
    ASSERT_EQ(SfntSetExtGlyphPartGid(reinterpret_cast<uint8_t *>(glyph.data()), uint32_t(glyph.size()), 0, 5), 0);
    ASSERT_EQ(SfntSetExtGlyphPartGid(reinterpret_cast<uint8_t *>(glyph.data()), uint32_t(glyph.size()), 1,
                                     uint16_t(count)),
              0);
    kept.putdata(glyph.constData(), unsigned(glyph.size()), kept.dataname(2), 2);
    paste(kept);
    EXPECT_EQ(glyphCount(to), count);
    ASSERT_EQ(SfntSetExtGlyphPartGid(reinterpret_cast<uint8_t *>(glyph.data()), uint32_t(glyph.size()), 1, 6), 0);
    kept.putdata(glyph.constData(), unsigned(glyph.size()), kept.dataname(2), 2);
    paste(kept);
    ASSERT_EQ(glyphCount(to), count + 1);

    QZYNClipboard plain = copyOf(false);
    EXPECT_EQ(plain.count(), 5);
    paste(plain);
    ASSERT_EQ(glyphCount(to), count + 2);
    const std::string saved = save(to, "copy-kept-saved.ttf");
    EXPECT_EQ(copied(bold, composite, saved, count, 0).components, (std::vector<int>{5, 6}));
    const Copied outline = copied(bold, composite, saved, count + 1, 0);
    EXPECT_TRUE(outline.components.empty());
    EXPECT_EQ(outline.contours, outline.sourceContours);
    EXPECT_TRUE(outline.same);
}

// The results come in the application's language.
TEST_F(ZEROzezCopyGlyph, TextsInGermanAndJapanese)
{
    const std::string mono = fontPath("DejaVuSansMono.ttf");
    QZYNffOTF f(QString::fromStdString(mono), 0);
    QZYNffXNode h(&f);
    struct Case
    {
        const char *file, *copy, *kern, *code;
    } cases[] = {
        {":/velmo_de", "ungültiger Glyphenindex 4294967295 der Quelle", "Paarliste der 'kern'-Tabelle fehlt",
         "Code 0x00110000 ist kein Unicode-Zeichen (über 10FFFF oder ein Surrogat)"},
        {":/velmo_jp", "無効なソースのグリフインデックス 4294967295", "'kern' テーブルのペアリストがありません",
         "コード 0x00110000 は Unicode 文字ではありません (10FFFF 超またはサロゲート)"},
    };
    for (const Case &c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.file)));
        QCoreApplication::installTranslator(&t);
        ZYNSITable names;
        QString copy, kern, code, set;
        captureOut([&] {
            copy = ZEROzez::CopyGlyph(h, 0, h, 0, 0xFFFFFFFFu, Append, 0, false, true);
            kern = ZEROzez::KernTabToPairList(h, 0, names, nullptr);
            code = ZEROzez::CopyGlyph(h, 0, h, 0, 1, Append, 0x110000, false, true);
            set = ZEROzez::SetCmapUnicodeGID(h, 0, 0x110000, 1);
        });
        QCoreApplication::removeTranslator(&t);
        EXPECT_EQ(copy, QString::fromUtf8(c.copy)) << c.file;
        EXPECT_EQ(kern, QString::fromUtf8(c.kern)) << c.file;
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.file;
        EXPECT_EQ(set, QString::fromUtf8(c.code)) << c.file;
    }
}

// A face of the full CJK collection holds 65,535 glyphs: a glyph appended to
// it (from another face, as the glyph copy tool does) is refused with the
// reason, before any note that the edit reaches the faces sharing the
// table and before any face is taken apart from the others; nothing changes.
TEST_F(ZEROzezCopyGlyph, AppendToAFullFaceIsRefusedFirst)
{
    const std::string path = copyToTemp(fontPath("NotoSansCJK-Regular.ttc"), "full.ttc");
    QZYNffOTF f(QString::fromStdString(path), 0);
    ASSERT_EQ(f.findINumber("/TTC/OTF2/maxp/Struct/numGlyphs"), 65535);
    QZYNffXNode s(&f), t(&f);
    QString result;
    const std::string log =
        captureOut([&] { result = ZEROzez::CopyGlyph(s, 0, t, 1, 1234, QZYNff::NoIndex, 0xE000, false, true); });
    EXPECT_EQ(result, QString("cannot append GID 65535 to a font of 65535 glyphs: a font holds at most 65,535 glyphs "
                              "(glyph index 65535 cannot exist)"));
    EXPECT_EQ(log.find("this edit applies"), std::string::npos) << log;
    EXPECT_EQ(log.find("no longer shares"), std::string::npos) << log;
    EXPECT_EQ(f.findINumber("/TTC/OTF2/maxp/Struct/numGlyphs"), 65535);
    EXPECT_FALSE(f.isModified());
}

// A nested composite copied into a nearly full font (fontTools-built, all
// but A empty): the whole tree is counted before anything changes. DejaVu
// Sans Bold's uni1F9D uses 9 glyphs below it (2 directly), so into a font
// of 65,526 glyphs it would end at 65,536: refused first, the font as it
// was (no component copied). A composite of 3 simple components fits; the
// font saved then holds 65,530 glyphs, the last one that composite.
TEST_F(ZEROzezCopyGlyph, NestedCompositeIntoANearlyFullFontIsCountedWhole)
{
    const std::string bold = fontPath("DejaVuSans-Bold.ttf");
    const std::string path = tempDir() + "/nearly-full.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/copyglyph_fixture.py' glyphs 65526 '" + path + "'"),
              0);
    const int nested = glyphId(bold, "uni1F9D"), quarter = glyphId(bold, "onequarter");
    ASSERT_EQ(toolsInt(bold, "len(f['glyf']['uni1F9D'].components)"), 2);
    ASSERT_EQ(toolsInt(bold, "(lambda g: (lambda c: c(c, 'uni1F9D'))(lambda c, n: 1 + sum(c(c, k.glyphName) "
                             "for k in g[n].components) if g[n].isComposite() else 1))(f['glyf'])"),
              10);
    ASSERT_EQ(toolsInt(bold, "sum(f['glyf'][k.glyphName].isComposite() for k in f['glyf']['onequarter'].components)"
                             " + 10 * (len(f['glyf']['onequarter'].components) != 3)"),
              0);
    QZYNffOTF from(QString::fromStdString(bold), 0), to(QString::fromStdString(path), 0);
    ASSERT_EQ(glyphCount(to), 65526);
    std::string log;
    EXPECT_EQ(copyGlyph(from, to, unsigned(nested), Append, 0xE000, true, true, &log),
              QString("cannot append GID 65535 to a font of 65526 glyphs: a font holds at most 65,535 glyphs (glyph "
                      "index 65535 cannot exist)"));
    EXPECT_EQ(glyphCount(to), 65526);
    EXPECT_FALSE(to.isModified()) << log;
    EXPECT_EQ(copyGlyph(from, to, unsigned(quarter), Append, 0xE000, true, true), QString());
    EXPECT_EQ(glyphCount(to), 65530);
    const std::string saved = save(to, "nearly-full-saved.ttf");
    EXPECT_EQ(toolsInt(saved, "f['maxp'].numGlyphs"), 65530);
    EXPECT_EQ(toolsInt(saved, "len(f['glyf'][f.getGlyphOrder()[65529]].components)"), 3);
    EXPECT_EQ(toolsInt(saved, "f.getGlyphID(f.getBestCmap()[0xE000])"), 65529);
}

} // namespace test_copyglyph
} // namespace

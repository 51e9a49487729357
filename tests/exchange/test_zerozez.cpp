// The exchange operations on 'cmap' through the node tree: the variation
// sequence subtable, the (3,10,12) subtable for codes above 0xFFFF and code
// assignment, on fontBuilder fixtures (tests/tools/cmap_fixture.py) and
// installed fonts; variation sequence files written and read, checked
// against fontTools, every saved font read back by fontTools and passed by
// ots-sanitize.
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#include "fonttables.h"
#include "qttesthelpers.h"
#include "lib_input.h"
#include "qzynffotf.h"
#include "qzynffotfcmapnode.h"
#include "qzynffselection.h"
#include "qzynffxnode.h"
#include "testfonts.h"
#include "zerozez.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_zerozez {

using namespace velmotest;

namespace {

typedef std::tuple<uint32_t, uint32_t, uint32_t> Mapping;
typedef std::tuple<int, int, int> Key;

// The fixture font, made by fontBuilder.
std::string fixture(const std::string &name, bool uvs)
{
    const std::string path = tempDir() + "/" + name;
    const std::string cmd = fontToolsPython() + " '" VELMO_TEST_TOOLS "/cmap_fixture.py' '" + path + "'" +
                            (uvs ? " uvs" : "");
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return path;
}

std::vector<Key> keysOf(const std::vector<ToolsCmapSubtable> &subs)
{
    std::vector<Key> out;
    for (const ToolsCmapSubtable &s : subs)
        out.emplace_back(s.plat, s.enc, s.format);
    return out;
}

std::set<Mapping> mappingsOf(const std::vector<ToolsCmapSubtable> &subs, int plat, int enc)
{
    for (const ToolsCmapSubtable &s : subs)
        if (s.plat == plat && s.enc == enc)
            return std::set<Mapping>(s.mappings.begin(), s.mappings.end());
    return {};
}

// The code to glyph part of mappings (the selector dropped).
std::set<std::pair<uint32_t, uint32_t>> codesOf(const std::set<Mapping> &m)
{
    std::set<std::pair<uint32_t, uint32_t>> out;
    for (const Mapping &x : m)
        out.emplace(std::get<0>(x), std::get<2>(x));
    return out;
}

QZYNffXNode handleOf(QZYNffOTF &f)
{
    return QZYNffXNode(&f);
}

// Saves the font under a new name: fontTools' subtables of the result, which
// ots-sanitize passes.
std::vector<ToolsCmapSubtable> saved(QZYNffOTF &f, const std::string &name)
{
    const std::string path = tempDir() + "/" + name;
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(path)), 1); });
    EXPECT_TRUE(otsSanitizes(path)) << path;
    return fontToolsCmap(path, 0);
}

} // namespace

// A code above 0xFFFF makes a (3,10,12) subtable holding every mapping of
// (3,1,4), with the note; a second call and a code of 0xFFFF change nothing.
TEST(ZEROzezCmap, FourByteSubtableCopiesTheTwoByteOne)
{
    const std::string path = fixture("fourbyte.ttf", false);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    QString result;
    std::string log = captureOut([&] { result = ZEROzez::Make4ByteCmapSubtable(h, 0, 0xFFFF); });
    EXPECT_TRUE(result.isEmpty());
    EXPECT_FALSE(f.changed());
    log = captureOut([&] { result = ZEROzez::Make4ByteCmapSubtable(h, 0, 0x1F600); });
    EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    EXPECT_NE(log.find("[NOTE] 'cmap' subtable platformID=3 encodingID=10 format=12 created for unicode 0x0001f600 > "
                       "0xffff."),
              std::string::npos)
        << log;
    EXPECT_TRUE(f.changed());
    EXPECT_EQ(f.findINumber("/OTF/cmap/Header/NumTables"), 4);
    log = captureOut([&] { result = ZEROzez::Make4ByteCmapSubtable(h, 0, 0x1F601); });
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(log.find("created for unicode"), std::string::npos) << log;
    const std::vector<ToolsCmapSubtable> subs = saved(f, "fourbyte-saved.ttf");
    EXPECT_EQ(keysOf(subs), (std::vector<Key>{{0, 3, 4}, {1, 0, 6}, {3, 1, 4}, {3, 10, 12}}));
    EXPECT_EQ(codesOf(mappingsOf(subs, 3, 10)), codesOf(mappingsOf(subs, 3, 1)));
    EXPECT_EQ(mappingsOf(subs, 3, 10).size(), 5u);
}

// A code mapped already gets the new glyph in every Unicode subtable, a new
// code joins them in order; the Macintosh subtable stays as it was; a code
// beyond format 4 changes nothing.
TEST(ZEROzezCmap, CodesAssignedInEveryUnicodeSubtable)
{
    const std::string path = fixture("assign.ttf", true);
    const std::vector<ToolsCmapSubtable> before = fontToolsCmap(path, 0);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    QString result;
    captureOut([&] {
        result = ZEROzez::SetCmapUnicodeGID(h, 0, 0x42, 5);
        EXPECT_TRUE(result.isEmpty()) << result.toStdString();
        result = ZEROzez::SetCmapUnicodeGID(h, 0, 0x44, 3);
        EXPECT_TRUE(result.isEmpty()) << result.toStdString();
        // Format 4 takes no code above 0xFFFF: nothing, no error.
        result = ZEROzez::SetCmapCodeGID(h, 0, 3, 0x10000, 2);
        EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    });
    const std::vector<ToolsCmapSubtable> after = saved(f, "assign-saved.ttf");
    EXPECT_EQ(keysOf(after), keysOf(before));
    for (const Key &k : {Key{0, 3, 4}, Key{3, 1, 4}}) {
        std::set<std::pair<uint32_t, uint32_t>> want = codesOf(mappingsOf(before, std::get<0>(k), std::get<1>(k)));
        want.erase({0x42, 2});
        want.emplace(0x42, 5);
        want.emplace(0x44, 3);
        EXPECT_EQ(codesOf(mappingsOf(after, std::get<0>(k), std::get<1>(k))), want) << std::get<0>(k);
    }
    EXPECT_EQ(mappingsOf(after, 1, 0), mappingsOf(before, 1, 0));
    EXPECT_EQ(mappingsOf(after, 0, 5), mappingsOf(before, 0, 5));
}

// A subtable without mappings gets the code as its first mapping.
TEST(ZEROzezCmap, AnEmptySubtableTakesItsFirstMapping)
{
    const std::string path = fixture("empty.ttf", false);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    QZYNffXNode list = QZYNffOTF::OTFMainXNode(h, 0).movedP("cmap/List");
    captureOut([&] {
        // Make the Macintosh subtable (index 1) empty through the model.
        QZYNffXNode maps = list.movedIP(1, "GlyphMapping");
        ASSERT_NE(maps.listNode(), nullptr);
        maps.listNode()->removeSelection(
            QZYNffSelection(maps.path().constData(), 0, unsigned(maps.listCount() - 1)), 5, true);
        ASSERT_EQ(maps.listCount(), 0);
        EXPECT_TRUE(ZEROzez::SetCmapCodeGID(h, 0, 1, 0x41, 1).isEmpty());
        EXPECT_EQ(maps.listCount(), 1);
        EXPECT_EQ(maps.listINumber(0, "Code"), 0x41);
    });
    const std::vector<ToolsCmapSubtable> after = saved(f, "empty-saved.ttf");
    EXPECT_EQ(codesOf(mappingsOf(after, 1, 0)), (std::set<std::pair<uint32_t, uint32_t>>{{0x41, 1}}));
}

// Without a variation sequence subtable: none without create; with create
// the index of the new one after the list was put in order, and it holds no
// mapping of the subtable it was copied from.
TEST(ZEROzezCmap, VariationSequenceSubtableIsMadeEmpty)
{
    const std::string path = fixture("uvsmade.ttf", false);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    QZYNffXNode list = QZYNffOTF::OTFMainXNode(h, 0).movedP("cmap/List");
    unsigned index = 0;
    captureOut([&] {
        EXPECT_FALSE(ZEROzez::hasUvsCmapSubtable(h, 0));
        EXPECT_EQ(ZEROzez::getUvsCmapSubtableIndex(list, false), 0xFFFFFFFFu);
        EXPECT_FALSE(f.changed());
        index = ZEROzez::getUvsCmapSubtableIndex(list, true);
    });
    EXPECT_EQ(index, 1u);
    EXPECT_TRUE(f.changed());
    captureOut([&] {
        EXPECT_TRUE(ZEROzez::hasUvsCmapSubtable(h, 0));
        EXPECT_EQ(list.listINumber(index, "platformID"), 0);
        EXPECT_EQ(list.listINumber(index, "encodingID"), 5);
        EXPECT_EQ(list.listINumber(index, "format"), 14);
        EXPECT_EQ(list.movedIP(index, "GlyphMapping").listCount(), 0);
        EXPECT_EQ(ZEROzez::getUvsCmapSubtableIndex(list, true), index);
    });
    EXPECT_EQ(f.findINumber("/OTF/cmap/Header/NumTables"), 4);
}

// ---------------------------------------------------------------- files

namespace {

// The sequences of a font's (0,5,14) subtable as fontTools reads them, the
// default ones resolved through the Unicode subtable.
// A cache key reads an unchanging font through the test cache.
std::set<Mapping> resolvedSequences(const std::string &path, int number, const std::string &cacheKey = std::string())
{
    const std::vector<ToolsCmapSubtable> subs =
        cacheKey.empty() ? fontToolsCmap(path, number) : fontToolsCmapCached(path, number, cacheKey);
    // A code's glyph in the Unicode subtables (the highest where they differ).
    std::map<uint32_t, uint32_t> unicode;
    for (const ToolsCmapSubtable &s : subs)
        if ((s.plat == 3 && (s.enc == 10 || s.enc == 1)) || (s.plat == 0 && s.enc <= 4))
            for (const Mapping &m : s.mappings) {
                uint32_t &g = unicode[std::get<0>(m)];
                g = std::max(g, std::get<2>(m));
            }
    std::set<Mapping> out;
    for (const ToolsCmapSubtable &s : subs)
        if (s.plat == 0 && s.enc == 5)
            for (const Mapping &m : s.mappings) {
                uint32_t g = std::get<2>(m);
                if (g == 65535) {
                    const auto u = unicode.find(std::get<0>(m));
                    if (u != unicode.end())
                        g = u->second;
                }
                out.emplace(std::get<0>(m), std::get<1>(m), g);
            }
    return out;
}

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

} // namespace

// A font without a variation sequence subtable has nothing to export; a
// file naming glyphs (a comment, a line of three fields, an unknown glyph
// and a CID line without a CID list skipped, a last line without a line
// end) goes into a new (0,5,14) subtable with one warning for the skipped
// lines.
TEST(ZEROzezUvs, ImportIntoAFontWithoutSequences)
{
    const std::string path = fixture("uvsimport.ttf", false);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    const std::string out = tempDir() + "/none.uvs";
    QString result;
    captureOut([&] { result = ZEROzez::ExportUvs(h, 0, QString::fromStdString(out)); });
    EXPECT_EQ(result.toStdString(), "missing UVS encoding list");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(out)));
    const std::string file = tempDir() + "/names.uvs";
    writeFile(file, "# Registered Registry-Ordering sequences\n"
                    "4E00 E0101; Registry-Ordering; uni4E00.alt\n"
                    "4E01 E0100; Registry-Ordering\n"
                    "4E01 E0101; Registry-Ordering; nosuchglyph\n"
                    "3402 E0100; Adobe-Japan1; CID+13698\n"
                    "  ;; 4E00;E0100;Registry-Ordering;uni4E00\n"
                    "x4E01 0xE0102 Registry-Ordering B");
    std::string log = captureOut([&] { result = ZEROzez::ImportUvsFile(h, 0, QString::fromStdString(file)); });
    EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    EXPECT_NE(log.find("[WARNING] 3 lines of the variation sequence file"), std::string::npos) << log;
    EXPECT_TRUE(f.changed());
    const std::string savedPath = tempDir() + "/uvsimport-saved.ttf";
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(savedPath)), 1); });
    EXPECT_TRUE(otsSanitizes(savedPath));
    EXPECT_EQ(resolvedSequences(savedPath, 0),
              (std::set<Mapping>{{0x4E00, 0xE0100, 4}, {0x4E00, 0xE0101, 5}, {0x4E01, 0xE0102, 2}}));
    // The export writes them back, base then selector, with glyph names.
    captureOut([&] { result = ZEROzez::ExportUvs(h, 0, QString::fromStdString(out)); });
    EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    const std::vector<std::string> text = lines(readFile(out));
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[0], "# Registered Registry-Ordering sequences");
    EXPECT_EQ(text[1].rfind("# Creator: ", 0), 0u);
    EXPECT_EQ(text[2].rfind("# Creation Date: ", 0), 0u);
    EXPECT_EQ(text[3], "4E00 E0100; Registry-Ordering; uni4E00");
    EXPECT_EQ(text[4], "4E00 E0101; Registry-Ordering; uni4E00.alt");
    EXPECT_EQ(text[5], "4E01 E0102; Registry-Ordering; B");
}

// Only sequences of a Unicode character and a variation selector enter the
// (0,5,14) subtable: characters above 10FFFF and surrogates, selectors
// outside FE00-FE0F, E0100-E01EF, 180B-180D and 180F are skipped and
// counted in the warning; the selectors at the ends of those ranges are
// taken. 180F, the selector Unicode 14 added, is taken with a warning that
// names the readers' limit: the ots-sanitize of the setup refuses the saved
// font for it ("Bad record variation selector (180F)") while fontTools reads
// every sequence; without it ots-sanitize passes the font.
TEST(ZEROzezUvs, ImportSkipsWhatNoSequenceHolds)
{
    const std::string path = fixture("uvscodes.ttf", false);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    struct Line {
        const char *base, *selector;
        bool taken;
    };
    const Line table[] = {
        {"4E00", "FE00", true},    {"4E00", "FE0F", true},    {"4E01", "E0100", true},  {"4E01", "E01EF", true},
        {"41", "180B", true},      {"42", "180D", true},      {"43", "180F", true},     {"110000", "E0100", false},
        {"FFFFFFFF", "FE00", false}, {"D800", "E0100", false}, {"DFFF", "FE00", false}, {"4E00", "0041", false},
        {"4E00", "FFFFFF", false}, {"4E00", "180E", false},   {"4E00", "FDFF", false},  {"4E00", "FE10", false},
        {"4E00", "E00FF", false},  {"4E00", "E01F0", false},  {"4E00", "1810", false},
    };
    std::string text = "# Registered Registry-Ordering sequences\n", withoutFvs4 = text;
    std::set<Mapping> want;
    int skipped = 0;
    for (const Line &l : table) {
        const std::string line = std::string(l.base) + " " + l.selector + "; Registry-Ordering; B\n";
        text += line;
        if (std::string(l.selector) != "180F")
            withoutFvs4 += line;
        if (l.taken)
            want.emplace(uint32_t(std::stoul(l.base, nullptr, 16)), uint32_t(std::stoul(l.selector, nullptr, 16)), 2);
        else
            ++skipped;
    }
    const std::string file = tempDir() + "/codes.uvs";
    writeFile(file, text);
    QString result;
    const std::string log =
        captureOut([&] { result = ZEROzez::ImportUvsFile(h, 0, QString::fromStdString(file)); });
    // The mappings as imported, in the node.
    std::set<Mapping> imported;
    QZYNffXNode list = QZYNffOTF::OTFMainXNode(h, 0).movedP("cmap/List");
    captureOut([&] {
        const unsigned i = ZEROzez::getUvsCmapSubtableIndex(list, false);
        ASSERT_NE(i, 0xFFFFFFFFu);
        auto *codes = qobject_cast<QZYNffCmapCodeList *>(list.movedIP(i, "GlyphMapping").listNode());
        ASSERT_NE(codes, nullptr);
        uint32_t n = 0;
        const CodeGID *c = codes->codeList(n);
        for (uint32_t k = 0; c && k < n; ++k)
            imported.emplace(c[k].code, c[k].varsel, c[k].gid);
    });
    EXPECT_EQ(imported, want);
    EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    EXPECT_NE(log.find("[WARNING] " + std::to_string(skipped) + " lines of the variation sequence file"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[WARNING] " + std::to_string(skipped) +
                       " of them name a character above 10FFFF or a surrogate, or a selector outside FE00-FE0F, "
                       "E0100-E01EF, 180B-180D and 180F."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[WARNING] 1 sequences of the variation sequence file \"" + file +
                       "\" use selector 180F, a variation selector since Unicode 14: readers of older Unicode (the "
                       "ots-sanitize of this system among them) refuse the font's variation sequence subtable for it."),
              std::string::npos)
        << log;
    const std::string withPath = tempDir() + "/uvscodes-180f.ttf";
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(withPath)), 1); });
    EXPECT_EQ(resolvedSequences(withPath, 0), want);
    const std::string ots = commandOutput("ots-sanitize '" + withPath + "' /dev/null 2>&1");
    EXPECT_NE(ots.find("180F"), std::string::npos) << ots;
    writeFile(file, withoutFvs4);
    const std::string again = captureOut([&] { result = ZEROzez::ImportUvsFile(h, 0, QString::fromStdString(file)); });
    EXPECT_TRUE(result.isEmpty()) << result.toStdString();
    EXPECT_EQ(again.find("selector 180F,"), std::string::npos) << again;
    want.erase(Mapping(0x43, 0x180F, 2));
    const std::string savedPath = tempDir() + "/uvscodes-saved.ttf";
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(savedPath)), 1); });
    EXPECT_TRUE(otsSanitizes(savedPath));
    EXPECT_EQ(resolvedSequences(savedPath, 0), want);
}

// The operations' texts come in the application's language: German and
// Japanese results of a failed export and of a failed import, and the
// warning of skipped lines.
TEST(ZEROzezUvs, TextsInGermanAndJapanese)
{
    const std::string path = fixture("uvslang.ttf", false);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    const QString out = QString::fromStdString(tempDir() + "/lang.uvs");
    const QString missing = QString::fromStdString(tempDir() + "/lang-missing.uvs");
    struct Case
    {
        const char *file;
        const char *exported, *imported;
    } cases[] = {
        {":/velmo_de", "UVS-Codeliste fehlt", "kein Lesezugriff auf Datei \"%1\""},
        {":/velmo_jp", "UVS エンコーディングリストがありません", "ファイル \"%1\" への読み取り権限がありません"},
    };
    for (const Case &c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.file)));
        QCoreApplication::installTranslator(&t);
        QString exported, imported;
        captureOut([&] {
            exported = ZEROzez::ExportUvs(h, 0, out);
            imported = ZEROzez::ImportUvsFile(h, 0, missing);
        });
        QCoreApplication::removeTranslator(&t);
        EXPECT_EQ(exported, QString::fromUtf8(c.exported)) << c.file;
        EXPECT_EQ(imported, QString::fromUtf8(c.imported).arg(missing) + ": No such file or directory") << c.file;
        EXPECT_EQ(t.translate("ZEROzez", "[WARNING] %1 lines of the variation sequence file \"%2\" were skipped: a "
                                         "field is missing or bad, or the glyph is not in the font.")
                      .left(10),
                  QStringLiteral("[WARNING] "))
            << c.file;
        EXPECT_FALSE(t.translate("ZEROzez", "[WARNING] %1 lines of the variation sequence file \"%2\" were skipped: a "
                                            "field is missing or bad, or the glyph is not in the font.")
                         .contains(QStringLiteral("a field is missing")))
            << c.file;
    }
    EXPECT_FALSE(f.changed());
}

// An import changes the font only with what it read: a missing file, a
// folder, a FIFO, /dev/zero, an empty file, a file whose every line is
// refused and a feature file read as a variation sequence file each leave
// the font's sequences as they were, with a failure that names the file and
// its reason (a FIFO or device refused at once). The saved font keeps the
// sequences.
TEST(ZEROzezUvs, ImportThatReadsNothingChangesNothing)
{
    const std::string path = fixture("uvsempty.ttf", true);
    const std::set<Mapping> before = resolvedSequences(path, 0);
    ASSERT_FALSE(before.empty());
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    const std::string dir = tempDir();
    const std::string fifo = dir + "/pipe.uvs", folder = dir + "/folder.uvs";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    writeFile(dir + "/empty.uvs", "");
    writeFile(dir + "/refused.uvs", "# nothing\nthis is not a uvs line\n4E00 E0100; X; nosuchglyph\n");
    writeFile(dir + "/features.fea", "languagesystem DFLT dflt;\nfeature liga {\n  sub f i by f_i;\n} liga;\n");
    const struct
    {
        std::string file, result;
    } cases[] = {
        {dir + "/missing.uvs", "no read access to file \"" + dir + "/missing.uvs\": No such file or directory"},
        {folder, "variation sequence file \"" + folder + "\" not read: it is a folder, not a regular file"},
        {fifo, "variation sequence file \"" + fifo + "\" not read: it is a FIFO (named pipe), not a regular file"},
        {"/dev/zero", "variation sequence file \"/dev/zero\" not read: it is a character device, not a regular file"},
        {dir + "/empty.uvs", "no line of the variation sequence file \"" + dir +
                                 "/empty.uvs\" was taken (0 lines refused): the font is unchanged"},
        {dir + "/refused.uvs", "no line of the variation sequence file \"" + dir +
                                   "/refused.uvs\" was taken (2 lines refused): the font is unchanged"},
        {dir + "/features.fea", "no line of the variation sequence file \"" + dir +
                                    "/features.fea\" was taken (4 lines refused): the font is unchanged"},
    };
    alarm(30); // a read that blocks ends the program
    for (const auto &c : cases) {
        QString result;
        const auto start = std::chrono::steady_clock::now();
        captureOut([&] { result = ZEROzez::ImportUvsFile(h, 0, QString::fromStdString(c.file)); });
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0) << c.file;
        EXPECT_EQ(result.toStdString(), c.result);
        EXPECT_FALSE(f.changed()) << c.file;
    }
    alarm(0);
    // A file the user may not read (the open refused through the hook: the
    // tests may run as root): the system's reason, for a variation sequence
    // file and for a feature file alike.
    writeFile(dir + "/locked.uvs", "4E00 E0100; Adobe-Japan1; CID+1\n");
    writeFile(dir + "/locked.fea", "languagesystem DFLT dflt;\n");
    const LIB_Input_Hooks old = LIB_Input_Set_Hooks({[](const char *, int) {
                                                         errno = EACCES;
                                                         return -1;
                                                     },
                                                     nullptr});
    QString uvs, fea;
    captureOut([&] {
        uvs = ZEROzez::ImportUvsFile(h, 0, QString::fromStdString(dir + "/locked.uvs"));
        fea = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(dir + "/locked.fea"), -1);
    });
    LIB_Input_Set_Hooks(old);
    EXPECT_EQ(uvs.toStdString(), "no read access to file \"" + dir + "/locked.uvs\": Permission denied");
    EXPECT_EQ(fea.toStdString(), "feature file \"" + dir + "/locked.fea\" not read: Permission denied");
    EXPECT_FALSE(f.changed());
    const std::string savedPath = tempDir() + "/uvsempty-saved.ttf";
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(savedPath)), 1); });
    EXPECT_TRUE(otsSanitizes(savedPath));
    EXPECT_EQ(resolvedSequences(savedPath, 0), before);
}

// The kind of an import file by its first bytes, else by its suffix.
TEST(ZEROzezUvs, ImportKindOfAFile)
{
    const std::string dir = tempDir();
    const struct
    {
        const char *name, *text;
        ZEROzez::ImportKind kind;
    } cases[] = {
        {"a.txt", "# IVD\n\n3402 E0100; Adobe-Japan1; CID+13698\n", ZEROzez::UvsImport},
        {"b.uvs", "languagesystem DFLT dflt;\n", ZEROzez::FeatureImport},
        {"c.txt", "# c\n@caps = [A B];\n", ZEROzez::FeatureImport},
        {"d.txt", "feature kern { pos A B -50; } kern;\n", ZEROzez::FeatureImport},
        {"e.fea", "Version 002.000\nStarttable\nGlyInd;Unicode\nEndtable\n", ZEROzez::ChaImport},
        {"f.uvs", "something else\n", ZEROzez::UvsImport},
        {"g.fea", "", ZEROzez::FeatureImport},
        {"h.cha", "x\n", ZEROzez::ChaImport},
        {"i.txt", "x\n", ZEROzez::UnknownImport},
    };
    for (const auto &c : cases) {
        writeFile(dir + "/" + c.name, c.text);
        EXPECT_EQ(ZEROzez::importKindOf(QString::fromStdString(dir + "/" + c.name)), c.kind) << c.name;
    }
    EXPECT_EQ(ZEROzez::importKindOf(QString::fromStdString(dir + "/none.uvs")), ZEROzez::UnknownImport);
    EXPECT_EQ(ZEROzez::importKindOf(QStringLiteral("/dev/zero")), ZEROzez::UnknownImport);
}

// The feature import refuses a folder, FIFO or device as such, at once; a
// missing file keeps the compiler's own message.
TEST(ZEROzezFeatures, ImportRefusesWhatIsNotARegularFile)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "fea-nonregular.ttf"), 0);
    QZYNffXNode h = handleOf(f);
    const std::string dir = tempDir();
    const std::string fifo = dir + "/pipe.fea", folder = dir + "/folder.fea";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    const struct
    {
        std::string file, reason;
    } cases[] = {
        {fifo, "it is a FIFO (named pipe), not a regular file"},
        {"/dev/zero", "it is a character device, not a regular file"},
        {folder, "it is a folder, not a regular file"},
    };
    alarm(30); // a read that blocks ends the program
    for (const auto &c : cases) {
        QString result;
        const auto start = std::chrono::steady_clock::now();
        captureOut([&] { result = ZEROzez::ImportFeatures(h, 0, QString::fromStdString(c.file), 12); });
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0) << c.file;
        EXPECT_EQ(result.toStdString(), "feature file \"" + c.file + "\" not read: " + c.reason);
        EXPECT_FALSE(f.changed());
    }
    alarm(0);
}

// NotoSansCJK font 0: the export lists the sequences of its (0,5,14)
// subtable as fontTools reads them, "Adobe-Identity" with CID+ glyphs;
// imported into a copy whose sequences were removed, it gives the same
// mappings.
TEST(ZEROzezUvs, CjkSequencesRoundTrip)
{
    const std::string cjk = fontPath("NotoSansCJK-Regular.ttc");
    const std::set<Mapping> reference = resolvedSequences(cjk, 0, "cmap-NotoSansCJK-0.txt");
    ASSERT_GT(reference.size(), 10000u);
    QZYNffOTF f(copyFont("NotoSansCJK-Regular.ttc", "cjk-uvs.ttc"), 0);
    QZYNffXNode h = handleOf(f);
    const std::string out = tempDir() + "/cjk.uvs";
    QString result;
    captureOut([&] { result = ZEROzez::ExportUvs(h, 0, QString::fromStdString(out)); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::vector<std::string> text = lines(readFile(out));
    ASSERT_GT(text.size(), 3u);
    EXPECT_EQ(text[0], "# Registered Adobe-Identity sequences");
    // Every line names a CID: for this CID-keyed font the CID is the glyph id.
    std::set<Mapping> written;
    std::vector<std::pair<uint32_t, uint32_t>> order;
    for (size_t i = 3; i < text.size(); ++i) {
        unsigned base = 0, selector = 0, cid = 0;
        char collection[64] = {0};
        ASSERT_EQ(std::sscanf(text[i].c_str(), "%X %X; %63[^;]; CID+%u", &base, &selector, collection, &cid), 4)
            << text[i];
        EXPECT_STREQ(collection, "Adobe-Identity");
        written.emplace(base, selector, cid);
        order.emplace_back(base, selector);
    }
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(written, reference);

    // Remove the sequences, import the file, compare.
    QZYNffXNode list = QZYNffOTF::OTFMainXNode(h, 0).movedP("cmap/List");
    captureOut([&] {
        const unsigned i = ZEROzez::getUvsCmapSubtableIndex(list, false);
        ASSERT_NE(i, 0xFFFFFFFFu);
        QZYNffXNode maps = list.movedIP(i, "GlyphMapping");
        maps.listNode()->removeSelection(QZYNffSelection(maps.path().constData(), 0, unsigned(maps.listCount() - 1)),
                                         5, true);
        ASSERT_EQ(maps.listCount(), 0);
        result = ZEROzez::ImportUvsFile(h, 0, QString::fromStdString(out));
    });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::string savedPath = tempDir() + "/cjk-uvs-saved.ttc";
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(savedPath)), 1); });
    EXPECT_TRUE(otsSanitizes(savedPath));
    EXPECT_EQ(resolvedSequences(savedPath, 0), reference);
}

// A TrueType font with a character layout whose CID column maps glyph 1234
// to CID 13698: the line "3402 E0100; Adobe-Japan1; CID+13698" gives
// (0x3402, 0xE0100, 1234); the export then writes CIDs under the
// Registry-Ordering name of a font without CID-keyed data.
TEST(ZEROzezUvs, CidColumnOfACharacterLayout)
{
    QZYNffOTF f(copyFont("DejaVuSans.ttf", "cid-layout.ttf"), 0);
    const std::string cha = tempDir() + "/cid.cha";
    ASSERT_TRUE(writeFile(cha, "Version 002.000\nStarttable\nGlyInd;CID\n1234;13698\n36;1\nEndtable\n"));
    bool opened = false;
    captureOut([&] { opened = f.chaOpen(QString::fromStdString(cha)); });
    ASSERT_TRUE(opened);
    QZYNffXNode h = handleOf(f);
    const std::string file = tempDir() + "/cid.uvs";
    writeFile(file, "3402 E0100; Adobe-Japan1; CID+13698\n0041 FE00; Adobe-Japan1; CID+1\n");
    QString result;
    captureOut([&] { result = ZEROzez::ImportUvsFile(h, 0, QString::fromStdString(file)); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    QZYNffXNode list = QZYNffOTF::OTFMainXNode(h, 0).movedP("cmap/List");
    captureOut([&] {
        const unsigned i = ZEROzez::getUvsCmapSubtableIndex(list, false);
        ASSERT_NE(i, 0xFFFFFFFFu);
        auto *codes = qobject_cast<QZYNffCmapCodeList *>(list.movedIP(i, "GlyphMapping").listNode());
        ASSERT_NE(codes, nullptr);
        uint32_t n = 0;
        const CodeGID *c = codes->codeList(n);
        ASSERT_EQ(n, 2u);
        EXPECT_EQ(std::make_tuple(c[0].code, c[0].varsel, unsigned(c[0].gid)), std::make_tuple(0x41u, 0xFE00u, 36u));
        EXPECT_EQ(std::make_tuple(c[1].code, c[1].varsel, unsigned(c[1].gid)),
                  std::make_tuple(0x3402u, 0xE0100u, 1234u));
    });
    const std::string out = tempDir() + "/cid-out.uvs";
    captureOut([&] { result = ZEROzez::ExportUvs(h, 0, QString::fromStdString(out)); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::vector<std::string> text = lines(readFile(out));
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[0], "# Registered Registry-Ordering sequences");
    EXPECT_EQ(text[3], "41 FE00; Registry-Ordering; CID+1");
    EXPECT_EQ(text[4], "3402 E0100; Registry-Ordering; CID+13698");
    const std::string savedPath = tempDir() + "/cid-layout-saved.ttf";
    captureOut([&] { EXPECT_EQ(f.saveAs(QString::fromStdString(savedPath)), 1); });
    EXPECT_TRUE(otsSanitizes(savedPath));
}

// ---------------------------------------------------------------- AFM

namespace {

std::vector<std::string> fields(const std::string &line)
{
    std::vector<std::string> out;
    std::istringstream s(line);
    std::string w;
    while (s >> w)
        out.push_back(w);
    return out;
}

} // namespace

// DejaVuSans (2048 units per em): every glyph's advance and box, FontBBox,
// Ascender, Descender and every 'kern' pair scaled to 1000 as fontTools'
// values (tests/tools/afm_reference.py); the scale comment; useGpos on a
// font without GPOS fails with code 2 and writes nothing.
TEST(ZEROzezAfm, DejaVuSansScaledAsFontToolsReadsIt)
{
    const std::string font = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(QString::fromStdString(font), 0);
    QZYNffXNode h = handleOf(f);
    const std::string out = tempDir() + "/dejavu.afm";
    QString result;
    captureOut([&] { result = ZEROzez::ExportAfm(h, 0, QString::fromStdString(out), false); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::string ref = tempDir() + "/dejavu.ref";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/afm_reference.py' '" + font + "' > '" + ref +
                         "'"),
              0);
    std::vector<std::string> metrics, other;
    std::set<std::string> kpx;
    for (const std::string &l : lines(readFile(ref))) {
        if (l.rfind("KPX ", 0) == 0)
            kpx.insert(l);
        else if (l.rfind("FontBBox", 0) == 0 || l.rfind("Ascender", 0) == 0 || l.rfind("Descender", 0) == 0)
            other.push_back(l);
        else
            metrics.push_back(l);
    }
    const std::vector<std::string> afm = lines(readFile(out));
    ASSERT_GT(afm.size(), metrics.size());
    EXPECT_EQ(afm.front(), "StartFontMetrics 3.0");
    EXPECT_EQ(afm.back(), "EndFontMetrics");
    std::vector<std::string> names;
    std::vector<std::string> mine;
    std::set<std::string> mineKpx;
    std::vector<std::string> mineOther;
    bool scaleComment = false;
    for (const std::string &l : afm) {
        const std::vector<std::string> w = fields(l);
        if (l == "Comment Original metrics scaled by factor 1000/2048")
            scaleComment = true;
        if (!w.empty() && w[0] == "C") {
            ASSERT_EQ(w.size(), 15u) << l;
            EXPECT_EQ(w[14], ";") << l;
            EXPECT_EQ(w[1], "-1");
            names.push_back(w[7]);
            mine.push_back(w[4] + " " + w[10] + " " + w[11] + " " + w[12] + " " + w[13]);
        } else if (!w.empty() && (w[0] == "FontBBox" || w[0] == "Ascender" || w[0] == "Descender")) {
            mineOther.push_back(l);
        }
    }
    EXPECT_TRUE(scaleComment);
    ASSERT_EQ(mine.size(), metrics.size());
    int differ = 0;
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i] != metrics[i] && ++differ <= 5)
            ADD_FAILURE() << "glyph " << i << " " << names[i] << ": " << mine[i] << " vs " << metrics[i];
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(mineOther, other);
    for (const std::string &l : afm) {
        const std::vector<std::string> w = fields(l);
        if (w.size() == 4 && w[0] == "KPX") {
            const auto l1 = std::find(names.begin(), names.end(), w[1]);
            const auto r1 = std::find(names.begin(), names.end(), w[2]);
            ASSERT_TRUE(l1 != names.end() && r1 != names.end()) << l;
            mineKpx.insert("KPX " + std::to_string(l1 - names.begin()) + " " + std::to_string(r1 - names.begin()) +
                           " " + w[3]);
        }
    }
    EXPECT_GT(kpx.size(), 100u);
    EXPECT_EQ(mineKpx, kpx);
}

// A fixture without 'kern', GPOS, x or H: no kerning section, XHeight and
// CapHeight 0, the copyright sign of the copyright and notice written as
// "?"; with useGpos the export fails with code 2 and writes nothing.
TEST(ZEROzezAfm, FontWithoutKerningOrKeyGlyphs)
{
    const std::string path = fixture("afm.ttf", false);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    const std::string out = tempDir() + "/fixture.afm";
    QString result;
    captureOut([&] { result = ZEROzez::ExportAfm(h, 0, QString::fromStdString(out), false); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::string text = readFile(out);
    EXPECT_EQ(text.find("StartKernData"), std::string::npos);
    EXPECT_NE(text.find("\nXHeight 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nCapHeight 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nStartCharMetrics 7\n"), std::string::npos) << text;
    // The copyright sign becomes "?" (the notice of a font without CFF data
    // is its copyright text).
    EXPECT_NE(text.find("\nComment Copyright ? 2026 Velmo\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nNotice ? 2026 Velmo\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nC -1 ; WX 500 ; N A ; B 50 0 460 700 ;\n"), std::string::npos) << text;
    const std::string gpos = tempDir() + "/gpos.afm";
    captureOut([&] { result = ZEROzez::ExportAfm(h, 0, QString::fromStdString(gpos), true); });
    EXPECT_EQ(result.toStdString(), "the kerning pairs of 'GPOS' cannot be read, error code 2 (no 'GPOS' table)");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gpos)));
}

// Name strings with line breaks (a copyright over three lines, a full name
// over two) are written on their one line, the breaks as blanks, and
// fontTools' afmLib reads the file.
TEST(ZEROzezAfm, NameStringsStayOnTheirLine)
{
    const std::string base = fixture("afmnames-base.ttf", false), path = tempDir() + "/afmnames.ttf";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); "
                                             "n=f['name']; n.setName('Line one\\nLine two\\r\\nthree', 0, 3, 1, 0x409); "
                                             "n.setName('Cmap\\nFixture', 4, 3, 1, 0x409); f.save(sys.argv[2])\" '" +
                         base + "' '" + path + "'"),
              0);
    QZYNffOTF f(QString::fromStdString(path), 0);
    QZYNffXNode h = handleOf(f);
    const std::string out = tempDir() + "/names.afm";
    QString result;
    captureOut([&] { result = ZEROzez::ExportAfm(h, 0, QString::fromStdString(out), false); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::string text = readFile(out);
    EXPECT_NE(text.find("\nComment Copyright Line one Line two  three\n"), std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find("\nNotice Line one Line two  three\n"), std::string::npos) << text.substr(0, 600);
    EXPECT_NE(text.find("\nFullName Cmap Fixture\n"), std::string::npos) << text.substr(0, 600);
    const std::string read = tempDir() + "/names.read";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/afm_read.py' '" + out + "' > '" + read + "'"), 0);
    const std::string parsed = readFile(read);
    EXPECT_EQ(parsed.find("\nE "), std::string::npos) << parsed.substr(0, 300);
    EXPECT_NE(parsed.find("\nC 6 "), std::string::npos) << parsed.substr(0, 300);
}

// FreeSerif.otf (1000 units per em): no scale comment, values as stored.
TEST(ZEROzezAfm, ThousandUnitsAreWrittenAsStored)
{
    QZYNffOTF f(QString::fromStdString(fontPath("FreeSerif.otf")), 0);
    QZYNffXNode h = handleOf(f);
    const std::string out = tempDir() + "/serif.afm";
    QString result;
    captureOut([&] { result = ZEROzez::ExportAfm(h, 0, QString::fromStdString(out), false); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::string text = readFile(out);
    EXPECT_EQ(text.find("Comment Original metrics scaled"), std::string::npos);
    EXPECT_NE(text.find("\nFontBBox " + fontToolsEval(fontPath("FreeSerif.otf"),
                                                       "' '.join(str(v) for v in (f['head'].xMin, f['head'].yMin, "
                                                       "f['head'].xMax, f['head'].yMax))") +
                        "\n"),
              std::string::npos);
    EXPECT_NE(text.find("\nAscender " + fontToolsEval(fontPath("FreeSerif.otf"), "f['hhea'].ascent") + "\n"),
              std::string::npos);
}

// A font of a collection (NotoSansCJK font 3) takes its own values: the
// name of its 'CFF ' table (which the collection's fonts share, so it is the
// Japanese font's name, as the font interface gives CFF names first) and
// its 'hhea' ascender as fontTools reads them for that font.
TEST(ZEROzezAfm, AFontOfACollectionTakesItsOwnValues)
{
    const std::string cjk = fontPath("NotoSansCJK-Regular.ttc");
    QZYNffOTF f(QString::fromStdString(cjk), 0);
    QZYNffXNode h = handleOf(f);
    const std::string out = tempDir() + "/cjk3.afm";
    QString result;
    captureOut([&] { result = ZEROzez::ExportAfm(h, 3, QString::fromStdString(out), false); });
    ASSERT_TRUE(result.isEmpty()) << result.toStdString();
    const std::string ref = tempDir() + "/cjk3.txt";
    ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                             "f = TTFont(sys.argv[1], fontNumber=3, lazy=True); "
                                             "print(f['CFF '].cff.fontNames[0]); print(f['hhea'].ascent)\" '" +
                         cjk + "' > '" + ref + "'"),
              0);
    const std::vector<std::string> want = lines(readFile(ref));
    ASSERT_EQ(want.size(), 2u);
    const std::string text = readFile(out);
    EXPECT_NE(text.find("\nFontName " + want[0] + "\n"), std::string::npos) << want[0];
    EXPECT_NE(text.find("\nAscender " + want[1] + "\n"), std::string::npos) << want[1];
    EXPECT_EQ(text.find("Comment Original metrics scaled"), std::string::npos);
}

} // namespace test_zerozez
} // namespace

// Glyph names of an OpenType font: the font's own names against fontTools'
// glyph order, names from the Unicode value and the index, the remarks,
// names from an attached character layout file, the reverse lookup, and the
// layout file and glyph-name list a font writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <map>

#include "qttesthelpers.h"
#include "testfonts.h"
#include "chafun.h"
#include "feakitoracle.h"
#include "name2gid.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_glyphnames {

using namespace velmotest;

namespace {

QString qs(const std::string &s) { return QString::fromStdString(s); }

unsigned number(ZYNGid id) { return unsigned(uclGidNumber(&id)); }

std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> v;
    size_t a = 0;
    while (a < text.size()) {
        size_t b = text.find('\n', a);
        if (b == std::string::npos)
            b = text.size();
        v.push_back(text.substr(a, b - a));
        a = b + 1;
    }
    return v;
}

// A 'glyf' font of eight empty glyphs without glyph names ('post' 3.0): A is
// U+0041, smile U+1F600, the others have no code.
std::string unnamedFont()
{
    const std::string out = tempDir() + "/post3.ttf";
    const std::string py = "from fontTools.fontBuilder import FontBuilder\n"
                           "from fontTools.pens.ttGlyphPen import TTGlyphPen\n"
                           "import sys\n"
                           "order = ['.notdef', 'A', 'smile', 'g3', 'g4', 'g5', 'g6', 'g7']\n"
                           "fb = FontBuilder(1000, isTTF=True)\n"
                           "fb.setupGlyphOrder(order)\n"
                           "fb.setupCharacterMap({0x41: 'A', 0x1F600: 'smile'})\n"
                           "fb.setupGlyf({g: TTGlyphPen(None).glyph() for g in order})\n"
                           "fb.setupHorizontalMetrics({g: (500, 0) for g in order})\n"
                           "fb.setupHorizontalHeader(ascent=800, descent=-200)\n"
                           "fb.setupNameTable({'familyName': 'Unnamed', 'styleName': 'Regular'})\n"
                           "fb.setupOS2()\n"
                           "fb.setupPost(keepGlyphNames=False)\n"
                           "fb.save(sys.argv[1])\n";
    const std::string script = tempDir() + "/post3.py";
    writeFile(script, py);
    EXPECT_EQ(runCommand(fontToolsPython() + " '" + script + "' '" + out + "'"), 0);
    return out;
}

// fontTools' glyph order; for 'post' names with the three standard
// Macintosh names that the library's list spells by their code (.null,
// nonmarkingreturn and nonbreakingspace become uni0000, uni000D, uni00A0).
std::vector<std::string> ownNames(const std::string &path)
{
    std::vector<std::string> order = lines(fontToolsEval(path, "'\\n'.join(f.getGlyphOrder())"));
    if (fontToolsEval(path, "'CFF ' in f") == "True")
        return order;
    const std::map<std::string, std::string> mac = {
        {".null", "uni0000"}, {"nonmarkingreturn", "uni000D"}, {"nonbreakingspace", "uni00A0"}};
    for (std::string &name : order)
        if (mac.count(name))
            name = mac.at(name);
    return order;
}

std::string writeCha(const std::string &name, const std::string &text)
{
    const std::string path = tempDir() + "/" + name;
    writeFile(path, "Version 002.000\nStarttable\n" + text + "Endtable\n");
    return path;
}

} // namespace

TEST(GlyphNames, OwnNamesAgainstFontTools)
{
    for (const char *font : {"DejaVuSans.ttf", "FreeSerif.otf"}) {
        const std::string path = fontPath(font);
        QZYNffOTF f(qs(path), 0);
        captureOut([&] { f.numGlyphs(0); });
        const std::vector<std::string> order = ownNames(path);
        ASSERT_EQ(int(order.size()), f.numGlyphs(0)) << font;
        std::vector<std::string> wrong;
        captureOut([&] {
            for (size_t i = 0; i < order.size(); ++i) {
                const QString name = f.gid2name(zynGidNumber(unsigned(i)), 0);
                if (name != qs(order[i]))
                    wrong.push_back(std::to_string(i) + " " + name.toStdString() + " against " + order[i]);
            }
        });
        EXPECT_TRUE(wrong.empty()) << font << ": " << wrong.size() << " names differ, first " << wrong.front() << ", last " << wrong.back();
        // The names files for other tools take: fontTools' own.
        const std::vector<std::string> fontTools = lines(fontToolsEval(path, "'\\n'.join(f.getGlyphOrder())"));
        wrong.clear();
        captureOut([&] {
            for (size_t i = 0; i < fontTools.size(); ++i)
                if (f.mainNode(0)->fontGlyphName(unsigned(i)) != fontTools[i])
                    wrong.push_back(std::to_string(i) + " " + f.mainNode(0)->fontGlyphName(unsigned(i)) +
                                    " against " + fontTools[i]);
        });
        EXPECT_TRUE(wrong.empty()) << font << ": " << wrong.size() << " font names differ, first " << wrong.front();
        // Back from the names: the first glyph of each.
        EXPECT_EQ(number(f.name2gid(qs(order[36]), 0)), 36u);
        EXPECT_EQ(f.name2gid("no-such-glyph", 0).type, UCLNoType);
        EXPECT_EQ(f.gid2name(zynGidName("A"), 0), ".noindex.");
        EXPECT_STREQ(f.mainNode(0)->gid2name(QZYNff::NoIndex), ".noindex.");
    }
}

// A CID-keyed face: the program shows "CID%d", files for other tools name
// the glyphs as fontTools does, "cid%05d" of the CID.
TEST(GlyphNames, CidKeyedFontNamesAsFontTools)
{
    const std::string path = fontPath("NotoSansCJK-Regular.ttc");
    const std::string out = tempDir() + "/cjk-order.txt";
    ASSERT_EQ(runCommand(fontToolsPython() +
                         " -c \"import sys; from fontTools.ttLib import TTFont; "
                         "open(sys.argv[2], 'w').write('\\n'.join(TTFont(sys.argv[1], fontNumber=1).getGlyphOrder()))\" '" +
                         path + "' '" + out + "'"),
              0);
    const std::vector<std::string> order = lines(readFile(out));
    QZYNffOTF f(qs(path), 0);
    std::vector<std::string> wrong;
    captureOut([&] {
        QZYNffOTFMainNode *m = f.mainNode(1);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(int(order.size()), f.numGlyphs(1));
        for (size_t i = 0; i < order.size(); ++i)
            if (m->fontGlyphName(unsigned(i)) != order[i])
                wrong.push_back(std::to_string(i) + " " + m->fontGlyphName(unsigned(i)) + " against " + order[i]);
        EXPECT_EQ(std::string(m->gid2name(1234)), "CID" + std::to_string(std::stoi(order[1234].substr(3))));
    });
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " names differ, first " << wrong.front();
}

// The names of a CFF font, read from its store, and of a TrueType font,
// read from its 'post' name index, are the texts its glyph nodes give ("id"
// of each CFF glyph, "names" of each 'post' element), a name given since
// included, on a name-keyed and a CID-keyed CFF font and on DejaVu Sans.
TEST(GlyphNames, NamesAsTheGlyphNodesGiveThem)
{
    const struct {
        FontFace face;
        const char *list, *field;
    } cases[] = {{{"FreeSerif.otf", 0}, "CFF /GlyphInfo", "id"},
                 {{"NotoSansCJK-Regular.ttc", 0}, "CFF /GlyphInfo", "id"},
                 {{"DejaVuSans.ttf", 0}, "post/List", "names"}};
    for (const auto &c : cases) {
        const FontFace &face = c.face;
        const std::string path = copyToTemp(fontPath(face.file), std::string("names-") + face.file);
        QZYNffOTF f(qs(path), 0);
        std::vector<std::string> wrong;
        captureOut([&] {
            QZYNffOTFMainNode *m = f.mainNode(unsigned(face.number));
            ASSERT_NE(m, nullptr);
            auto *list = qobject_cast<QZYNffList *>(m->findNode(c.list));
            ASSERT_NE(list, nullptr);
            QZYNffXNode(list).changeListValue(5, c.field, "renamed", true);
            const int n = f.numGlyphs(unsigned(face.number));
            std::vector<std::string> nodes;
            for (int j = 0; j < n; ++j) {
                ASSERT_TRUE(list->load(unsigned(j)));
                nodes.push_back(list->value(unsigned(j), c.field).toLocal8Bit().toStdString());
            }
            EXPECT_EQ(nodes[5], "renamed");
            for (int j = 0; j < n; ++j) {
                const char *own = m->otfGlyphName(unsigned(j));
                if (!own || nodes[size_t(j)] != own)
                    wrong.push_back(std::to_string(j) + " " + (own ? own : "(none)") + " against " + nodes[size_t(j)]);
            }
        });
        EXPECT_TRUE(wrong.empty()) << face.file << ": " << wrong.size() << " names differ, first " << wrong.front();
    }
}

TEST(GlyphNames, CharsetRemarks)
{
    QZYNffOTF f(qs(fontPath("FreeSerif.otf")), 0);
    QZYNffOTFMainNode *m = nullptr;
    captureOut([&] {
        m = f.mainNode(0);
        m->otfGlyphName(0);
    });
    ASSERT_NE(m, nullptr);
    // FreeSerif: glyph 1 is CR, glyph 2 space; the three predefined charsets
    // have space at 1 and exclam, exclamsmall and dollaroldstyle at 2.
    ASSERT_STREQ(m->otfGlyphName(2), "space");
    const QString name1000 = QString::fromLatin1(m->otfGlyphName(1000));
    const struct
    {
        unsigned glyph;
        bool remark;
        QString text;
    } cases[] = {
        {2, false, "space"},
        {2, true, "space, iso=exclam, exp=exclamsmall, sub=dollaroldstyle"},
        {1000, true, name1000 + ", GID 1000 out of charset range"},
    };
    for (const auto &c : cases) {
        QString text = "> ";
        m->printGlyphName(text, c.glyph, c.remark);
        EXPECT_EQ(text, "> " + c.text) << c.glyph;
    }
    // A font whose glyph 1 is space: in all three charsets.
    char **names = static_cast<char **>(calloc(3, sizeof(char *)));
    names[0] = strdup(".notdef");
    names[1] = strdup("space");
    names[2] = strdup("exclam");
    m->setGlyphNameTable(names, 3);
    m->setGlyphNamesBuilt(true);
    const std::pair<unsigned, QString> own[] = {{1, "space, ISOAdobe or Expert or Expert Subset"},
                                                {2, "exclam, ISOAdobe"}};
    for (const auto &c : own) {
        QString text;
        m->printGlyphName(text, c.first, true);
        EXPECT_EQ(text, c.second);
    }
}

TEST(GlyphNames, UnicodeAndIndexNames)
{
    QZYNffOTF f(qs(unnamedFont()), 0);
    captureOut([&] { f.numGlyphs(0); });
    QZYNffOTFMainNode *m = f.mainNode(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->otfGlyphName(1), nullptr);
    const std::vector<QString> names = {"GID0", "uni0041", "uni0001F600", "GID3", "GID4", "GID5", "GID6", "GID7"};
    for (unsigned g = 0; g < names.size(); ++g) {
        EXPECT_EQ(f.gid2name(zynGidNumber(g), 0), names[g]);
        // Built names get no remark.
        QString text;
        m->printGlyphName(text, g, true);
        EXPECT_EQ(text, names[g]);
    }
    // Only the font's own names are found again.
    EXPECT_EQ(f.name2gid("uni0041", 0).type, UCLNoType);
    int32_t count = 0;
    char **copy = m->allocCStringNameList(count);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(count, 8);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(QString::fromLatin1(copy[i]), names[size_t(i)]);
    QZYNffOTFMainNode::freeCStringNameList(copy, count);

    // Its layout file: no name of its own, so the built names; ANNum only
    // for Latin-1 codes; read back by the library's reader.
    const QString cha = qs(tempDir() + "/post3.cha");
    ASSERT_TRUE(f.exportFile(cha, "cha"));
    EXPECT_EQ(readFile(cha.toStdString()), "Version 002.000\nStarttable\nGlyInd;UNINum;PSName;ANNum\n"
                                           "0;;GID0;\n1;x0041;uni0041;65;\n2;x1f600;uni0001F600;\n3;;GID3;\n"
                                           "4;;GID4;\n5;;GID5;\n6;;GID6;\n7;;GID7;\nEndtable\n");
    CHALIST t;
    chainit(&t);
    ASSERT_EQ(chaopen(cha.toLocal8Bit().constData(), &t), 0);
    EXPECT_EQ(chalines(t), 8);
    int16_t n = 0;
    char *out = nullptr;
    const int32_t code = 0x1F600;
    chaconvert(t, chakeyid(t, "UNINum"), chakeyid(t, "PSName"), &code, &n, &out, 1);
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(out, "uni0001F600");
    chaclose(&t);
}

TEST(GlyphNames, LayoutFilesOfAFont)
{
    const std::string path = fontPath("DejaVuSans.ttf");
    QZYNffOTF f(qs(path), 0);
    QZYNffOTFMainNode *m = nullptr;
    captureOut([&] { m = f.mainNode(0); m->uniCode(0); });
    const int n = f.numGlyphs(0);
    const QString cha = qs(tempDir() + "/dejavu.cha"), n2g = qs(tempDir() + "/dejavu.n2g");
    ASSERT_TRUE(m->writeCHAFile(cha));
    ASSERT_TRUE(f.exportFile(n2g, "n2g"));
    const std::vector<std::string> c = lines(readFile(cha.toStdString()));
    ASSERT_EQ(int(c.size()), n + 4);
    EXPECT_EQ(c[0], "Version 002.000");
    EXPECT_EQ(c[1], "Starttable");
    EXPECT_EQ(c[2], "GlyInd;UNINum;PSName;ANNum");
    EXPECT_EQ(c[3 + 3], "3;x0020;space;32;");
    EXPECT_EQ(c[3 + 36], "36;x0041;A;65;");
    EXPECT_EQ(c.back(), "Endtable");
    // The list of the import: the font's own name (fontTools'), then the
    // shown one where it differs (.null, then uni0000).
    const std::vector<std::string> g = lines(readFile(n2g.toStdString()));
    ASSERT_EQ(int(g.size()), n);
    const std::vector<std::string> order = ownNames(path);
    const std::vector<std::string> font = lines(fontToolsEval(path, "'\\n'.join(f.getGlyphOrder())"));
    int aliases = 0;
    for (int i = 0; i < n; ++i) {
        const std::string &a = font[size_t(i)], &b = order[size_t(i)];
        aliases += a != b;
        ASSERT_EQ(g[size_t(i)], std::to_string(i) + "; " + a + (a != b ? "; " + b : ""));
    }
    EXPECT_EQ(aliases, 3);
    EXPECT_EQ(g[1], "1; .null; uni0000");
    // Unknown formats and unwritable places fail; the old file stays.
    EXPECT_FALSE(f.exportFile(cha, "txt"));
    EXPECT_FALSE(f.exportFile(cha, nullptr));
    EXPECT_FALSE(m->writeN2GFile(qs(tempDir() + "/missing/dir/x.n2g")));
    EXPECT_FALSE(m->writeCHAFile(qs(tempDir() + "/missing/dir/x.cha")));
    EXPECT_EQ(int(lines(readFile(cha.toStdString())).size()), n + 4);
}

TEST(GlyphNames, AttachedLayoutFile)
{
    QZYNffOTF f(qs(fontPath("DejaVuSans.ttf")), 0);
    QZYNffOTFMainNode *m = nullptr;
    captureOut([&] { m = f.mainNode(0); m->uniCode(0); });
    int changes = 0;
    QObject::connect(&f, &QZYNffFile::attachmentChanged, [&](const char *name) {
        EXPECT_STREQ(name, "CHA");
        ++changes;
    });
    EXPECT_EQ(f.chaList(), nullptr);
    EXPECT_FALSE(QZYNffOTF::isOTFGlyphNameComment(m, 0));

    // By glyph index: glyph 36 (A) is listed, 37 (B) is not.
    const std::string byGlyph = writeCha("glyph.cha", "GlyInd;PSName\n36;Alpha\n38;Alpha\n");
    std::string log = captureOut([&] { EXPECT_TRUE(f.chaOpen(qs(byGlyph))); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(changes, 1); // attached
    ASSERT_NE(f.chaList(), nullptr);
    EXPECT_TRUE(QZYNffOTF::isOTFGlyphNameComment(m, 0));
    EXPECT_EQ(f.gid2name(zynGidNumber(36), 0), "Alpha");
    EXPECT_EQ(f.gid2name(zynGidNumber(37), 0), "B");
    const struct
    {
        unsigned glyph;
        QString text;
    } remarks[] = {{36, "Alpha, PSName"}, {37, "B, PSName missing"}};
    for (const auto &r : remarks) {
        QString text;
        m->printGlyphName(text, r.glyph, true);
        EXPECT_EQ(text, r.text);
    }
    // Names: the layout file's first row first, then the font's own names.
    EXPECT_EQ(number(f.name2gid("Alpha", 0)), 36u);
    EXPECT_EQ(number(f.name2gid("B", 0)), 37u);
    EXPECT_EQ(f.name2gid("Nothing", 0).type, UCLNoType);
    EXPECT_EQ(f.importFile(qs(byGlyph), "cha"), true);

    // By Unicode value, without a glyph column: the GlyInd warning only.
    const std::string byCode = writeCha("code.cha", "UNINum;PSName\nx0042;Beta\n");
    log = captureOut([&] { EXPECT_TRUE(f.chaOpen(qs(byCode))); });
    EXPECT_EQ(log, "[WARNING] Missing key \"GlyInd\" in character layout file \"" + byCode + "\"\n");
    EXPECT_EQ(f.chaGlyphKeyId(), -1);
    EXPECT_EQ(f.gid2name(zynGidNumber(37), 0), "Beta");
    EXPECT_EQ(f.gid2name(zynGidNumber(36), 0), "A");

    // Without PSName: attached, the font's names.
    const std::string noNames = writeCha("nonames.cha", "GlyInd;UNINum\n36;x0041\n");
    log = captureOut([&] { EXPECT_TRUE(f.chaOpen(qs(noNames))); });
    EXPECT_EQ(log, "[WARNING] Missing key \"PSName\" in character layout file \"" + noNames + "\"\n");
    EXPECT_NE(f.chaList(), nullptr);
    EXPECT_FALSE(QZYNffOTF::isOTFGlyphNameComment(m, 0));
    EXPECT_EQ(f.gid2name(zynGidNumber(36), 0), "A");

    // A file that cannot be read: the layout attached before stays, and
    // the log says why.
    changes = 0;
    const std::string none = tempDir() + "/none.cha";
    log = captureOut([&] { EXPECT_FALSE(f.chaOpen(qs(none))); });
    EXPECT_EQ(log, "[ERROR] Character layout file \"" + none + "\" not read: " + std::strerror(ENOENT) +
                       "; the layout file \"" + noNames + "\" stays attached.\n");
    EXPECT_NE(f.chaList(), nullptr);
    EXPECT_EQ(changes, 0);
    f.chaClose();
    EXPECT_EQ(f.chaPSNameKeyId(), -1);
    EXPECT_EQ(f.gid2name(zynGidNumber(36), 0), "A");
}

// A good layout file imported, then each file that is none: garbage, an
// empty file, a feature file, a file beyond the size a layout file has, a
// folder, a file that is not there. The good layout stays attached and
// answers as before; each message names the file, the reason and the
// layout that stays.
TEST(GlyphNames, AFailedLayoutImportKeepsTheLayoutAttached)
{
    QZYNffOTF f(qs(fontPath("DejaVuSans.ttf")), 0);
    captureOut([&] { f.mainNode(0)->uniCode(0); });
    const std::string good = writeCha("good.cha", "GlyInd;PSName\n36;Alpha\n");
    std::string log = captureOut([&] { EXPECT_TRUE(f.importFile(qs(good), "cha")); });
    ASSERT_EQ(f.gid2name(zynGidNumber(36), 0), "Alpha");
    const std::string dir = tempDir();
    const std::string garbage = dir + "/garbage.cha", empty = dir + "/empty.cha", fea = dir + "/features.fea",
                      huge = dir + "/huge.cha", folder = dir + "/folder.cha", none = dir + "/none.cha";
    std::string noise;
    for (int i = 0; i < 4096; ++i)
        noise += char((i * 7919 + 13) % 251);
    writeFile(garbage, noise);
    writeFile(empty, "");
    writeFile(fea, "languagesystem DFLT dflt;\nfeature liga { sub f i by fi; } liga;\n");
    // 310 MB without a byte written: its size refuses it before a read.
    QFile big(QString::fromStdString(huge));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64(310) << 20));
    big.close();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string table = "no character layout table: a line \"Version 002.000\", a line \"Starttable\", a "
                              "key line or a line \"Endtable\" is missing";
    const struct
    {
        std::string path, why;
    } files[] = {{garbage, table},
                 {empty, table},
                 {fea, table},
                 {huge, "it holds 325058560 bytes, more than the limit of 67108864 bytes"},
                 {folder, "it is a folder, not a regular file"},
                 {none, std::strerror(ENOENT)}};
    int changes = 0;
    QObject::connect(&f, &QZYNffFile::attachmentChanged, [&](const char *) { ++changes; });
    for (const auto &file : files) {
        SCOPED_TRACE(file.path);
        log = captureOut([&] { EXPECT_FALSE(f.importFile(qs(file.path), "cha")); });
        EXPECT_EQ(log, "[ERROR] Character layout file \"" + file.path + "\" not read: " + file.why +
                           "; the layout file \"" + good + "\" stays attached.\n");
        ASSERT_NE(f.chaList(), nullptr);
        EXPECT_STREQ(f.chaList()->pchName, good.c_str());
        EXPECT_EQ(f.gid2name(zynGidNumber(36), 0), "Alpha");
        EXPECT_EQ(number(f.name2gid("Alpha", 0)), 36u);
    }
    EXPECT_EQ(changes, 0);
    // Without a layout attached the message says so.
    f.chaClose();
    log = captureOut([&] { EXPECT_FALSE(f.importFile(qs(empty), "cha")); });
    EXPECT_EQ(log, "[ERROR] Character layout file \"" + empty + "\" not read: " + table + "; no layout file is attached.\n");
}

// The glyph-name list read from a font's list text and made without it
// hold the same entries in the same order.
void expectListOfTheText(QZYNffOTFMainNode *m)
{
    const QByteArray text = m->n2gText();
    N2GList read, made;
    ASSERT_EQ(n2gListRead(&read, text.constData(), size_t(text.size())), 0);
    ASSERT_EQ(m->n2gList(&made), 0);
    ASSERT_EQ(read.byName.size(), made.byName.size());
    ASSERT_EQ(read.byGid.size(), made.byGid.size());
    for (size_t i = 0; i < read.byName.size(); ++i) {
        ASSERT_STREQ(read.nameAt(read.byName[i]), made.nameAt(made.byName[i])) << i;
        ASSERT_EQ(read.byName[i].gid, made.byName[i].gid) << i;
        ASSERT_EQ(read.byName[i].alias, made.byName[i].alias) << i;
    }
    for (size_t i = 0; i < read.byGid.size(); ++i)
        ASSERT_EQ(read.byGid[i].gid, made.byGid[i].gid) << i;
}

TEST(GlyphNames, SharedNameGivesTheLowerGlyph)
{
    QZYNffOTF f(qs(unnamedFont()), 0);
    captureOut([&] { f.numGlyphs(0); });
    QZYNffOTFMainNode *m = f.mainNode(0);
    char **names = static_cast<char **>(calloc(8, sizeof(char *)));
    names[3] = strdup("twin");
    names[5] = strdup("twin");
    m->setGlyphNameTable(names, 8);
    m->setGlyphNamesBuilt(true);
    EXPECT_EQ(number(f.name2gid("twin", 0)), 3u);
    EXPECT_EQ(f.gid2name(zynGidNumber(5), 0), "twin");
    EXPECT_EQ(f.gid2name(zynGidNumber(4), 0), "GID4");
}

// The glyph-name list the feature import reads, for a 'post' font, a CFF
// font and a CID-keyed collection font: each line the glyph index, the
// font's own name as fontTools gives it, then the shown name where it
// differs (the CIDs' aliases).
TEST(GlyphNames, ImportListsOfRealFonts)
{
    struct Case
    {
        const char *file;
        unsigned font;
        int aliases;
    };
    const Case cases[] = {{"DejaVuSans.ttf", 0, 3}, {"FreeSerif.otf", 0, 0}, {"NotoSansCJK-Regular.ttc", 0, 65535}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = fontPath(c.file);
        QZYNffOTF f(qs(path), 0);
        QZYNffOTFMainNode *m = nullptr;
        captureOut([&] { m = f.mainNode(c.font); });
        ASSERT_NE(m, nullptr);
        const QString n2g = qs(tempDir() + "/" + c.file + ".n2g");
        ASSERT_TRUE(m->writeN2GFile(n2g));
        const std::string text = readFile(n2g.toStdString());
        const std::vector<std::string> g = lines(text);
        const std::string order = tempDir() + "/order.txt";
        ASSERT_EQ(runCommand(fontToolsPython() + " -c \"import sys; from fontTools.ttLib import TTFont; "
                                                 "print('\\n'.join(TTFont(sys.argv[1], fontNumber=int(sys.argv[2]))"
                                                 ".getGlyphOrder()))\" '" +
                             path + "' " + std::to_string(c.font) + " > '" + order + "'"),
                  0);
        const std::vector<std::string> font = lines(readFile(order));
        ASSERT_EQ(g.size(), font.size());
        int aliases = 0;
        for (size_t i = 0; i < g.size(); ++i) {
            const std::string shown = m->gid2name(unsigned(i));
            aliases += shown != font[i];
            ASSERT_EQ(g[i], std::to_string(i) + "; " + font[i] + (shown != font[i] ? "; " + shown : ""));
        }
        EXPECT_EQ(aliases, c.aliases);
        expectListOfTheText(m);
    }
}

// The list the feature export's read-back makes without the text (each
// line's names as entries, the rest as lines) equals the list read from the
// text, entry by entry: fonts of glyph names no feature file holds, of one
// name for two glyphs and of empty names (whose written names stand first).
TEST(GlyphNames, ImportListWithoutItsTextIsTheTexts)
{
    for (const char *name : {"badnames", "emptynames", "glyphchars"}) {
        SCOPED_TRACE(name);
        QZYNffOTF f(qs(feaCaseFont(name) + ".ttf"), 0);
        QZYNffOTFMainNode *m = nullptr;
        captureOut([&] { m = f.mainNode(0); });
        ASSERT_NE(m, nullptr);
        expectListOfTheText(m);
    }
    QZYNffOTF f(qs(exportFixture("dupnames")), 0);
    QZYNffOTFMainNode *m = nullptr;
    captureOut([&] { m = f.mainNode(0); });
    ASSERT_NE(m, nullptr);
    expectListOfTheText(m);
    N2GList list;
    ASSERT_EQ(m->n2gList(&list), 0);
    EXPECT_EQ(list.find("glyph00003"), 3);
}

} // namespace test_glyphnames
} // namespace

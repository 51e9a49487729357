// The Duplicate command in the program's glyph editor window on copies of
// DejaVuSans (TrueType) and FreeSerif (CFF): 'A' appended under the next
// free glyph id and shown, saved and read by fontTools (one glyph more,
// outline and advance equal to 'A''s: tests/tools/copied_glyph.py) and
// ots-sanitize; a font that refuses the new id gives the message with both
// numbers, and the file's signals are on again after any run.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolBar>
#include <sstream>

#include "glyphwindowfixture.h"
#include "qzynapplication.h"
#include "qzynfffuncchardup.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_duplicate {

using namespace velmotest;
using glyphwindow::Window;

namespace {

// DejaVuSans that refuses every new glyph id.
class RefusingFont : public QZYNffOTF
{
public:
    explicit RefusingFont(const QString &path) : QZYNffOTF(path, 3) {}
    bool setGid(unsigned, ZYNGlyphIndex, const ZYNGid &) override { return false; }
};

int glyphCount(const std::string &path)
{
    return std::stoi(fontToolsEval(path, "len(f.getGlyphOrder())"));
}

} // namespace

TEST(Duplicate, AppendsTheGlyphSavedAndReadBack)
{
    struct Case
    {
        const char *font;
        unsigned gid;
    };
    for (const Case &c : {Case{"DejaVuSans.ttf", 36}, Case{"FreeSerif.otf", 35}}) {
        isolateSettings();
        Window w(c.font, c.gid);
        auto *dup = w.function<QZYNffFuncCharDup>();
        ASSERT_NE(dup, nullptr) << c.font;
        EXPECT_EQ(dup->duplicateAction()->text(), "Duplicate");
        EXPECT_EQ(dup->duplicateAction()->shortcut(), QKeySequence("Ctrl+Shift+C"));
        QMenu *menu = dup->findMainWindowMenu(w.window.get(), QStringList{"&Edit"});
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->actions().contains(dup->duplicateAction()));
        QToolBar *bar = dup->findMainWindowToolBar(w.window.get(), "Edit");
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->actions().contains(dup->duplicateAction()));
        const int before = glyphCount(w.path);
        const unsigned expected = uclGidNumber(&static_cast<const ZYNGid &>(w.file->gidNew(0)));
        EXPECT_EQ(expected, unsigned(before)) << c.font;
        captureOut([&] { dup->duplicateAction()->trigger(); });
        EXPECT_FALSE(w.file->signalsBlocked());
        EXPECT_EQ(w.item()->gid, expected) << c.font;
        EXPECT_EQ(w.file->glyphXList(0).listCount(), before + 1);
        const std::string saved = tempDir() + "/dup-" + c.font;
        captureOut([&] { EXPECT_EQ(w.file->saveAs(QString::fromStdString(saved)), 1) << c.font; });
        EXPECT_EQ(glyphCount(saved), before + 1) << c.font;
        const std::string out = tempDir() + "/dup.txt";
        ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/copied_glyph.py' '" + saved + "' " +
                             std::to_string(c.gid) + " '" + saved + "' " + std::to_string(before) + " 0.01 > '" +
                             out + "'"),
                  0);
        const std::string said = readFile(out);
        EXPECT_NE(said.find("outline same"), std::string::npos) << said;
        std::istringstream lines(said);
        for (std::string l; std::getline(lines, l);)
            if (l.rfind("advance ", 0) == 0) {
                std::istringstream in(l.substr(8));
                double a = 0, b = 0;
                in >> a >> b;
                EXPECT_EQ(a, b) << c.font;
            }
        EXPECT_TRUE(otsSanitizes(saved)) << c.font;
    }
}

TEST(Duplicate, RefusedIdGivesTheMessageAndFreesTheSignals)
{
    isolateSettings();
    const QString path = QString::fromStdString(copyToTemp(fontPath("DejaVuSans.ttf"), "dup-refusing.ttf"));
    Window w([&] { return new RefusingFont(path); }, 36);
    auto *dup = w.function<QZYNffFuncCharDup>();
    ASSERT_NE(dup, nullptr);
    const int before = w.file->glyphXList(0).listCount();
    velmotest::logToStdout();
    const std::string log = captureOut([&] { dup->duplicateAction()->trigger(); });
    EXPECT_NE(log.find("[ERROR] Failed to duplicate character 36 as " + std::to_string(before) + "."),
              std::string::npos)
        << log;
    EXPECT_EQ(w.item()->gid, 36u);
    EXPECT_FALSE(w.file->signalsBlocked());
}

} // namespace test_duplicate
} // namespace

// SMF reference data: settings, the process-wide files, characters with
// their current element, drawing, and the preferences page driven offscreen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "qttesthelpers.h"
#include "qzynchartrans.h"
#include "qzynmodal.h"
#include "qzynsmf.h"
#include "smf.h"
#include "smffixture.h"

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_smfdata {

namespace {

// The static variable makes tempDir() run once, so the tests share one folder for the whole run.
// SetUp writes the SMF files into it anew each time.
std::string folder()
{
    static const std::string dir = velmotest::tempDir();
    return dir;
}

// Writes one file into the shared folder and returns its path. A failed write is reported but does
// not stop the test.
std::string fixture(const std::string &name, const std::string &text)
{
    const std::string p = folder() + "/" + name;
    EXPECT_TRUE(velmotest::writeFile(p, text));
    return p;
}

// Images a person would look at stay in the build folder.
QString imagePath(const QString &name)
{
    const QString dir = QString(VELMO_TEST_CACHE) + "/../images";
    QDir().mkpath(dir);
    return QDir(dir).absoluteFilePath(name);
}

// uSmf is one object for the whole process, so open files and a pending element request would pass
// from test to test. SetUp puts both back and writes new files; TearDown closes what the test
// opened, while the folder still has its files.
class SmfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velmotest::isolateSettings();
        // Closing open files prints a line, which the capture keeps out of the test output.
        velmotest::captureOut([] { uSmf.close(); });
        // The value -1 means that no element is requested.
        uSmf.setRequestedElement(-1);
        const velmotest::SmfFiles f = velmotest::writeSmfFiles(folder());
        element = f.element;
        stroke = f.stroke;
        EXPECT_FALSE(velmotest::readFile(element).empty());
    }
    void TearDown() override
    {
        velmotest::captureOut([] { uSmf.close(); });
    }
    // Changes the settings store and nothing else: uSmf opens no file here but at the next access
    // that needs one. Bit 0 of the flags switches the tool on, hence the default of 1.
    void configure(const std::string &e, const std::string &s, int flags = 1)
    {
        uSet.setValue("/tool/gedt/func/smf/flags", flags);
        uSet.setValue("/tool/gedt/func/smf/element", QByteArray(e.c_str()));
        uSet.setValue("/tool/gedt/func/smf/stroke", QByteArray(s.c_str()));
    }
    std::string element, stroke;
};

} // namespace

TEST_F(SmfTest, SettingsChangeAndStore)
{
    QZYNSmfSettings s;
    EXPECT_EQ(s.flags(), 0);
    EXPECT_STREQ(s.elementPath(), "");
    EXPECT_FALSE(s.changeElementPath(nullptr));
    EXPECT_TRUE(s.changeElementPath("/e.smf"));
    // The change functions return whether the value differs from the one held, so setting the same
    // path again gives false.
    EXPECT_FALSE(s.changeElementPath("/e.smf"));
    EXPECT_TRUE(s.changeFlags(1));
    s.changeStrokePath("/s.smf");
    // The caller passes the group's prefix and settingsIO() adds "smf/" and the name of the value,
    // as the keys read below show.
    s.settingsIO("/tool/gedt/func", QZYNSettings::Write);
    EXPECT_EQ(uSet.value("/tool/gedt/func/smf/flags").toInt(), 1);
    EXPECT_EQ(uSet.value("/tool/gedt/func/smf/stroke").toByteArray(), "/s.smf");
    QZYNSmfSettings t;
    EXPECT_NE(s, t);
    t.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    EXPECT_EQ(s, t);
    // A value of the wrong type is left unread: the flags keep their value,
    // and one warning names the key.
    uSet.setValue("/tool/gedt/func/smf/flags", "on");
    // The list of warnings is shared by the process and may already hold some, so the test
    // compares with the count before the read.
    const int warned = uSet.warnings().size();
    t.settingsIO("/tool/gedt/func", QZYNSettings::Read);
    EXPECT_EQ(t.flags(), 1);
    ASSERT_EQ(uSet.warnings().size(), warned + 1);
    EXPECT_TRUE(uSet.warnings().last().startsWith("[WARNING] The setting \"/tool/gedt/func/smf/flags\" in "));
}

TEST_F(SmfTest, OpenReportsMissingPaths)
{
    // The element path is examined first and ends the attempt, so one message appears although
    // both paths are unusable.
    std::string out = velmotest::captureOut([] { EXPECT_FALSE(uSmf.open("", "")); });
    EXPECT_EQ(out, "[ERROR] SMF element file not specified.\n");
    out = velmotest::captureOut([&] { EXPECT_FALSE(uSmf.open(element.c_str(), nullptr)); });
    EXPECT_EQ(out, "[ERROR] SMF stroke file not specified.\n");
    const std::string missing = folder() + "/missing.smf";
    out = velmotest::captureOut([&] { EXPECT_FALSE(uSmf.open(missing.c_str(), stroke.c_str())); });
    // The line announcing the attempt is printed before the files are tried, so a failure shows
    // two lines, both with the two paths.
    EXPECT_EQ(out, "open SMF files \"" + missing + "\" and \"" + stroke + "\"\n[ERROR] Failed to open SMF files \"" +
                       missing + "\" and \"" + stroke + "\".\n");
    out = velmotest::captureOut([&] { EXPECT_TRUE(uSmf.open(element.c_str(), stroke.c_str())); });
    EXPECT_EQ(out, "open SMF files \"" + element + "\" and \"" + stroke + "\"\n");
    // The files opened after the failed attempt are the ones named on closing, so the failure left
    // no stale paths behind.
    out = velmotest::captureOut([] { uSmf.close(); });
    EXPECT_EQ(out, "close SMF files \"" + element + "\" and \"" + stroke + "\"\n");
    EXPECT_FALSE(uSmf.isOpen());
}

TEST_F(SmfTest, CharactersFromTheSettings)
{
    // A negative number is answered with null before the settings or files are looked at: nothing
    // is printed and nothing is opened.
    std::string out = velmotest::captureOut([] { EXPECT_EQ(uSmf.getChar(-1), nullptr); });
    EXPECT_EQ(out, "");
    EXPECT_FALSE(uSmf.isOpen());
    EXPECT_FALSE(uSmf.isActive());

    // Without paths every access reports and tries again.
    out = velmotest::captureOut([] { EXPECT_EQ(uSmf.getChar(100), nullptr); });
    EXPECT_EQ(out, "[ERROR] SMF element file not specified.\n");
    out = velmotest::captureOut([] { EXPECT_EQ(uSmf.getChar(100), nullptr); });
    EXPECT_EQ(out, "[ERROR] SMF element file not specified.\n");

    configure(element, stroke);
    EXPECT_TRUE(uSmf.isActive());
    SMFCHAR *c = nullptr;
    // The new paths are picked up by the access itself, without a call to checkPrefs() in between.
    velmotest::captureOut([&] { c = uSmf.getChar(100); });
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->num_elements, 2);
    // getChar() hands the character over to the caller, who must free it. The function takes the
    // address of the pointer.
    freesmfchar(&c);
    // The files are open here, so null means that character 999 does not exist and not that
    // opening failed.
    EXPECT_EQ(uSmf.getChar(999), nullptr);

    EXPECT_EQ(uSmf.encodingName(1), "e.smf; sorted by element");
    EXPECT_EQ(uSmf.encodingName(3), "e.smf; sorted by glyph");

    // A settings change closes the files at the next check.
    QSignalSpy spy(&uSmf, SIGNAL(prefsChanged()));
    // uSmf has already taken over the stored values during the accesses above, so this check finds
    // no difference and emits nothing.
    uSmf.checkPrefs();
    EXPECT_EQ(spy.count(), 0);
    configure(element, stroke, 0);
    // Switching the flag off is a change: one signal, and the files are closed.
    out = velmotest::captureOut([] { uSmf.checkPrefs(); });
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(uSmf.isOpen());
}

TEST_F(SmfTest, ListsAndNeighbours)
{
    configure(element, stroke);
    UCL list;
    uclInit(&list);
    // The first access after configure() opens the files and prints a line, hence the capture; the
    // later calls find them open.
    velmotest::captureOut([&] { uSmf.findChars(list, 1); });
    ASSERT_EQ(uclNumEntries(&list), 4u);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(&list, 0)), 50u);
    EXPECT_EQ(uclGidNumber(uclIndexGid(&list, 3)), 300u);
    EXPECT_EQ(uclAttrFlags(&list, 0xff), 1);

    zynselection<uint32_t> wanted;
    wanted.select(11, 12);
    // The list is reused: findElements() replaces its contents, as the count of 4 shows, where
    // appending would have given 8. Here an entry's code is the element number and its gid the
    // character, so a character appears once for each wanted element it holds.
    uSmf.findElements(list, wanted, 3);
    ASSERT_EQ(uclNumEntries(&list), 4u); // 100:11, 200:11, 200:12, 300:12
    EXPECT_EQ(uclGidNumber(uclIndexGid(&list, 0)), 100u);
    EXPECT_EQ(uclCodeNumber(uclIndexCode(&list, 0)), 11u);
    EXPECT_EQ(uclGidNumber(uclIndexGid(&list, 3)), 300u);
    uclExit(&list);

    // Neighbours of a number that need not exist itself: 150 lies between 100 and 200 and gets
    // both. Before the first character there is no previous one, after the last no next one, and
    // -1 has neither. A missing neighbour is reported as -1.
    struct Case {
        int32_t n, previous, next;
    } cases[] = {{-1, -1, -1}, {10, -1, 100}, {150, 100, 200}, {200, 100, 300}, {250, 200, 300}, {400, 300, -1}};
    for (const Case &c : cases) {
        // Both start at 7, a value that is never expected, so a result left unassigned would be
        // noticed.
        int32_t p = 7, n = 7;
        uSmf.findElements(c.n, p, n);
        EXPECT_EQ(p, c.previous) << c.n;
        EXPECT_EQ(n, c.next) << c.n;
    }
}

// load() chooses the current element by number, not by index: the element current before, if the
// new character has it; else the requested one, if it occurs, which also uses up the request; else
// the first.
TEST_F(SmfTest, CurrentElementAcrossLoads)
{
    configure(element, stroke);
    QZYNSmfChar ch;
    velmotest::captureOut([&] { EXPECT_TRUE(ch.load(uSmf, 300)); });
    EXPECT_EQ(ch.currentElement(), 0);
    // The first argument selects the direction, true meaning backwards; the second says whether to
    // move or just to ask. The result tells whether a further element exists in that direction.
    EXPECT_FALSE(ch.nextElement(false, false)); // one element
    EXPECT_FALSE(ch.nextElement(true, true));
    EXPECT_EQ(ch.currentElement(), 0);

    ASSERT_TRUE(ch.load(uSmf, 100));
    int32_t number;
    const char *name;
    bool prev, next;
    ASSERT_TRUE(ch.getElementInfo(number, name, prev, next));
    EXPECT_EQ(number, 10);
    EXPECT_STREQ(name, "ten");
    EXPECT_FALSE(prev);
    EXPECT_TRUE(next);
    // The move goes from index 0 to 1, and false says that nothing follows index 1.
    EXPECT_FALSE(ch.nextElement(false, true)); // moved to the last
    EXPECT_EQ(ch.currentElement(), 1);
    // A question without a move: the previous element exists, and element 11 stays current for the
    // load below.
    EXPECT_TRUE(ch.nextElement(true, false));

    // Element 11 is in character 200 too: it stays current.
    ASSERT_TRUE(ch.load(uSmf, 200));
    // Element 11 was at index 1 in character 100 and is at index 0 here, so the number was kept
    // and the index adapted.
    EXPECT_EQ(ch.currentElement(), 0);
    ch.getElementInfo(number, name, prev, next);
    EXPECT_EQ(number, 11);

    // 300 lacks 11; a pending request for 10 does not occur either: first element.
    uSmf.setRequestedElement(10);
    ch.nextElement(false, true); // element 12 current
    ASSERT_TRUE(ch.load(uSmf, 300)); // 12 kept
    EXPECT_EQ(ch.findElement(12), 0);
    // Since element 12 was found, the request was not needed and stays pending for a later load.
    EXPECT_EQ(uSmf.requestedElement(), 10);
    ASSERT_TRUE(ch.load(uSmf, 100)); // 12 absent, request 10 present
    EXPECT_EQ(ch.currentElement(), 0);
    // Index 0 would also be the fallback choice. The request set back to -1 is what shows that
    // element 10 was chosen because it was requested.
    EXPECT_EQ(uSmf.requestedElement(), -1);

    EXPECT_EQ(ch.boundingRect(), QRectF(0, 0, 100, 100));
    EXPECT_EQ(ch.findElement(-1), -1);
    EXPECT_EQ(ch.findElement(99), -1);

    // A failed load also drops the character loaded before, so the queries below must not answer
    // with the data of character 100.
    EXPECT_FALSE(ch.load(uSmf, 999));
    EXPECT_EQ(ch.boundingRect(), QRectF(0, 0, 0, 0));
    EXPECT_FALSE(ch.getElementInfo(number, name, prev, next));
    // The output values are reset on failure as well; element number and name of the earlier calls
    // do not linger.
    EXPECT_EQ(number, -1);
    EXPECT_EQ(name, nullptr);
}

TEST_F(SmfTest, DrawPaintsTheCurrentElementRed)
{
    configure(element, stroke);
    QZYNSmfChar ch;
    velmotest::captureOut([&] { ASSERT_TRUE(ch.load(uSmf, 100)); });
    QImage img(240, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The mapping is x' = 20 + 2x and y' = 220 - 2y. The negative view height turns glyph
    // coordinates, which grow upwards, into image rows, which grow downwards: glyph y 0 is row
    // 220, 50 is row 120 and 100 is row 20.
    QZYNCharTrans t;
    t.viewSizeX = 200;
    t.glyphSizeX = 100;
    t.viewOriginX = 20;
    t.viewSizeY = -200;
    t.glyphSizeY = 100;
    t.viewOriginY = 220;
    // Called after the sizes are set, because the directions depend on their signs, and before the
    // transformation is used.
    t.updateCoordinateDirections();
    {
        // The block ends the painter before the image is saved and read.
        QPainter p(&img);
        // Smoothed edges would give mixed colours, while the count below accepts pure red and pure
        // black.
        p.setRenderHint(QPainter::Antialiasing, false);
        ch.draw(&p, t);
    }
    ASSERT_TRUE(img.save(imagePath("smf_character_100.png")));
    // Element 0 (box y 0..50) is current and red, element 1 (y 50..100) black.
    int red = 0, black = 0, misplacedRed = 0, misplacedBlack = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            const bool lowerHalf = y >= 120; // glyph y below 50
            if (c == qRgb(255, 0, 0)) {
                ++red;
                misplacedRed += !lowerHalf;
            } else if (c == qRgb(0, 0, 0)) {
                ++black;
                // The lower edge of the black element falls on row 120, so black is tolerated down
                // to row 122 and counted as misplaced from row 123 on.
                misplacedBlack += lowerHalf && y > 122;
            }
        }
    // Without a minimum of coloured pixels, an empty image would pass the two checks for misplaced
    // ones.
    EXPECT_GT(red, 10);
    EXPECT_GT(black, 10);
    EXPECT_EQ(misplacedRed, 0);
    EXPECT_EQ(misplacedBlack, 0);
}

TEST_F(SmfTest, PreferencesPageAsAUserDrivesIt)
{
    QZYNSmfPreferencesSetup page;
    EXPECT_EQ(page.objectName(), "QZYNSmfPreferencesSetup");
    EXPECT_EQ(page.size(), QSize(412, 267));
    EXPECT_EQ(page.m_activate_checkbox->text(), " Activate SMF Tool");
    EXPECT_TRUE(page.m_element_edit->isReadOnly());

    QZYNSmfSettings s;
    // The value 5 is binary 101. Bit 0 ticks the check box; bit 2 has no widget on the page and
    // matters further down.
    s.changeFlags(5);
    s.changeElementPath(element.c_str());
    page.setUiSettings(s);
    EXPECT_TRUE(page.m_activate_checkbox->isChecked());
    EXPECT_EQ(page.m_element_edit->text().toStdString(), element);
    EXPECT_EQ(page.m_stroke_edit->text(), "");

    QList<QZYNModal::Request> seen;
    // The handler stands in for the file dialog: it records the request and answers with the
    // stroke file, so the click below returns without a user.
    QZYNModal::Handler old = QZYNModal::setHandler([&](const QZYNModal::Request &r) {
        seen << r;
        QZYNModal::Answer a;
        a.files << QString::fromStdString(stroke);
        return a;
    });
    page.show();
    QTest::mouseClick(page.m_stroke_button, Qt::LeftButton);
    // Restored before the assertions, since the handler refers to local variables and an early
    // return must not leave it installed.
    QZYNModal::setHandler(old);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].filter, "SMF file (*.smf);;All files (*)");
    EXPECT_EQ(page.m_stroke_edit->text().toStdString(), stroke);
    ASSERT_TRUE(page.grab().save(imagePath("smf_preferences_page.png")));

    QZYNSmfSettings back;
    back.changeFlags(7);
    page.getUiSettings(back);
    // The page writes the whole flags value from its check box: the 7 set before becomes 1, and
    // the other bits are not preserved.
    EXPECT_EQ(back.flags(), 1);
    EXPECT_STREQ(back.elementPath(), element.c_str());
    EXPECT_STREQ(back.strokePath(), stroke.c_str());

    QTest::mouseClick(page.m_activate_checkbox, Qt::LeftButton, Qt::NoModifier,
                      QPoint(8, page.m_activate_checkbox->height() / 2)); // on the box
    page.getUiSettings(back);
    EXPECT_EQ(back.flags(), 0);
    s.changeElementPath("");
    page.setUiSettings(s);
    EXPECT_EQ(page.m_element_edit->text(), "");
}

TEST_F(SmfTest, DamagedFilesGiveNoCharacter)
{
    const std::string badElements = fixture("bad_e.smf", "100,9,10,0,0\nx,y\n");
    const std::string badStrokes = fixture("bad_s.smf", "10,ten,5\n1,400\n");
    const struct {
        const char *what;
        std::string elements, strokes;
    } cases[] = {
        {"both damaged", badElements, badStrokes},
        {"elements damaged", badElements, stroke},
        {"strokes damaged", element, badStrokes},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The files of the previous round must be closed before the next pair is configured.
        velmotest::captureOut([] { uSmf.close(); });
        configure(c.elements, c.strokes);
        QZYNSmfChar ch;
        // Starting with true makes sure that the false below comes from load().
        bool loaded = true;
        velmotest::captureOut([&] {
            // The readers also write to the error stream. Google Test allows one capture of that
            // stream at a time, so it is ended within the same round; the text itself is dropped.
            testing::internal::CaptureStderr();
            loaded = ch.load(uSmf, 100);
            testing::internal::GetCapturedStderr();
        });
        EXPECT_FALSE(loaded);
        EXPECT_EQ(ch.character(), nullptr);
        // Navigating and drawing the missing character stay safe and empty.
        QImage img(50, 50, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            ch.draw(&p, QZYNCharTrans());
        }
        EXPECT_EQ(img.pixel(25, 25), qRgb(255, 255, 255));
        EXPECT_FALSE(ch.nextElement(false, true));
        EXPECT_EQ(ch.currentElement(), 0);
        // The outputs start with the opposite of what is expected, so each check shows that
        // getElementInfo() assigned the value although there is no character.
        int32_t number = 0;
        const char *name = "";
        bool prev = true, next = true;
        EXPECT_FALSE(ch.getElementInfo(number, name, prev, next));
        EXPECT_EQ(number, -1);
        EXPECT_EQ(name, nullptr);
        EXPECT_FALSE(prev);
        EXPECT_FALSE(next);
        EXPECT_TRUE(ch.boundingRect().isNull());
    }
}

} // namespace test_smfdata
} // namespace

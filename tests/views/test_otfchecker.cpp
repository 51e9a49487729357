// The consistency checker window and its Header page, driven as a user
// drives them: the TTC selector, the tab index and geometry settings, the
// three check groups with their choices (case tables of the weight, style,
// metric and caret rules), dropping single values by a click, Apply and
// Uncheck, two windows on one file, another font of a collection; the bound
// and expected values of real fonts against fontTools and the rules
// computed from fontTools' values (tests/tools/checker_head.py); applied
// values saved through the real save path, read back by fontTools and
// passed by ots-sanitize; fonts without 'vhea', 'CFF ', with a damaged
// 'OS/2'; PNG renders of the page. The Version page's rows of name ID 5
// records through rescans, its values against fontTools and its edits
// saved; the Statistics page against fontTools' glyphs and recalculation,
// its GID labels, the instruction maximum of the font programs, the cache
// of the statistics, Apply saved, missing and damaged tables.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTableView>
#include <QScrollBar>
#include <QTextEdit>
#include <QSignalSpy>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>

#include "checkerfixture.h"
#include "otfchecker.h"
#include "otfcheckerhead.h"
#include "otfcheckername.h"
#include "otfcheckerstatistics.h"
#include "otfcheckerversion.h"
#include "modelcheck.h"
#include "qzynapplication.h"
#include "qzynffmediator.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnodedict.h"
#include "qzynffvalue.h"
#include "qzynffxlineedit.h"
#include "qzynsettings.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttstat.h"
#include "ttutil.h"
#include "viewsapp.h"

// Drives the consistency checker window through real widgets and compares what it shows with
// values computed independently by fontTools scripts. A typical test opens a font, sets up a
// window on it with checkerOn, alters table fields through the node tree or the edits, clicks
// Check, Apply or Uncheck, and then reads edits, labels and pending marks. The tests that save
// reopen the written file with fontTools, so the loop from widget to font bytes is closed. Script
// output is cached in named files, and its helpers turn it into maps and records the tests index.
// Fonts are declared before the windows on them, so the windows go first at the end of a scope.
VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_otfchecker {

using namespace velmotest;
using namespace checkerfixture;

namespace {

// Gives each test its own settings and node dictionary. gtest builds a new fixture object per
// test, so choices stored by one test must not decide the default page or buttons seen by the
// next; the settings test relies on starting with nothing stored. The dictionary is a member and
// therefore outlives the fonts and windows, which are locals of the test bodies.
class CheckerTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
    NodeDictionary dict;
};

// Returns the root node of one font in the file. Paths such as "head/Struct/macStyle" are looked
// up relative to it, which is why the font number matters for a collection and can stay 0 for a
// single font.
QZYNffNode *fontNode(QZYNffOTF *f, unsigned font = 0)
{
    return QZYNffOTF::OTFMainNode(f, font);
}

// The page's edit of a name as checker_head.py prints it ("macStyleEdit").
QZYNffXLineEdit *edit(OTFCheckerHead *page, const std::string &name)
{
    // Ties the script's names to the object names of the widgets: "usWinAscentEdit" is looked up
    // as "m_usWinAscentEdit". A renamed widget gives null here, so the caller has to assert the
    // result before using it.
    return page->findChild<QZYNffXLineEdit *>(QString::fromStdString("m_" + name));
}

// Formats a number from the script with the validator of the edit itself, so the comparison holds
// whatever notation that edit uses. A '.' or an 'e' selects the floating-point reading: "-12.0"
// goes through stod, "700" through stoi. The word "none" contains an 'e' and would make stod
// throw, so callers must handle it beforehand.
QString expectedText(QZYNffXLineEdit *e, const std::string &value)
{
    if (value.find('.') != std::string::npos || value.find('e') != std::string::npos)
        return e->mediator.validator().value(std::stod(value));
    return e->mediator.validator().value(std::stoi(value));
}

// Compares the text colour of the active palette group, so the answer does not depend on whether
// the window has the focus. Red is the sign of a pending value that differs from the stored one.
bool red(QLineEdit *e)
{
    return e->palette().color(QPalette::Active, QPalette::Text) == QColor(Qt::red);
}

// Clicks the centre of a widget with any standard output captured and discarded. The mouse events
// are delivered synchronously, so what the click triggers directly is done when this returns and
// the test can look at the result on the next line.
void click(QWidget *w)
{
    captureOut([&] { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); });
}

// Changes a field in the node tree directly, not through the checker's edits. Open windows on the
// font are expected to follow such a change, and the tests use it both to prepare stored values
// and to prove that.
void setNumber(QZYNffOTF *f, const char *path, int n, unsigned font = 0)
{
    fontNode(f, font)->changeINumber(path, n, true);
}

// Collects the text a node dictionary printer writes for a value. Labels are compared with the
// output of the same printer, so the tests check which value is described and do not depend on the
// wording.
QString descriptionOf(void (*print)(QString &, int), int v)
{
    QString s;
    print(s, v);
    return s;
}

} // namespace

// ---------------------------------------------------------------- the rules

TEST(CheckerHeadRules, WeightRoundingAndCaretSlopes)
{
    // Weights go to the nearest hundred, with a half going up, and are held between 100 and 900.
    // So 449 gives 400 and 450 gives 500, while 1000 ends at 900 and both 0 and -70 end at 100.
    const int weights[][2] = {{449, 400}, {450, 500}, {0, 100}, {1000, 900}, {-70, 100}, {949, 900}, {100, 100}};
    for (const auto &w : weights)
        EXPECT_EQ(OTFCheckerHead::roundedWeightClass(w[0]), w[1]) << w[0];
    struct Slope {
        double angle;
        int ascender, upm, rise, run;
    };
    // For -12 degrees and an ascender of 800 the run is 800 * tan(12°), about 170. An ascender of
    // 0 is replaced by 2048, giving 435. At -60 degrees the run would be about 1386, more than the
    // 1000 units per em, so the run is held at 1000 and the rise becomes 1000 / tan(60°), about
    // 577. Zero units per em count as 2048, which gives 1182 to 2048. Upright is 1 to 0, and a
    // positive angle makes the run negative.
    const Slope slopes[] = {
        {-12, 800, 1000, 800, 170}, {-12, 0, 1000, 2048, 435}, {0, 800, 1000, 1, 0},
        {-60, 800, 1000, 577, 1000}, {12, 800, 1000, 800, -170}, {-60, 800, 0, 1182, 2048},
        {-90, 800, 1000, 0, 1}, {180, 800, 1000, -1, 0},
    };
    for (const Slope &s : slopes) {
        // Both results start at 7, a number that no row expects, so an output that caretSlope
        // leaves unwritten shows up as a failure.
        int rise = 7, run = 7;
        OTFCheckerHead::caretSlope(s.angle, s.ascender, s.upm, rise, run);
        EXPECT_EQ(rise, s.rise) << s.angle << " " << s.ascender;
        EXPECT_EQ(run, s.run) << s.angle << " " << s.ascender;
    }
}

// ---------------------------------------------------------------- real fonts

namespace {

// checker_head.py's lines of one font: key "stored", "ws0", ... -> name -> value.
typedef std::map<std::string, std::map<std::string, std::string>> HeadValues;

// Runs checker_head.py for one font, or takes its kept output, and files each line under its first
// word. The lines are read as three blank-separated words, so none of the values may contain a
// blank. A failed run is recorded by the expectation but does not stop the function; the map is
// then empty and the caller must check for "stored" before indexing it.
HeadValues headValues(const std::string &font, unsigned number)
{
    const std::string path = fontPath(font);
    const std::string tools = VELMO_TEST_TOOLS;
    std::string out;
    EXPECT_TRUE(cachedCommandOutput("checker_head-" + font + "-" + std::to_string(number) + ".txt",
                                    fontToolsPython() + " '" + tools + "/checker_head.py' '" + path + "' " +
                                        std::to_string(number),
                                    {path, tools + "/checker_head.py"}, &out));
    HeadValues v;
    std::istringstream in(out);
    std::string key, name, value;
    while (in >> key >> name >> value)
        v[key][name] = value;
    return v;
}

} // namespace

// First compares the values an untouched page shows with the stored ones, then plays through the
// choices of the three groups and compares the proposed values with the script's. The last two
// entries take two fonts out of one collection, which proves that the page reads the font chosen
// and not merely the first.
TEST_F(CheckerTest, BoundAndExpectedValuesOfRealFontsMatchFontTools)
{
    const std::pair<const char *, unsigned> fonts[] = {
        {"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"FreeSerifItalic.otf", 0},
        {"NotoSansCJK-Regular.ttc", 0}, {"NotoSansCJK-Regular.ttc", 2}};
    for (const auto &font : fonts) {
        SCOPED_TRACE(std::string(font.first) + " " + std::to_string(font.second));
        const HeadValues v = headValues(font.first, font.second);
        // Guards the v.at("stored") calls below, which would throw if the script had given no
        // output.
        ASSERT_EQ(v.count("stored"), 1u);
        std::unique_ptr<QZYNffOTF> f = openInstalled(font.first);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get(), font.second);
        OTFCheckerHead *page = w->m_checkhead;
        for (const auto &s : v.at("stored")) {
            QZYNffXLineEdit *e = edit(page, s.first);
            ASSERT_NE(e, nullptr) << s.first;
            // A field whose table is absent from the font is printed as "none" by the script, and
            // the page must show the same word in a disabled edit. This branch also keeps "none"
            // away from expectedText, which can read numbers only.
            if (s.second == "none") {
                EXPECT_EQ(e->text(), "none") << s.first;
                EXPECT_FALSE(e->isEnabled()) << s.first;
            } else {
                EXPECT_EQ(e->text(), expectedText(e, s.second)) << s.first;
            }
        }
        // The script prints "it1" lines only for a font that has a 'CFF ' italic angle to start
        // from, so their presence decides whether the radio button for that source may be enabled.
        EXPECT_EQ(page->m_cffRadio->isEnabled(), v.count("it1") == 1);
        // Every choice: the pending values are the rules' values, the count
        // is that of the red edits.
        struct Group {
            const char *key;
            int choices;
            // Pointers to member functions let one loop drive the three groups: set picks the
            // choice, check fills in the pending values and uncheck takes them back. The order
            // matters, as check works with the choice in force when it is called.
            void (OTFCheckerHead::*set)(int);
            void (OTFCheckerHead::*check)();
            void (OTFCheckerHead::*uncheck)();
            QLabel *message;
        };
        // The number of choices must cover the keys the script prints: ws0 to ws2, fm0 to fm5, it0
        // and it1. A choice missing from this table would go untested without any failure.
        const Group groups[] = {
            {"ws", 3, &OTFCheckerHead::setWsUse, &OTFCheckerHead::checkWs, &OTFCheckerHead::uncheckWs,
             page->m_wsMessageLabel},
            {"fm", 6, &OTFCheckerHead::setFmUse, &OTFCheckerHead::checkFm, &OTFCheckerHead::uncheckFm,
             page->m_fmMessageLabel},
            {"it", 2, &OTFCheckerHead::setItUse, &OTFCheckerHead::checkIt, &OTFCheckerHead::uncheckIt,
             page->m_itMessageLabel},
        };
        for (const Group &g : groups)
            for (int k = 0; k < g.choices; ++k) {
                const std::string key = g.key + std::to_string(k);
                // A choice the script gives no values for cannot be applied to this font, such as
                // it1 without a 'CFF ' angle, and is passed over.
                if (!v.count(key))
                    continue;
                SCOPED_TRACE(key);
                (page->*g.set)(k);
                (page->*g.check)();
                // Counts the pending edits as they are met, so the message can be compared with
                // the number the user sees in red. Edits without a table are left out by the
                // continue below, because they cannot hold a pending value.
                int differing = 0;
                for (const auto &x : v.at(key)) {
                    QZYNffXLineEdit *e = edit(page, x.first);
                    // The rules can yield a value even for a field the font lacks. The edit must
                    // go on showing "none" and stay unmarked, and x.second is not looked at in
                    // that case.
                    if (v.at("stored").at(x.first) == "none") {
                        EXPECT_EQ(e->text(), "none") << x.first;
                        EXPECT_FALSE(e->mediator.isChecked()) << x.first;
                        continue;
                    }
                    EXPECT_EQ(e->text(), expectedText(e, x.second)) << x.first;
                    // The mark and the colour have to agree: a value equal to the stored one is
                    // neither pending nor red, even though the rule produced it.
                    EXPECT_EQ(e->mediator.isChecked(), red(e)) << x.first;
                    differing += e->mediator.isChecked();
                }
                EXPECT_EQ(g.message->text(), OTFDisplay::checkerResultMessage(differing));
                (page->*g.uncheck)();
                // Taking the values back also empties the message. It has to happen before the
                // next choice, so that each choice is judged against the stored values and not
                // against leftovers of the previous one.
                EXPECT_TRUE(g.message->text().isEmpty());
            }
    }
}

// ---------------------------------------------------------------- case tables

TEST_F(CheckerTest, WeightAndStyleCases)
{
    // DejaVu Sans has an OS/2 table of version 1, FreeSerif one of version 4.
    std::unique_ptr<QZYNffOTF> v1 = openCopy(fontPath("DejaVuSans.ttf"), "ws-v1.ttf");
    std::unique_ptr<QZYNffOTF> v4 = openCopy(fontPath("FreeSerif.otf"), "ws-v4.otf");
    // Both windows stay open through the whole table and must follow the changes made to their
    // font. They are declared after the fonts and so are destroyed before them.
    std::unique_ptr<OTFChecker> w1 = checkerOn(v1.get()), w4 = checkerOn(v4.get());
    struct Case {
        // The first group of numbers is what is written to the font, the second what the page must
        // show after Check. The field use names the leading value: 0 takes macStyle, 1 takes
        // fsSelection and 2 takes the weight, and the others are derived from it.
        bool version4;
        int use, macStyle, fsSelection, weight;
        int expFsSelection, expWeight, expMacStyle;
    };
    // The two fields number their bits differently, so copying is a translation. In the third row
    // macStyle 0x0E holds italic (bit 1), underline (bit 2) and outline (bit 3); in fsSelection
    // these are bits 0, 1 and 3, which makes 0x0B. In the row with weight 449 the weight is first
    // rounded to 400, which is no longer bold, so BOLD and macStyle bit 0 are both cleared. The
    // middle weights leave the bold bits as they find them.
    const Case cases[] = {
        {true, 0, 1, 0x40, 400, 0x20, 700, 1},      // bold: BOLD set, REGULAR cleared, 700
        {true, 0, 0, 0x00, 800, 0x00, 400, 0},      // not bold: 800 becomes 400
        {true, 0, 0x0E, 0x40, 400, 0x0B, 400, 0x0E}, // italic, underline, outline copied; REGULAR cleared
        {true, 1, 0, 0x21, 400, 0x21, 700, 0x03},   // fsSelection bold italic gives macStyle 3 and 700
        {true, 1, 0x7F, 0x40, 900, 0x40, 400, 0x70}, // bits 0 to 3 follow, 4 to 6 stay
        {true, 2, 0, 0x40, 600, 0x40, 600, 0},      // 401 to 699: the bold bits stay
        {true, 2, 1, 0x20, 600, 0x20, 600, 1},
        {true, 2, 0, 0x40, 700, 0x20, 700, 1},
        {true, 2, 1, 0x20, 449, 0x00, 400, 0},
        {true, 2, 0, 0x40, 450, 0x40, 500, 0},
        {true, 2, 0, 0x40, 0, 0x40, 100, 0},
        {true, 2, 0, 0x40, 1000, 0x20, 900, 1},
        {true, 0, 0, 0x3C0, 400, 0x3C0, 400, 0},    // version 4 keeps bits 7 to 9
        {false, 0, 0, 0x3C0, 400, 0x040, 400, 0},   // version 1 clears them
        {true, 0, 0x80, 0xFC00, 400, 0x000, 400, 0}, // only bits 0-9 and 0-6 are kept
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.version4 << " use " << c.use << " M " << c.macStyle << " S "
                                        << c.fsSelection << " N " << c.weight);
        QZYNffOTF *f = c.version4 ? v4.get() : v1.get();
        OTFCheckerHead *page = (c.version4 ? w4 : w1)->m_checkhead;
        // The stored values are replaced while the window is open and nothing is pending, because
        // the previous case ended with Uncheck. The edits therefore have to take up the new values
        // before Check compares anything.
        captureOut([&] {
            setNumber(f, "head/Struct/macStyle", c.macStyle);
            setNumber(f, "OS2/Struct/fsSelection", c.fsSelection);
            setNumber(f, "OS2/Struct/usWeightClass", c.weight);
        });
        page->setWsUse(c.use);
        click(page->m_wsCheckButton);
        EXPECT_EQ(page->m_fsSelectionEdit->text(), page->m_fsSelectionEdit->mediator.validator().value(c.expFsSelection));
        EXPECT_EQ(page->m_usWeightClassEdit->text(), page->m_usWeightClassEdit->mediator.validator().value(c.expWeight));
        EXPECT_EQ(page->m_macStyleEdit->text(), page->m_macStyleEdit->mediator.validator().value(c.expMacStyle));
        // Derives the expected count from the row itself. In the first row fsSelection goes from
        // 0x40 to 0x20 and the weight from 400 to 700 while macStyle stays 1, so the message must
        // speak of two values.
        const int count = (c.expFsSelection != c.fsSelection) + (c.expWeight != c.weight) + (c.expMacStyle != c.macStyle);
        EXPECT_EQ(page->m_wsMessageLabel->text(), OTFDisplay::checkerResultMessage(count));
        // A differing value's description is that of the expected value.
        if (c.expFsSelection != c.fsSelection)
            EXPECT_EQ(page->m_fsSelectionDescriptionLabel->text(),
                      descriptionOf(QZYNffOTFNodeDict::printFsSelectionDescription, c.expFsSelection));
        if (c.expMacStyle != c.macStyle)
            EXPECT_EQ(page->m_macStyleDescriptionLabel->text(),
                      descriptionOf(QZYNffOTFNodeDict::printMacStyleDescription, c.expMacStyle));
        if (c.expWeight != c.weight)
            EXPECT_EQ(page->m_usWeightClassDescriptionLabel->text(),
                      descriptionOf(QZYNffOTFNodeDict::printUsWeightClassDescription, c.expWeight));
        // Uncheck must bring back the description too, not just the number, so the label is
        // compared with the description of the value the case stored. It also clears the way for
        // the next row.
        click(page->m_wsUncheckButton);
        EXPECT_FALSE(page->m_fsSelectionEdit->mediator.isChecked());
        EXPECT_EQ(page->m_macStyleDescriptionLabel->text(),
                  descriptionOf(QZYNffOTFNodeDict::printMacStyleDescription, c.macStyle));
    }
}

TEST_F(CheckerTest, FontMetricsAndItalicAngleCases)
{
    std::unique_ptr<QZYNffOTF> f = openCopy(fontPath("DejaVuSans.ttf"), "fm.ttf");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerHead *page = w->m_checkhead;
    auto value = [](QZYNffXLineEdit *e, int n) { return e->mediator.validator().value(n); };
    // The six numbers differ in magnitude wherever a mix-up is possible: 950 and 250 for the font
    // box, 800 and -200 for hhea, 200 for the win descent. A value taken from the wrong source
    // therefore shows.
    captureOut([&] {
        setNumber(f.get(), "head/Struct/yMin", -250);
        setNumber(f.get(), "head/Struct/yMax", 950);
        setNumber(f.get(), "hhea/Struct/ascender", 800);
        setNumber(f.get(), "hhea/Struct/descender", -200);
        setNumber(f.get(), "hhea/Struct/lineGap", 90);
        setNumber(f.get(), "OS2/Struct/usWinDescent", 200);
    });
    // Choice 3: the font box gives the win entries, hhea the typo ones.
    page->setFmUse(3);
    click(page->m_fmCheckButton);
    // The win entries are magnitudes, so a yMin of -250 is proposed as 250. The typo entries keep
    // the signs of hhea, with -200 staying negative.
    EXPECT_EQ(page->m_usWinAscentEdit->text(), value(page->m_usWinAscentEdit, 950));
    EXPECT_EQ(page->m_usWinDescentEdit->text(), value(page->m_usWinDescentEdit, 250));
    EXPECT_EQ(page->m_sTypoAscenderEdit->text(), value(page->m_sTypoAscenderEdit, 800));
    EXPECT_EQ(page->m_sTypoDescenderEdit->text(), value(page->m_sTypoDescenderEdit, -200));
    EXPECT_EQ(page->m_sTypoLineGapEdit->text(), value(page->m_sTypoLineGapEdit, 90));
    // The hhea values are a source under this choice, so they must not be marked as differing.
    EXPECT_FALSE(page->m_ascenderEdit->mediator.isChecked());
    // Choice 2: the descenders take usWinDescent with the sign of yMin.
    for (int yMin : {-250, 0, 30}) {
        // Tries a negative, a zero and a positive yMin, because the sign of the proposed
        // descenders hangs on it while their magnitude comes from usWinDescent.
        captureOut([&] { setNumber(f.get(), "head/Struct/yMin", yMin); });
        page->setFmUse(2);
        click(page->m_fmCheckButton);
        // usWinDescent is 200 and carries no sign of its own. A yMin of -250 makes the descenders
        // -200, while 0 and 30 both give +200, so zero counts with the positive side.
        const int d = yMin < 0 ? -200 : 200;
        EXPECT_EQ(page->m_descenderEdit->text(), value(page->m_descenderEdit, d)) << yMin;
        EXPECT_EQ(page->m_sTypoDescenderEdit->text(), value(page->m_sTypoDescenderEdit, d)) << yMin;
        // The win descent is what the others are derived from here and stays unmarked, and this
        // choice proposes nothing for the line gap of hhea.
        EXPECT_FALSE(page->m_usWinDescentEdit->mediator.isChecked());
        EXPECT_FALSE(page->m_lineGapEdit->mediator.isChecked());
        click(page->m_fmUncheckButton);
    }
    // Italic angles through 'post'.
    struct Angle {
        double degrees;
        int ascender, upm, rise, run;
        bool italic;
    };
    // The expected slopes follow the same arithmetic as in the table of caret slopes above, but
    // now the angle, ascender and em size have to travel through 'post', 'hhea' and 'head' to the
    // page. The row with -60 degrees uses 1000 units per em so that the limit on the run takes
    // effect.
    const Angle angles[] = {{-12, 800, 2048, 800, 170, true},  {-12, 0, 2048, 2048, 435, true},
                            {0, 800, 2048, 1, 0, false},       {-60, 800, 1000, 577, 1000, true},
                            {12, 800, 2048, 800, -170, true}};
    for (const Angle &a : angles) {
        SCOPED_TRACE(a.degrees);
        captureOut([&] {
            // The italic angle is stored as a 16.16 fixed-point number, so -12 degrees has to be
            // written as -12 * 65536, that is -786432. Writing -12 directly would be an angle of
            // almost nothing.
            setNumber(f.get(), "post/Header/italicAngle", DoubleToFixed(a.degrees));
            setNumber(f.get(), "hhea/Struct/ascender", a.ascender);
            setNumber(f.get(), "head/Struct/unitsPerEm", a.upm);
            // The style bits are set to contradict the angle on purpose: upright bits for a
            // slanted font and the italic bit for an upright one. Otherwise the proposals for the
            // two italic fields could not be told from the stored values.
            setNumber(f.get(), "head/Struct/macStyle", a.italic ? 0 : 2);
            setNumber(f.get(), "OS2/Struct/fsSelection", a.italic ? 0x40 : 0x41);
        });
        click(page->m_itCheckButton);
        EXPECT_EQ(page->m_hhea_caretSlopeRiseEdit->text(), value(page->m_hhea_caretSlopeRiseEdit, a.rise));
        EXPECT_EQ(page->m_hhea_caretSlopeRunEdit->text(), value(page->m_hhea_caretSlopeRunEdit, a.run));
        // No 'vhea' and no 'CFF ' in DejaVu Sans: "none", never counted.
        EXPECT_EQ(page->m_vhea_caretSlopeRiseEdit->text(), "none");
        EXPECT_FALSE(page->m_vhea_caretSlopeRunEdit->isEnabled());
        EXPECT_EQ(page->m_cff_ItalicAngleEdit->text(), "none");
        EXPECT_FALSE(page->m_cffRadio->isEnabled());
        // 'post' is the source of the angle with the default choice, so its own edit must stay
        // unmarked however the angle is changed.
        EXPECT_FALSE(page->m_post_italicAngleEdit->mediator.isChecked());
        EXPECT_EQ(page->m_macStyleItalicEdit->text(), value(page->m_macStyleItalicEdit, a.italic ? 2 : 0));
        // This group touches the italic bit alone. 0x40 becomes 0x41 for a slanted font and 0x41
        // goes back to 0x40 for an upright one; the REGULAR bit stays set in both, in contrast to
        // the weight and style group, which clears it.
        EXPECT_EQ(page->m_fsSelectionItalicEdit->text(), value(page->m_fsSelectionItalicEdit, a.italic ? 0x41 : 0x40));
        EXPECT_TRUE(page->m_macStyleItalicEdit->mediator.isChecked());
        click(page->m_itUncheckButton);
    }
}

// Covers the choice that takes the angle from 'CFF ', where it is a floating-point number and can
// be larger than the fixed-point field of 'post' is able to hold.
TEST_F(CheckerTest, ACFFAngleThatSixteenDotSixteenCannotHoldProposesNothing)
{
    std::unique_ptr<QZYNffOTF> f = openCopy(fontPath("FreeSerifItalic.otf"), "cffangle.otf");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerHead *page = w->m_checkhead;
    // The choice set next needs an enabled 'CFF ' radio button, so the font must really offer that
    // angle or the test would say nothing.
    ASSERT_TRUE(page->m_cffRadio->isEnabled());
    page->setItUse(1);
    // A signed 16.16 number reaches from -32768 to just below 32768. The three angles lie beyond
    // it on the high side, on the low side and at infinity, where a conversion would have no
    // meaningful result.
    for (double bad : {1e9, -40000.0, std::numeric_limits<double>::infinity()}) {
        captureOut([&] { fontNode(f.get())->changeFNumber("CFF /FontInfo/ItalicAngle", bad, true); });
        click(page->m_itCheckButton);
        for (QZYNffXLineEdit *e : page->m_ItalicAngleGroupBox->findChildren<QZYNffXLineEdit *>())
            EXPECT_FALSE(e->mediator.isChecked()) << bad << " " << e->objectName().toStdString();
        // The message must stay empty instead of reporting that the values agree, since no
        // comparison took place.
        EXPECT_TRUE(page->m_itMessageLabel->text().isEmpty());
    }
}

// ---------------------------------------------------------------- as a user

TEST_F(CheckerTest, CheckDropApplyAndTwoWindowsOnOneFile)
{
    // Works on a copy in the temporary directory, as the test changes the font and saves it. The
    // installed font stays as it was and is read again further down for comparison.
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "user.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
    // Makes macStyle bold while the other two fields still say regular and 400. With macStyle
    // leading, Check must then propose exactly two changes: fsSelection 0x20 and weight 700.
    captureOut([&] {
        setNumber(f.get(), "head/Struct/macStyle", 1);
        setNumber(f.get(), "OS2/Struct/fsSelection", 0x40);
        setNumber(f.get(), "OS2/Struct/usWeightClass", 400);
    });
    // Two windows share one font object, so a value applied in the first reaches the second
    // through the node tree. The second keeps its own pending values, which is what the checks
    // after Apply look at.
    std::unique_ptr<OTFChecker> w = checkerOn(f.get()), other = checkerOn(f.get());
    // A single font hides the TTC selector; the window is titled.
    EXPECT_TRUE(w->m_ttc_groupbox->isHidden());
    EXPECT_TRUE(w->windowTitle().contains("Consistency Checker"));
    EXPECT_TRUE(w->windowTitle().contains("user.ttf"));
    OTFCheckerHead *page = w->m_checkhead, *page2 = other->m_checkhead;
    page->setWsUse(0);
    page2->setWsUse(0);
    // The description labels show the stored values' descriptions as text.
    EXPECT_EQ(page->m_fsSelectionDescriptionLabel->textFormat(), Qt::PlainText);
    EXPECT_EQ(page->m_macStyleDescriptionLabel->text(), descriptionOf(QZYNffOTFNodeDict::printMacStyleDescription, 1));
    click(page->m_wsCheckButton);
    click(page2->m_wsCheckButton);
    EXPECT_TRUE(page->m_fsSelectionEdit->mediator.isChecked());
    // A pending edit is read-only, so a click on it can mean dropping the proposal instead of
    // starting to type. Dropping it makes the edit writable again.
    EXPECT_TRUE(page->m_fsSelectionEdit->isReadOnly());
    EXPECT_TRUE(red(page->m_fsSelectionEdit));
    EXPECT_TRUE(page->m_usWeightClassEdit->mediator.isChecked());
    EXPECT_FALSE(page->m_macStyleEdit->mediator.isChecked());
    EXPECT_EQ(page->m_wsMessageLabel->text(), "Click on values you don't want to apply.");
    EXPECT_EQ(page->m_fsSelectionDescriptionLabel->text(),
              descriptionOf(QZYNffOTFNodeDict::printFsSelectionDescription, 0x20));
    saveShot(*w, "checker_head_checked");
    // A click on the red fsSelection restores it and its description; the
    // message stays.
    click(page->m_fsSelectionEdit);
    EXPECT_FALSE(page->m_fsSelectionEdit->mediator.isChecked());
    EXPECT_FALSE(page->m_fsSelectionEdit->isReadOnly());
    EXPECT_FALSE(red(page->m_fsSelectionEdit));
    EXPECT_EQ(page->m_fsSelectionEdit->text(), page->m_fsSelectionEdit->mediator.validator().value(0x40));
    EXPECT_EQ(page->m_fsSelectionDescriptionLabel->text(),
              descriptionOf(QZYNffOTFNodeDict::printFsSelectionDescription, 0x40));
    EXPECT_EQ(page->m_wsMessageLabel->text(), "Click on values you don't want to apply.");
    // Apply writes the weight: both windows follow, the other window's
    // pending weight is dropped, its pending fsSelection stays.
    click(page->m_wsApplyButton);
    EXPECT_TRUE(page->m_wsMessageLabel->text().isEmpty());
    // Apply writes what is still pending and nothing else. The weight becomes 700, while
    // fsSelection was dropped by the click and keeps its 0x40.
    EXPECT_EQ(fontNode(f.get())->findINumber("OS2/Struct/usWeightClass"), 700);
    EXPECT_EQ(fontNode(f.get())->findINumber("OS2/Struct/fsSelection"), 0x40);
    EXPECT_EQ(page->m_usWeightClassEdit->text(), page->m_usWeightClassEdit->mediator.validator().value(700));
    // The pending weight in the other window refers to a stored value that has just changed, so it
    // is given up and the edit shows the new 700. Its fsSelection was not touched by Apply and
    // remains pending there.
    EXPECT_FALSE(page2->m_usWeightClassEdit->mediator.isChecked());
    EXPECT_EQ(page2->m_usWeightClassEdit->text(), page->m_usWeightClassEdit->text());
    EXPECT_TRUE(page2->m_fsSelectionEdit->mediator.isChecked());
    EXPECT_TRUE(f->changed());
    // Apply again with nothing pending writes nothing.
    click(page->m_wsApplyButton);
    EXPECT_EQ(fontNode(f.get())->findINumber("OS2/Struct/fsSelection"), 0x40);
    // Font metrics: Check, Uncheck restores everything in black.
    page->setFmUse(3);
    click(page->m_fmCheckButton);
    EXPECT_TRUE(page->m_usWinAscentEdit->mediator.isChecked());
    click(page->m_fmUncheckButton);
    // Looks at the edits in the group box as a whole, so a value left red or marked after Uncheck
    // is found whichever field it belongs to.
    for (QZYNffXLineEdit *e : page->m_fontMetricsGroupBox->findChildren<QZYNffXLineEdit *>())
        EXPECT_FALSE(e->mediator.isChecked() || red(e)) << e->objectName().toStdString();
    EXPECT_TRUE(page->m_fmMessageLabel->text().isEmpty());
    // Apply of the metrics choice 3: the win entries from the font box.
    click(page->m_fmCheckButton);
    // Applies the same choice 3 that was just taken back, this time for good. The saved file is
    // checked against it below.
    click(page->m_fmApplyButton);
    // Through the real save path: fontTools reads the applied values, the
    // rest as it was.
    const std::string saved = tempDir() + "/user-saved.ttf";
    // saveAs reports success with 1. The save runs with its output captured, and the expectation
    // sits inside the lambda because the return value is known only there.
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    const std::string read = fontToolsEval(
        saved, "' '.join(str(x) for x in (f['OS/2'].usWeightClass, f['OS/2'].fsSelection, f['head'].macStyle, "
               "f['OS/2'].usWinAscent, f['OS/2'].usWinDescent, f['OS/2'].sTypoAscender, f['OS/2'].sTypoDescender, "
               "f['OS/2'].sTypoLineGap, f['hhea'].ascent, f['hhea'].descent, f['hhea'].lineGap, "
               "f['post'].italicAngle, f['head'].yMin, f['head'].yMax))");
    // Reads the untouched font for the expected metrics, so the test does not contain numbers that
    // depend on the installed DejaVu version.
    const std::string before = fontToolsEval(
        fontPath("DejaVuSans.ttf"), "' '.join(str(x) for x in (f['hhea'].ascent, f['hhea'].descent, "
                                    "f['hhea'].lineGap, f['post'].italicAngle, f['head'].yMin, f['head'].yMax))");
    std::istringstream b(before);
    int hA, hD, hG, yMin, yMax;
    // The angle is kept as text. It is passed through from one fontTools output to the other, and
    // converting it to a number and back could change how it is written.
    std::string angle;
    b >> hA >> hD >> hG >> angle >> yMin >> yMax;
    std::ostringstream expected;
    // The first three are weight 700, fsSelection 64 (0x40, the dropped proposal) and macStyle 1.
    // Then come the win entries as magnitudes of yMax and yMin, the typo entries equal to hhea,
    // and finally the source fields, which must be what they were in the original.
    expected << "700 64 1 " << std::abs(yMax) << " " << std::abs(yMin) << " " << hA << " " << hD << " " << hG << " "
             << hA << " " << hD << " " << hG << " " << angle << " " << yMin << " " << yMax;
    EXPECT_EQ(read, expected.str());
    // No other field of these tables changed.
    const std::string changed = fontToolsEval(
        saved, "(lambda g, n: ' '.join(sorted(t + '.' + k for t in ('OS/2', 'hhea', 'head', 'post', 'maxp') "
               "for k in set(vars(f[t])) | set(vars(g[t])) if k not in ('checkSumAdjustment', 'modified') "
               "and n(getattr(f[t], k, None)) != n(getattr(g[t], k, None)))))(__import__('fontTools.ttLib')"
               ".ttLib.TTFont('" + fontPath("DejaVuSans.ttf") + "'), lambda v: vars(v) if hasattr(v, '__dict__') "
               "else v)");
    // Lists exactly the fields that may differ, in sorted order. macStyle is among them because
    // the test itself set it at the start, and fsSelection is missing because its proposal was
    // dropped. The check sum and the modification time are left out of the comparison, as saving a
    // font changes them in any case.
    EXPECT_EQ(changed, "OS/2.sTypoAscender OS/2.sTypoDescender OS/2.sTypoLineGap OS/2.usWeightClass "
                       "OS/2.usWinAscent OS/2.usWinDescent head.macStyle");
    EXPECT_TRUE(otsSanitizes(saved));
}

TEST_F(CheckerTest, TabIndexGeometryAndChoicesAreStored)
{
    // One font is used for the first two windows and has a 'CFF ' italic angle, so the choice 1 of
    // the italic group can be stored and restored.
    std::unique_ptr<QZYNffOTF> f = openInstalled("FreeSerifItalic.otf");
    QSize given;
    {
        // No stored settings: the last page, the default choices.
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        // The expected page is computed from the number of tabs, so the test holds when a page is
        // added.
        EXPECT_EQ(w->m_checker_tab->currentIndex(), w->m_checker_tab->count() - 1);
        EXPECT_EQ(w->m_checkhead->wsUse(), 0);
        EXPECT_EQ(w->m_checkhead->fmUse(), 3);
        EXPECT_EQ(w->m_checkhead->itUse(), 0);
        EXPECT_EQ(w->m_header_page->windowTitle(), "Header");
        w->m_checker_tab->setCurrentIndex(0);
        w->m_checkhead->setWsUse(2);
        w->m_checkhead->setFmUse(1);
        w->m_checkhead->setItUse(1);
        // The size actually requested is remembered, because the second window must come back with
        // exactly this size and not with the nominal 700 by 600.
        given = fittingSize(*w, 700, 600);
        w->resize(given);
        // Stores the state explicitly while the window still exists. The keys are then read back
        // one by one, so a fault in writing can be told from one in reading.
        w->settingsIO(QZYNSettings::Write);
    }
    EXPECT_EQ(uSet.value("/display/checker/tabindex").toInt(), 0);
    EXPECT_EQ(uSet.value("/display/checker/usews").toInt(), 2);
    EXPECT_EQ(uSet.value("/display/checker/usefm").toInt(), 1);
    EXPECT_EQ(uSet.value("/display/checker/useit").toInt(), 1);
    {
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        EXPECT_EQ(w->m_checker_tab->currentIndex(), 0);
        EXPECT_EQ(w->m_checkhead->wsUse(), 2);
        EXPECT_EQ(w->m_checkhead->fmUse(), 1);
        EXPECT_EQ(w->m_checkhead->itUse(), 1);
        EXPECT_EQ(w->size(), given);
    }
    // Stored values out of range: the last page, the default buttons; a
    // 'CFF ' choice falls back to 'post' for a font without a 'CFF ' angle.
    uSet.setValue("/display/checker/tabindex", 99);
    // The weight group has choices 0 to 2 and the metrics group 0 to 5, so 7 and -4 lie outside on
    // either side. The italic choice is left at the valid 1 stored before: it fails for another
    // reason, as DejaVu Sans has no 'CFF ' angle.
    uSet.setValue("/display/checker/usews", 7);
    uSet.setValue("/display/checker/usefm", -4);
    std::unique_ptr<QZYNffOTF> sans = openInstalled("DejaVuSans.ttf");
    std::unique_ptr<OTFChecker> w = checkerOn(sans.get());
    EXPECT_EQ(w->m_checker_tab->currentIndex(), w->m_checker_tab->count() - 1);
    EXPECT_EQ(w->m_checkhead->wsUse(), 0);
    EXPECT_EQ(w->m_checkhead->fmUse(), 3);
    EXPECT_EQ(w->m_checkhead->itUse(), 0);
    EXPECT_TRUE(w->m_checkhead->m_postRadio->isChecked());
    // Values that are no whole numbers are left unread: the page and the
    // buttons a new window shows.
    uSet.clear();
    // This window is opened with no settings stored and before the damaged ones are written. It
    // serves as the reference, so the defaults need not be repeated here as numbers.
    std::unique_ptr<OTFChecker> fresh = checkerOn(sans.get());
    // Three ways to miss a whole number: a fraction, a word and a list. Rounding 2.5 or taking the
    // first item of the list would select a page or button and show up as a difference from the
    // reference window.
    uSet.setValue("/display/checker/tabindex", "2.5");
    uSet.setValue("/display/checker/usews", "two");
    uSet.setValue("/display/checker/usefm", QStringList{"1", "2"});
    std::unique_ptr<OTFChecker> damaged = checkerOn(sans.get());
    EXPECT_EQ(damaged->m_checker_tab->currentIndex(), fresh->m_checker_tab->currentIndex());
    EXPECT_EQ(damaged->m_checkhead->wsUse(), fresh->m_checkhead->wsUse());
    EXPECT_EQ(damaged->m_checkhead->fmUse(), fresh->m_checkhead->fmUse());
}

TEST_F(CheckerTest, AnotherFontOfACollectionRebindsAndDropsPendingValues)
{
    std::unique_ptr<QZYNffOTF> f = openInstalled("NotoSansCJK-Regular.ttc");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get(), 0);
    OTFCheckerHead *page = w->m_checkhead;
    EXPECT_FALSE(w->m_ttc_groupbox->isHidden());
    EXPECT_TRUE(w->m_ttc_combo->isEnabled());
    // Index 2 is chosen below, so the selector must have at least three entries.
    ASSERT_GT(w->m_ttc_combo->count(), 2);
    page->setFmUse(3);
    click(page->m_fmCheckButton);
    // Makes sure that something is pending before the font is changed. Without this the later
    // expectation that nothing is pending would be met by a font that needs no correction.
    bool pending = false;
    for (QZYNffXLineEdit *e : page->findChildren<QZYNffXLineEdit *>())
        pending |= e->mediator.isChecked();
    EXPECT_TRUE(pending);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user. The signal is therefore sent by hand on the next line; without it the window would not
    // hear of the change.
    w->m_ttc_combo->setCurrentIndex(2);
    captureOut([&] { emit w->m_ttc_combo->activated(2); });
    for (QZYNffXLineEdit *e : page->findChildren<QZYNffXLineEdit *>()) {
        EXPECT_FALSE(e->mediator.isChecked()) << e->objectName().toStdString();
        // Compares the path of the node each edit is bound to with that of the chosen font. The
        // trailing slash keeps font 2 from matching a path that merely starts with the same
        // digits.
        EXPECT_TRUE(QByteArray(e->mediator.xnode().path()).startsWith(QZYNffOTF::OTFMainNodePath(f.get(), 2) + "/"))
            << e->objectName().toStdString();
    }
    EXPECT_TRUE(page->m_fmMessageLabel->text().isEmpty());
    saveShot(*w, "checker_head_cjk");
}

TEST_F(CheckerTest, MissingAndDamagedTablesShowNoneAndAreNamed)
{
    // The first 12 bytes of the table end before the fields the page shows, so this copy has an
    // 'OS/2' entry whose content cannot be read to the end. The other variant has no such table at
    // all, and the two must be told apart by their messages.
    const std::string shortOS2 = dejaVuTable("OS/2").substr(0, 12);
    const std::string noOS2 = dejaVuVariant("OS/2", nullptr, "no-os2.ttf");
    const std::string badOS2 = dejaVuVariant("OS/2", &shortOS2, "bad-os2.ttf");
    for (const std::string &path : {noOS2, badOS2}) {
        SCOPED_TRACE(path);
        std::unique_ptr<QZYNffOTF> f = openFont(path);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerHead *page = w->m_checkhead;
        // The eight edits bound to 'OS/2', with fsSelection appearing twice because the weight
        // group and the italic group each have an edit for it.
        const QList<QZYNffXLineEdit *> os2 = {page->m_fsSelectionEdit,    page->m_usWeightClassEdit,
                                              page->m_sTypoAscenderEdit,  page->m_sTypoDescenderEdit,
                                              page->m_sTypoLineGapEdit,   page->m_usWinAscentEdit,
                                              page->m_usWinDescentEdit,   page->m_fsSelectionItalicEdit};
        for (QZYNffXLineEdit *e : os2) {
            EXPECT_EQ(e->text(), "none") << e->objectName().toStdString();
            EXPECT_FALSE(e->isEnabled());
        }
        // The edits of other tables go on working: a problem in one table must not blank the whole
        // page.
        EXPECT_EQ(page->m_macStyleEdit->text(), page->m_macStyleEdit->mediator.validator().value(0));
        page->setFmUse(3);
        // Check is pressed in the three groups although many of their targets are missing. The
        // edits without a node must not be given a pending value, because there would be nothing
        // to write it to.
        for (QPushButton *b : {page->m_wsCheckButton, page->m_fmCheckButton, page->m_itCheckButton})
            click(b);
        for (QZYNffXLineEdit *e : os2)
            EXPECT_FALSE(e->mediator.isChecked()) << e->objectName().toStdString();
        const QString failure = OTFDisplay::tableFailureText(QZYNffXNode(fontNode(f.get())) + "OS2");
        // A damaged table is reported after the regular result, on a line of its own, so the user
        // learns why the fields show "none". A table that is simply absent is no failure: the text
        // is empty and the message is the plain one for no differences.
        if (path == badOS2) {
            ASSERT_FALSE(failure.isEmpty());
            EXPECT_TRUE(page->m_wsMessageLabel->text().endsWith("\n" + failure)) << page->m_wsMessageLabel->text().toStdString();
            EXPECT_TRUE(page->m_fmMessageLabel->text().contains(failure));
            // The note names the table and where its reading stopped.
            EXPECT_TRUE(failure.contains("'OS2'") && failure.contains("offset")) << failure.toStdString();
        } else {
            EXPECT_TRUE(failure.isEmpty());
            EXPECT_EQ(page->m_wsMessageLabel->text(), OTFDisplay::checkerResultMessage(0));
        }
        saveShot(*w, QString::fromStdString(path == badOS2 ? "checker_head_bad_os2" : "checker_head_no_os2"));
    }
}


// ---------------------------------------------------------------- name page

namespace {

// One record of the 'name' table as fontTools reads it. The four numbers together are the key
// shown in the first column of the page, and the text is the decoded string.
struct NameRecordText {
    int platform, encoding, language, nameId;
    QString text;
};

// Reads the records in file order, one JSON array per line. JSON is needed because name strings
// may contain blanks and line breaks, which would break the word-by-word reading used for the
// other scripts. The key becomes part of the cache file name, so different fonts must be given
// different keys.
std::vector<NameRecordText> fontToolsNames(const std::string &path, unsigned number, const std::string &key)
{
    const std::string tools = VELMO_TEST_TOOLS;
    std::string out;
    EXPECT_TRUE(cachedCommandOutput("checker_names-" + key + "-" + std::to_string(number) + ".txt",
                                    fontToolsPython() + " '" + tools + "/checker_names.py' '" + path + "' " +
                                        std::to_string(number),
                                    {path, tools + "/checker_names.py"}, &out));
    std::vector<NameRecordText> names;
    for (const QString &line : QString::fromStdString(out).split('\n', Qt::SkipEmptyParts)) {
        const QJsonArray a = QJsonDocument::fromJson(line.toUtf8()).array();
        names.push_back({a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toInt(), a[4].toString()});
    }
    return names;
}

// A copy of DejaVu Sans whose 'name' table holds exactly these records.
std::string nameFixture(const std::string &as, const std::vector<NameRecordText> &records)
{
    QJsonArray all;
    for (const NameRecordText &r : records)
        all.append(QJsonArray{r.platform, r.encoding, r.language, r.nameId, r.text});
    // The records travel to the script through a JSON file, which avoids any quoting of their text
    // on the command line. It is named after the font to be made, so fixtures with different names
    // do not overwrite each other's input.
    const std::string json = tempDir() + "/" + as + ".json";
    writeFile(json, QJsonDocument(all).toJson().toStdString());
    const std::string out = tempDir() + "/" + as;
    const std::string cmd = fontToolsPython() + " '" + std::string(VELMO_TEST_TOOLS) + "/checker_names.py' --make '" +
                            fontPath("DejaVuSans.ttf") + "' '" + out + "' '" + json + "'";
    EXPECT_EQ(runCommand(cmd), 0) << cmd;
    return out;
}

// Finds a row by the text of its first column, for example "[3;1;1033;6]", and gives -1 when the
// font has no such record. Callers either assert the result or use the -1 as the answer to whether
// the record exists.
int rowOf(OTFNameModel &m, int platform, int encoding, int language, int nameId)
{
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.data(m.index(r, 0)).toString() ==
            QString("[%1;%2;%3;%4]").arg(platform).arg(encoding).arg(language).arg(nameId))
            return r;
    return -1;
}

// A check message ends with its verdict as the last paragraph, after the explanation of the rule.
// The text must contain an empty line: without one the search gives -1 and the result would lose
// its first character.
QString verdictOf(const QString &message)
{
    return message.mid(message.lastIndexOf("\n\n") + 2);
}

} // namespace

TEST_F(CheckerTest, NameRowsOfRealFontsMatchFontTools)
{
    const std::pair<const char *, unsigned> fonts[] = {
        {"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"FreeSerifItalic.otf", 0},
        {"NotoSansCJK-Regular.ttc", 0}, {"NotoSansCJK-Regular.ttc", 2}};
    for (const auto &font : fonts) {
        SCOPED_TRACE(std::string(font.first) + " " + std::to_string(font.second));
        const std::vector<NameRecordText> names = fontToolsNames(fontPath(font.first), font.second, font.first);
        std::unique_ptr<QZYNffOTF> f = openInstalled(font.first);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get(), font.second);
        OTFNameModel &m = w->m_checkname->model();
        // The model tester is held in a variable so that it watches the model while the rows are
        // read. It is declared after the window and goes away before it.
        auto tester = checkModel(&m);
        ASSERT_EQ(size_t(m.rowCount()), names.size());
        for (size_t r = 0; r < names.size(); ++r) {
            const NameRecordText &n = names[r];
            EXPECT_EQ(m.data(m.index(int(r), 0)).toString(),
                      QString("[%1;%2;%3;%4]").arg(n.platform).arg(n.encoding).arg(n.language).arg(n.nameId))
                << r;
            EXPECT_EQ(m.data(m.index(int(r), 1)).toString(), n.text) << r;
            // A verdict of 1 means that the name fits and 2 that it does not. Zero would mean that
            // the row has not been judged, so opening the window must already have checked the
            // rows.
            EXPECT_NE(m.rows()[r].verdict, 0) << r;
            EXPECT_EQ(m.headerData(int(r), Qt::Vertical).toUInt(), r);
        }
        // The Macintosh and Microsoft PostScript names agree where both are
        // (Noto Sans CJK has no Macintosh names).
        const int ps = rowOf(m, 3, 1, 1033, 6);
        ASSERT_GE(ps, 0);
        // The rule demands both PostScript names. With a Macintosh record present the two agree
        // and the verdict is 1; in a font with the Microsoft name alone the missing counterpart
        // makes it 2.
        EXPECT_EQ(m.rows()[size_t(ps)].verdict, rowOf(m, 1, 0, 0, 6) >= 0 ? 1 : 2)
            << m.rows()[size_t(ps)].checkMessage.toStdString();
    }
}

TEST_F(CheckerTest, NamingGuidelines)
{
    std::unique_ptr<QZYNffOTF> f = openCopy(fontPath("DejaVuSans.ttf"), "guidelines.ttf");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFNameModel &m = w->m_checkname->model();
    auto tester = checkModel(&m);
    // Asks for the verdict on any text without putting it into the model, so a case leaves nothing
    // behind. checkName wants the index of the record in the table and not the row of the view,
    // which is why the row is translated first.
    auto fits = [&](int row, const QString &text, QString *message = nullptr) {
        QString msg;
        const bool ok = m.checkName(text, m.rows()[size_t(row)].recordIndex, msg);
        if (message)
            *message = msg;
        return ok;
    };
    // Name ID 2: DejaVu Sans is regular (fsSelection 0x40, 400, macStyle 0, angle 0).
    const int sub = rowOf(m, 3, 1, 1033, 2), macSub = rowOf(m, 1, 0, 0, 2);
    ASSERT_GE(sub, 0);
    QString msg;
    EXPECT_TRUE(fits(sub, "Regular", &msg));
    EXPECT_TRUE(msg.startsWith("The Font Subfamily name distiguishes"));
    EXPECT_TRUE(msg.contains("Current style/weight settings : fsSelection = "));
    EXPECT_EQ(verdictOf(msg), "This Font Subfamily name seems to fit the OTF guidelines.");
    // "Book" is a plausible name for a regular face, but the rule accepts the standard style names
    // only, so the font's own stored subfamily is turned down as well.
    EXPECT_FALSE(fits(sub, "Book", &msg));
    EXPECT_EQ(verdictOf(msg), "This Font Subfamily name does not fit the OTF guidelines.");
    EXPECT_TRUE(fits(macSub, "Regular"));
    EXPECT_EQ(m.rows()[size_t(sub)].verdict, 2); // the stored "Book"
    // Sets BOLD instead of REGULAR in the font. The verdict on the same text must turn around,
    // which shows that the rule reads the font's current fields on every check.
    captureOut([&] { setNumber(f.get(), "OS2/Struct/fsSelection", 0x20); });
    EXPECT_FALSE(fits(sub, "Regular"));
    EXPECT_TRUE(fits(sub, "Bold"));
    // The change of fsSelection re-checked the rows.
    EXPECT_EQ(m.rows()[size_t(sub)].verdict, 1);
    // Puts fsSelection back and changes the weight by one. "Regular" is accepted at a weight of
    // exactly 400 and refused at 401; the following lines need the 400 again.
    captureOut([&] {
        setNumber(f.get(), "OS2/Struct/fsSelection", 0x40);
        setNumber(f.get(), "OS2/Struct/usWeightClass", 401);
    });
    EXPECT_FALSE(fits(sub, "Regular"));
    captureOut([&] { setNumber(f.get(), "OS2/Struct/usWeightClass", 400); });
    // Name ID 4 from the pending family and subfamily names.
    const int macFull = rowOf(m, 1, 0, 0, 4), macFamily = rowOf(m, 1, 0, 0, 1);
    // The full name is judged against the pending strings and not the stored ones, so that a user
    // can correct several names before applying. "Alpha" with "Bold" makes "Alpha Bold"; with
    // "Regular" the subfamily is dropped and "Alpha" alone is right.
    ASSERT_TRUE(m.setData(m.index(macFamily, 1), "Alpha"));
    ASSERT_TRUE(m.setData(m.index(macSub, 1), "Bold"));
    EXPECT_TRUE(fits(macFull, "Alpha Bold", &msg));
    EXPECT_TRUE(msg.contains("Font Family name (ID 1 ) is \"Alpha\", Font Subfamily name (ID 2) is \"Bold\"."));
    EXPECT_EQ(verdictOf(msg), "This Full font name string seems to fit the OTF guidelines.");
    EXPECT_FALSE(fits(macFull, "Alpha", &msg));
    EXPECT_EQ(verdictOf(msg), "This Full font name string does not fit the OTF guidelines.");
    ASSERT_TRUE(m.setData(m.index(macSub, 1), "Regular"));
    EXPECT_TRUE(fits(macFull, "Alpha"));
    // Discards the pending family and subfamily names, so the checks that follow see the strings
    // of the font again.
    m.resetNames();
    // Name ID 5.
    const int version = rowOf(m, 3, 1, 1033, 5);
    for (const char *good : {"Version 1.000;build 7", "VERSION 2.5", "version 99999.1", "Version 2.37"})
        EXPECT_TRUE(fits(version, good)) << good;
    // Together with the accepted strings these fix the pattern: the word in one of three
    // spellings, a single blank, up to five digits, a point and at least one more digit. "Version
    // 123456.1" has six digits, "Version 1" lacks the decimal part, and the mixed case of
    // "VeRsion" is not among the spellings.
    for (const char *bad : {"Version1.0", "VeRsion 1.0", "Version 123456.1", "Version  1.0", "Version 1", ""})
        EXPECT_FALSE(fits(version, bad)) << bad;
    fits(version, "Version 1", &msg);
    EXPECT_EQ(verdictOf(msg), "This version string does not fit the OTF guidelines.");
    // Name ID 6.
    const int ps = rowOf(m, 3, 1, 1033, 6), macPs = rowOf(m, 1, 0, 0, 6);
    // The limit is 63 characters, tried on both sides with 63 and 64. The Macintosh name is first
    // set to the same long string, because otherwise the shorter case would fail for differing
    // from its counterpart and not tell anything about the length.
    const QString long63(63, 'A');
    ASSERT_TRUE(m.setData(m.index(macPs, 1), long63));
    EXPECT_TRUE(fits(ps, long63));
    EXPECT_FALSE(fits(ps, long63 + "A", &msg));
    EXPECT_EQ(verdictOf(msg), "This PostScript name string does not fit the OTF guidelines because it's longer than "
                              "63 characters.");
    // One text for each kind of refused character: a slash, a blank, a percent sign, brackets and
    // a letter outside ASCII, the last given as UTF-8 bytes.
    for (const char *bad : {"Alpha/Bold", "Alpha Bold", "Alpha%", "Alpha[1]", "Alpha\xc3\xa9"}) {
        EXPECT_FALSE(fits(ps, QString::fromUtf8(bad), &msg)) << bad;
        EXPECT_TRUE(verdictOf(msg).contains("not restricted to the permitted character subset")) << bad;
    }
    // A pending Microsoft name is what the Macintosh name is compared with.
    ASSERT_TRUE(m.setData(m.index(ps, 1), "Alpha-Bold"));
    // The comparison goes to the pending "Alpha-Bold". The name still stored in the font,
    // "DejaVuSans", is therefore refused for the Macintosh record.
    EXPECT_TRUE(fits(macPs, "Alpha-Bold"));
    EXPECT_FALSE(fits(macPs, "DejaVuSans", &msg));
    EXPECT_EQ(verdictOf(msg), "This Macintosh PostScript name string does not fit the OTF guidelines because it "
                              "differs from the respective Microsoft PostScript name string \"Alpha-Bold\".");
    m.resetNames();
    // Name ID 7 against the pending copyright; others get the default text.
    const int copyright = rowOf(m, 3, 1, 1033, 0), family = rowOf(m, 3, 1, 1033, 1);
    ASSERT_TRUE(m.setData(m.index(copyright, 1), "Trade"));
    const int trademark = rowOf(m, 3, 1, 1033, 7);
    EXPECT_EQ(trademark, -1); // DejaVu Sans has none: checked through the fixture below
    EXPECT_TRUE(fits(family, "x", &msg));
    EXPECT_EQ(msg, "No OTF guideline information available about this name string.");
    // The largest unsigned number stands for no selection. It is no error: the check answers true
    // and says that nothing is selected. An index just past the last record, tried below, is
    // accepted as well and must not be used to read a row.
    EXPECT_TRUE(m.checkName("x", 0xFFFFFFFFu, msg));
    EXPECT_EQ(msg, "No name string selected.");
    EXPECT_TRUE(m.checkName("x", unsigned(m.rowCount()), msg));
    m.resetNames();
}

TEST_F(CheckerTest, NamingGuidelinesOfFixtureTables)
{
    // Only a Macintosh PostScript name, a trademark equal to the copyright,
    // a subfamily name on platform 0 and on another language.
    const std::string lone = nameFixture(
        "names-lone.ttf", {{1, 0, 0, 0, "(c) Alpha"}, {1, 0, 0, 6, "Alpha-Bold"}, {1, 0, 0, 7, "(c) Alpha"},
                           {3, 1, 1033, 7, "Alpha is a trademark"}, {0, 3, 0, 2, "Regular"}, {3, 1, 1031, 2, "Fett"},
                           {3, 1, 1033, 6, "Beta"}});
    std::unique_ptr<QZYNffOTF> f = openFont(lone, 1);
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFNameModel &m = w->m_checkname->model();
    // Gives the verdict and message of the row with this key. If the row is missing it reports
    // that and returns verdict 0 with an empty message, so the later expectations fail as well
    // without indexing the rows by -1.
    auto verdict = [&](int p, int e, int l, int id) {
        const int row = rowOf(m, p, e, l, id);
        EXPECT_GE(row, 0) << p << " " << id;
        return row < 0 ? std::make_pair(0, QString()) : std::make_pair(int(m.rows()[size_t(row)].verdict),
                                                                         m.rows()[size_t(row)].checkMessage);
    };
    auto macTrade = verdict(1, 0, 0, 7);
    EXPECT_EQ(macTrade.first, 2);
    EXPECT_EQ(verdictOf(macTrade.second), "This Trademark string does not fit the OTF guidelines because it exactly "
                                          "matches the copyright notice in the name ID 0 string.");
    // No copyright on (3,1,1033): a trademark fits, an empty one does not.
    EXPECT_EQ(verdict(3, 1, 1033, 7).first, 1);
    QString msg;
    EXPECT_FALSE(m.checkName("", m.rows()[size_t(rowOf(m, 3, 1, 1033, 7))].recordIndex, msg));
    // A subfamily name is judged for the Macintosh Roman and the Microsoft English records. On
    // platform 0, or in German as "Fett", no rule applies, so the row passes with a text that says
    // there is no guideline.
    for (auto sub : {verdict(0, 3, 0, 2), verdict(3, 1, 1031, 2)}) {
        EXPECT_EQ(sub.first, 1);
        EXPECT_TRUE(sub.second.startsWith("No OTF guideline information available about Font Subfamily names"));
    }
    // The two PostScript names differ: each says so once.
    auto macPs = verdict(1, 0, 0, 6), msPs = verdict(3, 1, 1033, 6);
    EXPECT_EQ(macPs.first, 2);
    // Counts the sentences that begin with "This ", which shows that the disagreement is reported
    // once although the rule looks at a pair of records.
    EXPECT_EQ(macPs.second.count("This "), 1) << macPs.second.toStdString();
    EXPECT_EQ(msPs.first, 2);
    EXPECT_TRUE(verdictOf(msPs.second).contains("differs from the respective Macintosh PostScript name string "
                                                "\"Alpha-Bold\""));
    // Without a Microsoft counterpart.
    const std::string macOnly = nameFixture("names-maconly.ttf", {{1, 0, 0, 6, "Alpha-Bold"}});
    const std::string msOnly = nameFixture("names-msonly.ttf", {{3, 1, 1033, 6, "Alpha-Bold"}});
    // The same missing counterpart, tried from both sides. A lone PostScript name is refused
    // whichever platform it is for, and the message states a single reason.
    for (const std::string &path : {macOnly, msOnly}) {
        std::unique_ptr<QZYNffOTF> g = openFont(path);
        std::unique_ptr<OTFChecker> v = checkerOn(g.get());
        OTFNameModel &n = v->m_checkname->model();
        ASSERT_EQ(n.rowCount(), 1);
        const QString text = verdictOf(n.rows()[0].checkMessage);
        EXPECT_EQ(n.rows()[0].verdict, 2);
        EXPECT_TRUE(text.endsWith("PostScript name string does not exist.")) << text.toStdString();
        EXPECT_EQ(n.rows()[0].checkMessage.count("does not fit"), 1);
    }
}

TEST_F(CheckerTest, NameIdsFourAndSixInACFFFont)
{
    std::unique_ptr<QZYNffOTF> f = openInstalled("FreeSerif.otf");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFNameModel &m = w->m_checkname->model();
    // In a font with 'CFF ' outlines the Microsoft full name follows another rule than in a
    // TrueType font, so both full name records are looked up.
    const int full = rowOf(m, 3, 1, 1033, 4), ps = rowOf(m, 3, 1, 1033, 6), macFull = rowOf(m, 1, 0, 0, 4);
    ASSERT_GE(full, 0);
    QString msg;
    // Platform 3 must equal the CFF font name, whatever family and subfamily are.
    EXPECT_TRUE(m.checkName("FreeSerif", m.rows()[size_t(full)].recordIndex, msg));
    EXPECT_TRUE(msg.contains("PostScript FontName of this CFF OpenType font is \"FreeSerif\"."));
    // Family and subfamily joined would be a natural full name, but for this record the name
    // inside 'CFF ' is what counts and it has no "Regular".
    EXPECT_FALSE(m.checkName("FreeSerif Regular", m.rows()[size_t(full)].recordIndex, msg));
    EXPECT_TRUE(m.checkName("FreeSerif", m.rows()[size_t(macFull)].recordIndex, msg));
    // Gives the Macintosh record the same text that is tried next for the Microsoft one. The two
    // PostScript names then agree, and the refusal can come only from the difference to the name
    // in 'CFF '.
    ASSERT_TRUE(m.setData(m.index(rowOf(m, 1, 0, 0, 6), 1), "Other"));
    EXPECT_FALSE(m.checkName("Other", m.rows()[size_t(ps)].recordIndex, msg));
    EXPECT_EQ(verdictOf(msg), "This PostScript name string does not fit the OTF guidelines because it differs from "
                              "the CFF PostScript FontName \"FreeSerif\".");
    m.resetNames();
}

namespace {

// Double click on the string of a row, the text typed over it, Tab to commit.
void editString(QTableView *view, int row, const QString &text)
{
    const QModelIndex index = view->model()->index(row, 1);
    // The row has to be inside the viewport before its rectangle is taken, or the clicks below
    // would land outside the visible area.
    view->scrollTo(index);
    const QRect r = view->visualRect(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    // The delegate's editor is a child of the viewport while it is open. If the double click
    // opened none, the assertion leaves this helper but not the calling test, which then fails at
    // its next expectations.
    auto *editor = view->viewport()->findChild<QTextEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // The editor is left as by a click elsewhere: its text goes to the model.
    QMetaObject::invokeMethod(view, "commitData", Q_ARG(QWidget *, editor));
    // commitData and closeEditor are protected slots of the view, so they are called by name
    // through the meta object. Committing has to come first, as closing alone would drop the typed
    // text.
    QMetaObject::invokeMethod(view, "closeEditor", Q_ARG(QWidget *, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    // Closing an editor only schedules its deletion. The pending deletions are carried out here,
    // because the next call of this helper would otherwise find the old editor among the children
    // of the viewport.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

TEST_F(CheckerTest, NamePageAsAUser)
{
    const std::string path = nameFixture(
        "names-user.ttf", {{1, 0, 0, 1, "Alpha"}, {1, 0, 0, 2, "Regular"}, {1, 0, 0, 4, "Alpha"},
                           {1, 0, 0, 6, "Alpha"}, {3, 1, 1033, 1, "Alpha"}, {3, 1, 1033, 2, "Regular"},
                           {3, 1, 1033, 4, "Alpha"}, {3, 1, 1033, 6, "Alpha"}});
    std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    w->resize(760, 620);
    // The page must be the current tab of a window that is really on screen: the test measures
    // column positions and opens an editor by mouse, and neither works reliably on a hidden page.
    w->m_checker_tab->setCurrentWidget(w->m_name_page);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    OTFCheckerName *page = w->m_checkname;
    OTFNameModel &m = page->model();
    auto tester = checkModel(&m);
    QTableView *view = page->m_name_view;
    EXPECT_EQ(page->m_attributes_label->text(), "no name string selected");
    EXPECT_TRUE(page->m_message_label->text().isEmpty());
    EXPECT_FALSE(page->m_apply_button->isEnabled());
    EXPECT_EQ(page->m_help_label->text(), "Select a name string for further information.");
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "[p;e;l;id]");
    EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Name String");
    // The key column carries no item flags, so it can be neither selected nor edited; only the
    // string beside it can.
    EXPECT_EQ(m.flags(m.index(0, 0)), Qt::NoItemFlags);
    // The string column reaches the right edge.
    const int edge = view->maximumViewportSize().width() -
                     (view->verticalScrollBar()->isVisible() ? view->verticalScrollBar()->width() : 0);
    EXPECT_EQ(view->columnViewportPosition(1) + view->columnWidth(1), edge);
    // Selecting a row shows its description and its verdict.
    const int full = rowOf(m, 3, 1, 1033, 4);
    click(view->viewport());
    // The attributes line begins with the number of the record. In this fixture the four Macintosh
    // records come first, so the Microsoft full name is record 6 and the line starts with "#6
    // [3;1;1033;4] ".
    view->selectRow(full);
    EXPECT_TRUE(page->m_attributes_label->text().startsWith(QString("#%1 [3;1;1033;4] ").arg(full)))
        << page->m_attributes_label->text().toStdString();
    EXPECT_EQ(verdictOf(page->m_message_label->text()), "This Full font name string seems to fit the OTF guidelines.");
    saveShot(*w, "checker_name_selected");
    // A rich-text subfamily name is typed and shown as text; Apply follows.
    const int sub = rowOf(m, 3, 1, 1033, 2);
    editString(view, sub, "<b>Bold</b>");
    // The pending text sits in alteredString beside the stored one. The markup must arrive as the
    // characters typed: taking it for rich text would lose the tags, and the name would be written
    // wrongly.
    EXPECT_EQ(m.rows()[size_t(sub)].alteredString, "<b>Bold</b>");
    EXPECT_TRUE(page->m_apply_button->isEnabled());
    EXPECT_EQ(page->m_help_label->text(), "Press 'Apply' to make your changes take effect.");
    EXPECT_EQ(m.data(m.index(sub, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    // The full name now expects "Alpha <b>Bold</b>": its row turns red.
    EXPECT_EQ(m.rows()[size_t(full)].verdict, 2);
    EXPECT_EQ(m.data(m.index(full, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    view->selectRow(full);
    EXPECT_TRUE(page->m_message_label->text().contains("is \"<b>Bold</b>\"."))
        << page->m_message_label->text().toStdString();
    saveShot(*w, "checker_name_edited");
    // Typed back: no pending change, Apply disabled.
    editString(view, sub, "Regular");
    // Typing the stored string again cancels the change, so alteredString is emptied and Apply has
    // nothing to do. An unchanged name is thus not kept as a pending edit.
    EXPECT_TRUE(m.rows()[size_t(sub)].alteredString.isEmpty());
    EXPECT_FALSE(page->m_apply_button->isEnabled());
    EXPECT_EQ(page->m_help_label->text(), "Select a name string for further information.");
    // Reset with a row selected clears the selection.
    editString(view, sub, "Bold");
    view->selectRow(full);
    QTest::mousePress(page->m_reset_button, Qt::LeftButton);
    QTest::mouseRelease(page->m_reset_button, Qt::LeftButton);
    // Reset gives up the pending strings and the selection together, which returns the labels to
    // the state of a newly opened page.
    EXPECT_FALSE(m.hasAlteredNames());
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_EQ(page->m_attributes_label->text(), "no name string selected");
    EXPECT_FALSE(page->m_apply_button->isEnabled());
    // Apply writes the strings; the rows are checked again from the font.
    editString(view, sub, "<b>Bold</b>");
    // The full name is adjusted to the new subfamily before Apply, so its verdict is 1 afterwards.
    // Applying the subfamily alone would leave the row red.
    editString(view, rowOf(m, 3, 1, 1033, 4), "Alpha <b>Bold</b>");
    QTest::mousePress(page->m_apply_button, Qt::LeftButton);
    QTest::mouseRelease(page->m_apply_button, Qt::LeftButton);
    EXPECT_FALSE(m.hasAlteredNames());
    EXPECT_FALSE(page->m_apply_button->isEnabled());
    // Nothing is pending any more, so the text now shown comes from the font itself and proves
    // that Apply has written it.
    EXPECT_EQ(m.data(m.index(sub, 1)).toString(), "<b>Bold</b>");
    EXPECT_EQ(m.rows()[size_t(full)].verdict, 1);
    EXPECT_TRUE(f->changed());
    const std::string saved = tempDir() + "/names-saved.ttf";
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    const std::vector<NameRecordText> after = fontToolsNames(saved, 0, "names-saved");
    ASSERT_EQ(after.size(), 8u);
    // The order is that of the records in the file: four for the Macintosh, then four for
    // Microsoft. Only the two edited Microsoft strings differ from the fixture.
    const char *const expected[] = {"Alpha", "Regular", "Alpha", "Alpha", "Alpha", "<b>Bold</b>", "Alpha <b>Bold</b>",
                                    "Alpha"};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(after[i].text, QString(expected[i])) << i;
    EXPECT_TRUE(otsSanitizes(saved));
    // A second window follows the applied strings.
    std::unique_ptr<OTFChecker> other = checkerOn(f.get());
    OTFNameModel &m2 = other->m_checkname->model();
    EXPECT_EQ(m2.data(m2.index(sub, 1)).toString(), "<b>Bold</b>");
    // Fewer records rebuild the rows (under the model tester).
    auto *list = qobject_cast<QZYNffList *>(m.nameList().node());
    ASSERT_NE(list, nullptr);
    captureOut([&] {
        list->removeRange(0, 0);
        list->updateFormat(list->nodepath()->constData());
    });
    EXPECT_EQ(m.rowCount(), 7);
    // Resizing keeps the string column at the right edge.
    for (QSize size : {QSize(900, 500), QSize(700, 900), QSize(640, 420)}) {
        w->resize(size);
        QApplication::processEvents();
        QApplication::processEvents();
        // The right edge is computed again for every size, because the vertical scroll bar may
        // appear or vanish with the height and takes its width from the viewport.
        const int right = view->maximumViewportSize().width() -
                          (view->verticalScrollBar()->isVisible() ? view->verticalScrollBar()->width() : 0);
        EXPECT_EQ(view->columnViewportPosition(1) + view->columnWidth(1), right) << size.width();
    }
    saveShot(*w, "checker_name_resized");
}

TEST_F(CheckerTest, NamePageWithoutOrWithADamagedNameTable)
{
    // Forty bytes keep the start of the table but not the strings its records point to. The second
    // path has no 'name' table, and both must give an empty page.
    const std::string damaged = dejaVuTable("name").substr(0, 40);
    for (const std::string &path :
         {dejaVuVariant("name", nullptr, "no-name.ttf"), dejaVuVariant("name", &damaged, "bad-name.ttf")}) {
        SCOPED_TRACE(path);
        std::unique_ptr<QZYNffOTF> f = openFont(path, 1);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerName *page = w->m_checkname;
        EXPECT_EQ(page->model().rowCount(), 0);
        EXPECT_EQ(page->m_attributes_label->text(), "'name' table is empty");
        const QString failure = OTFDisplay::tableFailureText(page->model().nameList());
        EXPECT_EQ(page->m_message_label->text(), failure);
        // Only the damaged table has a failure to tell. For the missing one the text is empty and
        // the message label stays blank.
        EXPECT_EQ(failure.isEmpty(), path.find("no-name") != std::string::npos);
        EXPECT_FALSE(page->m_apply_button->isEnabled());
        // Both actions are called directly, since the button for Apply is disabled here. With no
        // rows there is nothing to restore or write, and the page has to come through unchanged.
        page->resetNames();
        page->applyNames();
        EXPECT_EQ(page->model().rowCount(), 0);
    }
}

TEST_F(CheckerTest, AnotherFontOfACollectionDropsPendingNames)
{
    std::unique_ptr<QZYNffOTF> f = openInstalled("NotoSansCJK-Regular.ttc");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get(), 0);
    OTFNameModel &m = w->m_checkname->model();
    auto tester = checkModel(&m);
    // The spy is attached before the first edit, so it records the change to pending as well as
    // the later one back. The last signal is what the Apply button would go by, and it must carry
    // false.
    QSignalSpy alt(&m, SIGNAL(altChanged(bool)));
    ASSERT_TRUE(m.setData(m.index(1, 1), "Pending"));
    EXPECT_TRUE(m.hasAlteredNames());
    w->m_ttc_combo->setCurrentIndex(2);
    captureOut([&] { emit w->m_ttc_combo->activated(2); });
    EXPECT_FALSE(m.hasAlteredNames());
    ASSERT_FALSE(alt.isEmpty());
    EXPECT_FALSE(alt.last().at(0).toBool());
    EXPECT_TRUE(QByteArray(m.nameList().path()).startsWith(QZYNffOTF::OTFMainNodePath(f.get(), 2) + "/"));
    const std::vector<NameRecordText> names = fontToolsNames(fontPath("NotoSansCJK-Regular.ttc"), 2,
                                                             "NotoSansCJK-Regular.ttc");
    ASSERT_EQ(size_t(m.rowCount()), names.size());
    // Row 1 is the one that was edited. It must now show the string of the other font, not the
    // pending text carried over by its row number.
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), names[1].text);
}

// ---------------------------------------------------------------- version page

namespace {

// Records of a 'name' fixture whose name ID 5 records lie at record indices
// 4 (Macintosh), 19 and 33 (Windows, German and English), as fontTools
// sorts them: Macintosh IDs 0 to 3 and 5 to 14, Windows 1031 IDs 0 to 13,
// Windows 1033 IDs 0 to 6.
std::vector<NameRecordText> versionRecords()
{
    // The positions can be counted: the Macintosh block skips ID 4, so ID 5 is at index 4 and the
    // block has 14 records. The German block starts at 14 and has its ID 5 at 19; it holds 14
    // more, so the English block starts at 28 and has its ID 5 at 33.
    std::vector<NameRecordText> r;
    for (int id = 0; id <= 14; ++id)
        if (id != 4)
            r.push_back({1, 0, 0, id, id == 5 ? "Version 1.0 mac" : QString("mac %1").arg(id)});
    for (int id = 0; id <= 13; ++id)
        r.push_back({3, 1, 1031, id, id == 5 ? "Version 1.0 de" : QString("de %1").arg(id)});
    for (int id = 0; id <= 6; ++id)
        r.push_back({3, 1, 1033, id, id == 5 ? "Version 1.0 en" : QString("en %1").arg(id)});
    return r;
}

// The rows shown: record index and edit text per visible row.
std::vector<std::pair<int, QString>> shownRows(OTFCheckerVersion *page)
{
    // Asks for isHidden and not for isVisible, because the window may not have been shown yet, and
    // then no child counts as visible. Rows without a record have a negative index and are left
    // out.
    std::vector<std::pair<int, QString>> rows;
    for (const OTFCheckerVersion::VersionSet &s : page->sets())
        if (!s.label->isHidden() && s.recordIndex >= 0)
            rows.emplace_back(s.recordIndex, s.edit->text());
    return rows;
}

} // namespace

TEST_F(CheckerTest, VersionRowsFollowTheNameRecords)
{
    const std::string path = nameFixture("versions.ttf", versionRecords());
    std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerVersion *page = w->m_checkversion;
    EXPECT_EQ(w->m_version_page->windowTitle(), "Version");
    typedef std::vector<std::pair<int, QString>> Rows;
    EXPECT_EQ(shownRows(page), (Rows{{4, "Version 1.0 mac"}, {19, "Version 1.0 de"}, {33, "Version 1.0 en"}}));
    ASSERT_EQ(page->setCount(), 3u);
    QZYNffXNode names = page->nameList();
    // The caption starts with the record number followed by platform, encoding, language and name
    // ID, which lets the user find the record in a table view.
    const char *const attributes[] = {"#4 [1;0;0;5] ", "#19 [3;1;1031;5] ", "#33 [3;1;1033;5] "};
    for (unsigned k = 0; k < 3; ++k) {
        const OTFCheckerVersion::VersionSet &s = page->sets()[k];
        EXPECT_TRUE(s.label->text().startsWith(attributes[k])) << s.label->text().toStdString();
        EXPECT_EQ(s.label->text(), OTFDisplay::nameStringLabel(names, unsigned(s.recordIndex)));
        EXPECT_TRUE(s.edit->isEnabled());
        // Added rows live in the group box.
        EXPECT_EQ(s.edit->parentWidget(), page->m_nameversion_group);
    }
    // 'head' fontRevision is bound; a TrueType font has no 'CFF ' values.
    EXPECT_EQ(page->m_headfontrevision_edit->text(), fontNode(f.get())->findValue("head/Struct/fontRevision"));
    for (QLineEdit *e : {page->m_cffversion_edit, page->m_cffcidfontversion_edit, page->m_cffcidfontrevision_edit})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    w->m_checker_tab->setCurrentWidget(w->m_version_page);
    saveShot(*w, "checker_version");

    // A record deleted in a table view: two rows at the new indices, the third hidden.
    auto *list = qobject_cast<QZYNffList *>(names.node());
    ASSERT_NE(list, nullptr);
    // Remembers the widget of the third row. When the row is no longer needed it is hidden and
    // kept for reuse, so the pointer stays valid and the number of sets stays at three.
    const QLineEdit *third = page->sets()[2].edit;
    captureOut([&] {
        // Drops the German version record 19. The records behind it move up by one, so the English
        // string is now found at 32 and the row must be bound to this new index.
        list->removeRange(19, 19);
        list->updateFormat(list->nodepath()->constData());
    });
    EXPECT_EQ(shownRows(page), (Rows{{4, "Version 1.0 mac"}, {32, "Version 1.0 en"}}));
    EXPECT_TRUE(third->isHidden());
    EXPECT_EQ(page->sets().size(), 3u);
    EXPECT_TRUE(page->sets()[1].label->text().startsWith("#32 [3;1;1033;5] "));
    // More name ID 5 records than rows: rows are added at the end of the
    // group box and all rows are bound again in record order.
    captureOut([&] {
        // After the removal, record 6 is the Macintosh string "mac 7", and 20 and 22 are "de 7"
        // and "de 9". Giving them name ID 5 raises the count from two to five, more than the three
        // rows at hand, and the new rows fall between the old ones, so the bindings have to be
        // made again in record order.
        fontNode(f.get())->changeINumber("name/List#6/nameID", 5, true);
        fontNode(f.get())->changeINumber("name/List#20/nameID", 5, true);
        fontNode(f.get())->changeINumber("name/List#22/nameID", 5, true);
    });
    EXPECT_EQ(shownRows(page), (Rows{{4, "Version 1.0 mac"}, {6, "mac 7"}, {20, "de 7"}, {22, "de 9"},
                                     {32, "Version 1.0 en"}}));
    ASSERT_EQ(page->sets().size(), 5u);
    QLayout *group = page->m_nameversion_group->layout();
    // Two sets are created for five records. Their widgets have to go to the end of the layout, so
    // the order on screen stays the order of the records.
    EXPECT_EQ(group->indexOf(page->sets()[4].edit), group->count() - 1);
    EXPECT_EQ(page->sets()[4].edit->parentWidget(), page->m_nameversion_group);
    // A string edited in a table view: the edit follows, the captions are
    // refreshed, the rows stay.
    const std::vector<OTFCheckerVersion::VersionSet> before = page->sets();
    // A false caption is planted to see whether the captions are written again. Here they must be,
    // since a record of the name list was changed.
    page->sets()[0].label->setText("stale");
    captureOut([&] { fontNode(f.get())->changeValue("name/List#32/nameString", "Version 2.0 en", true); });
    EXPECT_EQ(page->sets()[4].edit->text(), "Version 2.0 en");
    EXPECT_TRUE(page->sets()[0].label->text().startsWith("#4 [1;0;0;5] "));
    // Changing a string alters neither the number nor the position of the records, so the same
    // widgets must still stand for the same indices. Rebuilding the rows would take the edit away
    // from under a user who is typing.
    for (size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(page->sets()[k].edit, before[k].edit);
        EXPECT_EQ(page->sets()[k].recordIndex, before[k].recordIndex);
    }
    // fontRevision changed: its edit follows, the name list is not scanned.
    page->sets()[0].label->setText("stale");
    // 0x00028000 is 2.5 in 16.16 notation: 2 in the upper half and 0x8000 / 0x10000 in the lower.
    // The planted caption must survive this change, which shows that a field outside 'name' does
    // not cause another scan of the records.
    captureOut([&] { fontNode(f.get())->changeINumber("head/Struct/fontRevision", 0x00028000, true); });
    EXPECT_EQ(page->m_headfontrevision_edit->text(), fontNode(f.get())->findValue("head/Struct/fontRevision"));
    EXPECT_EQ(page->sets()[0].label->text(), "stale");
    // Typed into a row's edit: finishing the edit writes the record's string.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->m_checker_tab->setCurrentWidget(w->m_version_page);
    // The third row is bound to record 20 by now, as the rows were assigned anew above. The Return
    // key finishes the edit, and this is what writes the text to the font.
    QLineEdit *de = page->sets()[2].edit;
    de->setFocus();
    de->selectAll();
    captureOut([&] {
        QTest::keyClicks(de, "Version 3.5 de");
        QTest::keyClick(de, Qt::Key_Return);
    });
    EXPECT_EQ(fontNode(f.get())->findValue("name/List#20/nameString"), "Version 3.5 de");
    EXPECT_EQ(page->sets()[2].edit->text(), "Version 3.5 de");
    QApplication::processEvents();
    saveShot(*w, "checker_version_rows");
    // Through the real save path: fontTools reads the strings.
    const std::string saved = tempDir() + "/versions-saved.ttf";
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    // Collects the strings of name ID 5 in file order, which covers the typed string, the one
    // changed in the tree and the records whose ID was changed.
    std::vector<QString> fives;
    for (const NameRecordText &n : fontToolsNames(saved, 0, "versions-saved"))
        if (n.nameId == 5)
            fives.push_back(n.text);
    EXPECT_EQ(fives, (std::vector<QString>{"Version 1.0 mac", "mac 7", "Version 3.5 de", "de 9", "Version 2.0 en"}));
    EXPECT_EQ(fontToolsEval(saved, "f['head'].fontRevision"), "2.5");
    EXPECT_TRUE(otsSanitizes(saved));
}

TEST_F(CheckerTest, VersionValuesOfRealFontsMatchFontTools)
{
    const std::pair<const char *, unsigned> fonts[] = {
        {"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"NotoSansCJK-Regular.ttc", 0}, {"NotoSansCJK-Regular.ttc", 2}};
    // Font and window live outside the loop, since the last entry continues in the window of the
    // one before it and changes the font through the selector. For the other entries w is replaced
    // while the previous font is still needed by nobody else.
    std::unique_ptr<QZYNffOTF> f;
    std::unique_ptr<OTFChecker> w;
    for (const auto &font : fonts) {
        SCOPED_TRACE(std::string(font.first) + " " + std::to_string(font.second));
        // The collection's second font is chosen in the TTC selector of the
        // window on its first font.
        if (!f || font.second == 0) {
            f = openInstalled(font.first);
            w = checkerOn(f.get(), font.second);
        } else {
            w->m_ttc_combo->setCurrentIndex(int(font.second));
            captureOut([&] { emit w->m_ttc_combo->activated(int(font.second)); });
        }
        OTFCheckerVersion *page = w->m_checkversion;
        const std::string tools = VELMO_TEST_TOOLS;
        std::string values;
        ASSERT_TRUE(cachedCommandOutput("checker_versions-" + std::string(font.first) + "-" +
                                            std::to_string(font.second) + ".txt",
                                        fontToolsPython() + " '" + tools + "/checker_versions.py' '" +
                                            fontPath(font.first) + "' " + std::to_string(font.second),
                                        {fontPath(font.first), tools + "/checker_versions.py"}, &values));
        // The script ends its line with a line break, which would otherwise stick to the last of
        // the four fields and spoil the comparison with "None".
        values = QString::fromStdString(values).trimmed().toStdString();
        const QStringList v = QString::fromStdString(values).split('|');
        ASSERT_EQ(v.size(), 4) << values;
        // The first field is the raw fixed-point number of fontRevision and is formatted by a
        // validator before the comparison. The other three come from 'CFF ', where "None" stands
        // for an absent value and must leave the edit empty.
        EXPECT_EQ(page->m_headfontrevision_edit->text(),
                  QZYNValidator(nullptr, 15, 1, 0).value(v[0].toInt()));
        EXPECT_EQ(page->m_cffversion_edit->text(), v[1] == "None" ? QString() : v[1]);
        // Floating-point text is compared with a tolerance, as the two programs may print
        // different numbers of digits. An empty edit converts to 0 and would match a true 0, so
        // the next line checks separately that emptiness and "None" go together.
        EXPECT_NEAR(page->m_cffcidfontversion_edit->text().toDouble(), v[2] == "None" ? 0.0 : v[2].toDouble(), 1e-6);
        EXPECT_EQ(page->m_cffcidfontversion_edit->text().isEmpty(), v[2] == "None");
        EXPECT_EQ(page->m_cffcidfontrevision_edit->text(), v[3] == "None" ? QString() : v[3]);
        std::vector<std::pair<int, QString>> expected;
        const std::vector<NameRecordText> names = fontToolsNames(fontPath(font.first), font.second, font.first);
        // The position in fontTools' list is the record index the rows must carry, so it is taken
        // before filtering by name ID.
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].nameId == 5)
                expected.emplace_back(int(i), names[i].text);
        EXPECT_EQ(shownRows(page), expected);
        // Every bound edit lies below the font chosen.
        for (QZYNffValueMediator *m : page->findChildren<QZYNffValueMediator *>())
            EXPECT_TRUE(QByteArray(m->xnode().path()).startsWith(QZYNffOTF::OTFMainNodePath(f.get(), font.second) + "/"))
                << m->xnode().path();
    }
    w->m_checker_tab->setCurrentWidget(w->m_version_page);
    saveShot(*w, "checker_version_cjk");
}

TEST_F(CheckerTest, VersionPageWithoutNameTableOrFont)
{
    const std::string damaged = dejaVuTable("name").substr(0, 40);
    const std::string noName = dejaVuVariant("name", nullptr, "v-no-name.ttf");
    const std::string badName = dejaVuVariant("name", &damaged, "v-bad-name.ttf");
    // This table is intact but has no version string. It must be reported differently from a
    // missing table, although the page shows the same single disabled row in both cases.
    const std::string noFive = nameFixture("v-no-five.ttf", {{3, 1, 1033, 1, "Alpha"}, {3, 1, 1033, 2, "Regular"}});
    struct Case {
        const std::string *path;
        const char *text;
        bool failure;
    };
    // A damaged table counts as missing for the caption, with the reason of the failure added on a
    // second line. The flag decides whether that second line is expected.
    const Case cases[] = {{&noName, "'name' table is missing", false},
                          {&badName, "'name' table is missing", true},
                          {&noFive, "no version strings in 'name' table", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(*c.path);
        std::unique_ptr<QZYNffOTF> f = openFont(*c.path, 1);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerVersion *page = w->m_checkversion;
        // One set always remains as a place for the caption and the word "none", even when there
        // is no record to bind.
        ASSERT_EQ(page->sets().size(), 1u);
        const QString failure = OTFDisplay::tableFailureText(page->nameList());
        EXPECT_EQ(failure.isEmpty(), !c.failure);
        EXPECT_EQ(page->m_nameversion_label->text(), c.failure ? QString(c.text) + "\n" + failure : QString(c.text));
        EXPECT_EQ(page->m_nameversion_edit->text(), "none");
        EXPECT_FALSE(page->m_nameversion_edit->isEnabled());
        EXPECT_FALSE(page->m_nameversion_label->isHidden());
        EXPECT_EQ(page->m_headfontrevision_edit->text(), fontNode(f.get())->findValue("head/Struct/fontRevision"));
        if (c.failure) {
            w->m_checker_tab->setCurrentWidget(w->m_version_page);
            saveShot(*w, "checker_version_damaged");
        }
    }
    // No font: the handle is cleared, nothing is bound.
    std::unique_ptr<QZYNffOTF> f = openInstalled("DejaVuSans.ttf");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerVersion *page = w->m_checkversion;
    // There must be bindings beforehand, so that their absence after setOTF(nullptr, 0) means
    // something. Bindings that stayed would go on pointing into a font the page no longer belongs
    // to.
    ASSERT_FALSE(page->findChildren<QZYNffValueMediator *>().isEmpty());
    page->setOTF(nullptr, 0);
    EXPECT_TRUE(page->findChildren<QZYNffValueMediator *>().isEmpty());
    EXPECT_EQ(page->m_nameversion_label->text(), "'name' table is missing");
    EXPECT_FALSE(page->m_nameversion_edit->isEnabled());
    for (size_t k = 1; k < page->sets().size(); ++k)
        EXPECT_TRUE(page->sets()[k].edit->isHidden());
}

// ---------------------------------------------------------------- statistics page

namespace {

// checker_stats.py's lines of one font.
struct StatsValues {
    // Indexed by the TTSTAT constants, like the arrays the page gives out, so the two can be
    // compared position by position.
    int32_t rule[TTSTAT_SIZE];
    // The glyph that gives the extreme, or a negative number: -1 for none, -2 for the 'fpgm'
    // program and -3 for 'prep', as gidText spells them out.
    int32_t ruleGid[TTSTAT_SIZE];
    std::map<std::string, int> recalc;         // fontTools' own recalculation by field name
    std::map<std::string, std::string> stored; // entry path -> value or "none"
};

// The fonts whose charstring bounds checker_stats.py computes in parts (the
// bounds of Noto Sans CJK's 65,535 glyphs are nearly all of its work), each
// part a test of its own that ctest runs side by side with the others
// before the statistics test (tests/CMakeLists.txt): that test then reads
// the kept parts, or computes them itself when run alone.
const struct {
    const char *font;
    unsigned number;
} boundsInParts[] = {{"NotoSansCJK-Regular.ttc", 0}};
// Sets the number of tests that share the work as well as the names of the kept files. The test
// registration below takes its range from it, so the parts and the reader cannot disagree.
constexpr int BoundsParts = 4;

// The kept file of part `part` of a font's charstring bounds (computed
// when it is missing or older than the font or the script).
std::string statsBoundsPart(const std::string &path, unsigned number, const std::string &key, int part)
{
    const std::string tools = VELMO_TEST_TOOLS;
    // The name holds both the part and the number of parts, so results of a different division are
    // not mistaken for these.
    const std::string name = "checker_stats-" + key + "-" + std::to_string(number) + "-bounds-" +
                             std::to_string(part) + "of" + std::to_string(BoundsParts) + ".json";
    std::string out;
    EXPECT_TRUE(cachedCommandOutput(name,
                                    fontToolsPython() + " '" + tools + "/checker_stats.py' --bounds " +
                                        std::to_string(part) + " " + std::to_string(BoundsParts) + " '" + path +
                                        "' " + std::to_string(number),
                                    {path, tools + "/checker_stats.py"}, &out));
    // The output must begin as a list of lists. rfind with start 0 tests just the beginning and
    // does not search the rest of what can be a long text.
    EXPECT_EQ(out.rfind("[[", 0), 0u) << name;
    return cachedOutputPath(name);
}

// Runs checker_stats.py, handing it the parts of the bounds where a font has them, and sorts its
// lines into rules, recalculated fields and stored values. The part files count as inputs of the
// cached result, like the font and the script, so the result belongs to the bounds it was made
// from.
StatsValues statsValues(const std::string &path, unsigned number, const std::string &key)
{
    const std::string tools = VELMO_TEST_TOOLS;
    std::vector<std::string> inputs = {path, tools + "/checker_stats.py"};
    std::string parts;
    for (const auto &b : boundsInParts) {
        if (key == b.font && number == b.number) {
            for (int part = 0; part < BoundsParts; ++part) {
                inputs.push_back(statsBoundsPart(path, number, key, part));
                parts += " '" + inputs.back() + "'";
            }
        }
    }
    std::string out;
    EXPECT_TRUE(cachedCommandOutput("checker_stats-" + key + "-" + std::to_string(number) + ".txt",
                                    fontToolsPython() + " '" + tools + "/checker_stats.py' '" + path + "' " +
                                        std::to_string(number) + parts,
                                    inputs, &out));
    // Zeroes the arrays, so a statistic the script does not mention compares as 0 and not as
    // chance memory.
    StatsValues v = {};
    std::istringstream in(out);
    std::string kind;
    while (in >> kind) {
        if (kind == "rule") {
            int i, value, gid;
            in >> i >> value >> gid;
            // The index comes from text and is checked before it is used on the fixed arrays.
            if (i >= 0 && i < TTSTAT_SIZE) {
                v.rule[i] = value;
                v.ruleGid[i] = gid;
            }
        } else if (kind == "ft") {
            std::string name;
            int value;
            in >> name >> value;
            v.recalc[name] = value;
        } else {
            std::string p, value;
            in >> p >> value;
            // The lines are read by blanks, but the path of a 'CFF ' entry has one in its tag. The
            // script therefore writes an underscore, and "CFF_/FontInfo" becomes "CFF /FontInfo"
            // again before it serves as a key.
            std::replace(p.begin(), p.end(), '_', ' ');
            v.stored[p] = value;
        }
    }
    return v;
}

// Turns a GID as the page keeps it into the text of its label. The order of the tests does not
// matter, as the special numbers are all negative and real glyphs start at 0.
QString gidText(int gid)
{
    if (gid == -2)
        return "'fpgm'";
    if (gid == -3)
        return "'prep'";
    return gid == -1 ? QString("none") : QString::number(gid);
}

// A copy of a font whose tables named in `replaced` hold those bytes (a
// null pointer drops the table).
std::string fontWith(const std::string &source, const std::map<std::string, const std::string *> &replaced,
                     const std::string &as)
{
    // Takes the source font apart and builds a new one from the same tables in the same order,
    // with the replacements put in by tag. Only tags present in the source are looked up, so a
    // replacement for a table it lacks has no effect.
    RawFont raw;
    EXPECT_TRUE(parseFont(readFile(source), 0, &raw));
    std::vector<std::pair<std::string, std::string>> tables;
    for (const RawTable &t : raw.tables) {
        const auto r = replaced.find(tagText(t.tag));
        if (r == replaced.end())
            tables.emplace_back(tagText(t.tag), t.bytes);
        else if (r->second)
            tables.emplace_back(r->first, *r->second);
    }
    const std::string path = tempDir() + "/" + as;
    EXPECT_TRUE(writeFile(path, makeFont(tables, raw.version)));
    return path;
}

// Tells whether any statistic still has a pending value, whatever field it is in.
bool anyChecked(OTFCheckerStatistics *page)
{
    for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i)
        if (page->entryEdit(i)->mediator.isChecked())
            return true;
    return false;
}

} // namespace

// A part of fontTools' charstring bounds of a font, kept for the
// statistics test below (the set-up of its fixture in tests/CMakeLists.txt).
class CheckerStatsBounds : public ::testing::TestWithParam<int> {};

// The result is the file left in the cache; the returned path is not needed here. The test fails
// when the script fails or its output does not look like a list of bounds.
TEST_P(CheckerStatsBounds, PartOfFontTools)
{
    for (const auto &b : boundsInParts) {
        SCOPED_TRACE(b.font);
        statsBoundsPart(fontPath(b.font), b.number, b.font, GetParam());
    }
}

// Range leaves out its end, so with four parts the tests get 0 to 3, the same numbers statsValues
// asks for.
INSTANTIATE_TEST_SUITE_P(Parts, CheckerStatsBounds, ::testing::Range(0, BoundsParts));

TEST_F(CheckerTest, StatisticsOfRealFontsMatchFontTools)
{
    const std::pair<const char *, unsigned> fonts[] = {
        {"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"NotoSansCJK-Regular.ttc", 0}};
    // fontTools' recalculated fields and the statistic each one is.
    const std::pair<const char *, int> recalculated[] = {
        {"xMin", TTSTAT_XMIN},
        {"yMin", TTSTAT_YMIN},
        {"xMax", TTSTAT_XMAX},
        {"yMax", TTSTAT_YMAX},
        {"maxPoints", TTSTAT_MAX_POINTS},
        {"maxContours", TTSTAT_MAX_CONTOURS},
        {"maxCompositePoints", TTSTAT_MAX_COMPOSITE_POINTS},
        {"maxCompositeContours", TTSTAT_MAX_COMPOSITE_CONTOURS},
        {"maxComponentElements", TTSTAT_MAX_COMPONENTS},
        {"maxComponentDepth", TTSTAT_MAX_COMPONENT_RECURSION},
        {"advanceWidthMax", TTSTAT_ADVANCE_WIDTH_MAX},
        {"minLeftSideBearing", TTSTAT_MIN_LSB},
        {"minRightSideBearing", TTSTAT_MIN_RSB},
        {"xMaxExtent", TTSTAT_XMAX_EXTENT},
        {"advanceHeightMax", TTSTAT_ADVANCE_HEIGHT_MAX},
        {"minTopSideBearing", TTSTAT_MIN_TSB},
        {"minBottomSideBearing", TTSTAT_MIN_BSB},
        {"yMaxExtent", TTSTAT_YMAX_EXTENT},
    };
    for (const auto &font : fonts) {
        SCOPED_TRACE(std::string(font.first) + " " + std::to_string(font.second));
        const StatsValues v = statsValues(fontPath(font.first), font.second, font.first);
        // The script must know as many entries as the page. Otherwise the v.stored.at calls below
        // could throw for an entry it left out.
        ASSERT_EQ(v.stored.size(), size_t(OTFCheckerStatistics::EntryCount));
        const bool cff = v.stored.at("CFF /FontInfo/FontBBox.left") != "none";
        // Without 'vhea' the glyph store's vertical metrics are its own
        // defaults, which no table holds.
        const bool vertical = v.stored.at("vhea/Struct/advanceHeightMax") != "none";
        // Names the statistics where the script's rule is no yardstick. For 'CFF ' outlines these
        // are the ones up to the composite contours, as points and contours are counted on the
        // program's own outlines, and without 'vhea' they are the vertical ones.
        auto own = [&](int stat) {
            return (cff && stat <= TTSTAT_MAX_COMPOSITE_CONTOURS) ||
                   (!vertical && stat >= TTSTAT_ADVANCE_HEIGHT_MAX && stat <= TTSTAT_YMAX_EXTENT);
        };
        std::unique_ptr<QZYNffOTF> f = openInstalled(font.first);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get(), font.second);
        OTFCheckerStatistics *page = w->m_checkstatistics;
        for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i) {
            QZYNffXLineEdit *e = page->entryEdit(i);
            const std::string &s = v.stored.at(OTFCheckerStatistics::statisticsEntries[i]);
            if (s == "none") {
                EXPECT_EQ(e->text(), "none") << i;
                EXPECT_FALSE(e->isEnabled()) << i;
            } else {
                EXPECT_EQ(e->text(), e->mediator.validator().value(std::stoi(s))) << i;
            }
        }
        // A Check writes nothing to standard output (the log is not opened
        // on it here).
        EXPECT_EQ(captureOut([&] { QTest::mouseClick(page->m_check_button, Qt::LeftButton); }), "");
        ASSERT_TRUE(page->isCalculated());
        // The statistics are the rules over fontTools' glyphs (point and
        // contour counts compared for TrueType outlines), lowest GID on ties.
        for (int s = 0; s < TTSTAT_SIZE; ++s) {
            // The maxima from the zones to the stack elements are not derived from the glyphs, so
            // there is no rule to compare them with. They are checked through the edits below,
            // which must keep the stored numbers.
            if (s >= TTSTAT_MAX_ZONES && s <= TTSTAT_MAX_STACK_ELEMENTS)
                continue;
            if (own(s))
                continue;
            EXPECT_EQ(page->values()[s], v.rule[s]) << ttstatName(s);
            EXPECT_EQ(page->gids()[s], v.ruleGid[s]) << ttstatName(s);
        }
        // fontTools' own recalculation agrees; maxSizeOfInstructions also
        // counts the 'fpgm' and 'prep' programs, which fontTools leaves out.
        for (const auto &r : recalculated) {
            if (v.recalc.count(r.first)) {
                EXPECT_EQ(page->values()[r.second], v.recalc.at(r.first)) << r.first;
            }
        }
        if (v.recalc.count("maxSizeOfInstructions")) {
            EXPECT_GE(page->values()[TTSTAT_MAX_INSTRUCTIONS], v.recalc.at("maxSizeOfInstructions"));
            // A GID of 0 or more says that a glyph program is the longest, and then fontTools must
            // come to the same number. If 'fpgm' or 'prep' is longer, the statistic may exceed its
            // figure.
            if (page->gids()[TTSTAT_MAX_INSTRUCTIONS] >= 0) {
                EXPECT_EQ(page->values()[TTSTAT_MAX_INSTRUCTIONS], v.recalc.at("maxSizeOfInstructions"));
            }
        }
        // The edits: expected values in red where they differ from the stored.
        int differing = 0;
        for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i) {
            SCOPED_TRACE(OTFCheckerStatistics::statisticsEntries[i]);
            QZYNffXLineEdit *e = page->entryEdit(i);
            const std::string &s = v.stored.at(OTFCheckerStatistics::statisticsEntries[i]);
            const int stat = OTFCheckerStatistics::ttstatIndex[i];
            // Entries 20 to 25 are the six maxima that belong to the font programs. The stored
            // value is taken as the expected one, so they cannot differ, and their GID label reads
            // "none".
            const bool fromFont = i >= 20 && i <= 25;
            if (fromFont) {
                EXPECT_EQ(page->entryGidLabel(i)->text(), "none");
            } else {
                EXPECT_EQ(page->entryGidLabel(i)->text(), gidText(own(stat) ? page->gids()[stat] : v.ruleGid[stat]));
            }
            if (s == "none") {
                EXPECT_EQ(e->text(), "none");
                EXPECT_FALSE(e->mediator.isChecked());
                continue;
            }
            int expected = fromFont ? std::stoi(s) : page->values()[stat];
            // From entry 29 on the field takes the magnitude of the statistic, so a statistic of
            // -250 is expected as 250.
            if (i >= 29)
                expected = std::abs(expected);
            EXPECT_EQ(e->text(), e->mediator.validator().value(expected));
            // Pending, red and read-only have to go together, and they depend on one thing:
            // whether the expected number differs from the stored one. Equal values stay black and
            // editable.
            EXPECT_EQ(e->mediator.isChecked(), expected != std::stoi(s));
            EXPECT_EQ(e->mediator.isChecked(), red(e));
            EXPECT_EQ(e->isReadOnly(), e->mediator.isChecked());
            differing += e->mediator.isChecked();
        }
        EXPECT_EQ(page->m_message_label->text(), OTFDisplay::checkerResultMessage(differing));
        w->m_checker_tab->setCurrentWidget(w->m_statistics_page);
        saveShot(*w, QString("checker_statistics_%1").arg(QString(font.first).section('.', 0, 0)));
        // A second Check reuses the statistics; Uncheck restores the stored
        // values in black and keeps the GID labels.
        const std::vector<int32_t> first(page->values(), page->values() + TTSTAT_SIZE);
        click(page->m_check_button);
        EXPECT_EQ(std::vector<int32_t>(page->values(), page->values() + TTSTAT_SIZE), first);
        // The label is remembered before Uncheck. The stored values come back, yet the GIDs stay
        // on view, since they still tell which glyph gives the extreme.
        const QString gid0 = page->entryGidLabel(0)->text();
        click(page->m_uncheck_button);
        EXPECT_FALSE(anyChecked(page));
        for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i)
            EXPECT_FALSE(red(page->entryEdit(i))) << i;
        EXPECT_TRUE(page->m_message_label->text().isEmpty());
        EXPECT_EQ(page->entryGidLabel(0)->text(), gid0);
        EXPECT_FALSE(gid0.isEmpty());
    }
}

TEST_F(CheckerTest, StatisticsCasesAndApply)
{
    // The instruction maximum: 'fpgm' longer than every glyph program, then
    // 'prep' longer still or only as long.
    struct Programs {
        // The programs are given by their length, as the statistic is about size. The field gid
        // holds the expected label, or null when a glyph is expected to win.
        size_t fpgm, prep;
        int expected;
        const char *gid;
    };
    const std::string dejaVu = fontPath("DejaVuSans.ttf");
    const StatsValues v = statsValues(dejaVu, 0, "DejaVuSans.ttf");
    const int glyphMax = v.recalc.at("maxSizeOfInstructions");
    // The longest program wins. With 2000 bytes each 'fpgm' is named, so 'prep' has to be strictly
    // longer to take its place. With 10 bytes each both are shorter than the longest glyph
    // program, and the maximum is the one fontTools computes from the glyphs.
    const Programs programs[] = {{2000, 1000, 2000, "'fpgm'"},
                                 {2000, 3000, 3000, "'prep'"},
                                 {2000, 2000, 2000, "'fpgm'"},
                                 {10, 10, glyphMax, nullptr}};
    for (const Programs &p : programs) {
        SCOPED_TRACE(testing::Message() << p.fpgm << " " << p.prep);
        // The programs consist of zero bytes; their length is what the test is after.
        const std::string fpgm(p.fpgm, '\0'), prep(p.prep, '\0');
        const std::string path = fontWith(dejaVu, {{"fpgm", &fpgm}, {"prep", &prep}}, "programs.ttf");
        std::unique_ptr<QZYNffOTF> f = openFont(path, 1);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerStatistics *page = w->m_checkstatistics;
        click(page->m_check_button);
        QZYNffXLineEdit *e = page->m_maxp_maxSizeOfInstructions_edit;
        EXPECT_EQ(e->text(), e->mediator.validator().value(p.expected));
        if (p.gid) {
            EXPECT_EQ(page->m_maxp_maxSizeOfInstructions_gid->text(), p.gid);
        } else {
            // The number of the glyph is not fixed by the test. It is enough that it is a real one
            // and that the label shows it.
            EXPECT_GE(page->gids()[TTSTAT_MAX_INSTRUCTIONS], 0);
            EXPECT_EQ(page->m_maxp_maxSizeOfInstructions_gid->text(),
                      QString::number(page->gids()[TTSTAT_MAX_INSTRUCTIONS]));
        }
    }

    // Two glyphs share the largest advance width: the lower GID is named.
    {
        // An 'hmtx' entry takes four bytes, the advance width first and then the side bearing, so
        // glyph n has its advance at offset 4 * n. Glyphs 20 and 10 both get 5000 at offsets 80
        // and 40, and the label must name 10.
        std::string hmtx = dejaVuTable("hmtx");
        put16(hmtx, 20 * 4, 5000);
        put16(hmtx, 10 * 4, 5000);
        const std::string path = fontWith(dejaVu, {{"hmtx", &hmtx}}, "advance-tie.ttf");
        std::unique_ptr<QZYNffOTF> f = openFont(path, 1);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerStatistics *page = w->m_checkstatistics;
        click(page->m_check_button);
        QZYNffXLineEdit *e = page->m_hhea_advanceWidthMax_edit;
        EXPECT_EQ(e->text(), e->mediator.validator().value(5000));
        EXPECT_TRUE(e->mediator.isChecked());
        EXPECT_EQ(page->m_hhea_advanceWidthMax_gid->text(), "10");
    }

    // As a user: a box too small, a win value dropped by a click, Apply,
    // saved through the real save path.
    const std::string path = copyToTemp(dejaVu, "stats-user.ttf");
    std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
    // The second window is only watched: it must take up what the first one applies without being
    // touched itself.
    std::unique_ptr<OTFChecker> w = checkerOn(f.get()), other = checkerOn(f.get());
    OTFCheckerStatistics *page = w->m_checkstatistics;
    w->m_checker_tab->setCurrentWidget(w->m_statistics_page);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    click(page->m_check_button);
    ASSERT_TRUE(page->isCalculated());
    // Any change of the font, or of the preferences, drops the statistics.
    captureOut([&] { setNumber(f.get(), "head/Struct/xMin", 0); });
    EXPECT_FALSE(page->isCalculated());
    click(page->m_check_button);
    EXPECT_TRUE(page->isCalculated());
    if (QZYNApplication *app = QZYNApplication::instance()) {
        // The signal is sent by hand to stand for a change of the preferences. The Check after it
        // has to calculate again before the pending values can be looked at.
        emit app->prefsChanged();
        EXPECT_FALSE(page->isCalculated());
    }
    click(page->m_check_button);
    EXPECT_TRUE(page->m_head_xMin_edit->mediator.isChecked());
    EXPECT_EQ(page->m_head_xMin_edit->text(), page->m_head_xMin_edit->mediator.validator().value(v.rule[TTSTAT_XMIN]));
    EXPECT_EQ(page->m_head_xMin_gid->text(), QString::number(v.ruleGid[TTSTAT_XMIN]));
    // The six font program maxima never differ.
    for (QZYNffXLineEdit *e : {page->m_maxp_maxZones_edit, page->m_maxp_maxTwilightPoints_edit,
                               page->m_maxp_maxStorage_edit, page->m_maxp_maxFunctionDefs_edit,
                               page->m_maxp_maxInstructionDefs_edit, page->m_maxp_maxStackElements_edit})
        EXPECT_FALSE(e->mediator.isChecked()) << e->objectName().toStdString();
    // DejaVu's win entries differ from |yMax| and |yMin|; one is dropped.
    ASSERT_TRUE(page->m_os2_usWinAscent_edit->mediator.isChecked());
    ASSERT_TRUE(page->m_os2_usWinDescent_edit->mediator.isChecked());
    EXPECT_EQ(page->m_os2_usWinDescent_edit->text(), page->m_os2_usWinDescent_edit->mediator.validator().value(
                                                         std::abs(v.rule[TTSTAT_YMIN])));
    // Drops the proposal for the win ascent while the one for the descent stays. The saved file
    // must then hold the old ascent and the new descent.
    click(page->m_os2_usWinAscent_edit);
    EXPECT_FALSE(page->m_os2_usWinAscent_edit->mediator.isChecked());
    EXPECT_EQ(page->m_message_label->text(), "Click on values you don't want to apply.");
    saveShot(*w, "checker_statistics_checked");
    click(page->m_apply_button);
    EXPECT_TRUE(page->m_message_label->text().isEmpty());
    EXPECT_FALSE(anyChecked(page));
    // Apply has changed the font, so the statistics are dropped like after any other change. The
    // GID labels are left standing, as the next line shows.
    EXPECT_FALSE(page->isCalculated());
    EXPECT_EQ(page->m_head_xMin_gid->text(), QString::number(v.ruleGid[TTSTAT_XMIN]));
    // The other window's edits follow the applied values.
    EXPECT_EQ(other->m_checkstatistics->m_head_xMin_edit->text(), page->m_head_xMin_edit->text());
    // Check again: only the dropped value differs.
    click(page->m_check_button);
    // The values applied now agree with the glyphs. What remains is the one proposal that was
    // dropped, so a message for exactly one difference is expected.
    EXPECT_EQ(page->m_message_label->text(), OTFDisplay::checkerResultMessage(1));
    EXPECT_TRUE(page->m_os2_usWinAscent_edit->mediator.isChecked());
    click(page->m_uncheck_button);
    const std::string saved = tempDir() + "/stats-saved.ttf";
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    std::ostringstream expected;
    // The win ascent is taken from the stored values, because its proposal was dropped; the others
    // are the values computed by the script, with the descent as the magnitude of yMin. xMin is
    // among them, which shows that the false 0 was corrected.
    expected << v.rule[TTSTAT_XMIN] << " " << v.rule[TTSTAT_YMIN] << " " << v.rule[TTSTAT_XMAX] << " "
             << v.rule[TTSTAT_YMAX] << " " << v.rule[TTSTAT_MAX_INSTRUCTIONS] << " " << v.stored.at("OS2/Struct/usWinAscent")
             << " " << std::abs(v.rule[TTSTAT_YMIN]) << " " << v.rule[TTSTAT_ADVANCE_WIDTH_MAX] << " "
             << v.rule[TTSTAT_MIN_RSB];
    EXPECT_EQ(fontToolsEval(saved, "f['head'].xMin, f['head'].yMin, f['head'].xMax, f['head'].yMax, "
                                   "f['maxp'].maxSizeOfInstructions, f['OS/2'].usWinAscent, f['OS/2'].usWinDescent, "
                                   "f['hhea'].advanceWidthMax, f['hhea'].minRightSideBearing"),
              expected.str());
    EXPECT_TRUE(otsSanitizes(saved));
}

TEST_F(CheckerTest, StatisticsWithoutTablesOrFont)
{
    const std::string dejaVu = fontPath("DejaVuSans.ttf");
    // Ten bytes keep the version and the glyph count and a few of the maxima, too little for the
    // whole table. The table is there but does not convert, unlike the case where it is left out.
    const std::string shortMaxp = dejaVuTable("maxp").substr(0, 10);
    struct Case {
        const char *as, *tag;
        const std::string *bytes;
        std::vector<const char *> none; // entry paths without a node
    };
    const Case cases[] = {
        {"s-no-os2.ttf", "OS/2", nullptr, {"OS2/Struct/usWinAscent", "OS2/Struct/usWinDescent"}},
        {"s-no-maxp.ttf", "maxp", nullptr, {"maxp/Struct/maxPoints", "maxp/Struct/maxComponentDepth"}},
        {"s-bad-maxp.ttf", "maxp", &shortMaxp, {"maxp/Struct/maxPoints", "maxp/Struct/maxComponentDepth"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.as);
        const std::string path = fontWith(dejaVu, {{c.tag, c.bytes}}, c.as);
        std::unique_ptr<QZYNffOTF> f = openFont(path, 1);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerStatistics *page = w->m_checkstatistics;
        // The output is compared with an empty string here, so a Check on an incomplete font has
        // to stay quiet on standard output and report through the page.
        EXPECT_EQ(captureOut([&] { QTest::mouseClick(page->m_check_button, Qt::LeftButton); }), "");
        for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i) {
            QZYNffXLineEdit *e = page->entryEdit(i);
            bool none = false;
            // Looks the entry up in the list of the case. Entries outside that list are not
            // examined, so the loop says something about the missing fields alone.
            for (const char *p : c.none)
                none |= std::strcmp(p, OTFCheckerStatistics::statisticsEntries[i]) == 0;
            if (!none)
                continue;
            EXPECT_EQ(e->text(), "none") << i;
            EXPECT_FALSE(e->isEnabled()) << i;
            EXPECT_FALSE(e->mediator.isChecked()) << i;
        }
        // A table that did not convert is named after the result; without
        // 'maxp' the metrics do not convert either.
        const QString failure = OTFDisplay::tableFailureText(QZYNffXNode(fontNode(f.get())) + "maxp");
        // A null pointer for the bytes means that the table was left out, and a table that is
        // absent has no failure text. The metrics depend on 'maxp', so both of its cases must give
        // a failure for 'hmtx', and the case without 'OS/2' none.
        EXPECT_EQ(failure.isEmpty(), c.bytes == nullptr);
        const QString metrics = OTFDisplay::tableFailureText(QZYNffXNode(fontNode(f.get())) + "hmtx");
        EXPECT_EQ(metrics.isEmpty(), std::strcmp(c.tag, "maxp") != 0);
        if (!metrics.isEmpty()) {
            EXPECT_TRUE(page->m_message_label->text().contains("\n" + metrics))
                << page->m_message_label->text().toStdString();
        }
        if (!failure.isEmpty()) {
            EXPECT_TRUE(page->m_message_label->text().contains("\n" + failure))
                << page->m_message_label->text().toStdString();
        } else if (metrics.isEmpty()) {
            // With neither failure present the message is the plain result on one line, which
            // shows that the notes are added only where they are needed.
            EXPECT_FALSE(page->m_message_label->text().contains('\n'));
        }
        w->m_checker_tab->setCurrentWidget(w->m_statistics_page);
        saveShot(*w, QString("checker_statistics_%1").arg(QString(c.as).section('.', 0, 0)));
    }
    // No glyph at all (a 'CFF ' table that did not convert): no extreme is
    // proposed, the stored values stay.
    {
        // Eight zero bytes take the place of the 'CFF ' table, which leaves the font without a
        // glyph to measure.
        const std::string shortCff(8, '\0');
        const std::string path = fontWith(fontPath("FreeSerif.otf"), {{"CFF ", &shortCff}}, "s-bad-cff.otf");
        std::unique_ptr<QZYNffOTF> f = openFont(path, 0);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        OTFCheckerStatistics *page = w->m_checkstatistics;
        captureOut([&] { click(page->m_check_button); });
        // A GID of -1 says that no glyph supplied the value. An extreme over nothing would be a
        // mere starting number, and writing that into the font box must not be proposed.
        ASSERT_EQ(page->gids()[TTSTAT_XMIN], -1);
        for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i) {
            const int stat = OTFCheckerStatistics::ttstatIndex[i];
            // Looks at the statistics from xMin on that no glyph supplied; entries with a GID, or
            // before xMin in the numbering, are left out.
            if (stat < TTSTAT_XMIN || page->gids()[stat] != -1)
                continue;
            EXPECT_FALSE(page->entryEdit(i)->mediator.isChecked()) << i;
            EXPECT_EQ(page->entryGidLabel(i)->text(), "none") << i;
        }
        EXPECT_FALSE(page->m_head_xMin_edit->mediator.isChecked());
    }
    // No font node: every edit shows "none", Check says the calculation failed.
    std::unique_ptr<QZYNffOTF> f = openInstalled("DejaVuSans.ttf");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerStatistics *page = w->m_checkstatistics;
    // Takes the font away from the page while the window stays open. The edits must lose their
    // bindings and show "none", and a Check must still be possible to press.
    page->setOTF(nullptr, 0);
    for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i) {
        EXPECT_EQ(page->entryEdit(i)->text(), "none") << i;
        EXPECT_FALSE(page->entryEdit(i)->isEnabled()) << i;
    }
    // The error goes to the log, so the log is opened on standard output for this one click and
    // closed again right after it. Left open, it would write into the output captured by later
    // tests, some of which expect it to be empty.
    velmotest::logToStdout();
    const std::string log = captureOut([&] { QTest::mouseClick(page->m_check_button, Qt::LeftButton); });
    QZYNApplication::instance()->closeLog(stdout);
    EXPECT_NE(log.find("[ERROR] Calculation of font statistics failed."), std::string::npos) << log;
    // A failed calculation must leave no trace on the page: no statistics to reuse, no message and
    // no GID.
    EXPECT_FALSE(page->isCalculated());
    EXPECT_TRUE(page->m_message_label->text().isEmpty());
    EXPECT_TRUE(page->m_head_xMin_gid->text().isEmpty());
}

TEST_F(CheckerTest, AnotherFontOfACollectionClearsTheStatistics)
{
    std::unique_ptr<QZYNffOTF> f = openInstalled("NotoSansCJK-Regular.ttc");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get(), 0);
    OTFCheckerStatistics *page = w->m_checkstatistics;
    click(page->m_check_button);
    // Statistics, GID labels and message must be there first, so that finding them gone after the
    // change of font is a real result.
    ASSERT_TRUE(page->isCalculated());
    EXPECT_FALSE(page->m_head_yMin_gid->text().isEmpty());
    EXPECT_FALSE(page->m_message_label->text().isEmpty());
    w->m_ttc_combo->setCurrentIndex(2);
    captureOut([&] { emit w->m_ttc_combo->activated(2); });
    // The statistics belong to the glyphs of the previous font. Keeping them would let the next
    // Check propose that font's extremes for the one now chosen, so the GID labels, kept by
    // Uncheck and Apply, are cleared here too.
    EXPECT_FALSE(page->isCalculated());
    EXPECT_FALSE(anyChecked(page));
    EXPECT_TRUE(page->m_message_label->text().isEmpty());
    for (int i = 0; i < OTFCheckerStatistics::EntryCount; ++i) {
        EXPECT_TRUE(page->entryGidLabel(i)->text().isEmpty()) << i;
        EXPECT_TRUE(QByteArray(page->entryEdit(i)->mediator.xnode().path())
                        .startsWith(QZYNffOTF::OTFMainNodePath(f.get(), 2) + "/"))
            << i;
    }
}

TEST_F(CheckerTest, GermanAndJapanese)
{
    struct Case {
        // One row per language: the translation resource followed by the text expected at each
        // place. The strings are UTF-8 in the source and are converted when they are compared.
        const char *file, *headline, *tab, *group, *check, *match, *nameTab, *help, *empty, *version;
    };
    const Case cases[] = {
        {":/velmo_de", "OTF-Konsistenzprüfung", "Kopfdaten", "Kursivwinkel", "Prüfen", "Alle Werte stimmen überein.",
         "Name", "Wählen Sie einen Namensstring für weitere Informationen.", "kein Namensstring ausgewählt",
         "Dieser Versionsstring scheint den OTF-Richtlinien zu entsprechen."},
        {":/velmo_jp", "OTF 整合性チェッカー", "ヘッダー", "イタリック角", "チェック", "すべての値が一致しています。",
         "名前", "詳しい情報を見るには名前文字列を選んでください。", "名前文字列が選択されていません",
         "このバージョン文字列は OTF ガイドラインに合っているようです。"},
    };
    std::unique_ptr<QZYNffOTF> f = openInstalled("FreeSerifItalic.otf");
    for (const Case &c : cases) {
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        // The translator has to be installed before the window is made, because the pages take
        // their texts when they are built. The inner block then destroys the window before the
        // translator is removed.
        QCoreApplication::installTranslator(&tr);
        {
            std::unique_ptr<OTFChecker> w = checkerOn(f.get());
            EXPECT_EQ(w->m_headline_label->text(), QString::fromUtf8(c.headline));
            EXPECT_EQ(w->m_checker_tab->tabText(0), QString::fromUtf8(c.tab));
            EXPECT_EQ(w->m_checkhead->m_ItalicAngleGroupBox->title(), QString::fromUtf8(c.group));
            EXPECT_EQ(w->m_checkhead->m_itCheckButton->text(), QString::fromUtf8(c.check));
            click(w->m_checkhead->m_wsCheckButton);
            // The style fields of this font agree with each other, so Check gives the message for
            // no differences, which is the translated sentence in the table.
            EXPECT_EQ(w->m_checkhead->m_wsMessageLabel->text(), QString::fromUtf8(c.match));
            OTFCheckerName *page = w->m_checkname;
            EXPECT_EQ(w->m_checker_tab->tabText(1), QString::fromUtf8(c.nameTab));
            const bool german = QString(c.file).endsWith("de");
            EXPECT_EQ(w->m_checker_tab->tabText(2), QString::fromUtf8(german ? "Version" : "バージョン"));
            EXPECT_EQ(w->m_checker_tab->tabText(3), QString::fromUtf8(german ? "Statistik" : "統計"));
            EXPECT_EQ(w->m_checkstatistics->m_check_button->text(), QString::fromUtf8(c.check));
            EXPECT_EQ(w->m_checkversion->m_headfontrevision_label->text(),
                      QString::fromUtf8(german ? "'head'-Tabelle : fontRevision" : "'head' テーブル : fontRevision"));
            EXPECT_EQ(page->m_help_label->text(), QString::fromUtf8(c.help));
            EXPECT_EQ(page->m_attributes_label->text(), QString::fromUtf8(c.empty));
            // The verdict is translated as well, so the check message is looked at through a
            // record the font must have: the Microsoft English version string.
            const int version = rowOf(page->model(), 3, 1, 1033, 5);
            ASSERT_GE(version, 0);
            EXPECT_EQ(verdictOf(page->model().rows()[size_t(version)].checkMessage), QString::fromUtf8(c.version));
            // The prefix ":/velmo_" has eight characters, so mid(8) leaves "de" or "jp" for the
            // name of the picture.
            saveShot(*w, QString("checker_head_%1").arg(QString(c.file).mid(8)));
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

} // namespace test_otfchecker
} // namespace

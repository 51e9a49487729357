// The consistency checker window and its Header page, driven as a user
// drives them: the TTC selector, the tab index and geometry settings, the
// three check groups with their choices (case tables of the weight, style,
// metric and caret rules), dropping single values by a click, Apply and
// Uncheck, two windows on one file, another font of a collection; the bound
// and expected values of real fonts against fontTools and the rules
// computed from fontTools' values (tests/tools/checker_head.py); applied
// values saved through the real save path, read back by fontTools and
// passed by ots-sanitize; fonts without 'vhea', 'CFF ', with a damaged
// 'OS/2'; PNG renders of the page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <map>
#include <memory>
#include <sstream>

#include "otfchecker.h"
#include "otfcheckerhead.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnodedict.h"
#include "qzynffvalue.h"
#include "qzynffxlineedit.h"
#include "qzynsettings.h"
#include "sfntbytes.h"
#include "testfonts.h"
#include "ttutil.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

using namespace velmotest;

namespace {

class CheckerTest : public ::testing::Test
{
protected:
    void SetUp() override { isolateSettings(); }
    NodeDictionary dict;
};

std::unique_ptr<QZYNffOTF> openCopy(const std::string &source, const std::string &as)
{
    const std::string path = copyToTemp(source, as);
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
    return f;
}

std::unique_ptr<OTFChecker> checkerOn(QZYNffOTF *f, unsigned font = 0)
{
    std::unique_ptr<OTFChecker> w(new OTFChecker(nullptr, Qt::Window));
    captureOut([&] { w->setOTF(f, font); });
    return w;
}

QZYNffNode *fontNode(QZYNffOTF *f, unsigned font = 0)
{
    return QZYNffOTF::OTFMainNode(f, font);
}

// The page's edit of a name as checker_head.py prints it ("macStyleEdit").
QZYNffXLineEdit *edit(OTFCheckerHead *page, const std::string &name)
{
    return page->findChild<QZYNffXLineEdit *>(QString::fromStdString("m_" + name));
}

QString expectedText(QZYNffXLineEdit *e, const std::string &value)
{
    if (value.find('.') != std::string::npos || value.find('e') != std::string::npos)
        return e->mediator.validator().value(std::stod(value));
    return e->mediator.validator().value(std::stoi(value));
}

bool red(QLineEdit *e)
{
    return e->palette().color(QPalette::Active, QPalette::Text) == QColor(Qt::red);
}

void click(QWidget *w)
{
    captureOut([&] { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); });
}

void setNumber(QZYNffOTF *f, const char *path, int n, unsigned font = 0)
{
    fontNode(f, font)->changeINumber(path, n, true);
}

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
    const int weights[][2] = {{449, 400}, {450, 500}, {0, 100}, {1000, 900}, {-70, 100}, {949, 900}, {100, 100}};
    for (const auto &w : weights)
        EXPECT_EQ(OTFCheckerHead::roundedWeightClass(w[0]), w[1]) << w[0];
    struct Slope {
        double angle;
        int ascender, upm, rise, run;
    };
    const Slope slopes[] = {
        {-12, 800, 1000, 800, 170}, {-12, 0, 1000, 2048, 435}, {0, 800, 1000, 1, 0},
        {-60, 800, 1000, 577, 1000}, {12, 800, 1000, 800, -170}, {-60, 800, 0, 1182, 2048},
        {-90, 800, 1000, 0, 1}, {180, 800, 1000, -1, 0},
    };
    for (const Slope &s : slopes) {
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

std::unique_ptr<QZYNffOTF> openInstalled(const std::string &name)
{
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(fontPath(name)), 1)); });
    return f;
}

} // namespace

TEST_F(CheckerTest, BoundAndExpectedValuesOfRealFontsMatchFontTools)
{
    const std::pair<const char *, unsigned> fonts[] = {
        {"DejaVuSans.ttf", 0}, {"FreeSerif.otf", 0}, {"FreeSerifItalic.otf", 0},
        {"NotoSansCJK-Regular.ttc", 0}, {"NotoSansCJK-Regular.ttc", 2}};
    for (const auto &font : fonts) {
        SCOPED_TRACE(std::string(font.first) + " " + std::to_string(font.second));
        const HeadValues v = headValues(font.first, font.second);
        ASSERT_EQ(v.count("stored"), 1u);
        std::unique_ptr<QZYNffOTF> f = openInstalled(font.first);
        std::unique_ptr<OTFChecker> w = checkerOn(f.get(), font.second);
        OTFCheckerHead *page = w->m_checkhead;
        for (const auto &s : v.at("stored")) {
            QZYNffXLineEdit *e = edit(page, s.first);
            ASSERT_NE(e, nullptr) << s.first;
            if (s.second == "none") {
                EXPECT_EQ(e->text(), "none") << s.first;
                EXPECT_FALSE(e->isEnabled()) << s.first;
            } else {
                EXPECT_EQ(e->text(), expectedText(e, s.second)) << s.first;
            }
        }
        EXPECT_EQ(page->m_cffRadio->isEnabled(), v.count("it1") == 1);
        // Every choice: the pending values are the rules' values, the count
        // is that of the red edits.
        struct Group {
            const char *key;
            int choices;
            void (OTFCheckerHead::*set)(int);
            void (OTFCheckerHead::*check)();
            void (OTFCheckerHead::*uncheck)();
            QLabel *message;
        };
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
                if (!v.count(key))
                    continue;
                SCOPED_TRACE(key);
                (page->*g.set)(k);
                (page->*g.check)();
                int differing = 0;
                for (const auto &x : v.at(key)) {
                    QZYNffXLineEdit *e = edit(page, x.first);
                    if (v.at("stored").at(x.first) == "none") {
                        EXPECT_EQ(e->text(), "none") << x.first;
                        EXPECT_FALSE(e->mediator.isChecked()) << x.first;
                        continue;
                    }
                    EXPECT_EQ(e->text(), expectedText(e, x.second)) << x.first;
                    EXPECT_EQ(e->mediator.isChecked(), red(e)) << x.first;
                    differing += e->mediator.isChecked();
                }
                EXPECT_EQ(g.message->text(), OTFDisplay::checkerResultMessage(differing));
                (page->*g.uncheck)();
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
    std::unique_ptr<OTFChecker> w1 = checkerOn(v1.get()), w4 = checkerOn(v4.get());
    struct Case {
        bool version4;
        int use, macStyle, fsSelection, weight;
        int expFsSelection, expWeight, expMacStyle;
    };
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
    EXPECT_EQ(page->m_usWinAscentEdit->text(), value(page->m_usWinAscentEdit, 950));
    EXPECT_EQ(page->m_usWinDescentEdit->text(), value(page->m_usWinDescentEdit, 250));
    EXPECT_EQ(page->m_sTypoAscenderEdit->text(), value(page->m_sTypoAscenderEdit, 800));
    EXPECT_EQ(page->m_sTypoDescenderEdit->text(), value(page->m_sTypoDescenderEdit, -200));
    EXPECT_EQ(page->m_sTypoLineGapEdit->text(), value(page->m_sTypoLineGapEdit, 90));
    EXPECT_FALSE(page->m_ascenderEdit->mediator.isChecked());
    // Choice 2: the descenders take usWinDescent with the sign of yMin.
    for (int yMin : {-250, 0, 30}) {
        captureOut([&] { setNumber(f.get(), "head/Struct/yMin", yMin); });
        page->setFmUse(2);
        click(page->m_fmCheckButton);
        const int d = yMin < 0 ? -200 : 200;
        EXPECT_EQ(page->m_descenderEdit->text(), value(page->m_descenderEdit, d)) << yMin;
        EXPECT_EQ(page->m_sTypoDescenderEdit->text(), value(page->m_sTypoDescenderEdit, d)) << yMin;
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
    const Angle angles[] = {{-12, 800, 2048, 800, 170, true},  {-12, 0, 2048, 2048, 435, true},
                            {0, 800, 2048, 1, 0, false},       {-60, 800, 1000, 577, 1000, true},
                            {12, 800, 2048, 800, -170, true}};
    for (const Angle &a : angles) {
        SCOPED_TRACE(a.degrees);
        captureOut([&] {
            setNumber(f.get(), "post/Header/italicAngle", DoubleToFixed(a.degrees));
            setNumber(f.get(), "hhea/Struct/ascender", a.ascender);
            setNumber(f.get(), "head/Struct/unitsPerEm", a.upm);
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
        EXPECT_FALSE(page->m_post_italicAngleEdit->mediator.isChecked());
        EXPECT_EQ(page->m_macStyleItalicEdit->text(), value(page->m_macStyleItalicEdit, a.italic ? 2 : 0));
        EXPECT_EQ(page->m_fsSelectionItalicEdit->text(), value(page->m_fsSelectionItalicEdit, a.italic ? 0x41 : 0x40));
        EXPECT_TRUE(page->m_macStyleItalicEdit->mediator.isChecked());
        click(page->m_itUncheckButton);
    }
}

TEST_F(CheckerTest, ACFFAngleThatSixteenDotSixteenCannotHoldProposesNothing)
{
    std::unique_ptr<QZYNffOTF> f = openCopy(fontPath("FreeSerifItalic.otf"), "cffangle.otf");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get());
    OTFCheckerHead *page = w->m_checkhead;
    ASSERT_TRUE(page->m_cffRadio->isEnabled());
    page->setItUse(1);
    for (double bad : {1e9, -40000.0, std::numeric_limits<double>::infinity()}) {
        captureOut([&] { fontNode(f.get())->changeFNumber("CFF /FontInfo/ItalicAngle", bad, true); });
        click(page->m_itCheckButton);
        for (QZYNffXLineEdit *e : page->m_ItalicAngleGroupBox->findChildren<QZYNffXLineEdit *>())
            EXPECT_FALSE(e->mediator.isChecked()) << bad << " " << e->objectName().toStdString();
        EXPECT_TRUE(page->m_itMessageLabel->text().isEmpty());
    }
}

// ---------------------------------------------------------------- as a user

TEST_F(CheckerTest, CheckDropApplyAndTwoWindowsOnOneFile)
{
    const std::string path = copyToTemp(fontPath("DejaVuSans.ttf"), "user.ttf");
    std::unique_ptr<QZYNffOTF> f;
    captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 0)); });
    captureOut([&] {
        setNumber(f.get(), "head/Struct/macStyle", 1);
        setNumber(f.get(), "OS2/Struct/fsSelection", 0x40);
        setNumber(f.get(), "OS2/Struct/usWeightClass", 400);
    });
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
    EXPECT_EQ(fontNode(f.get())->findINumber("OS2/Struct/usWeightClass"), 700);
    EXPECT_EQ(fontNode(f.get())->findINumber("OS2/Struct/fsSelection"), 0x40);
    EXPECT_EQ(page->m_usWeightClassEdit->text(), page->m_usWeightClassEdit->mediator.validator().value(700));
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
    for (QZYNffXLineEdit *e : page->m_fontMetricsGroupBox->findChildren<QZYNffXLineEdit *>())
        EXPECT_FALSE(e->mediator.isChecked() || red(e)) << e->objectName().toStdString();
    EXPECT_TRUE(page->m_fmMessageLabel->text().isEmpty());
    // Apply of the metrics choice 3: the win entries from the font box.
    click(page->m_fmCheckButton);
    click(page->m_fmApplyButton);
    // Through the real save path: fontTools reads the applied values, the
    // rest as it was.
    const std::string saved = tempDir() + "/user-saved.ttf";
    captureOut([&] { EXPECT_EQ(f->saveAs(QString::fromStdString(saved)), 1); });
    const std::string read = fontToolsEval(
        saved, "' '.join(str(x) for x in (f['OS/2'].usWeightClass, f['OS/2'].fsSelection, f['head'].macStyle, "
               "f['OS/2'].usWinAscent, f['OS/2'].usWinDescent, f['OS/2'].sTypoAscender, f['OS/2'].sTypoDescender, "
               "f['OS/2'].sTypoLineGap, f['hhea'].ascent, f['hhea'].descent, f['hhea'].lineGap, "
               "f['post'].italicAngle, f['head'].yMin, f['head'].yMax))");
    const std::string before = fontToolsEval(
        fontPath("DejaVuSans.ttf"), "' '.join(str(x) for x in (f['hhea'].ascent, f['hhea'].descent, "
                                    "f['hhea'].lineGap, f['post'].italicAngle, f['head'].yMin, f['head'].yMax))");
    std::istringstream b(before);
    int hA, hD, hG, yMin, yMax;
    std::string angle;
    b >> hA >> hD >> hG >> angle >> yMin >> yMax;
    std::ostringstream expected;
    expected << "700 64 1 " << std::abs(yMax) << " " << std::abs(yMin) << " " << hA << " " << hD << " " << hG << " "
             << hA << " " << hD << " " << hG << " " << angle << " " << yMin << " " << yMax;
    EXPECT_EQ(read, expected.str());
    EXPECT_TRUE(otsSanitizes(saved));
}

TEST_F(CheckerTest, TabIndexGeometryAndChoicesAreStored)
{
    std::unique_ptr<QZYNffOTF> f = openInstalled("FreeSerifItalic.otf");
    {
        // No stored settings: the last page, the default choices.
        std::unique_ptr<OTFChecker> w = checkerOn(f.get());
        EXPECT_EQ(w->m_checker_tab->currentIndex(), w->m_checker_tab->count() - 1);
        EXPECT_EQ(w->m_checkhead->wsUse(), 0);
        EXPECT_EQ(w->m_checkhead->fmUse(), 3);
        EXPECT_EQ(w->m_checkhead->itUse(), 0);
        EXPECT_EQ(w->m_header_page->windowTitle(), "Header");
        w->m_checker_tab->setCurrentIndex(0);
        w->m_checkhead->setWsUse(2);
        w->m_checkhead->setFmUse(1);
        w->m_checkhead->setItUse(1);
        w->resize(700, 600);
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
        EXPECT_EQ(w->size(), QSize(700, 600));
    }
    // Stored values out of range: the last page, the default buttons; a
    // 'CFF ' choice falls back to 'post' for a font without a 'CFF ' angle.
    uSet.setValue("/display/checker/tabindex", 99);
    uSet.setValue("/display/checker/usews", 7);
    uSet.setValue("/display/checker/usefm", -4);
    std::unique_ptr<QZYNffOTF> sans = openInstalled("DejaVuSans.ttf");
    std::unique_ptr<OTFChecker> w = checkerOn(sans.get());
    EXPECT_EQ(w->m_checker_tab->currentIndex(), w->m_checker_tab->count() - 1);
    EXPECT_EQ(w->m_checkhead->wsUse(), 0);
    EXPECT_EQ(w->m_checkhead->fmUse(), 3);
    EXPECT_EQ(w->m_checkhead->itUse(), 0);
    EXPECT_TRUE(w->m_checkhead->m_postRadio->isChecked());
}

TEST_F(CheckerTest, AnotherFontOfACollectionRebindsAndDropsPendingValues)
{
    std::unique_ptr<QZYNffOTF> f = openInstalled("NotoSansCJK-Regular.ttc");
    std::unique_ptr<OTFChecker> w = checkerOn(f.get(), 0);
    OTFCheckerHead *page = w->m_checkhead;
    EXPECT_FALSE(w->m_ttc_groupbox->isHidden());
    EXPECT_TRUE(w->m_ttc_combo->isEnabled());
    ASSERT_GT(w->m_ttc_combo->count(), 2);
    page->setFmUse(3);
    click(page->m_fmCheckButton);
    bool pending = false;
    for (QZYNffXLineEdit *e : page->findChildren<QZYNffXLineEdit *>())
        pending |= e->mediator.isChecked();
    EXPECT_TRUE(pending);
    w->m_ttc_combo->setCurrentIndex(2);
    captureOut([&] { emit w->m_ttc_combo->activated(2); });
    for (QZYNffXLineEdit *e : page->findChildren<QZYNffXLineEdit *>()) {
        EXPECT_FALSE(e->mediator.isChecked()) << e->objectName().toStdString();
        EXPECT_TRUE(QByteArray(e->mediator.xnode().path()).startsWith(QZYNffOTF::OTFMainNodePath(f.get(), 2) + "/"))
            << e->objectName().toStdString();
    }
    EXPECT_TRUE(page->m_fmMessageLabel->text().isEmpty());
    saveShot(*w, "checker_head_cjk");
}

TEST_F(CheckerTest, MissingAndDamagedTablesShowNoneAndAreNamed)
{
    const std::string bytes = readFile(fontPath("DejaVuSans.ttf"));
    RawFont raw;
    ASSERT_TRUE(parseFont(bytes, 0, &raw));
    auto variant = [&](const std::string &tag, const std::string *replacement, const std::string &as) {
        std::vector<std::pair<std::string, std::string>> tables;
        for (const RawTable &t : raw.tables) {
            if (tagText(t.tag) != tag)
                tables.emplace_back(tagText(t.tag), t.bytes);
            else if (replacement)
                tables.emplace_back(tag, *replacement);
        }
        const std::string path = tempDir() + "/" + as;
        EXPECT_TRUE(writeFile(path, makeFont(tables, raw.version)));
        return path;
    };
    const std::string shortOS2 = raw.find("OS/2")->bytes.substr(0, 12);
    const std::string noOS2 = variant("OS/2", nullptr, "no-os2.ttf");
    const std::string badOS2 = variant("OS/2", &shortOS2, "bad-os2.ttf");
    for (const std::string &path : {noOS2, badOS2}) {
        SCOPED_TRACE(path);
        std::unique_ptr<QZYNffOTF> f;
        std::string log = captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 1)); });
        std::unique_ptr<OTFChecker> w;
        log += captureOut([&] { w = checkerOn(f.get()); });
        OTFCheckerHead *page = w->m_checkhead;
        const QList<QZYNffXLineEdit *> os2 = {page->m_fsSelectionEdit,    page->m_usWeightClassEdit,
                                              page->m_sTypoAscenderEdit,  page->m_sTypoDescenderEdit,
                                              page->m_sTypoLineGapEdit,   page->m_usWinAscentEdit,
                                              page->m_usWinDescentEdit,   page->m_fsSelectionItalicEdit};
        for (QZYNffXLineEdit *e : os2) {
            EXPECT_EQ(e->text(), "none") << e->objectName().toStdString();
            EXPECT_FALSE(e->isEnabled());
        }
        EXPECT_EQ(page->m_macStyleEdit->text(), page->m_macStyleEdit->mediator.validator().value(0));
        page->setFmUse(3);
        for (QPushButton *b : {page->m_wsCheckButton, page->m_fmCheckButton, page->m_itCheckButton})
            log += captureOut([&] { click(b); });
        for (QZYNffXLineEdit *e : os2)
            EXPECT_FALSE(e->mediator.isChecked()) << e->objectName().toStdString();
        const QString failure = OTFDisplay::tableFailureText(QZYNffXNode(fontNode(f.get())) + "OS2");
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

TEST_F(CheckerTest, GermanAndJapanese)
{
    struct Case {
        const char *file, *headline, *tab, *group, *check, *match;
    };
    const Case cases[] = {
        {":/velmo_de", "OTF-Konsistenzprüfung", "Kopfdaten", "Kursivwinkel", "Prüfen", "Alle Werte stimmen überein."},
        {":/velmo_jp", "OTF 整合性チェッカー", "ヘッダー", "イタリック角", "チェック", "すべての値が一致しています。"},
    };
    std::unique_ptr<QZYNffOTF> f = openInstalled("FreeSerifItalic.otf");
    for (const Case &c : cases) {
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        QCoreApplication::installTranslator(&tr);
        {
            std::unique_ptr<OTFChecker> w = checkerOn(f.get());
            EXPECT_EQ(w->m_headline_label->text(), QString::fromUtf8(c.headline));
            EXPECT_EQ(w->m_checker_tab->tabText(0), QString::fromUtf8(c.tab));
            EXPECT_EQ(w->m_checkhead->m_ItalicAngleGroupBox->title(), QString::fromUtf8(c.group));
            EXPECT_EQ(w->m_checkhead->m_itCheckButton->text(), QString::fromUtf8(c.check));
            click(w->m_checkhead->m_wsCheckButton);
            EXPECT_EQ(w->m_checkhead->m_wsMessageLabel->text(), QString::fromUtf8(c.match));
            saveShot(*w, QString("checker_head_%1").arg(QString(c.file).mid(8)));
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

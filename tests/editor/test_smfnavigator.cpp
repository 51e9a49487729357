// The SMF navigator with the SMF fixture of tests/common (characters
// numbered by DejaVuSans glyph numbers): its page's element and neighbour
// fields over a table of glyphs (stepping elements, lowest and highest
// glyph, glyphs without SMF character, a character the font lacks), the
// check box, the neighbour buttons keeping the current element, glyph
// numbers shown and parsed in hexadecimal, the Unihan fields from a small
// database and from the build's unihan.db compared with the installed
// Unihan text files (tests/tools/unihan_fields.py); in the program's glyph
// editor window the dock "SMF" following bit 0 of the SMF flags through
// checkPrefs, its Next button loading the glyph, and a picture of the dock.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <map>
#include <sstream>

#include "glyphwindowfixture.h"
#include "qzynffcharacterscene.h"
#include "qzynfffuncsmf.h"
#include "qzyngraphicseditorview.h"
#include "qzynsettings.h"
#include "qzynsmf.h"
#include "qzynsmfitem.h"
#include "qzynsmfparamwidget.h"
#include "qzynunihan.h"
#include "smffixture.h"
#include "unihan.h"
#include "viewsapp.h"
#include "peers.h"

VELMO_VIEWS_APPLICATION

Q_DECLARE_METATYPE(QZYNffFuncSmfParameter)

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_smfnavigator {

using namespace velmotest;

namespace {

// Glyph numbers shown in hexadecimal: a font of 6253 glyphs, glyph index
// and number equal.
class HexFont : public QZYNffFont
{
public:
    int numGlyphs(unsigned) override { return 6253; }
    ZYNGid index2zyngid(ZYNGlyphIndex g, unsigned) override { return zynGidNumber(g.value()); }
    ZYNGlyphIndex gid2index(ZYNGid id, unsigned) override
    {
        return uclGidType(&id) == UCLNumType && uclGidNumber(&id) < 6253 ? ZYNGlyphIndex(uclGidNumber(&id))
                                                                        : ZYNGlyphIndex::NoIndex;
    }
    int fontFlags(unsigned) override { return 0x80; }
};

class SmfNavigator : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        captureOut([] { dejavu = new QZYNffOTF(QString::fromStdString(fontPath("DejaVuSans.ttf")), 0); });
        // A small Unihan database: glyph 100 with every field shown, 200
        // with a frequency the page does not name.
        unihanDir = new std::string(tempDir());
        UNIHAN_INFO u{};
        unihan_insert(&u, 100, "kDefinition", "Pr\xc3\xbc" "fung; \xe6\xb5\x8b\xe8\xaf\x95");
        unihan_insert(&u, 100, "kFrequency", "3");
        unihan_insert(&u, 100, "kIRG_GSource", "G0-523B");
        unihan_insert(&u, 100, "kIRG_JSource", "J0-306C");
        unihan_insert(&u, 100, "kIRG_TSource", "T1-4421");
        unihan_insert(&u, 100, "kMandarin", "y\xc4\xab");
        unihan_insert(&u, 100, "kRSUnicode", "9.2");
        unihan_insert(&u, 100, "kTotalStrokes", "4");
        unihan_insert(&u, 100, "kZVariant", "U+4E00");
        unihan_insert(&u, 200, "kFrequency", "7");
        captureOut([&] { EXPECT_EQ(unihan_binarize(&u, (*unihanDir + "/unihan.db").c_str()), 0); });
        unihan_free(&u);
    }
    static void TearDownTestSuite()
    {
        delete dejavu;
        delete unihanDir;
    }
    void SetUp() override
    {
        isolateSettings();
        captureOut([] { uSmf.close(); });
        uSmf.setRequestedElement(-1);
        files = writeSmfFiles(tempDir(), kSmfNavigatorElements);
        configure(1);
        uUnihan.close();
        QZYNUnihanInfo::setProgramFolder(QString::fromStdString(*unihanDir));
    }
    void TearDown() override
    {
        captureOut([] { uSmf.close(); });
        uUnihan.close();
        QZYNUnihanInfo::setProgramFolder(QString());
    }
    void configure(int flags)
    {
        uSet.setValue("/tool/gedt/func/smf/flags", flags);
        uSet.setValue("/tool/gedt/func/smf/element", QByteArray(files.element.c_str()));
        uSet.setValue("/tool/gedt/func/smf/stroke", QByteArray(files.stroke.c_str()));
    }
    static QZYNffFont *font() { return QZYNffFont::fontInterface(dejavu); }
    static QZYNffFuncSmfParameter record(int32_t gid, QZYNffFont *f = font())
    {
        QZYNffFuncSmfParameter p;
        p.gid = gid;
        p.font = f;
        p.fontIndex = f ? 0 : 0xFFFFFFFFu;
        return p;
    }
    static void show(QZYNSmfParamWidget &w, const QZYNffFuncSmfParameter &p)
    {
        captureOut([&] { w.setParameter(p); });
    }
    static void click(QAbstractButton *b)
    {
        captureOut([&] { QTest::mouseClick(b, Qt::LeftButton); });
    }

    static QZYNffOTF *dejavu;
    static std::string *unihanDir;
    SmfFiles files;
};

QZYNffOTF *SmfNavigator::dejavu = nullptr;
std::string *SmfNavigator::unihanDir = nullptr;

// What the page shows of the element and the neighbours.
struct Shown
{
    QString number, name, previous, next;
    bool previousElement, nextElement, previousGlyph, nextGlyph;
    bool operator==(const Shown &o) const
    {
        return number == o.number && name == o.name && previous == o.previous && next == o.next &&
               previousElement == o.previousElement && nextElement == o.nextElement &&
               previousGlyph == o.previousGlyph && nextGlyph == o.nextGlyph;
    }
};

std::ostream &operator<<(std::ostream &os, const Shown &s)
{
    return os << "number '" << s.number.toStdString() << "' name '" << s.name.toStdString() << "' previous '"
              << s.previous.toStdString() << "' next '" << s.next.toStdString() << "' buttons "
              << s.previousElement << s.nextElement << s.previousGlyph << s.nextGlyph;
}

Shown shown(const QZYNSmfParamWidget &w)
{
    const auto &ui = w.ui;
    return {ui.m_number_edit->text(),         ui.m_name_edit->text(),         ui.m_prevchar_edit->text(),
            ui.m_nextchar_edit->text(),       ui.m_previous_button->isEnabled(), ui.m_next_button->isEnabled(),
            ui.m_prevchar_button->isEnabled(), ui.m_nextchar_button->isEnabled()};
}

// The Unihan edits: meaning, used in, radical, frequency, strokes, Z variant.
QStringList unihanFields(const QZYNSmfParamWidget &w)
{
    const auto &ui = w.ui;
    return {ui.m_meaning_edit->text(),     ui.m_is_used_in_edit->text(),     ui.m_radical_strokes_edit->text(),
            ui.m_kFrequency_edit->text(), ui.m_kTotalStrokes_edit->text(), ui.m_kZVariant_edit->text()};
}

} // namespace

TEST_F(SmfNavigator, FormAsBuilt)
{
    QZYNSmfParamWidget w;
    EXPECT_EQ(w.objectName(), "QZYNSmfParameterSetup");
    EXPECT_EQ(w.windowTitle(), "Form");
    EXPECT_EQ(w.size(), QSize(324, 744));
    EXPECT_TRUE(w.ui.m_smf_checkbox->isChecked());
    EXPECT_EQ(w.ui.m_smf_checkbox->text(), "SMF");
    EXPECT_GE(w.ui.m_smf_view->minimumWidth(), 300);
    EXPECT_EQ(w.ui.m_smf_view->maximumHeight(), 300);
    for (QLineEdit *e : w.findChildren<QLineEdit *>())
        EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    for (QPushButton *b : w.findChildren<QPushButton *>())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(w.ui.label_4->text(), "Radical/# add.strokes");
    EXPECT_EQ(w.ui.m_prevchar_label->text(), "Previous Glyph:");
    // The item draws SMF (x, y) at (x, -y); nothing loaded: an empty box at the origin.
    EXPECT_EQ(w.smfItem()->boundingRect(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(w.smfItem()->trans().map(10, 20), QPointF(10, -20));
    EXPECT_EQ(w.ui.m_smf_view->editorScene(), w.smfItem()->scene());
    EXPECT_EQ(w.gidValidator().type(), 13);
    EXPECT_EQ(w.gidValidator().mode(), 1);
}

// Elements and neighbours over DejaVuSans: element 10 is used by 50, 100
// and 400; 11 by 100, 200, 400 and 9000 (not in the font); 12 by 200 and
// 300; 250 has no character; all SMF characters in the font: 50, 100, 200,
// 250, 300, 400.
TEST_F(SmfNavigator, ElementsAndNeighbours)
{
    struct Case
    {
        int32_t gid;
        const char *steps; // '+' next element, '-' previous element
        Shown expected;
        QRectF box;
    };
    const QRectF none(0, 0, 0, 0), whole(-1, -101, 102, 102);
    const Case cases[] = {
        {100, "", {"10", "ten", "50", "400", false, true, true, true}, whole},
        {100, "+", {"11", "eleven", "", "200", true, false, false, true}, whole},
        {100, "+-", {"10", "ten", "50", "400", false, true, true, true}, whole},
        {50, "", {"10", "ten", "", "100", false, false, false, true}, whole},
        {300, "", {"12", "flat", "200", "", false, false, true, false}, whole},
        {200, "", {"11", "eleven", "100", "400", false, true, true, true}, whole},
        {200, "+", {"12", "flat", "", "300", true, false, false, true}, whole},
        // 9000 lies beyond the font's glyphs: 400 is the last using 11.
        {400, "+", {"11", "eleven", "200", "", true, false, true, false}, whole},
        {400, "", {"10", "ten", "100", "", false, true, true, false}, whole},
        // Without character: the glyphs with SMF data around it, never itself.
        {250, "", {"", "", "200", "300", false, false, true, true}, none},
        {150, "", {"", "", "100", "200", false, false, true, true}, none},
        {5000, "", {"", "", "400", "", false, false, true, false}, none},
        {10, "", {"", "", "", "50", false, false, false, true}, none},
    };
    captureOut([] { ASSERT_EQ(uSmf.getChar(250), nullptr); });
    for (const Case &c : cases) {
        QZYNSmfParamWidget w;
        w.show();
        show(w, record(c.gid));
        for (const char *s = c.steps; *s; ++s)
            click(*s == '+' ? w.ui.m_next_button : w.ui.m_previous_button);
        EXPECT_EQ(shown(w), c.expected) << c.gid << " " << c.steps;
        EXPECT_EQ(w.smfItem()->boundingRect(), c.box) << c.gid;
    }
}

TEST_F(SmfNavigator, CheckBoxOffLeavesTheUnihanFields)
{
    QZYNSmfParamWidget w;
    w.show();
    show(w, record(100));
    const QStringList unihan = unihanFields(w);
    EXPECT_EQ(unihan.at(0), QString::fromUtf8("Pr\xc3\xbc" "fung; \xe6\xb5\x8b\xe8\xaf\x95"));
    click(w.ui.m_smf_checkbox);
    EXPECT_FALSE(w.ui.m_smf_checkbox->isChecked());
    EXPECT_EQ(shown(w), (Shown{"", "", "", "", false, false, false, false}));
    EXPECT_EQ(w.smfItem()->boundingRect(), QRectF(0, 0, 0, 0));
    EXPECT_EQ(unihanFields(w), unihan);
    // Another glyph while off: no character loaded, its Unihan fields shown.
    show(w, record(200));
    EXPECT_EQ(w.smfItem()->smfChar().character(), nullptr);
    EXPECT_EQ(shown(w), (Shown{"", "", "", "", false, false, false, false}));
    EXPECT_EQ(w.ui.m_kFrequency_edit->text(), "7");
    click(w.ui.m_smf_checkbox);
    EXPECT_EQ(shown(w), (Shown{"11", "eleven", "100", "400", false, true, true, true}));
    // Without font: neither element nor neighbours, the Unihan fields still.
    show(w, record(100, nullptr));
    EXPECT_EQ(shown(w), (Shown{"", "", "", "", false, false, false, false}));
    EXPECT_EQ(unihanFields(w), unihan);
}

TEST_F(SmfNavigator, NeighbourButtonsKeepTheElement)
{
    qRegisterMetaType<QZYNffFuncSmfParameter>();
    QZYNSmfParamWidget w;
    w.show();
    show(w, record(200)); // element 11, the first of 200
    QSignalSpy told(&w, SIGNAL(parameterChanged(const QZYNffFuncSmfParameter &)));
    QSignalSpy run(&w, SIGNAL(executeFunction()));
    click(w.ui.m_nextchar_button);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.last().at(0).value<QZYNffFuncSmfParameter>().gid, 400);
    EXPECT_EQ(run.count(), 1);
    // 11 is the second element of 400 and stays current.
    EXPECT_EQ(w.smfItem()->smfChar().currentElement(), 1);
    EXPECT_EQ(shown(w), (Shown{"11", "eleven", "200", "", true, false, true, false}));
    click(w.ui.m_prevchar_button);
    click(w.ui.m_prevchar_button);
    EXPECT_EQ(run.count(), 3);
    EXPECT_EQ(shown(w), (Shown{"11", "eleven", "", "200", true, false, false, true}));
    // A field that does not parse runs nothing.
    w.ui.m_nextchar_edit->setText("x");
    click(w.ui.m_nextchar_button);
    EXPECT_EQ(run.count(), 3);
}

TEST_F(SmfNavigator, HexadecimalNumbersShownAndParsed)
{
    qRegisterMetaType<QZYNffFuncSmfParameter>();
    HexFont hex;
    ASSERT_EQ(hex.gidDisplayMode(0), 2);
    QZYNSmfParamWidget w;
    w.show();
    show(w, record(100, &hex));
    EXPECT_EQ(w.gidValidator().mode(), 2);
    EXPECT_TRUE(w.gidValidator().changed());
    const QString previous = w.ui.m_prevchar_edit->text(), next = w.ui.m_nextchar_edit->text();
    EXPECT_EQ(previous, w.gidValidator().value(50));
    EXPECT_EQ(next, w.gidValidator().value(400));
    EXPECT_NE(next, "400");
    EXPECT_NE(QZYNValidator(nullptr, 13, 2, 0).value(400), QZYNValidator(nullptr, 13, 1, 0).value(400));
    QSignalSpy told(&w, SIGNAL(parameterChanged(const QZYNffFuncSmfParameter &)));
    click(w.ui.m_nextchar_button);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.last().at(0).value<QZYNffFuncSmfParameter>().gid, 400);
    EXPECT_EQ(w.ui.m_prevchar_edit->text(), w.gidValidator().value(100));
    // The element number stays decimal.
    EXPECT_EQ(w.ui.m_number_edit->text(), "10");
}

TEST_F(SmfNavigator, UnihanFieldsOfASmallDatabase)
{
    QZYNSmfParamWidget w;
    show(w, record(100));
    EXPECT_EQ(unihanFields(w),
              (QStringList{QString::fromUtf8("Pr\xc3\xbc" "fung; \xe6\xb5\x8b\xe8\xaf\x95"), "PRC, JP, TW", "9.2",
                           "3 of 5 (average)", "4", "U+4E00"}));
    show(w, record(200));
    EXPECT_EQ(unihanFields(w), (QStringList{"", "", "", "7", "", ""}));
    show(w, record(300)); // not in the database
    EXPECT_EQ(unihanFields(w), (QStringList{"", "", "", "", "", ""}));
    // Without database every field stays empty.
    uUnihan.close();
    QZYNUnihanInfo::setProgramFolder(QString::fromStdString(tempDir()));
    show(w, record(100));
    EXPECT_EQ(unihanFields(w), (QStringList{"", "", "", "", "", ""}));
}

TEST_F(SmfNavigator, GermanAndJapanese)
{
    struct Case
    {
        const char *file, *number, *average;
    };
    const Case cases[] = {{":/velmo_de", "Elementnummer:", "3 von 5 (mittel)"},
                          {":/velmo_jp", "\u8981\u7d20\u756a\u53f7:", "5\u6bb5\u968e\u4e2d3 (\u666e\u901a)"}};
    for (const Case &c : cases) {
        QTranslator tr;
        ASSERT_TRUE(tr.load(c.file)) << c.file;
        QCoreApplication::installTranslator(&tr);
        {
            QZYNSmfParamWidget w;
            show(w, record(100));
            EXPECT_EQ(w.ui.m_number_label->text(), QString::fromUtf8(c.number)) << c.file;
            EXPECT_EQ(w.ui.m_kFrequency_edit->text(), QString::fromUtf8(c.average)) << c.file;
        }
        QCoreApplication::removeTranslator(&tr);
    }
}

// The build's unihan.db against the installed text files, read by a short
// script; the page shows code points as glyph numbers, without font.
TEST_F(SmfNavigator, UnihanFieldsOfTheShippedDatabase)
{
    const std::string build = VELMO_BUILD_DIR;
    if (!QFile::exists(QString::fromStdString(build + "/unihan.db")))
        VELMO_SKIP_WITHOUT_PEER("no unihan.db in the build folder (package unicode-data missing)");
    const std::vector<int32_t> codes = {0x4E00, 0x4E01, 0x4E03, 0x4E09, 0x4E10, 0x4F75, 0x439B,
                                        0x5B57, 0x6F22, 0x9F98, 0x3400, 0x20000, 0x2A6D6};
    std::string args;
    for (int32_t c : codes) {
        std::ostringstream s;
        s << " " << std::hex << c;
        args += s.str();
    }
    const std::string out = tempDir() + "/unihan.txt";
    ASSERT_EQ(runCommand(fontToolsPython() + " '" VELMO_TEST_TOOLS "/unihan_fields.py' /usr/share/unicode" + args +
                         " > '" + out + "'"),
              0);
    static const std::map<std::string, const char *> regions = {
        {"kIRG_GSource", "PRC"}, {"kIRG_HSource", "HK"}, {"kIRG_JSource", "JP"}, {"kIRG_KPSource", "NKo"},
        {"kIRG_KSource", "SKo"}, {"kIRG_TSource", "TW"}, {"kIRG_USource", "Uco"}, {"kIRG_VSource", "VI"}};
    static const std::map<std::string, const char *> frequency = {
        {"1", "1 of 5 (very common)"}, {"2", "2 of 5 (common)"}, {"3", "3 of 5 (average)"},
        {"4", "4 of 5 (seldom)"}, {"5", "5 of 5 (very seldom)"}};
    std::map<int32_t, QStringList> expected;
    for (int32_t c : codes)
        expected[c] = QStringList{"", "", "", "", "", ""};
    std::istringstream lines(readFile(out));
    std::set<int> seen;
    for (std::string l; std::getline(lines, l);) {
        const size_t t1 = l.find('\t'), t2 = l.find('\t', t1 + 1);
        ASSERT_NE(t2, std::string::npos) << l;
        const int32_t code = int32_t(std::stol(l.substr(0, t1), nullptr, 16));
        const std::string tag = l.substr(t1 + 1, t2 - t1 - 1), value = l.substr(t2 + 1);
        QStringList &e = expected[code];
        const QString latin = QString::fromLatin1(value.c_str());
        int field = -1;
        if (tag == "kDefinition") {
            e[field = 0] = QString::fromUtf8(value.c_str());
        } else if (regions.count(tag)) {
            e[1] += QString(e[1].isEmpty() ? "" : ", ") + regions.at(tag);
            field = 1;
        } else if (tag == "kRSUnicode") {
            e[field = 2] = latin;
        } else if (tag == "kFrequency") {
            e[field = 3] = frequency.count(value) ? QString(frequency.at(value)) : latin;
        } else if (tag == "kTotalStrokes") {
            e[field = 4] = latin;
        } else if (tag == "kZVariant") {
            e[field = 5] = latin;
        }
        seen.insert(field);
    }
    // Every field is shown for some sample.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5}));
    uUnihan.close();
    QZYNUnihanInfo::setProgramFolder(QString::fromStdString(build));
    QZYNSmfParamWidget w;
    for (int32_t c : codes) {
        show(w, record(c, nullptr));
        EXPECT_EQ(unihanFields(w), expected[c]) << std::hex << c;
    }
}

// The program's glyph editor window: the dock follows bit 0 of the SMF
// flags, the page follows the edited glyph, Next loads the glyph.
TEST_F(SmfNavigator, DockInTheGlyphEditorWindow)
{
    configure(0);
    captureOut([] { uSmf.checkPrefs(); });
    glyphwindow::Window w("DejaVuSans.ttf", 200, std::string(), false);
    auto *smf = w.function<QZYNffFuncSmf>();
    ASSERT_NE(smf, nullptr);
    ASSERT_NE(smf->toolAction(), nullptr);
    EXPECT_EQ(smf->toolAction()->text(), "SMF");
    EXPECT_FALSE(smf->toolAction()->isChecked());
    EXPECT_EQ(smf->widget(w.window.get()), nullptr);
    EXPECT_EQ(smf->checkP(), 0);
    EXPECT_FALSE(smf->isExecutable());
    EXPECT_EQ(smf->parameter().gid, 200);
    EXPECT_EQ(smf->parameter().font, QZYNffFont::fontInterface(w.file.get()));
    EXPECT_EQ(smf->parameter().fontIndex, 0u);
    // Bit 0 set, the SMF data check their settings: the dock appears.
    configure(1);
    captureOut([] { uSmf.checkPrefs(); });
    EXPECT_TRUE(smf->toolAction()->isChecked());
    QZYNSmfParamWidget *page = smf->widget(w.window.get());
    ASSERT_NE(page, nullptr);
    QDockWidget *dock = nullptr;
    for (QWidget *p = page->parentWidget(); p && !dock; p = p->parentWidget())
        dock = qobject_cast<QDockWidget *>(p);
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "SMF");
    EXPECT_EQ(shown(*page), (Shown{"11", "eleven", "100", "400", false, true, true, true}));
    // Another glyph in the editor: the page follows.
    captureOut([&] { w.fn()->loadCharacter(300); });
    EXPECT_EQ(shown(*page), (Shown{"12", "flat", "200", "", false, false, true, false}));
    captureOut([&] { w.fn()->loadCharacter(100); });
    click(page->ui.m_next_button);
    QTest::qWait(20);
    saveShot(*dock, "smf-dock-dejavu-100");
    // Next glyph using element 11: the editor loads 200, unzoomed.
    auto *view = qobject_cast<QZYNGraphicsEditorView *>(w.view());
    ASSERT_NE(view, nullptr);
    view->setZoomFactor(4);
    click(page->ui.m_nextchar_button);
    EXPECT_EQ(w.item()->gid, 200u);
    EXPECT_EQ(smf->parameter().gid, 200);
    EXPECT_DOUBLE_EQ(view->zoomFactor(), 1);
    EXPECT_EQ(smf->widget(w.window.get()), page);
    EXPECT_EQ(shown(*page), (Shown{"11", "eleven", "100", "400", false, true, true, true}));
    // Changed SMF files take effect when the settings are read again.
    const SmfFiles other = writeSmfFiles(tempDir());
    uSet.setValue("/tool/gedt/func/smf/element", QByteArray(other.element.c_str()));
    uSet.setValue("/tool/gedt/func/smf/stroke", QByteArray(other.stroke.c_str()));
    captureOut([] { uSmf.checkPrefs(); });
    EXPECT_EQ(smf->widget(w.window.get()), page);
    EXPECT_EQ(shown(*page), (Shown{"11", "eleven", "100", "", false, true, true, false}));
    // Bit 0 cleared: the dock goes.
    configure(0);
    captureOut([] { uSmf.checkPrefs(); });
    EXPECT_FALSE(smf->toolAction()->isChecked());
    EXPECT_EQ(smf->widget(w.window.get()), nullptr);
    EXPECT_EQ(smf->parameter().gid, 200);
}

} // namespace test_smfnavigator
} // namespace

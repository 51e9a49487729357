// Printing: the page areas of glyph and grid pages, the pages of a grid, the
// header's selection line, and whole prints through the print dialog's seam
// into PDF files that poppler's pdfinfo and pdftotext read back (the glyph's
// name, box and metrics as fontTools reads them); the messages of a
// cancelled dialog, of a dialog without printer and of a print without font.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <fstream>
#include <set>
#include <sstream>

#include "glyphcellfixture.h"
#include "modalanswers.h"
#include "pdftext.h"
#include "qzynffcharacter.h"
#include "qzynfffontlayout.h"
#include "qzynffprinter.h"
#include "viewsapp.h"

VELMO_VIEWS_APPLICATION

// This file's tests and helpers in a namespace of their own: the files of a
// test program are compiled as one (see velmo_add_tests in tests/CMakeLists.txt).
namespace {
namespace test_printer {

using namespace velmotest;
using namespace glyphcelltest;

namespace {

class PrinterTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dict.reset(new NodeDictionary);
        velmotest::logToStdout();
    }
    static void TearDownTestSuite() { dict.reset(); }
    void SetUp() override { isolateSettings(); }
    static std::unique_ptr<NodeDictionary> dict;
};
std::unique_ptr<NodeDictionary> PrinterTest::dict;

// A copy of DejaVuSans with two code lists ('cmap' 3,1,4 and 1,0,6), made
// once by fontTools.
QZYNffOTF &twoListFont()
{
    static std::unique_ptr<QZYNffOTF> f;
    if (!f) {
        const std::string path = tempDir() + "/twolists.ttf";
        const std::string cmd = fontToolsPython() +
                                " -c \"import sys; from fontTools.ttLib import TTFont; f=TTFont(sys.argv[1]); "
                                "c=f['cmap']; c.tables=[t for t in c.tables if (t.platformID,t.platEncID) in "
                                "((3,1),(1,0))]; f.save(sys.argv[2])\" '" +
                                fontPath("DejaVuSans.ttf") + "' '" + path + "'";
        EXPECT_EQ(runCommand(cmd), 0);
        captureOut([&] { f.reset(new QZYNffOTF(QString::fromStdString(path), 1)); });
    }
    return *f;
}

// The number after a caption in the laid-out text ("xMin:    16").
QString valueAfter(const QString &text, const QString &caption)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(caption) + "\\s+(-?\\d+)").match(text);
    return m.hasMatch() ? m.captured(1) : QString("(missing)");
}

// The log of f without the notes of tables converted on first use.
std::string messagesOf(const std::function<void()> &f)
{
    std::istringstream in(captureOut(f));
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("Extern to intern conversion") == std::string::npos)
            out += line + "\n";
    return out;
}

} // namespace

// ---------------------------------------------------------------- page areas

TEST_F(PrinterTest, PageLayouts)
{
    QZYNffOTF &two = twoListFont();
    ASSERT_EQ(two.numCodeGIDLists(0), 2);
    struct Case
    {
        const char *what;
        QZYNffFile *file;
        unsigned glyph;
        bool selection;
        QRect header, footer, names, bbox, metrics, body;
    };
    const QRect null;
    const Case cases[] = {
        {"glyph page, two code lists", &two, 36, false, QRect(QPoint(0, 0), QPoint(999, 119)),
         QRect(QPoint(0, 1280), QPoint(999, 1399)), QRect(QPoint(0, 1119), QPoint(479, 1278)),
         QRect(QPoint(580, 1119), QPoint(739, 1278)), QRect(QPoint(840, 1119), QPoint(999, 1278)),
         QRect(QPoint(0, 120), QPoint(999, 1116))},
        {"grid page with a selection line", &two, QZYNff::NoIndex, true, QRect(QPoint(0, 0), QPoint(999, 159)),
         QRect(QPoint(0, 1280), QPoint(999, 1399)), null, null, null, QRect(QPoint(0, 160), QPoint(999, 1277))},
        // No font: the boxes have no height.
        {"glyph page without a font", nullptr, 36, false, QRect(QPoint(0, 0), QPoint(999, 119)),
         QRect(QPoint(0, 1280), QPoint(999, 1399)), QRect(QPoint(0, 1279), QPoint(479, 1278)),
         QRect(QPoint(580, 1279), QPoint(739, 1278)), QRect(QPoint(840, 1279), QPoint(999, 1278)),
         QRect(QPoint(0, 120), QPoint(999, 1276))},
    };
    for (const Case &c : cases) {
        QZYNffPrinter p;
        EXPECT_TRUE(p.header.isNull() && p.body.isNull());
        p.updatePageLayout(QRect(0, 0, 1000, 1400), 40, c.file, 0, c.glyph, c.selection);
        EXPECT_EQ(p.header, c.header) << c.what;
        EXPECT_EQ(p.footer, c.footer) << c.what;
        EXPECT_EQ(p.namesBox, c.names) << c.what;
        EXPECT_EQ(p.bboxBox, c.bbox) << c.what;
        EXPECT_EQ(p.metricsBox, c.metrics) << c.what;
        EXPECT_EQ(p.body, c.body) << c.what;
    }
}

TEST_F(PrinterTest, GridPages)
{
    // rows a page, rows of the grid: the pages and the first row of each.
    struct Case
    {
        int pageRows, gridRows, pages;
        std::vector<int> firstRows;
    };
    const Case cases[] = {
        {10, 25, 3, {0, 9, 18}},      // consecutive pages share one row
        {10, 7, 1, {0}},              // fewer rows than a page
        {10, 10, 2, {0, 9}},          // exactly a page: the last (partly visible) row again
        {3, 5, 4, {0, 1, 2, 3}},      // under 4 rows a page: one row a step
        {1, 2, 3, {0, 1, 2}},
    };
    for (const Case &c : cases) {
        // As splitFontPages computes them.
        int scrollRows = c.gridRows < c.pageRows ? 0 : c.gridRows - c.pageRows + 1;
        int step = c.pageRows < 4 ? 1 : c.pageRows - 2;
        const int pages = QZYNffPrinter::gridPages(scrollRows, step);
        EXPECT_EQ(pages, c.pages) << c.pageRows << " " << c.gridRows;
        std::vector<int> first;
        for (int i = 1; i <= pages; ++i)
            first.push_back((i - 1) * step);
        EXPECT_EQ(first, c.firstRows) << c.pageRows << " " << c.gridRows;
    }
    // The same through a layout of the glyph order: 25 rows of 10 cells, 10 rows a page.
    QZYNffFontLayout layout;
    layout.changeFontInfo(&sharedFont("DejaVuSans.ttf"), 0);
    layout.selectCodeRanges(ZYNIndexSelection(0, 249));
    layout.columns = 10;
    layout.splitFontDisplay(QRect(0, 0, 1000, 1000), 40);
    layout.splitFontDisplay(QRect(0, 0, 1000, 10 * layout.cellHeight), 40);
    ASSERT_EQ(layout.rows, 10);
    int scrollRows = 0, step = 0;
    layout.splitFontPages(scrollRows, step);
    EXPECT_EQ(QZYNffPrinter::gridPages(scrollRows, step), 3);
    EXPECT_EQ(step, 9);
}

// ---------------------------------------------------------------- header texts

TEST_F(PrinterTest, SelectionLines)
{
    QZYNffOTF &dejavu = sharedFont("DejaVuSans.ttf");
    QZYNffOTF &noto = sharedFont("NotoSansCJK-Regular.ttc");
    // DejaVuSans: list 3 is 'cmap' 3,1,4 (2-byte codes), 4 is 3,10,12 (4-byte codes);
    // NotoSansCJK: list 3 is the variation sequences (format 14, 3-byte codes).
    struct Case
    {
        QZYNffOTF *font;
        unsigned encoding;
        ZYNIndexSelection codes, selectors;
        QString rangeText, expected;
    };
    const ZYNIndexSelection none;
    const Case cases[] = {
        {&dejavu, 3, ZYNIndexSelection(0x41, 0x5A), none, "", "0x0041 - 0x005a"},
        {&dejavu, 4, ZYNIndexSelection(0x41, 0x5A), none, "", "0x00000041 - 0x0000005a"},
        {&dejavu, 3, none, none, "", ""},
        {&dejavu, 3, ZYNIndexSelection(0x41, 0x5A), none, "A-Z", "A-Z"},
        // The glyph order is no filled list: decimal.
        {&dejavu, QZYNff::NoIndex, ZYNIndexSelection(3, 9), none, "", "3 - 9"},
        {&noto, 3, ZYNIndexSelection(0x4E00), none, "", "0x004e00 / -"},
        {&noto, 3, none, ZYNIndexSelection(0xE0100, 0xE0101), "", " - / 0x0e0100 - 0x0e0101"},
        {&noto, 3, ZYNIndexSelection(0x4E00), ZYNIndexSelection(0xE0100), "", "0x004e00 / 0x0e0100"},
    };
    for (const Case &c : cases) {
        QZYNffFontLayout layout;
        layout.changeFontInfo(c.font, 0);
        captureOut([&] { layout.selectFontEncoding(c.encoding); });
        layout.selectCodeVarselRanges(c.codes, c.selectors);
        layout.rangeText = c.rangeText;
        EXPECT_EQ(QZYNffPrinter::rangeString(layout), c.expected) << c.encoding;
    }
    const QString path = QString::fromStdString(fontPath("NotoSansCJK-Regular.ttc"));
    EXPECT_EQ(QZYNffPrinter::fontName(&noto, 2), path + "#3");
    EXPECT_EQ(QZYNffPrinter::fontName(&dejavu, 0), QString::fromStdString(fontPath("DejaVuSans.ttf")));
    EXPECT_EQ(QZYNffPrinter::fontName(nullptr, 0), "unknown");
    EXPECT_EQ(QZYNffPrinter::codeName(nullptr, 0, 0), "Unknown Glyph Identifier");
    EXPECT_EQ(QZYNffPrinter::codeName(&dejavu, 0, 3), dejavu.encodingName(0, 3));
    // Codes: decimal, or two hexadecimal digits a byte, leading zeros kept.
    EXPECT_EQ(QZYNffPrinter::codeText(65, 2, false), "65");
    EXPECT_EQ(QZYNffPrinter::codeText(0x41, 0, true), "0x41");
    EXPECT_EQ(QZYNffPrinter::codeText(0x41, 2, true), "0x0041");
    EXPECT_EQ(QZYNffPrinter::codeText(0x41, 3, true), "0x000041");
    EXPECT_EQ(QZYNffPrinter::codeText(0x41, 4, true), "0x00000041");
    EXPECT_EQ(QZYNffPrinter::codeText(0x41, 7, true), "0x00000041");
    EXPECT_EQ(QFont(QZYNffPrinter::headerFont()).pointSizeF(), 9.0);
}

// ---------------------------------------------------------------- whole prints

TEST_F(PrinterTest, PrintCharacterIntoPdf)
{
    struct Case
    {
        const char *font;
        int number;
        unsigned gid;
        const char *shot;
        const char *expectedListLine; // a names-box line: caption and code
    };
    const Case cases[] = {
        {"DejaVuSans.ttf", 0, 36, "printer-dejavu-A", "0x0041"},
        {"NotoSansCJK-Regular.ttc", 0, 9481, "printer-noto-4e00", "0x004e00 : 0x0e0100"},
    };
    for (const Case &c : cases) {
        QZYNffOTF &font = sharedFont(c.font);
        const QString pdf = pdfPath(c.shot);
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, pdf); });
        const std::string log = captureOut([&] {
            QZYNffPrinter::printCharacter(nullptr, &font, unsigned(c.number), c.gid, font.encodingUnicodeIndex(0),
                                          0x41, 0, 2, 0, true, 0, 0x260001, 5);
        });
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].printOptions, QAbstractPrintDialog::PrintToFile);
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
        EXPECT_EQ(pdfPages(pdf), 1) << c.font;
        const QString text = pdfText(pdf);
        const QString file =
            QString::fromStdString(fontPath(c.font)) + (font.fontCollectionCount() > 0 ? "#1" : "");
        EXPECT_TRUE(text.contains("Font File: " + file)) << text.toStdString();
        EXPECT_TRUE(text.contains("Encoding: " + font.encodingName(0, unsigned(font.encodingUnicodeIndex(0)))));
        EXPECT_FALSE(text.contains("Selection: "));
        EXPECT_TRUE(text.contains("page 1 of 1"));
        EXPECT_TRUE(text.contains(QZYNApplication::instance()->fullName()));
        const QStringList m = toolMetrics(c.font, c.number, c.gid);
        ASSERT_EQ(m.size(), 9);
        // fontTools names the glyphs of a CID-keyed font "cid" and five digits.
        QString name = m[0];
        const QRegularExpressionMatch cid = QRegularExpression("^cid(\\d+)$").match(name);
        if (cid.hasMatch())
            name = "CID" + QString::number(cid.captured(1).toInt());
        EXPECT_TRUE(QRegularExpression("Name:\\s+" + QRegularExpression::escape(name) + "\\b").match(text).hasMatch())
            << text.toStdString();
        EXPECT_EQ(valueAfter(text, "xMin:"), m[1]) << c.font;
        EXPECT_EQ(valueAfter(text, "yMin:"), m[2]) << c.font;
        EXPECT_EQ(valueAfter(text, "xMax:"), m[3]) << c.font;
        EXPECT_EQ(valueAfter(text, "yMax:"), m[4]) << c.font;
        EXPECT_EQ(valueAfter(text, "LSB:"), m[5]) << c.font;
        EXPECT_EQ(valueAfter(text, "ADW:"), m[6]) << c.font;
        if (m[7] != "-") {
            EXPECT_EQ(valueAfter(text, "TSB:"), m[7]) << c.font;
            EXPECT_EQ(valueAfter(text, "ADH:"), m[8]) << c.font;
        } else {
            EXPECT_FALSE(text.contains("TSB:"));
        }
        // Every code list has its line; the Unicode lists give the code.
        for (int i = 0; i < font.numCodeGIDLists(0); ++i)
            EXPECT_TRUE(text.contains(font.codeGIDListName(0, unsigned(i)) + ":")) << i;
        EXPECT_TRUE(text.contains(c.expectedListLine)) << text.toStdString();
        renderShot(pdf, c.shot);
    }
}

TEST_F(PrinterTest, PrintFontIntoPdf)
{
    QZYNffOTF &font = sharedFont("FreeSerif.otf");
    const unsigned uni = 3; // 'cmap' 3,1,4
    ASSERT_EQ(font.encodingName(0, uni), font.codeGIDListName(0, uni));
    const QString all = pdfPath("freeserif-all"), some = pdfPath("freeserif-2-3");
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, all); });
        const std::string log = captureOut(
            [&] { QZYNffPrinter::printFont(nullptr, &font, 0, uni, "0x20-0x24f", "", 0x20C091, 10, 5); });
        ASSERT_EQ(answers.requests.size(), 1u);
        EXPECT_EQ(answers.requests[0].printOptions,
                  QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    }
    const int pages = pdfPages(all);
    EXPECT_GE(pages, 3);
    const QString text = pdfText(all);
    EXPECT_TRUE(text.contains("Font File: " + QString::fromStdString(fontPath("FreeSerif.otf"))));
    EXPECT_TRUE(text.contains("Encoding: " + font.encodingName(0, uni)));
    EXPECT_TRUE(text.contains("Selection: 0x0020 - 0x024f")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("page 2 of %1").arg(pages)));
    EXPECT_TRUE(text.contains(QString("page %1 of %1").arg(pages)));
    EXPECT_EQ(text.count(QZYNApplication::instance()->fullName()), pages);
    // The pages break between rows: every cell's code on one page only
    // (a row the body cut at the bottom of a page was printed again at the
    // top of the next), none left out.
    {
        const QStringList pageTexts = text.split('\f');
        static const QRegularExpression code("\\b0x0[0-2][0-9a-f]{2}\\b");
        QStringList seen;
        std::set<QString> once;
        for (int i = 0; i < pages && i < pageTexts.size(); ++i) {
            std::set<QString> onPage;
            QString cells = pageTexts[i];
            cells.remove(QRegularExpression("Selection: [^\\n]*"));
            for (QRegularExpressionMatchIterator it = code.globalMatch(cells); it.hasNext();)
                onPage.insert(it.next().captured(0));
            for (const QString &c : onPage)
                EXPECT_TRUE(once.insert(c).second) << c.toStdString() << " again on page " << i + 1;
        }
        // FreeSerif maps 527 of the 560 codes of the range.
        EXPECT_EQ(once.size(), 527u);
    }
    renderShot(all, "printer-freeserif-grid");
    // A chosen page range prints those pages only; the headers keep the count.
    {
        ModalAnswers answers([&](const QZYNModal::Request &r) { return printAnswer(r, some, 2, 3); });
        captureOut([&] { QZYNffPrinter::printFont(nullptr, &font, 0, uni, "0x20-0x24f", "", 0x20C091, 10, 5); });
    }
    EXPECT_EQ(pdfPages(some), 2);
    const QString part = pdfText(some);
    EXPECT_TRUE(part.contains(QString("page 2 of %1").arg(pages)));
    EXPECT_TRUE(part.contains(QString("page 3 of %1").arg(pages)));
    EXPECT_FALSE(part.contains(QString("page 1 of %1").arg(pages)));
}

TEST_F(PrinterTest, Messages)
{
    QZYNffOTF &font = sharedFont("DejaVuSans.ttf");
    // Cancelled: for a glyph and for a grid.
    {
        ModalAnswers answers(QMessageBox::Cancel);
        EXPECT_EQ(messagesOf([&] {
                      QZYNffPrinter::printCharacter(nullptr, &font, 0, 36, 3, 0x41, 0, 2, 0, true, 0, 1, 5);
                  }),
                  "[NOTE] Print font canceled by user.\n");
        EXPECT_EQ(messagesOf([&] { QZYNffPrinter::printFont(nullptr, &font, 0, 3, "0x41", "", 1, 10, 5); }),
                  "[NOTE] Print font canceled by user.\n");
        EXPECT_EQ(answers.requests.size(), 2u);
    }
    // No file: no dialog.
    {
        ModalAnswers answers(QMessageBox::Ok);
        EXPECT_EQ(messagesOf([&] { QZYNffPrinter::printFont(nullptr, nullptr, 0, 3, "0x41", "", 1, 10, 5); }),
                  "[ERROR] Don't know which font to print.\n");
        EXPECT_TRUE(answers.requests.empty());
    }
    // Accepted without a printer: the grid says so, the glyph ends silently.
    {
        // A PDF printer without a file cannot print.
        ModalAnswers answers([](const QZYNModal::Request &r) {
            r.printer->setOutputFormat(QPrinter::PdfFormat);
            r.printer->setOutputFileName(QString());
            return buttonAnswer(QMessageBox::Ok);
        });
        EXPECT_EQ(messagesOf([&] { QZYNffPrinter::printFont(nullptr, &font, 0, 3, "0x41", "", 1, 10, 5); }),
                  "[ERROR] No printer selected.\n");
        EXPECT_EQ(messagesOf([&] {
                      QZYNffPrinter::printCharacter(nullptr, &font, 0, 36, 3, 0x41, 0, 2, 0, true, 0, 1, 5);
                  }),
                  "");
    }
}

} // namespace test_printer
} // namespace

/*
 * Prints one glyph with its facts, or a font's glyphs as a grid over several pages. Both ways ask
 * for a printer, begin a painter on it and let updatePageLayout cut the page into header, footer,
 * body and, for a single glyph, three boxes. The drawing methods clip to these rectangles, so the
 * layout has to be made before them. QZYNffCharacter draws the glyph and QZYNffFontLayout the
 * grid. The printFont overloads lead to printFontLayout: text is parsed into selections, and
 * selections are put into a layout.
 */
#include "qzynffprinter.h"

#include <QDateTime>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "qzynapplication.h"
#include "qzynffcharacter.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynfffontinfo.h"
#include "qzynfffontlayout.h"
#include "qzynmodal.h"
#include "ttcmap.h"

// The font interface of a file that is a font, else null.
static QZYNffFont *fontOf(QZYNffFile *file)
{
    return QZYNffFontInfo::fontInterfaceOf(file);
}

// A glyph value rounded to the nearest integer, halves upward.
static QString rounded(double v)
{
    // Floor keeps the direction the same below zero: 2.5 gives 3 and -2.5 gives -2.
    return QString::number(static_cast<long long>(std::floor(v + 0.5)));
}

QFont QZYNffPrinter::headerFont()
{
    QFont f;
    // A size in points keeps the printed text equally large at every printer resolution.
    f.setPointSizeF(9.0);
    return f;
}

// Measures with the painter's own metrics, so the result is in the units of its device; save and
// restore leave the caller's font in place.
int QZYNffPrinter::headerLineSpacing(QPainter &painter)
{
    painter.save();
    painter.setFont(headerFont());
    const int l = painter.fontMetrics().lineSpacing();
    painter.restore();
    return l;
}

// The width counts bytes and gives two hexadecimal digits for each, with at least 2 and at most 8
// digits: code 0x41 with width 2 gives 0x0041. Decimal output goes through int, so 0xFFFFFFFF is
// shown as -1.
QString QZYNffPrinter::codeText(unsigned code, int width, bool hex)
{
    if (!hex)
        return QString::number(int(code));
    const int digits = width <= 1 ? 2 : width == 2 ? 4 : width == 3 ? 6 : 8;
    return QStringLiteral("0x") + QString::number(code, 16).rightJustified(digits, QLatin1Char('0'));
}

// Turns a scroll range into a page count and may raise pageStep by one. The caller has to go on
// with the raised step, because the count holds only for that one. A step below 1 gives no pages.
int QZYNffPrinter::gridPages(int scrollRows, int &pageStep)
{
    if (pageStep > 1)
        ++pageStep;
    if (pageStep < 1)
        return 0;
    // This is the scroll range divided by the step, rounded up, plus one page: 100 rows with a
    // step raised from 9 to 10 give (100 + 20 - 1) / 10 = 11, and a range of 0 gives one page. The
    // sum is formed in 64 bits so that it cannot overflow.
    const int64_t pages = (int64_t(scrollRows) + 2 * int64_t(pageStep) - 1) / pageStep;
    return int(std::min<int64_t>(pages, INT32_MAX));
}

// ---------------------------------------------------------------- page layout

void QZYNffPrinter::updatePageLayout(QPainter &painter, QZYNffFile *file, unsigned fontIndex, unsigned glyph,
                                     bool selectionLine)
{
    updatePageLayout(painter.window(), headerLineSpacing(painter), file, fontIndex, glyph, selectionLine);
}

// Rectangles are built from inclusive corner points, hence the many -1 terms. On a page of 1000 by
// 1400 at origin 0 with l = 20 and no selection line, the header takes rows 0 to 59 and the footer
// 1340 to 1399.
void QZYNffPrinter::updatePageLayout(const QRect &page, int l, QZYNffFile *file, unsigned fontIndex, unsigned glyph,
                                     bool selectionLine)
{
    const int x1 = page.left(), y1 = page.top(), x2 = page.right();
    const int W = page.width(), H = page.height();
    header = QRect(QPoint(x1, y1), QPoint(x2, y1 + (selectionLine ? 4 : 3) * l - 1));
    footer = QRect(QPoint(x1, H - 3 * l), QPoint(x2, H - 1));
    // A grid page has no fact boxes; they are emptied and the body reaches down to just above the
    // footer. In the example it covers rows 60 to 1337.
    if (glyph == QZYNff::NoIndex) {
        metricsBox = bboxBox = namesBox = QRect();
        body = QRect(QPoint(x1, header.bottom() + 1), QPoint(x2, y1 + (H - 3 * l) - 3));
        return;
    }
    QZYNffFont *font = fontOf(file);
    // The names box needs a line for the name and one for each code list, the other boxes up to
    // four lines, so the tallest need decides. Without a font the height is 0, and drawInfo prints
    // nothing either.
    const int s = font ? l * std::max(4, font->numCodeGIDLists(fontIndex) + 1) : 0;
    // With l = 20 and two code lists s is 80, so the boxes cover rows 1259 to 1338 and the body
    // ends at 1256. Across the 1000 units the names take 0 to 479, the bounding box 580 to 739 and
    // the metrics 840 to 999.
    const int t = (H - 3 * l) - 1 - s, b = t + s - 1;
    namesBox = QRect(QPoint(x1, t), QPoint(x1 + W * 48 / 100 - 1, b));
    const int bl = x1 + W * 48 / 100 + W / 10;
    bboxBox = QRect(QPoint(bl, t), QPoint(bl + W * 16 / 100 - 1, b));
    metricsBox = QRect(QPoint(x2 + 1 - W * 16 / 100, t), QPoint(x2, b));
    body = QRect(QPoint(x1, header.bottom() + 1), QPoint(x2, y1 + (H - 3 * l) - s - 4));
}

// ---------------------------------------------------------------- page parts

void QZYNffPrinter::drawHeader(QPainter &painter, int page, int pages, const QString &fontFile,
                               const QString &encoding, const QString &selection)
{
    painter.save();
    painter.setFont(headerFont());
    // A long path is cut at the header's edge instead of running into the body. The selection adds
    // a third line at the left, for which updatePageLayout leaves room when told of a selection
    // line.
    painter.setClipRect(header);
    QString left = tr("Font File: %1\nEncoding: %2").arg(fontFile, encoding);
    if (!selection.isEmpty())
        left += tr("\nSelection: %1").arg(selection);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, left);
    painter.drawText(header, Qt::AlignRight | Qt::AlignTop,
                     tr("%1\npage %2 of %3")
                         .arg(QDateTime::currentDateTime().toString(Qt::TextDate))
                         .arg(page)
                         .arg(pages));
    painter.restore();
}

void QZYNffPrinter::drawFooter(QPainter &painter, int page, int pages)
{
    painter.save();
    painter.setFont(headerFont());
    painter.setClipRect(footer);
    const QZYNApplication *app = QZYNApplication::instance();
    // Without an instance of the application class the plain Qt application name is printed.
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
                     app ? app->fullName() : QCoreApplication::applicationName());
    painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom, tr("page %1 of %2").arg(page).arg(pages));
    painter.restore();
}

// Captions at the left and values at the right of a box, both at its bottom.
static void drawBox(QPainter &painter, const QRect &box, const QString &captions, const QString &values)
{
    // The two texts are separate blocks aligned at the bottom, so a caption stands beside its
    // value only when both have the same number of lines. Callers must add line breaks to both
    // together.
    painter.save();
    painter.setClipRect(box);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom, captions);
    painter.drawText(box, Qt::AlignRight | Qt::AlignBottom, values);
    painter.restore();
}

void QZYNffPrinter::drawInfo(QPainter &painter, QZYNffFile *file, unsigned fontIndex, unsigned glyph)
{
    QZYNffFont *font = fontOf(file);
    if (!font)
        return;
    const ZYNGid id = zynGidNumber(glyph);
    const ZYNGlyphIndex index = font->gid2index(id, fontIndex);
    double lsb = 0, rsb = 0, tsb = 0, bsb = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // Without metrics the whole block is left out, the name and codes included.
    if (!font->loadMetrics(fontIndex, index, &lsb, &rsb, &tsb, &bsb, &xMin, &yMin, &xMax, &yMax))
        return;
    painter.save();
    painter.setFont(headerFont());
    QString captions = tr("Name:"), values = font->gid2name(id, fontIndex);
    const int lists = font->numCodeGIDLists(fontIndex);
    for (int i = 0; i < lists; ++i) {
        unsigned count = 0;
        CodeGID *codes = nullptr;
        int codeBytes = 0, varselBytes = 0, gidBytes = 0;
        bool hex = false;
        const bool loaded =
            font->loadCodeGIDList(fontIndex, unsigned(i), count, codes, codeBytes, varselBytes, gidBytes, hex);
        // A list that fails to load gets no row. A loaded one gets its line break in both texts
        // before the search, so a glyph it does not map leaves a blank value and the rows below
        // stay aligned.
        if (loaded) {
            captions += QLatin1Char('\n') + tr("%1:").arg(font->codeGIDListName(fontIndex, unsigned(i)));
            values += QLatin1Char('\n');
            const uint32_t k = codeListFindGID(uint16_t(glyph & 0xFFFF), count, codes, 0);
            // One code is shown even if several map to the glyph. With a 2-byte code 0x41 and a
            // 3-byte selector 0xFE00 the value reads 0x0041 : 0x00FE00.
            if (k != UINT32_MAX) {
                values += codeText(codes[k].code, codeBytes, hex);
                if (varselBytes != 0)
                    values += QStringLiteral(" : ") + codeText(codes[k].varsel, varselBytes, hex);
            }
        }
        // The array belongs to this method and is freed on each pass; after a failed load that
        // left the pointer null, the delete does nothing.
        delete[] codes;
    }
    drawBox(painter, namesBox, captions, values);
    drawBox(painter, bboxBox, tr("xMin:\nyMin:\nxMax:\nyMax:"),
            QStringLiteral("%1\n%2\n%3\n%4").arg(rounded(xMin), rounded(yMin), rounded(xMax), rounded(yMax)));
    QString mc = tr("LSB:\nADW:");
    // The advance width is the two side bearings plus the box width: 50 + (550 - 50) + 50 = 600.
    // It is rounded after the sum, so it may differ by a little from the sum of the printed
    // values.
    QString mv = QStringLiteral("%1\n%2").arg(rounded(lsb), rounded(lsb + (xMax - xMin) + rsb));
    // Captions and values grow by the same two lines, which keeps them paired in drawBox.
    if (font->fontFlags(fontIndex) & QZYNffFont::FontVerticalMetrics) {
        mc += tr("\nTSB:\nADH:");
        mv += QStringLiteral("\n%1\n%2").arg(rounded(tsb), rounded(tsb + (yMax - yMin) + bsb));
    }
    drawBox(painter, metricsBox, mc, mv);
    painter.restore();
}

// ---------------------------------------------------------------- header texts

QString QZYNffPrinter::fontName(QZYNffFile *file, unsigned fontIndex)
{
    if (!file)
        return tr("unknown");
    QString name = file->filePath();
    QZYNffFont *font = fontOf(file);
    // Fonts of a collection are numbered from 1 in print: index 0 gives #1. A file that is no
    // collection keeps its bare path.
    if (font && font->fontCollectionCount() > 0)
        name += QStringLiteral("#%1").arg(qulonglong(fontIndex) + 1);
    return name;
}

QString QZYNffPrinter::codeName(QZYNffFile *file, unsigned fontIndex, unsigned encoding)
{
    QZYNffFont *font = fontOf(file);
    return font ? font->encodingName(fontIndex, encoding) : tr("Unknown Glyph Identifier");
}

// A range list of a selection, hexadecimal with the byte size when hex.
static QString rangeList(const ZYNIndexSelection &set, int bytes, bool hex)
{
    ZYNIndexSelection copy(set);
    // The argument is the byte size for hexadecimal output, at least 1, and -1 for decimal.
    return QString::fromLatin1(copy.ranges(hex ? std::max(1, bytes) : -1));
}

// A text preset in the layout wins over one built from the ranges. In a list with variation
// selectors a dash stands for the side without a selection: codes alone end in " / -", selectors
// alone begin with " - / ".
QString QZYNffPrinter::rangeString(QZYNffFontLayout &layout)
{
    if (!layout.rangeText.isEmpty())
        return layout.rangeText;
    const ZYNCodeGidList &list = layout.codeList();
    const bool filled = uclAttrFlags(&list, 1) != 0;
    const bool hex = filled && uclAttrFlags(&list, 2) != 0;
    QString text = rangeList(layout.codeRanges(), int(uclAttrCodeSize(&list)), hex);
    if (filled && uclAttrVarselSize(&list) != 0) {
        if (!layout.varselRanges().isEmpty()) {
            if (layout.codeRanges().isEmpty())
                text = QStringLiteral(" -");
            text += QStringLiteral(" / ") + rangeList(layout.varselRanges(), int(uclAttrVarselSize(&list)), hex);
        } else if (!layout.codeRanges().isEmpty()) {
            text += QStringLiteral(" / -");
        }
    }
    return text;
}

// ---------------------------------------------------------------- printing

void QZYNffPrinter::printCharacter(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned glyph,
                                   unsigned encoding, unsigned code, unsigned selector, int codeWidth,
                                   int selectorWidth, bool hex, int pixelSize, int showFlags, int margin)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!QZYNModal::printDialog(parent, &printer, QAbstractPrintDialog::PrintToFile)) {
        QZYNApplication::uWarning(tr("[NOTE] Print font canceled by user."), true);
        return;
    }
    // Accepted without a usable printer: nothing to print on.
    QPainter painter;
    // The painter has to be active before the layout is made, since the page rectangle and the
    // line spacing are taken from it.
    if (!printer.isValid() || !painter.begin(&printer))
        return;
    painter.setFont(headerFont());
    QZYNffPrinter p;
    p.updatePageLayout(painter, file, fontIndex, glyph, false);
    p.drawHeader(painter, 1, 1, fontName(file, fontIndex), codeName(file, fontIndex, encoding), QString());
    p.drawFooter(painter, 1, 1);
    p.drawInfo(painter, file, fontIndex, glyph);
    // The glyph is clipped to the body, so a large one cannot cover the header or the boxes.
    painter.setClipRect(p.body);
    QZYNffCharacter c;
    // A size of 0 or less leaves the character object's own pixel size in place.
    if (pixelSize > 0)
        c.setPixelSize(pixelSize, pixelSize);
    // The font goes in before the glyph, whose number has a meaning only within a font.
    c.setFontInfo(file, fontIndex);
    c.setCharInfo(glyph);
    c.changeGlyphName(QString());
    // The value 0xFFFFFFFF stands for a glyph without a code, and the code setting is then
    // skipped.
    if (code != 0xFFFFFFFFu)
        c.changeGlyphCode(code, selector, codeWidth, selectorWidth, hex);
    c.changeShowFlags(showFlags);
    c.transformFB1ToRectF(QRectF(p.body), margin);
    c.transformFB1ToCharacter();
    c.DrawChar(&painter, QPalette(), nullptr);
    painter.end();
}

// Works on the caller's layout in place: its split and its number of rows are those of the printed
// page afterwards.
void QZYNffPrinter::printFontLayout(QWidget *parent, QZYNffFontLayout &layout)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!QZYNModal::printDialog(parent, &printer,
                                QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange)) {
        QZYNApplication::uWarning(tr("[NOTE] Print font canceled by user."), true);
        return;
    }
    // Declared after the printer and so destroyed before it on every return; a painter must not
    // outlive its device.
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer)) {
        QZYNApplication::uWarning(tr("[ERROR] No printer selected."), true);
        return;
    }
    // The page range chosen in the dialog; every page without one.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int from = range ? printer.fromPage() : 1;
    // An end before the start is raised to the start, so 3 to 0 prints page 3 alone. INT32_MAX
    // leaves the limit to the page count.
    const int to = range ? std::max(printer.toPage(), from) : INT32_MAX;
    QZYNffFile *file = layout.file();
    const unsigned fontIndex = layout.fontIndex();
    const QString fn = fontName(file, fontIndex);
    const QString en = codeName(file, fontIndex, layout.encodingIndex());
    // Built before the page layout, because a selection text makes the header four lines high
    // instead of three and the body shorter.
    const QString rs = rangeString(layout);
    QZYNffPrinter p;
    p.updatePageLayout(painter, file, fontIndex, QZYNff::NoIndex, !rs.isEmpty());
    layout.splitFontDisplay(p.body, 40);
    int scrollRows = 0, pageStep = 0;
    layout.splitFontPages(scrollRows, pageStep);
    // gridPages may raise pageStep, so this call has to come before the row limit and the start
    // rows that use the step.
    const int pages = gridPages(scrollRows, pageStep);
    // With 11 pages a range of 3 to 20 ends at 11; a range starting behind the last page draws
    // nothing.
    const int last = std::min({pages, 0x7FFFFFF, to});
    // A page draws the rows of its step and no more: the row the body would
    // cut at its bottom (the first of the next page) is left to the next
    // page, so that the pages break between rows and no row is printed
    // twice.
    layout.rows = std::min(layout.rows, pageStep);
    bool first = true;
    for (int i = from; i <= last; ++i) {
        // Beginning the painter has already opened the first sheet, so newPage is called only from
        // the second one on; otherwise the output would start with a blank page.
        if (!first && !printer.newPage()) {
            QZYNApplication::uWarning(tr("[ERROR] Failed to start new page #%1.").arg(i), true);
            break;
        }
        first = false;
        painter.setClipping(false);
        p.drawHeader(painter, i, pages, fn, en, rs);
        p.drawFooter(painter, i, pages);
        painter.save();
        painter.setClipRect(p.body);
        // The start row follows from the page number alone, so a page looks the same whether or
        // not the pages before it are printed: page 3 with a step of 10 starts at row 20.
        layout.DrawPage(&painter, QPalette(), (i - 1) * pageStep);
        painter.restore();
    }
    painter.end();
}

// A range set of 32-bit values from one of unsigned longs.
static ZYNIndexSelection indexSelection(const zynselection<unsigned long> &set)
{
    ZYNIndexSelection s;
    // Where unsigned long has 64 bits, larger bounds are clamped instead of cut: 5 to 0x100000005
    // becomes 5 to 0xFFFFFFFF. A plain cast would turn it into 5 to 5.
    for (const auto &r : set.rangeArray())
        s.select(uint32_t(std::min<unsigned long>(r.first, UINT32_MAX)),
                 uint32_t(std::min<unsigned long>(r.last, UINT32_MAX)));
    return s;
}

void QZYNffPrinter::printFont(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned encoding,
                              const zynselection<unsigned long> &codes, const zynselection<unsigned long> &selectors,
                              int showFlags, int columns, int zoom, const QString &rangeText)
{
    if (!file) {
        QZYNApplication::uWarning(tr("[ERROR] Don't know which font to print."), true);
        return;
    }
    QZYNffFontLayout layout;
    // The font is set before the encoding, whose index counts within that font.
    layout.changeFontInfo(file, fontIndex);
    layout.selectFontEncoding(encoding);
    layout.selectCodeRanges(indexSelection(codes));
    layout.selectVarselRanges(indexSelection(selectors));
    layout.columns = columns;
    layout.zoomIndex = zoom;
    layout.changeShowFlags(showFlags);
    // A text given here is printed as it stands; rangeString builds one from the ranges only when
    // it is empty.
    layout.rangeText = rangeText;
    printFontLayout(parent, layout);
}

void QZYNffPrinter::printFont(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned encoding,
                              const QString &codeText, const QString &selectorText, int showFlags, int columns,
                              int zoom)
{
    zynselection<unsigned long> codes, selectors;
    // The temporary byte array lives until the end of the statement, so the pointer stays valid
    // while select parses it.
    codes.select(codeText.toLatin1().constData());
    selectors.select(selectorText.toLatin1().constData());
    // No range text is passed on, so the header shows the ranges as parsed and not the strings as
    // typed.
    printFont(parent, file, fontIndex, encoding, codes, selectors, showFlags, columns, zoom, QString());
}

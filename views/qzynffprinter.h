// Printing of fonts and glyphs through the print dialog (QZYNModal::print-
// Dialog, so tests and scripted runs can answer it): a font's glyph grid
// over as many pages as it needs, or one glyph on one page with its
// information boxes (names and codes, bounding box, metrics). Every page has
// a header (font file, encoding, selection, date, page number), a footer
// (application name, page number) and a body.
#pragma once
#include <QCoreApplication>
#include <QFont>
#include <QRect>
#include <QString>

#include "zynselection.h"

class QPainter;
class QWidget;
class QZYNffFile;
class QZYNffFontLayout;

class QZYNffPrinter
{
    Q_DECLARE_TR_FUNCTIONS(QZYNffPrinter)

public:
    // Prints the glyph grid of a font for an encoding, restricted to code and
    // variation-selector ranges; rangeText (when not empty) is the header's
    // selection line.
    static void printFont(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned encoding,
                          const zynselection<unsigned long> &codes, const zynselection<unsigned long> &selectors,
                          int showFlags, int columns, int zoom, const QString &rangeText);
    // The same with the ranges given as range texts.
    static void printFont(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned encoding,
                          const QString &codeText, const QString &selectorText, int showFlags, int columns, int zoom);
    // Prints the pages of a prepared font layout, those of the range chosen
    // in the dialog.
    static void printFontLayout(QWidget *parent, QZYNffFontLayout &layout);
    // Prints one glyph with its information boxes: pixel size (when above
    // 0), code and selector (unless the code is all ones), show flags, the em
    // box fitted into the body with margin percent.
    static void printCharacter(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned glyph,
                               unsigned encoding, unsigned code, unsigned selector, int codeWidth, int selectorWidth,
                               bool hex, int pixelSize, int showFlags, int margin);

    // The six page areas for the painter's window; glyph NoIndex lays out a
    // grid page without information boxes.
    void updatePageLayout(QPainter &painter, QZYNffFile *file, unsigned fontIndex, unsigned glyph,
                          bool selectionLine);
    // The same for a page rectangle and a header line spacing.
    void updatePageLayout(const QRect &page, int lineSpacing, QZYNffFile *file, unsigned fontIndex, unsigned glyph,
                          bool selectionLine);
    void drawHeader(QPainter &painter, int page, int pages, const QString &fontFile, const QString &encoding,
                    const QString &selection);
    void drawFooter(QPainter &painter, int page, int pages);
    void drawInfo(QPainter &painter, QZYNffFile *file, unsigned fontIndex, unsigned glyph);

    static QFont headerFont();
    static int headerLineSpacing(QPainter &painter);
    static QString fontName(QZYNffFile *file, unsigned fontIndex);
    static QString codeName(QZYNffFile *file, unsigned fontIndex, unsigned encoding);
    static QString rangeString(QZYNffFontLayout &layout);
    // The pages of a grid of scrollRows scroll positions at pageStep rows a
    // step; pageStep becomes the step between the pages' first rows.
    static int gridPages(int scrollRows, int &pageStep);
    // The text of a code of a code list: decimal, or hexadecimal with two
    // digits per byte (width 1 or less, 2, 3, more).
    static QString codeText(unsigned code, int width, bool hex);

    // The page areas (inclusive corners), null until laid out.
    QRect header, footer, metricsBox, bboxBox, namesBox, body;
};

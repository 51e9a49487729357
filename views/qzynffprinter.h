// Printing of glyphs through Qt's print dialog. So far one glyph on one page
// (the glyph fitted into the page with a margin); page areas, headers,
// footers, the information boxes and font grids are still to come.
#pragma once
#include <QRect>

class QWidget;
class QZYNffFile;

class QZYNffPrinter
{
public:
    // Prints one glyph: pixel size (when above 0), code and selector (unless
    // the code is all ones), show flags, the em box fitted into the page with
    // margin percent.
    static void printCharacter(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned glyph,
                               unsigned encoding, unsigned code, unsigned selector, int codeWidth, int selectorWidth,
                               bool hex, int pixelSize, int showFlags, int margin);

    // The page areas (inclusive corners), null until laid out.
    QRect header, footer, metricsBox, bboxBox, namesBox, body;
};

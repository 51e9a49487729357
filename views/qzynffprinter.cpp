#include "qzynffprinter.h"

#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>

#include "qzynapplication.h"
#include "qzynffcharacter.h"

void QZYNffPrinter::printCharacter(QWidget *parent, QZYNffFile *file, unsigned fontIndex, unsigned glyph, unsigned,
                                   unsigned code, unsigned selector, int codeWidth, int selectorWidth, bool hex,
                                   int pixelSize, int showFlags, int margin)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    if (dialog.exec() != QDialog::Accepted) {
        QZYNApplication::uWarning(QCoreApplication::translate("QZYNffPrinter", "[NOTE] Print font canceled by user."),
                                  true);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    const QRect page = painter.window();
    QZYNffCharacter c;
    if (pixelSize > 0)
        c.setPixelSize(pixelSize, pixelSize);
    c.setFontInfo(file, fontIndex);
    c.setCharInfo(glyph);
    c.changeGlyphName(QString());
    if (code != 0xFFFFFFFFu)
        c.changeGlyphCode(code, selector, codeWidth, selectorWidth, hex);
    c.changeShowFlags(showFlags);
    c.transformFB1ToRectF(QRectF(page), margin);
    c.transformFB1ToCharacter();
    c.DrawChar(&painter, QPalette(), nullptr);
    painter.end();
}

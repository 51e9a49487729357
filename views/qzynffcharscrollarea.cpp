/*
 * Drives a text widget that holds no character or one, so a single glyph can be shown, sized and
 * labelled. Each setter copies the first character's record, changes its own fields and puts the
 * record back, which leaves the other fields as they were. Size and show flags are also written to
 * the widget's defaults, even while there is no character, whereas names and codes are dropped in
 * that case.
 */
#include "qzynffcharscrollarea.h"

#include <cmath>

#include "qzynffcharwidget.h"
#include "qzynffdisplay.h"
#include "qzynfffont.h"

QZYNffCharScrollArea::QZYNffCharScrollArea(QWidget *parent) : QZYNffTextScrollArea(parent)
{
    QZYNffTextWidget *t = textWidget();
    t->centring = 3;
    t->defaultOpacity = 255;
    // Made up of 0x200000 (gray scale), 0x1 (image) and 0x4090, which is three of the four bits
    // that setShowFontBox switches.
    t->defaultShowFlags = 0x204091;
}

int QZYNffCharScrollArea::GID() const
{
    const QZYNffTextWidget *t = textWidget();
    return t->chars.isEmpty() ? -1 : int(t->chars.first().glyph);
}

int QZYNffCharScrollArea::pixelSize() const
{
    const QZYNffTextWidget *t = textWidget();
    return t->chars.isEmpty() ? 0 : int(std::round(t->chars.first().xSize));
}

void QZYNffCharScrollArea::setCharInfo(uint gid)
{
    QZYNffTextWidget *t = textWidget();
    // An unchanged glyph emits nothing. While the text is empty GID() is -1, so a gid of
    // 4294967295 also returns here and adds no character.
    if (int(gid) == GID())
        return;
    if (t->chars.isEmpty()) {
        t->addTextChar(gid, 0.0, 0.0, 0, 0, 0, 0);
    } else {
        QZYNffTextCharInfo r = t->chars.first();
        r.glyph = gid;
        t->replaceTextChar(0, r);
    }
    emit gidChanged(int(gid));
}

void QZYNffCharScrollArea::setPixelSize(int ppem)
{
    QZYNffTextWidget *t = textWidget();
    if (!t->chars.isEmpty()) {
        // Scales the view point with the glyph so the same part stays in view: from size 100 to
        // 200, an X of 30 becomes 60. The test keeps a default size of zero out of the division.
        if (t->defaultSize != 0) {
            t->viewPointX = t->viewPointX * ppem / t->defaultSize;
            t->viewPointY = t->viewPointY * ppem / t->defaultSize;
        }
        QZYNffTextCharInfo r = t->chars.first();
        r.xSize = r.ySize = ppem;
        t->replaceTextChar(0, r);
    }
    // Must come last, because the scaling above divides by the previous size.
    t->defaultSize = ppem;
}

void QZYNffCharScrollArea::setGlyphName(QString rname)
{
    QZYNffTextWidget *t = textWidget();
    if (t->chars.isEmpty())
        return;
    QZYNffTextCharInfo r = t->chars.first();
    r.name = rname;
    // Drops the code and its width so that the record does not carry a code label beside the name.
    r.code = 0;
    r.codeWidth = 0;
    t->replaceTextChar(0, r);
}

void QZYNffCharScrollArea::setGlyphName()
{
    setGlyphName(QString());
}

void QZYNffCharScrollArea::setGlyphCode(uint code, uint varsel, int cwid, int vswid, bool bhex)
{
    QZYNffTextWidget *t = textWidget();
    if (t->chars.isEmpty())
        return;
    QZYNffTextCharInfo r = t->chars.first();
    r.code = code;
    r.selector = varsel;
    r.codeWidth = cwid;
    r.selectorWidth = vswid;
    r.hex = bhex;
    t->replaceTextChar(0, r);
}

void QZYNffCharScrollArea::changeShowFlags(int flags)
{
    QZYNffTextWidget *t = textWidget();
    // The default and the shown character's own flags change together; the mask overload reads the
    // default as the current state.
    t->defaultShowFlags = flags;
    if (!t->chars.isEmpty()) {
        QZYNffTextCharInfo r = t->chars.first();
        r.showFlags = flags;
        t->replaceTextChar(0, r);
    }
}

void QZYNffCharScrollArea::changeShowFlags(bool bset, int mask)
{
    const int old = textWidget()->defaultShowFlags;
    // With flags 0x204091, clearing mask 0xC090 leaves 0x200001, and setting it gives 0x20C091.
    changeShowFlags(bset ? old | mask : old & ~mask);
}

void QZYNffCharScrollArea::setShowFlags(QZYNCharSettings cs) { changeShowFlags(cs.showflags()); }
void QZYNffCharScrollArea::setShowImage(bool bshow) { changeShowFlags(bshow, 0x1); }
void QZYNffCharScrollArea::setShowOutline(bool bshow) { changeShowFlags(bshow, 0x2); }
void QZYNffCharScrollArea::setShowPoints(bool bshow) { changeShowFlags(bshow, 0x4); }
void QZYNffCharScrollArea::setShowNumbers(bool bshow) { changeShowFlags(bshow, 0x8); }
void QZYNffCharScrollArea::setShowFontBox(bool bshow) { changeShowFlags(bshow, 0xC090); }
void QZYNffCharScrollArea::setShowAscender(bool bshow) { changeShowFlags(bshow, 0x100); }
void QZYNffCharScrollArea::setShowDescender(bool bshow) { changeShowFlags(bshow, 0x200); }
void QZYNffCharScrollArea::setShowTypoAscender(bool bshow) { changeShowFlags(bshow, 0x400); }
void QZYNffCharScrollArea::setShowTypoDescender(bool bshow) { changeShowFlags(bshow, 0x800); }
void QZYNffCharScrollArea::setShowWinAscender(bool bshow) { changeShowFlags(bshow, 0x1000); }
void QZYNffCharScrollArea::setShowWinDescender(bool bshow) { changeShowFlags(bshow, 0x2000); }
void QZYNffCharScrollArea::setShowGridFit(bool bshow) { changeShowFlags(bshow, 0x100000); }
void QZYNffCharScrollArea::setShowGrayScale(bool bshow) { changeShowFlags(bshow, 0x200000); }
void QZYNffCharScrollArea::setShowHinting(bool bshow) { changeShowFlags(bshow, 0x400000); }

void QZYNffCharScrollArea::updateFontData()
{
    QZYNffTextWidget *t = textWidget();
    // Hands the widget the file and font index it already has, to make it take up the changed
    // data.
    t->setFontInfo(t->fileNode.owner(), t->fontIndex);
}

void QZYNffCharScrollArea::watchFormat(const char *path)
{
    QZYNffTextWidget *t = textWidget();
    QZYNffFont *f = QZYNffDisplay::fontFile(t->fileNode.owner());
    // The GID stands for the glyph index, the same number in OpenType fonts.
    const std::string own =
        f && GID() >= 0 ? f->index2path(t->fontIndex, ZYNGlyphIndex(unsigned(GID()))) : std::string();
    // own is empty when there is no font or no glyph; a result of 0 means the change does not
    // touch this glyph and nothing is reloaded.
    if (QZYNffCharWidget::changeConcerns(path, own, unsigned(GID())) != 0)
        updateFontData();
}

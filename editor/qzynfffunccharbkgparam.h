// The background glyph tool's record: the background glyph (file, font,
// glyph number), its show flags, its alignment against the edited glyph
// with an offset per alignment in units of the background font, and the
// switches to match it by Unicode and to show it.
#pragma once
#include <QMetaType>
#include <cstdint>

class QZYNffFile;

struct QZYNffFuncCharBkgParam
{
    enum { Alignments = 5 };
    QZYNffFile *file;
    unsigned fontIndex;
    unsigned gid;
    int showflags;
    // 0 LSB / LSB, 1 RSB / RSB, 2 XMIN / XMIN, 3 XMAX / XMAX, 4 Center Width.
    int posId;
    int matchForeground;
    int showBackground;
    int32_t xoff[Alignments];
    int32_t yoff[Alignments];
    double unitsPerEm;
};
Q_DECLARE_METATYPE(QZYNffFuncCharBkgParam)

// The settings prefix of the background display settings.
extern const char *const BkgSettingsPrefix;

// The initial record: no file, no glyph, the stored background show flags.
void init_bkg_parameter(QZYNffFuncCharBkgParam &p);
// The record's units per em from its font (0 without a font file).
void update_units_per_em(QZYNffFuncCharBkgParam &p);
// The offsets rescaled from one body to another (0 counts as 15000).
void scale_parameter(QZYNffFuncCharBkgParam &p, double fromBody, double toBody);
// The alignment an id stands for: ids outside 0 to 4 give 0.
int bkgAlignment(int posId);

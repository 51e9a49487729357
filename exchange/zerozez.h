// The font exchange operations on one font of an opened file: a class
// without data whose static operations take a node handle on any node of
// the file (or on the node they name) and the font's index (0 for a single
// font, the position in a collection otherwise). Operations that can fail
// return an error text, empty on success; the caller logs it. Every change
// to the font goes through the node model's selection operations and value
// changes with notification, so the file is marked changed and open views
// follow.
#pragma once
#include <QString>

class QZYNffXNode;

class ZEROzez
{
public:
    // 'cmap' subtables and mappings.

    // The index of the Unicode variation sequence subtable (platform 0,
    // encoding 5, format 14) in the subtable list the handle designates
    // ("cmap/List"), made (without mappings) when create is set and there is
    // none; 0xFFFFFFFF when there is none.
    static unsigned getUvsCmapSubtableIndex(QZYNffXNode &list, bool create);
    // For a code above 0xFFFF: a (3,10,12) subtable holding every mapping of
    // the font's 2-byte Unicode subtable, when the font has none yet.
    static QString Make4ByteCmapSubtable(QZYNffXNode &handle, unsigned font, unsigned code);
    // Maps code to glyph gid in one subtable (a code beyond the subtable's
    // format changes nothing).
    static QString SetCmapCodeGID(QZYNffXNode &handle, unsigned font, unsigned subtable, unsigned code,
                                  unsigned gid);
    // Maps code to glyph gid in every Unicode subtable.
    static QString SetCmapUnicodeGID(QZYNffXNode &handle, unsigned font, unsigned code, unsigned gid);

    // AFM 3.0 metrics of the font at 1000 units per em, with the kerning
    // pairs of 'kern' (or of the GPOS pair adjustments with useGpos).
    static QString ExportAfm(QZYNffXNode &handle, unsigned font, const QString &path, bool useGpos);

    // Unicode variation sequence files.

    // Whether the font's 'cmap' holds a variation sequence subtable.
    static bool hasUvsCmapSubtable(QZYNffXNode &handle, unsigned font);
    // Writes the font's variation sequences into a file.
    static QString ExportUvs(QZYNffXNode &handle, unsigned font, const QString &path);
    // Replaces the mappings of the font's variation sequence subtable (made
    // when needed) by the records of a file.
    static QString ImportUvsFile(QZYNffXNode &handle, unsigned font, const QString &path);
};

// Whole glyphs between fonts: a set of glyphs copied into a clipboard (one
// clipboard per glyph, packed into one block), pasted onto a set of glyphs
// of another font, deleted or cut, and one glyph copied onto one glyph.
// All work goes through the font's glyph list node. Results are error
// texts, empty on success.
#pragma once
#include <QString>
#include <vector>

#include "qzynfffont.h"

class QZYNClipboard;
class QZYNffFontInfo;
class QZYNffXNode;

class QZYNffFontEdit
{
public:
    // The name of the packed block.
    static const char *const clipboardListIdString;

    static QString copyCharsetToClipboard(QZYNClipboard &clipboard, const std::vector<ZYNGid> &gids,
                                          const QZYNffXNode &font, unsigned fontIndex, bool withHints);
    static QString cutCharsetToClipboard(QZYNClipboard &clipboard, const std::vector<ZYNGid> &gids,
                                         const QZYNffXNode &font, unsigned fontIndex, bool withHints);
    static QString deleteCharset(const std::vector<ZYNGid> &gids, const QZYNffXNode &font, unsigned fontIndex);
    static QString pasteClipboardToCharset(const QZYNClipboard &clipboard, const std::vector<ZYNGid> &gids,
                                           const QZYNffXNode &font, unsigned fontIndex);
    static QString copyGlyph(const QZYNffFontInfo &target, const ZYNGid &targetGid, const QZYNffFontInfo &source,
                             const ZYNGid &sourceGid);
};

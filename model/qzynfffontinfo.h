// Binds a view or tool to one font of an opened font file: the file node
// (through a node handle, so closing the file is noticed) and a font index.
#pragma once
#include "qzynff.h"
#include "qzynfffont.h"
#include "qzynffxnode.h"

class QZYNffFile;

class QZYNffFontInfo : public QZYNff
{
public:
    QZYNffFontInfo() = default;
    QZYNffFontInfo(const QZYNffFontInfo &other);
    QZYNffFontInfo &operator=(const QZYNffFontInfo &other);

    virtual void onFontInfoChanged() {}
    virtual void onFontIndexChanged() {}

    bool changeFontInfo(QZYNffFile *file, unsigned index);
    bool changeFontIndex(unsigned index);
    QZYNffFont *fontInterface() const;
    // The font interface of a file of a font format (5 to 13, 15), or null.
    static QZYNffFont *fontInterfaceOf(QZYNffFile *file);
    double italicAngle(bool *ok = nullptr) const;
    double unitsPerEm();
    QZYNffXNode glyphXList() const;
    bool gidExists(const ZYNGid &id) const;
    ZYNGlyphIndex gid2index(const ZYNGid &id) const;

    unsigned fontIndex() const { return m_fontIndex; }
    QZYNffFile *file() const { return m_file.owner(); }
    QZYNffXNode &fileHandle() { return m_file; }

protected:
    ~QZYNffFontInfo() = default;

private:
    unsigned m_fontIndex = NoIndex;
    QZYNffXNode m_file;
};

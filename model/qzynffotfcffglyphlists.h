// The CFF glyph lists below the glyph data node: "GlyphInfo", one element
// per glyph of the glyph store (its name or CID, font dictionary index,
// advance and bounding box), whose glyphs are removed, copied and pasted
// through the glyph data node, and "Encoding", the built-in encoding of a
// name-keyed font by code. An element asks the store for its one glyph, so
// loading every element one after another stays fast.
#pragma once

#include "qzynffotfcffdictnodes.h"
#include "qzynffotftabnode.h"

struct UGL;
class QZYNffValue;

// What the glyph lists of a glyph data node ("GlyphInfo" here, the 'glyf'
// "List") do alike: glyphs are removed, copied and pasted through the glyph
// data node that is the list's parent.
namespace QZYNffGlyphLists {
void removeRange(QZYNffNode *parent, unsigned first, unsigned last);
void copyRange(QZYNffNode *parent, QZYNClipboard &clipboard, unsigned first, unsigned last);
void paste(QZYNffNode *parent, const QZYNClipboard &clipboard, const QZYNffSelection &selection);
// Whether a list with this access takes the other kind's clipboard: its
// data name ends with otherList.
bool takesOther(const QZYNClipboard *clipboard, int access, const char *otherList);
} // namespace QZYNffGlyphLists

// "GlyphInfo" of either kind of CFF font; the CID-keyed one adds "iFD".
class QZYNffCffGlyphInfoList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffCffGlyphInfoList(UGL *store, bool cid, QZYNffNode *parent, int access);

    bool canPaste(const QZYNClipboard *clipboard, const QZYNffSelection &selection) override;
    void buildChildNodes() override;
    void updateFormat(const char *path) override;
    void pasteClipboardToNode(const QZYNClipboard &clipboard, const QZYNffSelection &selection) override;
    void fixupNode(int level) override;
    bool loadItem(unsigned index) override;
    void unloadItem() override;
    void removeRange(unsigned first, unsigned last) override;
    void copyRangeToClipboard(QZYNClipboard &clipboard, unsigned first, unsigned last) override;
    void createInitialItem() override {}
    void setIntern(void *store) override;
    void *intern() override { return m_store; }
    // The box (left, bottom, right, top) element index's value nodes hold
    // once it is loaded (the loaded element's own values), read without
    // loading it; false where a load would not give it.
    bool peekBox(unsigned index, int box[4]);

private:
    UGL *m_store = nullptr;
    bool m_cid;
    // id, iFD (CID-keyed only), hAdv, left, bottom, right, top.
    QZYNffValue *m_values[7] = {};
};

class QZYNffCffT1GlyphInfoList : public QZYNffCffKeyed<QZYNffCffGlyphInfoList, false>
{
    Q_OBJECT
public:
    using QZYNffCffKeyed::QZYNffCffKeyed;
};

class QZYNffCffCIDGlyphInfoList : public QZYNffCffKeyed<QZYNffCffGlyphInfoList, true>
{
    Q_OBJECT
public:
    using QZYNffCffKeyed::QZYNffCffKeyed;
};

// "Encoding": codes 0 to 255, each with the name of its glyph (".notdef"
// for none); read-only.
class QZYNffCffEncodingList : public QZYNffOTFTabList
{
    Q_OBJECT
public:
    QZYNffCffEncodingList(UGL *store, QZYNffNode *parent, int access);

    void buildChildNodes() override;
    bool loadItem(unsigned index) override;
    void unloadItem() override {}
    void setIntern(void *store) override;
    void *intern() override { return m_store; }

private:
    UGL *m_store = nullptr;
};

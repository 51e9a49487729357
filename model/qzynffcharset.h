// The glyph cells a font view shows, in their order: all glyphs of a font,
// or the entries of one of its encodings or of the SMF element orders,
// filtered by code and variation-selector ranges; with the view's current
// cell and its highlighted cells.
#pragma once
#include <QString>
#include <QUrl>
#include <Qt>
#include <cstdint>
#include <memory>
#include <vector>

#include "qzynfffontinfo.h"
#include "zynselection.h"

typedef UCLCode ZYNCode;
// Cell indices around a code: the next smaller code, the code itself and
// the next greater code.
typedef ZYNGidFindResult ZYNCodeFindResult;

class QZYNffCharset : public QZYNffFontInfo
{
public:
    QZYNffCharset();
    QZYNffCharset(const QZYNffCharset &) = delete;
    QZYNffCharset &operator=(const QZYNffCharset &) = delete;
    virtual ~QZYNffCharset();

    // Rebinding selects glyph order again.
    void onFontInfoChanged() override;
    void onFontIndexChanged() override;

    uint32_t charCount() const;
    // Cell i: its code, glyph id, whether a code list is in use, whether it
    // is highlighted and its list index; each output may be null. False for
    // a missing cell or one without the code or glyph id asked for.
    bool charInfoAt(uint32_t i, ZYNCode *code = nullptr, ZYNGid *gid = nullptr, bool *codeList = nullptr,
                    bool *hilited = nullptr, uint32_t *listIndex = nullptr) const;
    uint32_t findNext(bool backwards, bool wrap) const;
    uint32_t findGid(const ZYNGid &gid, uint32_t start) const;
    uint32_t moveGid(const ZYNGid &gid);
    uint32_t findCode(const ZYNCode &code, uint32_t start) const;
    ZYNCodeFindResult findCodes(const ZYNCode &code) const;
    bool isCodeVarselSelected(const ZYNCode &code) const;

    std::vector<ZYNGid> hilitegids() const;
    QUrl hiliteurl() const;
    QString hilitetext() const;
    bool hiliteSelect(uint32_t listIndex, Qt::KeyboardModifiers modifiers);
    bool changeHiliteSelection(const ZYNIndexSelection &ranges);

    void selectCodeRanges(const ZYNIndexSelection &ranges);
    void selectVarselRanges(const ZYNIndexSelection &ranges);
    void selectCodeVarselRanges(const ZYNIndexSelection &codeRanges, const ZYNIndexSelection &varselRanges);
    bool selectFontEncoding(uint32_t encoding);
    void setCodeGidList(const ZYNCodeGidList &list);
    bool updateCodeGidList();
    void updateSelectionList();
    void clearSelectionList();
    void saveSmfElementNumber(uint32_t listIndex) const;

    bool isCodeListInUse() const;
    uint32_t encodingIndex() const { return m_encodingIndex; }
    const ZYNCodeGidList &codeList() const { return m_codeList; }
    const ZYNIndexSelection &codeRanges() const { return m_codeRanges; }
    const ZYNIndexSelection &varselRanges() const { return m_varselRanges; }
    const ZYNIndexSelection &hilite() const { return m_hilite; }
    // The list indices of the shown cells; null when every entry is shown.
    const std::vector<uint32_t> *shownCells() const { return m_shown.get(); }

    // Read and set by the views.
    uint32_t currentIndex = QZYNff::NoIndex;
    // 0 off, 2 several cells, any other value one cell at a time.
    int hiliteMode = 2;

private:
    uint32_t m_encodingIndex = QZYNff::NoIndex;
    ZYNCodeGidList m_codeList;
    ZYNIndexSelection m_codeRanges;
    ZYNIndexSelection m_varselRanges;
    ZYNIndexSelection m_hilite;
    std::unique_ptr<std::vector<uint32_t>> m_shown;
};

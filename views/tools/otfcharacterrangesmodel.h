// The range table of the checker's Unicode and Code Page pages: one row per
// Unicode block of the OS/2 ulUnicodeRange bits, or one per ulCodePageRange
// bit, with the bit, the code range or code page, how many of its codes the
// font maps and a description. Column 0 ticks the bit in the model's own copy
// of the six range words; its name turns red where the copy differs from the
// font's table. Bits are numbered as os2RangeBit numbers them: 0-127 the
// Unicode words, 128-191 the code-page words.
#pragma once
#include <QAbstractItemModel>
#include <QString>
#include <cstdint>
#include <vector>

#include "os2check.h"
#include "ttos2.h"

class OTFCharacterRangesModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    struct RangeInfo
    {
        int32_t bitNumber = 0; // Unicode 0-127, code page 0-63
        int32_t tableRow = -1; // index into unicodeRanges; -1 for a code page
        QString rangeText;
        QString description;
    };

    struct RangeInfoList
    {
        std::vector<RangeInfo> entries;
        int numUnicodeEntries = 0;

        // Flag bits 0-3 take the Unicode rows of word k, 0x10 code pages 0-31,
        // 0x20 code pages 32-63.
        void setRangeSupport(int flags);
        const RangeInfo &entryAt(int row) const { return entries[size_t(row)]; }
        // The combined bit number of a row.
        int ibitAt(int row) const;
        bool isUnicodeRow(int row) const { return row < numUnicodeEntries; }
    };

    explicit OTFCharacterRangesModel(QObject *parent = nullptr);
    ~OTFCharacterRangesModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void setRangeSupport(int flags);
    void setFileRanges(const SfntOS2Table *table);
    const SfntOS2Table *fileTable() const { return fileRanges; }
    // Word k (0-3 ulUnicodeRange, 4-5 ulCodePageRange) back to the file's.
    bool resetEntry(int k, bool update);
    bool resetModel(bool update);

    bool checkedAt(int row) const;
    QString bitNameAt(int row) const;
    QString rangeNameAt(int row) const;
    QString rangeStatusAt(int row) const;
    const RangeInfoList &ranges() const { return rangeList; }

    // Word k of a table; one shared zero word for a null table or another k.
    static uint32_t &rangeEntry(SfntOS2Table *table, int k);
    static const uint32_t &rangeEntry(const SfntOS2Table *table, int k);

    // Filled by the page before it calls updateModel().
    SfntOS2Table modelRanges;
    int32_t numCodesExpected[64];
    int32_t numCodesFound[64];
    std::vector<NEW_UNICODE_RANGES> unicodeRanges;

signals:
    void rangesEdited();
    void columnChanged(int icol);

public slots:
    void updateModel();
    void updateValues();
    void reset() { resetModel(true); }
    void resetU0(bool bchanged);
    void resetU1(bool bchanged);
    void resetU2(bool bchanged);
    void resetU3(bool bchanged);
    void resetC0(bool bchanged);
    void resetC1(bool bchanged);

private:
    void columnDataChanged(int column);

    const SfntOS2Table *fileRanges = nullptr;
    RangeInfoList rangeList;
};

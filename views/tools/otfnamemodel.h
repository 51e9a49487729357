// The model behind the consistency checker's Name page: one row per record
// of a font's 'name' table, its attributes and its string (the pending one
// the user typed, else the stored one), each checked against the OpenType
// naming guidelines for name IDs 2, 4, 5, 6 and 7; Apply writes the pending
// strings into the font. It reads the font only through node handles and
// keeps, per record, nothing but the pending string and the last verdict.
// OTFNameDelegate edits a string in a frameless plain-text editor.
#pragma once
#include <QAbstractItemModel>
#include <QItemDelegate>
#include <QString>
#include <cstdint>
#include <vector>

#include "qzynffxnode.h"

class QZYNffFile;

class OTFNameModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    struct NameInfo {
        uint32_t recordIndex = 0;
        QString alteredString; // empty: no pending change
        QString checkMessage;
        int32_t verdict = 0; // 0 not tested, 1 fits, 2 does not fit
    };

    OTFNameModel();
    ~OTFNameModel() override;

    void setFontInfo(QZYNffFile *file, unsigned fontIndex);
    void setFontindex(unsigned fontIndex);
    void updateModel();
    void checkNames();
    bool checkName(NameInfo &row);
    // The guidelines for the record's name ID applied to text; true when it
    // fits or no guideline applies. message := guideline and verdict.
    bool checkName(const QString &text, unsigned recordIndex, QString &message);
    // The current string (pending, else stored) of the first record with
    // these IDs; empty and found false without one.
    QString findNameString(int platformId, int encodingId, int languageId, int nameId, bool *found);
    int findIndexRow(unsigned recordIndex) const;
    unsigned nameTableIndex(const QModelIndex &index) const;
    QString message(const QModelIndex &index) const;
    QString commentLabel(const QModelIndex &index);
    void changeNames();
    void resetNames();
    bool hasAlteredNames() const;

    QZYNffXNode &nameList() { return m_nameListNode; }
    const std::vector<NameInfo> &rows() const { return m_names; }

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void altChanged(bool altered);
    void checkChanged();

public slots:
    void watchFormat();

private:
    bool validRow(const QModelIndex &index) const;
    QString storedString(unsigned recordIndex) const;
    bool isCFF(QString *fontName);
    void emitAllChanged();

    // The handles load list elements when read: mutable for the const reads.
    mutable QZYNffXNode m_fontNode;
    mutable QZYNffXNode m_nameListNode;
    mutable QZYNffXNode m_macStyleNode;
    mutable QZYNffXNode m_fsSelectionNode;
    mutable QZYNffXNode m_weightClassNode;
    mutable QZYNffXNode m_italicAngleNode;
    std::vector<NameInfo> m_names;
};

class OTFNameDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit OTFNameDelegate(QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

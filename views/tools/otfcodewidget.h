// The glyph code list of the glyph viewer: one row per 'cmap' subtable of
// the font, each listing the codes (and, for format 14, the variation
// selectors) that the subtable maps to the shown glyph. Typing a code into
// a row maps it to the glyph (moving it from another glyph), "del" removes
// the code shown; every change goes through the subtable's mapping list.
#pragma once
#include <QFrame>
#include <QList>
#include <QWidget>

#include "qzynff.h"
#include "ttcmap.h"

class QComboBox;
class QLabel;
class QPushButton;
class QZYNValidator;
class QZYNffCmapCodeList;
class QZYNffCmapSubList;
class QZYNffOTF;

class OTFSubCodeWidget : public QWidget, public QZYNff
{
    Q_OBJECT
public:
    // list: the subtable list with this row's subtable loaded.
    OTFSubCodeWidget(QZYNffCmapSubList *list, QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFSubCodeWidget() override;

    void setCharInfo(unsigned gid);
    int subtableIndex() const { return m_subtableIndex; }
    QLabel *label() const { return m_subtabLabel; }
    QComboBox *codeCombo() const { return m_codeCombo; }
    QComboBox *varselCombo() const { return m_varselCombo; }
    QPushButton *delButton() const { return m_delButton; }

public slots:
    void watchFormat(const char *path);
    void addCode();
    void removeCode();
    void setCurrentCodeVarselComboIndex(int index);

private:
    QZYNffCmapCodeList *GlyphMapping() const;
    CodeGID *getCodeGIDList(uint32_t &count) const;
    void initCodeCombo();
    void updateCodeCombo();
    void updateSubtabLabel();
    void addCodeGIDToCodeVarselCombo(const CodeGID &entry);
    int findCodeVarselComboIndex(uint32_t code, uint32_t varsel) const;
    bool getCodeVarselFromComboEdit(uint32_t &code, uint32_t &varsel) const;
    int countCodeVarselCombo() const;
    void setEnabledCodeVarselCombo(bool enable);
    void clearCodeVarselCombo();

    int m_subtableIndex = -1;
    unsigned m_gid = NoIndex;
    QZYNffOTF *m_file = nullptr;
    QByteArray m_mappingPath;
    QLabel *m_subtabLabel = nullptr;
    QComboBox *m_codeCombo = nullptr;
    QComboBox *m_varselCombo = nullptr;
    QPushButton *m_delButton = nullptr;
    QZYNValidator *m_codeValidator = nullptr;
    QZYNValidator *m_varselValidator = nullptr;
    QZYNValidator *m_gidValidator = nullptr;
};

class OTFCodeWidget : public QFrame, public QZYNff
{
    Q_OBJECT
public:
    explicit OTFCodeWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFCodeWidget() override;

    void setOTF(QZYNffOTF *file, unsigned fontIndex);
    void setFontIndex(unsigned fontIndex);
    void setCharInfo(unsigned gid);
    // The rows in subtable order (rows waiting for deletion left out).
    QList<OTFSubCodeWidget *> rows() const;
    QLabel *titleLabel() const { return m_titleLabel; }

public slots:
    void watchFormat(const char *path);

private:
    void clearChildWidgets();
    void updateChildWidgets();

    QZYNffOTF *m_file = nullptr;
    unsigned m_fontIndex = 0;
    unsigned m_gid = 0;
    QLabel *m_titleLabel = nullptr;
    QList<OTFSubCodeWidget *> m_rows;
};

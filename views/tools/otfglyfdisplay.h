// The glyph viewer: one glyph of a font of an opened file at a chosen pixel
// size, stepped through in glyph-id order or in the order of a code list (a
// 'cmap' subtable or the CID list of a CID-keyed font), found by a typed
// code and selector; its bounding box, metrics and name in fields bound to
// the value nodes, its 'cmap' codes in the glyph code list, display
// options and printing.
#pragma once
#include "otfdisplay.h"
#include "ttcmap.h"
#include "ui_otfglyfdisplay.h"

class QZYNCharSettingsMediator;
class QZYNValidator;
class QZYNffFontWidget;
class QZYNffOTF;

class OTFGlyfDisplay : public OTFDisplay, public Ui_OTFGlyfDisplay
{
    Q_OBJECT
public:
    explicit OTFGlyfDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFGlyfDisplay() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNffOTF *OTF() const;
    unsigned fontindex() const;
    int GID() const;
    // The code-list index of the shown list (-1 in glyph-id mode).
    int codeindex() const;
    // The 'cmap' subtable of the shown list, -1 for glyph ids and the CID list.
    int cmapSubtableIndex() const;
    // Code and selector of the scroll bar's entry when it is the shown glyph's, else -1.
    int glyphcode() const;
    int glyphvarsel() const;
    bool isCodeListMode() const { return m_codeList != nullptr; }
    unsigned numCodes() const { return m_numCodes; }
    const CodeGID *codeList() const { return m_codeList; }
    int codeBytes() const { return m_codeBytes; }
    int varselBytes() const { return m_varselBytes; }
    bool hexCodes() const { return m_hexCodes; }
    int mappingTask() const { return m_mappingTask; }
    unsigned mappingGID() const { return m_mappingGID; }
    const QZYNValidator *codeValidator() const { return m_codeValidator; }
    // The show flags the View boxes give (0x800000 plus their bits).
    int uiShowFlags() const;

signals:
    void focusChanged(bool bfocus);
    void gidChanged(int gid);
    void takeNode(QZYNffFile *pff, const char *path);

public slots:
    void setOTF(QZYNffOTF *file, uint fontIndex);
    void setFontIndex(int fontIndex);
    void setCharInfo(int gid);
    void setCodeIndex(int index);
    void updateCode();
    void useCmapSubtable(int index);
    void editMapping();
    void watchFormat(const char *path);
    void updateCharScrollShowflags();
    void copyViewOptions(QZYNffFontWidget *grid);
    void print();
    void setFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void blockAllSignals(bool block);
    void dropCodeList();
    void updateCodeCombo(QZYNffOTF *file, unsigned fontIndex, const QString &text);
    void updateValidator();
    void updateVarselEdit();
    void updateScroll();
    void updateMappingTask();
    void plugInGlyphInfoControls();
    bool getEditINumber(QLineEdit *edit, QZYNValidator *validator, uint32_t &n) const;
    bool getCodeEdit(uint32_t &code) const;
    bool getVarselEdit(uint32_t &varsel) const;
    void setEditINumber(QLineEdit *edit, QZYNValidator *validator, uint32_t n);
    void setCodeEdit(uint32_t code);
    void setVarselEdit(uint32_t varsel);
    void showNoEntry(unsigned gid);
    bool isCIDFont() const;
    // " - " and the note of each outline or 'cmap' table that did not convert.
    QString damagedNote() const;

    QZYNCharSettingsMediator *m_mediator;
    CodeGID *m_codeList = nullptr;
    uint32_t m_numCodes = 0;
    int m_codeBytes = 4;
    int m_varselBytes = 0;
    int m_gidBytes = 2;
    bool m_hexCodes = true;
    QZYNValidator *m_codeValidator = nullptr;
    QZYNValidator *m_varselValidator = nullptr;
    bool m_isGlyf = false;
    uint32_t m_mappingCode = 0;
    uint32_t m_mappingGID = 0;
    int m_mappingIndex = -1;
    int m_mappingTask = 0;
};

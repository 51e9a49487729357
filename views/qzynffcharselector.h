// A controller that turns widgets of a form into a glyph picker: file and
// font-index combo boxes (through a font selector), an open button, a glyph
// cell as preview, a slider over the glyph indices, a GID edit, a code
// (Unicode) edit and their labels. Choosing a font, moving the slider,
// typing a GID or typing a code select the same glyph everywhere; it reports
// the chosen font, glyph, contour selection and whether pending input is
// valid. Every widget may be absent (null).
#pragma once
#include <QObject>

#include "qzynff.h"
#include "qzynffcharwidget.h"
#include "qzynffcharset.h"
#include "qzynfffont.h"
#include "qzynoutline.h"

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLabel;
class QLineEdit;
class QZYNffFile;
class QZYNffFontSelector;
class QZYNValidator;

class QZYNffCharSelector : public QObject, public QZYNff
{
    Q_OBJECT
public:
    QZYNffCharSelector(QObject *parent, QComboBox *fileCombo, QComboBox *fontIndexCombo, QAbstractButton *openButton,
                       QZYNffCharWidget *charWidget, QAbstractSlider *indexSlider, QLineEdit *gidEdit,
                       QLineEdit *codeEdit, QLabel *gidLabel, QLabel *codeLabel);
    ~QZYNffCharSelector() override;

    QZYNffFile *getFile() const;
    uint getFontIndex() const;
    QZYNffFont *getFont() const;
    int getNumGlyphs() const;
    int getCharIndex() const;
    uint getGid(uint index) const;
    ZYNGid getGid() const;
    ZYNCode getUnicode() const;
    ZYNGid getGidMissingSymbol() const;
    const QZYNOutlineSelection *getContours() const;
    void dumpSelection() const;

    void setEnabled(bool enable);
    void lockFontSel(const QZYNffCharSelector &other, bool lock);
    bool changeFlags(int flags);
    bool changeFlags(bool set, int mask);

    int flags() const { return m_flags; }
    bool isValid() const { return m_valid; }
    QZYNffFontSelector *fontSelector() const { return m_fontSelector; }
    QZYNValidator *gidValidator() const { return m_gidValidator; }
    QZYNValidator *codeValidator() const { return m_codeValidator; }
    const ZYNCodeGidList &codeList() const { return m_codeList; }

signals:
    void fontSelChanged(QZYNffFile *pff, uint fontindex);
    void gidSelChanged(ZYNGid gid);
    void contourSelChanged(QZYNOutlineSelection selection);
    void validityChanged(bool valid);

public slots:
    void setFontSel(QZYNffFile *pff, uint fontindex);
    void setCharIndex(int charindex);
    void setGid(uint gid);
    void setGid(ZYNGid gg);
    void setGidFromCodeEdit();
    void setGidFromGidEdit();
    void setContours(QZYNOutlineSelection contours);
    void updateCharWidgets();
    void updateCodeGidList();
    void updateGidValidator();
    void watchFormat();
    void watchFormat(const char *path);
    void watchFontSelection();
    void updateValidity();

private:
    bool updateGidEdit(uint gid);
    bool updateCodeEdit(uint gid);
    bool updateCodeEdit(const QString &text);
    // The preview takes gid with its signals blocked; true when it changed.
    bool previewGid(uint gid);
    void loadCodeGidList(QZYNffFont *font, uint fontIndex);
    // The glyph of this selector's font a change at path concerns alone
    // (the glyph's own item, or its 'hmtx' or 'vmtx' record or a value of
    // it); NoIndex when it may concern more (or another font).
    uint changedGlyph(const char *path) const;
    // Selects again, after a change, the glyph of the code text (when the
    // list has codes) or else the glyph shown before.
    void reselect(QString text, uint gid);

    QZYNffFontSelector *m_fontSelector = nullptr;
    QZYNffCharWidget *m_charWidget;
    QAbstractSlider *m_indexSlider;
    QLineEdit *m_gidEdit;
    QLineEdit *m_codeEdit;
    QLabel *m_gidLabel;
    QLabel *m_codeLabel;
    QZYNValidator *m_gidValidator = nullptr;
    QZYNValidator *m_codeValidator = nullptr;
    ZYNCodeGidList m_codeList;
    int m_flags = 0;
    bool m_valid = true;
};

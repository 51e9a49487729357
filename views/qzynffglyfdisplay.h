// The glyph display window: one glyph of one font of an open font file at
// a chosen pixel size. The user picks the font of a collection, an encoding
// of the font (or the glyph order) and a glyph by its position in it (the
// scroll bar), by its code and variation selector (two edits); the window
// shows the glyph's code and name, the glyph's code panel, view options, the
// glyph's name, bounding box and metrics (read only; a derived window binds
// editable values through plugInGlyphInfoControls) and prints the glyph.
// The glyph view's text holds the bound file, font index and glyph.
#pragma once
#include <QByteArray>
#include <QString>

#include "qzyncharsettingsmediator.h"
#include "qzynffdisplay.h"
#include "qzynfffont.h"
#include "qzynvalidator.h"
#include "ui_qzynffglyfdisplay.h"

class QZYNffFontWidget;

class QZYNffGlyfDisplay : public QZYNffDisplay, public Ui::QZYNffGlyfDisplay
{
    Q_OBJECT
public:
    explicit QZYNffGlyfDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNffGlyfDisplay() override;

    unsigned fontindex() const;
    QZYNffFile *FileNode() const;
    // The font interface of the bound file; null for none or no font format.
    QZYNffFont *Font() const;
    // The shown glyph; none when the view shows no glyph.
    ZYNGid GID() const;
    // The code of the scroll bar's entry when it maps the shown glyph; none
    // without one (and in glyph order).
    ZYNCode glyphcode() const;
    // The chosen encoding (the code combo's item - 1) with a filled list, else -1.
    int codeindex() const;
    const ZYNCodeGidList &codeList() const { return m_codes; }
    QZYNValidator &codeValidator() { return m_codeValidator; }
    QZYNValidator &varselValidator() { return m_varselValidator; }
    QZYNCharSettingsMediator &mediator() { return m_mediator; }

    void blockAllSignals(bool block);
    void updateValidator();
    void updateVarselEdit();
    void updateScroll();
    void updateCodeCombo(QZYNffFile *file, unsigned fontIndex, const QString &text);
    // The code the code edit holds; a name code points into buffer.
    ZYNCode getCodeEdit(QByteArray &buffer) const;
    ZYNCode getVarselEdit() const;
    ZYNCode getCodeVarselEdit(QByteArray &buffer) const;
    void setCodeEdit(const ZYNCode &code);
    void setVarselEdit(const ZYNCode &code);
    void setCodeVarselEdit(const ZYNCode &code);
    void setGlyphName(const ZYNCode &code);
    void updateMappingTask();
    void settingsIO(QZYNSettings::IOMode mode) override;
    // The show flags the check boxes give (over the message-figure bit).
    int uiShowFlags() const;
    using QZYNffDisplay::watchFormat;

signals:
    void focusChanged(bool bfocus);
    void takeNode(QZYNffFile *pff, const char *path);
    void gidChanged(int gid);

public slots:
    void setFocus();
    virtual void watchFormat(const char *path);
    void watchAttachment(const char *name);
    void setFontInfo(QZYNffFile *pff, uint fontindex);
    void setFontIndex(int fontindex);
    void setCharInfo(int gid);
    void setCodeIndex(int index);
    void updateCharScrollShowflags();
    void updateCode();
    void setFontEncoding(int index);
    void editMapping();
    void copyViewOptions(QZYNffFontWidget *fontwidget);
    void print();

public:
    // The hook run after every change of font or glyph: removes the value
    // mediators of the window and shows the glyph's name, box and metrics
    // read only.
    virtual void plugInGlyphInfoControls();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Shows a code without an entry: the missing-symbol glyph in the code
    // panel, the typed code kept (true), or the edits emptied (false).
    bool showUnmapped(const ZYNCode &code);
    void emptyEdits();
    void showGlyphInfo();

    ZYNCodeGidList m_codes;
    QZYNValidator m_codeValidator;
    QZYNValidator m_varselValidator;
    QZYNCharSettingsMediator m_mediator;
};

// The font viewer: a window around one font grid that shows the glyphs of
// a font of an opened file in glyph order or one of its encodings, narrowed
// to typed code and variation-selector ranges, with the cells' display
// options, zoom margin and column count, the font of a collection, and
// printing. It is also the browser's font display of a file.
#pragma once
#include "otfdisplay.h"
#include "ui_otffontdisplay.h"

class QZYNCharSettingsMediator;
class QZYNffOTF;

class OTFFontDisplay : public OTFDisplay, public Ui::OTFFontDisplay
{
    Q_OBJECT
public:
    explicit OTFFontDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFFontDisplay() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    // The show flags the check boxes give (0x800000 plus their bits).
    int uiShowFlags() const;
    QZYNffFontWidget *fontWidget() const { return m_fontwidget; }

signals:
    void selectNode(QZYNffFile *pff, const char *path);
    void takeNode(QZYNffFile *pff, const char *path);
    void focusChanged(bool bfocus);

public slots:
    void setOTF(QZYNffOTF *file, uint fontIndex);
    void setFontIndex(int index);
    void setFocus();
    void setFontEncoding(int index);
    void setEmptyCodeSelection(QString text);
    void setCodeSelection(QString text);
    void setEmptyVarselSelection(QString text);
    void setVarselSelection(QString text);
    void print();
    void updateFontWidgetShowflags();
    void watchAttachment(const char *name);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyRangeText(QComboBox *combo, const QString &text, bool codes);

    QZYNCharSettingsMediator *m_mediator;
};

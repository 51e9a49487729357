// The widget that shows one glyph of an opened font: a frame that is at the
// same time the glyph's view model and paints it into its own rectangle,
// fitted with a zoom margin (and, on request, shrunk until the whole glyph
// fits). It adds show-flag slots, a selected state drawn as a highlighted
// background, contour picking with the mouse, pointer signals, the reaction
// to changes of the font file and signals that ask the surrounding window to
// select or open the glyph's node. It is the cell of the font grid and the
// preview of the glyph selectors, the copy panel and the clipboard window.
//
// QZYNffCodeWidget is the small base of per-glyph code panels: a frame that
// remembers the file, font and glyph it describes.
#pragma once
#include <QFrame>
#include <QString>

#include "qzynff.h"
#include "qzynffcharacter.h"
#include "qzynoutline.h"

class QZYNffFile;

class QZYNffCharWidget : public QFrame, public QZYNffCharacter
{
    Q_OBJECT
public:
    explicit QZYNffCharWidget(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~QZYNffCharWidget() override;

    // Fits the em box into the widget with the zoom margin (raised by the
    // autozoom so that the whole glyph fits).
    void transformFB1ToWidget();
    // Selects the current glyph again: metrics reloaded, outline and image
    // marked for reload, both transform stages, repaint.
    void updateCharData();
    // Binds the same file and font again (font metrics reloaded) keeping the
    // glyph, then updateCharData().
    void updateFontData();
    // ShowSideBearings and ShowVerticalMetrics follow the six metric-line bits.
    void updateshowmetrics();

    bool contoursEnabled() const { return m_contoursEnabled; }
    bool autozoomEnabled() const { return m_autozoomEnabled; }
    int zoomIndex() const { return m_zoomIndex; }
    // The zoom of the last fit (zoomIndex or the autozoom's larger value).
    int fittedZoom() const { return m_fittedZoom; }
    bool isSelected() const { return stateFlags & Selected; }

    // What a change at a node path of the file means for a glyph shown from
    // it (its own node path, empty when none, and its GID): 1 the font, its
    // metrics or its outline table (written by a save) changed, 2 the glyph
    // or its metrics changed, 0 neither.
    // The first rule that applies wins; glyph numbers beyond 32 bits name
    // no glyph.
    static int changeConcerns(const char *path, const std::string &glyphPath, unsigned gid);

signals:
    void gidChanged(int);
    void contoursChanged(QZYNOutlineSelection contours);
    void mousePressed(double x, double y);
    void mouseReleased(double x, double y);
    void mouseDoubleClicked(double x, double y);
    void mouseMoved(double x, double y);
    void selectNode(QZYNffFile *pff, const char *path);
    void takeNode(QZYNffFile *pff, const char *path);

public slots:
    void setFontInfo(QZYNffFile *pff, uint fontindex) override;
    void setCharInfo(uint gid) override;
    void setOutline(QZYNOutline *outline) override;
    void setFontInfo(QZYNffFile *pff);
    void setFontIndex(uint fontindex);
    void forgetFileNode();
    void setPixelSize(int xpix, int ypix);
    void setGlyphName(QString rname);
    void setGlyphName();
    void setGlyphCode(uint code, uint varsel, int codebytes, int varselbytes, bool bhex);
    void setGlyphColor(QColor rcol);
    void setGlyphOpacity(int iopacity);
    void setZoomIndex(int izoom);
    void setShowImage(bool bshow);
    void setShowOutline(bool bshow);
    void setShowPoints(bool bshow);
    void setShowNumbers(bool bshow);
    void setShowFontBox(bool bshow);
    void setShowAscender(bool bshow);
    void setShowDescender(bool bshow);
    void setShowTypoAscender(bool bshow);
    void setShowTypoDescender(bool bshow);
    void setShowWinAscender(bool bshow);
    void setShowWinDescender(bool bshow);
    void metricsChanged();
    void selectCharWidget();
    void takeCharWidget();
    void setSelected(bool selected);
    void toggleSelected();
    void updateDisplay();
    void watchFormat(const char *path);
    void setContoursEnabled(bool enable);
    void setAutozoomEnabled(bool enable);
    void selectContours(QZYNOutlineSelection contours);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void changeShow(bool bshow, int bits);
    // The glyph's node path in the bound font; empty without font or glyph.
    std::string glyphNodePath() const;

    bool m_contoursEnabled = false;
    bool m_autozoomEnabled = false;
    int m_zoomIndex = 0;
    int m_fittedZoom = 0;
};

class QZYNffCodeWidget : public QFrame, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffCodeWidget(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    virtual void setFontInfo(QZYNffFile *pff, uint fontindex);
    virtual void setFontIndex(uint fontindex);
    virtual void setCharInfo(uint charindex);

    uint charIndex() const { return m_charIndex; }
    QZYNffFile *file() const { return m_file; }
    uint fontIndex() const { return m_fontIndex; }

public slots:
    virtual void watchFormat(const char *path);

protected:
    uint m_charIndex = 0;
    QZYNffFile *m_file = nullptr;
    uint m_fontIndex = 0;
};

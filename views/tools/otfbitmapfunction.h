// The editor function of the embedded bitmap viewer: it keeps the viewer's
// controls (font, table pair, strike size, strike position, glyph id, zoom,
// outline and the eight glyph metric fields) in step with the font's
// 'EBLC'/'EBDT' or 'bloc'/'bdat' tables and the scene's glyph item, toggles
// the pixel under a click, creates strikes, imports image files (by file
// dialog or dropped) and renders dropped glyphs of the same font with
// FreeType into the current strike.
#pragma once
#include <QString>
#include <vector>

#include "qzynffcharacterfunction.h"
#include "qzynffxnode.h"
#include "qzynfffont.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QImage;
class QSize;
class QLineEdit;
class QScrollBar;
class QSpinBox;
class QWidget;
class QZYNffCharacterItem;
class QZYNffFile;
class QZYNffFont;
class QZYNffOTF;

class OTFBitmapFunction : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    explicit OTFBitmapFunction(QZYNffCharacterItem *item, QObject *parent = nullptr);
    ~OTFBitmapFunction() override;

    void updateGraphicsView(QGraphicsView *view, bool bclean) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

    // Clears the widgets and the autofill flag, follows the glyph item's
    // file and subscribes to mouse presses, drag enters and drops.
    void init() override;
    void mediate(QGroupBox *groupBox, QComboBox *fontCombo, QComboBox *tableCombo, QComboBox *sizeCombo,
                 QScrollBar *strikeScroll, QSpinBox *gidSpin, QSpinBox *zoomSpin, QCheckBox *outlineCheck,
                 QLineEdit *width, QLineEdit *height, QLineEdit *horiBearingX, QLineEdit *horiBearingY,
                 QLineEdit *horiAdvance, QLineEdit *vertBearingX, QLineEdit *vertBearingY, QLineEdit *vertAdvance);

    // The strike scroll bar's value and the size combo's index; -1 without them.
    int strikeindex() const;
    int sizetableindex() const;
    // The bitmap table kind: 0 none, 1 'EBLC' else 'bloc', 3 'EBLC', 5 'bloc'.
    int ebflags() const;
    // "GID" of the current strike element, -1 when it cannot be read.
    int Gid();
    // ppemX and ppemY of the current size table element (ppemX 0 when the
    // element does not load); true when both were read.
    bool getPpemXY(int &ppemX, int &ppemY);
    int findSizeIndexByPpem(int ppemX, int ppemY);
    // From the current strike element towards the glyph id, stopping at the
    // first element at or beyond it; with exact -1 unless it is the glyph.
    int findStrikeIndexByGid(unsigned gid, bool exact);
    // The current strike element's "metrics" path, with "/" and the name.
    QByteArray metricspath(const char *name);
    // The table kind's token in the file node's preference string.
    void setEBFileNodePrefs();
    void clearEBFileNodePrefs();

    // Strike creation and import.
    int newStrikeSize();
    bool newStrikeDialog(bool showAutofill, int &ppem, bool &autofill);
    QString createNewStrike(QZYNffFont *font, unsigned fontIndex, int ppemX, int ppemY,
                            const std::vector<ZYNGid> *gids);
    QString importImage(QZYNffFont *font, unsigned fontIndex, int ppemX, int ppemY, const QImage &image);
    bool targetGidDialog(QZYNffFont *font, unsigned fontIndex, ZYNGid &gid);
    bool replaceExistingDialog(QZYNffFont *font, unsigned fontIndex, ZYNGid gid, int hints) const;
    QString importFreeTypeBitmaps(QZYNffFont *font, unsigned fontIndex, int ppemX, int ppemY,
                                  const std::vector<ZYNGid> &gids);

    bool autofill() const { return m_autofill; }
    void setAutofill(bool on) { m_autofill = on; }
    QZYNffXNode &sizeTableHandle() { return m_sizeTable; }
    QZYNffXNode &strikeHandle() { return m_strike; }
    const QImage *droppedImage() const { return m_droppedImage; }
    const std::vector<ZYNGid> &droppedGids() const { return m_droppedGids; }
    // The names of the eight metric values of a strike glyph, in the order
    // of the metric fields.
    static const char *const MetricNames[8];
    // The largest side of an image an import takes (a strike glyph's width
    // and height are bytes).
    static constexpr int MaxImageSide = 255;

public slots:
    void setFontinfo(QZYNffFile *file, unsigned fontIndex);
    void setFontindex(int index);
    void setCharInfo(unsigned gid);
    void setNextGid(int gid);
    void fitToEbdtBdatIndex();
    void fitToZoomIndex();
    void fitToSizeIndex();
    void fitToStrikeIndex();
    void updateShowflags();
    void watchFormat();
    void newStrike();
    void importBmpFile();

private:
    QZYNffOTF *itemOTF() const;
    void refreshFromTablePair();
    void refreshStrike();
    void rebindSizeTable();
    void rebindStrike();
    void updatePixelSize();
    void updateStrikeScroll();
    void updateGidSpinBoxRange();
    void updateGid();
    void updateGidSpinBoxValue();
    void plugInGlyphInfoControls();
    int strikeGid(int index, bool *ok);
    // Moves the strike scroll bar to s, or refreshes the glyph when s is -1
    // or the current position.
    void showStrikeIndex(int s);
    // The strike to import into: the current one, or one made after asking
    // for its size; false (after reporting) when there is none.
    bool importStrike(QZYNffFont *font, unsigned fontIndex, int &ppemX, int &ppemY, QString &error);
    // Reads an image file after checking its size; null when it cannot be
    // read or is too large (its size then in tooLarge).
    QImage *readImageFile(const QString &path, QSize *tooLarge) const;
    // The refusal of a picture too large for a strike glyph, for the shown glyph.
    QString tooLargeText(const QSize &size) const;
    QWidget *dialogParent() const;
    void dropImage();

    QGroupBox *m_groupBox = nullptr;
    QComboBox *m_fontCombo = nullptr;
    QComboBox *m_tableCombo = nullptr;
    QComboBox *m_sizeCombo = nullptr;
    QScrollBar *m_strikeScroll = nullptr;
    QSpinBox *m_gidSpin = nullptr;
    QSpinBox *m_zoomSpin = nullptr;
    QCheckBox *m_outlineCheck = nullptr;
    QLineEdit *m_metrics[8] = {};
    QImage *m_droppedImage = nullptr;
    bool m_autofill = false;
    QZYNffXNode m_sizeTable;
    QZYNffXNode m_strike;
    std::vector<ZYNGid> m_droppedGids;
};

// The background glyph tool ("Background Glyph"): a second glyph drawn
// behind the edited one (any glyph of an open font, the glyph of another
// font with the edited glyph's Unicode value, or the edited glyph as it is
// saved), aligned by side bearing points, box edges or centres, shifted by
// an offset per alignment and dragged with the right button while the tool
// is checked. "Swap Background" exchanges the two glyphs in place; between
// two fonts it drops the editor's undo and redo history. The offsets are
// stored for a body of 15000 units.
#pragma once
#include <QPointF>
#include <QPointer>

#include "qzynffcharbkgparamwidget.h"
#include "qzynfffont.h"
#include "qzynfffunccharbkgparam.h"
#include "qzynfffunccharpardocktool.h"

class QZYNffCharacterItem;

class QZYNffFuncCharBkg : public QZYNffFuncCharParDockTool<QZYNffFuncCharBkgParam, QZYNffCharBkgParamWidget>
{
    Q_OBJECT
public:
    using P = QZYNffFuncCharBkgParam;
    // The glyph window's "Background" display option.
    enum { BackgroundGuideFlag = 0x1000 };

    QZYNffFuncCharBkg(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                      QObject *parent = nullptr);
    ~QZYNffFuncCharBkg() override;

    QZYNffCharacterItem *backgroundItem() const { return m_bkg; }
    QAction *swapAction() const { return m_swap; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void settingsIO(QZYNSettings::IOMode mode) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void updateCharacterFunction() override;
    void updateCharacterFunction(double oldBody, double newBody) override;
    int checkP() const override;
    void updateP() override;
    void tellP(const P &p) override;
    void connectW(QZYNffCharBkgParamWidget *widget) override;

    // Placement in the scene (the background glyph's scale).
    QPointF charToScene(long x, long y) const;
    void sceneToChar(const QPointF &p, long &x, long &y) const;
    QPointF calcBkgItemPosition(int id) const;
    QPointF fitPosition(const QPointF &p) const;

signals:
    void parameterChanged(const QZYNffFuncCharBkgParam &p);

public slots:
    void execute() override;
    void updateActivities() override;
    void setParameter(const QZYNffFuncCharBkgParam &p);
    void swap();
    void updateShowflags();

private slots:
    void fileDestroyed(QObject *file);

private:
    void updateBackgroundItem();
    void updateForegroundItem(bool inEdit);
    void updateFrgBkgEncoding();
    void updateBkgItemGid();
    void updateBkgLoadFlags();
    void updateBkgItemSettings();
    void updateBkgItemPosition();
    void updateSwapAction();
    void releaseEncodings();
    void swapOffsets(P &copy) const;
    QPointF fitOffset(const QPointF &d) const;
    // An item's em in the scene and in font units.
    static void scales(const QZYNffCharacterItem *it, double &sx, double &sy, double &ux, double &uy);
    void recentre(QMainWindow *window);

    ZYNCodeGidList m_frgList;
    ZYNCodeGidList m_bkgList;
    QZYNffCharacterItem *m_bkg = nullptr;
    QAction *m_swap = nullptr;
    int m_viewRequest = 0;
    QPointF m_dragStart;
    bool m_dragging = false;
    double m_offsetsUpm = 0;
    // The file whose closing clears the record's file.
    QPointer<QZYNffFile> m_watched;
    QPointer<QZYNffCharBkgParamWidget> m_page;
};

// "&Reset": the view at unit zoom, centred on the glyph.
#pragma once
#include "qzynffcharacterfunction.h"

// Tells a requested view reset from an ordinary refresh by a flag that is raised for the length of
// one change announcement.
class QAction;

class QZYNffFuncCharFitInView : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCharFitInView(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                            QObject *parent = nullptr);
    ~QZYNffFuncCharFitInView() override;

    void init() override;

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    void updateGraphicsView(QGraphicsView *view, bool remove) override;

public slots:
    void fitInView();

private:
    // Nonzero only while fitInView is announcing.
    int m_fit = 0;
    // Null until init; the shortcut and menu updates then do nothing.
    QAction *m_reset = nullptr;
};

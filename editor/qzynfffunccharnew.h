// Appends a new glyph to the font and shows it, the view reset on it.
#pragma once
#include "qzynffcharacterfunction.h"

class QAction;

class QZYNffFuncCharNew : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncCharNew(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                      QObject *parent = nullptr);
    ~QZYNffFuncCharNew() override;

    QAction *newAction() const { return m_new; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;

public slots:
    void newCharacter();

private:
    QAction *m_new = nullptr;
    int m_resetView = 0;
};

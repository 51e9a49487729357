// The glyph editor's "&Print ..." command: prints the shown glyph through
// the glyph printer; its action lies in the "&File" menu and the "File" tool
// bar.
#pragma once
#include "qzynffcharacterfunction.h"

class QAction;

class QZYNffFuncPrint : public QZYNffCharacterFunction
{
    Q_OBJECT
public:
    QZYNffFuncPrint(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                    QObject *parent = nullptr);
    ~QZYNffFuncPrint() override;

    // Makes the action (named with the number the function has then).
    void init() override;
    QAction *printAction() const { return m_print; }

    void updateShortcuts() override;
    void updateMainWindow(QMainWindow *window, bool remove) override;
    using QZYNffCharacterFunction::updateCharacterFunction;

private:
    QAction *m_print = nullptr;
};

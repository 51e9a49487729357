// The first function of an editor window: makes the "&File", "&Edit" and
// "&View" menus, so they open the menu bar in this order.
#pragma once
#include "qzyneditorfunction.h"

class QZYNFuncMenuSetup : public QZYNEditorFunction
{
    Q_OBJECT
public:
    explicit QZYNFuncMenuSetup(QObject *parent = nullptr);
    void updateMainWindow(QMainWindow *window, bool bclean) override;
};

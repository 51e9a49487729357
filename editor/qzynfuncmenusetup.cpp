#include "qzynfuncmenusetup.h"

#include <QCoreApplication>

QZYNFuncMenuSetup::QZYNFuncMenuSetup(QObject *parent) : QZYNEditorFunction(parent)
{
}

void QZYNFuncMenuSetup::updateMainWindow(QMainWindow *window, bool bclean)
{
    // With bclean the update only finds: the menus stay for the functions
    // still using them.
    updateMainWindowMenu(window, QStringList(QCoreApplication::translate("FN", "&File")), bclean);
    updateMainWindowMenu(window, QStringList(QCoreApplication::translate("FN", "&Edit")), bclean);
    updateMainWindowMenu(window, QStringList(QCoreApplication::translate("FN", "&View")), bclean);
}

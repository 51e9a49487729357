// The node window: one node table in a main window with an Edit and a View
// menu, telling in its status bar where its file was changed and, when the
// table's context menu opens, what a paste would take and where it goes.
#pragma once
#include <QMainWindow>

#include "qzynff.h"

class QZYNffSelection;
class QZYNffSqueezeInTree;
class QZYNffWidget;
class QZYNffXNode;

class QZYNffMainWindow : public QMainWindow, public QZYNff
{
    Q_OBJECT
public:
    explicit QZYNffMainWindow(QWidget *parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~QZYNffMainWindow() override;

    void setXNode(const QZYNffXNode &x, int row, QZYNffSqueezeInTree *tree, QZYNffSelection *sel);
    void setXNode(const QZYNffXNode &x, int row, unsigned depth, unsigned listCount, unsigned limit);

    // The text forms of a selection and of the current clipboard.
    static QString selectionText(const QZYNffSelection &selection);
    static QString clipboardText();

    QZYNffWidget *widget = nullptr;

public slots:
    void watchFormat(const char *path);
    void showPasteMatch();
};

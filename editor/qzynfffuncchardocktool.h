// A glyph tool with a page W but no parameter record, shown in the shared
// tool box or in a dock of its own while the tool's action is checked.
#pragma once
#include <QAction>
#include <QDockWidget>

#include "qzyn.h"
#include "qzynfffunccharsimpletool.h"
#include "qzynfunctionwidgetbase.h"
#include "qzyntoolbox.h"

// The page W of a tool's action in the shared tool box: a removal, or a page
// of another kind, takes the box's page away; a missing page is made. Null
// without a box or after a removal.
template <class W> W *toolBoxPage(QZYNToolBox *box, QAction *act, bool remove)
{
    if (!box)
        return nullptr;
    QWidget *w = box->actionWidget(act);
    W *pw = dynamic_cast<W *>(w);
    if (w && (remove || !pw)) {
        box->addActionWidget(act, nullptr);
        pw = nullptr;
    }
    if (!remove && !pw) {
        pw = new W();
        box->addActionWidget(act, pw);
    }
    return pw;
}

template <class W> class QZYNffFuncCharDockTool : public QZYNffFuncCharSimpleTool
{
public:
    QZYNffFuncCharDockTool(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                           QObject *parent = nullptr)
        : QZYNffFuncCharSimpleTool(item, scene, parent)
    {
    }
    ~QZYNffFuncCharDockTool() override = default;

    virtual void connectW(W *widget) = 0;

    QWidget *makeWidget(QZYNToolBox *box, QAction *act, bool remove) override
    {
        W *pw = toolBoxPage<W>(box, act, remove);
        if (pw)
            wire(pw);
        return pw;
    }

    QDockWidget *makeDock(QMainWindow *window, bool remove) override
    {
        const bool r = remove || (action && !action->isChecked());
        auto *dock = makeDockWidget<QZYNDockWidget<W>>(window, name, r);
        if (dock)
            if (W *pw = dock->content())
                wire(pw);
        return dock;
    }

protected:
    void wire(W *pw)
    {
        QZYN::updateConnection(this, SIGNAL(executableChanged(int)), pw, SLOT(enableActions(int)), true);
        connectW(pw);
        pw->setENABLED(isExecutable());
    }
};

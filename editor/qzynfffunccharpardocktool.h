// A glyph tool with a parameter record P edited in a page W (a
// QZYNParameterWidget over P), shown in the shared tool box or in a dock of
// its own while the tool's action is checked; tool and page keep each other
// in step. The concrete tool declares the signal parameterChanged(const P&)
// (emitted by tellP) and the slot setParameter(const P&) (which runs
// setParameterValue), and connects them with the page's in connectW.
// QZYNffFuncCharScaledParTool adds the stored record of a tool whose
// parameters are lengths of the edited font.
#pragma once
#include <QAction>
#include <QDockWidget>

#include "qzyn.h"
#include "qzynfffuncchardocktool.h"
#include "qzynfffunccharsimpletool.h"
#include "qzynparameterwidget.h"
#include "qzynsettings.h"
#include "qzyntoolbox.h"

template <class P, class W> class QZYNffFuncCharParDockTool : public QZYNffFuncCharSimpleTool
{
public:
    QZYNffFuncCharParDockTool(QZYNffCharacterItem *item = nullptr, QZYNGraphicsEditorScene *scene = nullptr,
                              QObject *parent = nullptr)
        : QZYNffFuncCharSimpleTool(item, scene, parent)
    {
        PClear(current);
    }
    ~QZYNffFuncCharParDockTool() override { PRelease(current); }

    virtual void tellP(const P &p) = 0;
    virtual void connectW(W *widget) = 0;

    const P &parameter() const { return current; }

    // The tool's setParameter: a value that differs takes the current one's
    // place, the tool updates and tells it, and announces a change of its
    // executability.
    void setParameterValue(const P &p)
    {
        if (PEqual(p, current))
            return;
        const int e0 = isExecutable();
        PAssign(current, p);
        updateP();
        tellP(current);
        const int e1 = isExecutable();
        if (e1 != e0)
            emit executableChanged(e1);
    }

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
        QZYN::updateConnection(pw, SIGNAL(cancelFunction()), this, SLOT(cancel()), true);
        QZYN::updateConnection(pw, SIGNAL(executeFunction()), this, SLOT(execute()), true);
        QZYN::updateConnection(pw, SIGNAL(resetFunction()), this, SLOT(reset()), true);
        QZYN::updateConnection(this, SIGNAL(executableChanged(int)), pw, SLOT(enableActions(int)), true);
        connectW(pw);
        P shown = pw->formP();
        if (!PEqual(shown, current)) {
            pw->setP(current);
            pw->tellU();
        }
        PRelease(shown);
        pw->setENABLED(isExecutable());
    }

    P current;
};

// A parameter tool whose record holds lengths of the edited font: the
// record as stored (reference(), for a body of 15000 units) is kept beside
// the current one, the reference rescaled to the font's body. A change of
// body brings the reference up to date from the current record (PNUpdate)
// and rescales it; the tool's settingsIO reads or writes the reference, and
// a read one becomes the current record (applyReference).
template <class P, class W> class QZYNffFuncCharScaledParTool : public QZYNffFuncCharParDockTool<P, W>
{
public:
    using QZYNffFuncCharParDockTool<P, W>::QZYNffFuncCharParDockTool;

    const P &reference() const { return m_reference; }

    void updateCharacterFunction(double oldBody, double newBody) override
    {
        PNUpdate(m_reference, this->current, oldBody);
        applyReference(newBody);
    }
    using QZYNffFuncCharParDockTool<P, W>::updateCharacterFunction;

protected:
    // The reference rescaled to a body becomes the current record.
    void applyReference(double body)
    {
        P c = m_reference;
        PScale(c, QZYNLength::StoredBody, body);
        this->setParameterValue(c);
    }

    // The parameters for a body of 15000 units, as stored.
    P m_reference;
};

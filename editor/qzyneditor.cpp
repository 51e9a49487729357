#include "qzyneditor.h"

#include <QAction>
#include <cstdio>

#include "qzyn.h"
#include "qzynactiongroup.h"
#include "qzyneditorfunction.h"
#include "qzynshortcuts.h"

int QZYNEditor::s_editorID = 0;

QZYNEditor::QZYNEditor(QObject *parent) : QObject(parent), m_editorId(s_editorID)
{
    QZYN::updateConnection(&uShortcuts, SIGNAL(prefsChanged()), this, SLOT(updateShortcuts()), true);
}

QZYNEditor::~QZYNEditor() = default;

QList<QZYNEditorFunction *> QZYNEditor::functions() const
{
    return findChildren<QZYNEditorFunction *>();
}

QList<QPointer<QZYNEditorFunction>> QZYNEditor::walk() const
{
    QList<QPointer<QZYNEditorFunction>> list;
    for (QZYNEditorFunction *f : functions())
        list.append(f);
    return list;
}

bool QZYNEditor::addFunction(QZYNEditorFunction *function)
{
    if (!function)
        return false;
    if (function->m_editor)
        function->m_editor->removeFunction(function);
    function->setParent(this);
    function->m_editor = this;
    function->m_number = ++m_counter;
    function->updateEditor(false);
    function->settingsIO(QZYNSettings::Read);
    function->updateShortcuts();
    emit functionChanged(function, false);
    return true;
}

bool QZYNEditor::removeFunction(QZYNEditorFunction *function)
{
    if (!function || function->parent() != this)
        return false;
    // Windows and views remove the parts named after the function while it
    // still has its number.
    emit functionChanged(function, true);
    function->settingsIO(QZYNSettings::Write);
    function->updateEditor(true);
    function->m_number = 0;
    function->m_editor = nullptr;
    function->setParent(nullptr);
    return true;
}

void QZYNEditor::clearFunctions()
{
    for (const QPointer<QZYNEditorFunction> &f : walk()) {
        if (!f)
            continue;
        removeFunction(f);
        delete f.data();
    }
}

int QZYNEditor::closeRequest(QWidget *widget, bool all) const
{
    int answer = 0;
    for (const QPointer<QZYNEditorFunction> &f : walk()) {
        if (!f)
            continue;
        answer = f->closeRequest(widget, all);
        if (answer != 0 && answer != 0x4000)
            break;
    }
    return answer;
}

void QZYNEditor::updateMainWindow(QMainWindow *window, bool bclean)
{
    for (const QPointer<QZYNEditorFunction> &f : walk())
        if (f)
            f->updateMainWindow(window, bclean);
}

void QZYNEditor::updateGraphicsView(QGraphicsView *view, bool bclean)
{
    for (const QPointer<QZYNEditorFunction> &f : walk())
        if (f)
            f->updateGraphicsView(view, bclean);
}

void QZYNEditor::updateShortcutsFunction() const
{
    for (const QPointer<QZYNEditorFunction> &f : walk())
        if (f)
            f->updateShortcuts();
}

void QZYNEditor::updateShortcuts()
{
    updateShortcutsFunction();
}

void QZYNEditor::toggleGroupActionFunction(QAction *action)
{
    if (!action)
        return;
    auto *group = qobject_cast<QZYNActionGroup *>(action->actionGroup());
    if (!group)
        return;
    if (action->isChecked()) {
        for (QAction *a : group->actions())
            if (a != action)
                a->setChecked(false);
    } else if (group->defaultAction()) {
        group->defaultAction()->setChecked(true);
    }
}

void QZYNEditor::toggleGroupAction(QAction *action)
{
    toggleGroupActionFunction(action);
}

void QZYNEditor::dumpFunctions() const
{
    std::fflush(stdout);
    std::printf("Functions managed by editor with id=%d:\n", m_editorId);
    const QList<QZYNEditorFunction *> list = functions();
    for (int i = 0; i < list.size(); ++i) {
        QZYNEditorFunction *f = list.at(i);
        std::printf("#%3d : id=\"%d\", class=\"%s\", actions=", i, f->number(), f->metaObject()->className());
        for (QAction *a : f->findChildren<QAction *>())
            std::printf("\"%s\" ", a->objectName().toUtf8().constData());
        std::printf("\n");
    }
    std::fflush(stdout);
}

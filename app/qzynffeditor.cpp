/*
 * Base behaviour of the node editors: holds one display widget, the node path, the file and the
 * parent, and tracks the focused editor in a static pointer. setEditType stores the kind and calls
 * makeWidget, whose overrides exchange m_widget between prepareUpdate and finishUpdate. The
 * destroyed signals of widget and parent reset the stored pointers, so either may go before the
 * editor. Slots of the editor interface forward to a widget interface when one is set, and that
 * one raises signals through its editor.
 */
#include "qzynffeditor.h"

#include <QMainWindow>
#include <QVBoxLayout>
#include <QWidget>

#include "qzynapplication.h"
#include "qzyndisplay.h"
#include "qzynffbrowserapplication.h"
#include "qzynfffile.h"
#include "qzynffnode.h"

QZYNffEditor *QZYNffEditor::focusEditor = nullptr;

// ---------------------------------------------------------------- editor interface

QZYNffEditorInterface::QZYNffEditorInterface(QObject *parent, const char *name)
    : QObject(parent)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
}

QZYNffEditorInterface::~QZYNffEditorInterface() = default;

void QZYNffEditorInterface::watchFormat(const char *path)
{
    if (widgetInterface)
        widgetInterface->watchFormatFunction(path);
}

void QZYNffEditorInterface::changeFormat(int irow, int icol)
{
    if (widgetInterface)
        widgetInterface->changeFormatFunction(irow, icol);
}

void QZYNffEditorInterface::tellNode(int irow, int icol)
{
    if (widgetInterface)
        widgetInterface->tellNodeFunction(irow, icol);
}

void QZYNffEditorInterface::tellNode(QTreeWidgetItem *pti)
{
    if (widgetInterface)
        widgetInterface->tellNodeFunction(pti);
}

void QZYNffEditorInterface::editSelChanged()
{
    if (widgetInterface)
        widgetInterface->editSelChangedFunction();
}

// ---------------------------------------------------------------- widget interface

QZYNffWidgetInterface::QZYNffWidgetInterface(QZYNffEditorInterface *editor)
    : editorInterface(editor)
{
}

QZYNffWidgetInterface::~QZYNffWidgetInterface() = default;

void QZYNffWidgetInterface::watchFormatFunction(const char *) {}
void QZYNffWidgetInterface::changeFormatFunction(int, int) {}
void QZYNffWidgetInterface::tellNodeFunction(int, int) {}
void QZYNffWidgetInterface::tellNodeFunction(QTreeWidgetItem *) {}
void QZYNffWidgetInterface::editSelChangedFunction() {}

// The widget interface is no QObject and cannot have signals, so it raises those of its editor;
// without an editor the call does nothing.
void QZYNffWidgetInterface::emitFocusChanged(bool bfocus)
{
    if (editorInterface)
        emit editorInterface->focusChanged(bfocus);
}

void QZYNffWidgetInterface::emitTakeNode(QZYNffFile *file, const char *path)
{
    if (editorInterface)
        emit editorInterface->takeNode(file, path);
}

void QZYNffWidgetInterface::emitSelectNode(QZYNffFile *file, const char *path)
{
    if (editorInterface)
        emit editorInterface->selectNode(file, path);
}

// ---------------------------------------------------------------- editor

QZYNffEditor::QZYNffEditor(QZYNffFile *file, const char *path, QObject *parent, const char *name)
    : QZYNffEditorInterface(parent, name), m_nodepath(path ? path : ""), m_owner(file)
{
    // The title names the file: Save As under a new name changes it.
    if (m_owner)
        connect(m_owner, SIGNAL(filePathChanged()), this, SLOT(updateEditTitle()));
}

QZYNffEditor::~QZYNffEditor()
{
    clearWidget();
    if (m_widgetParent)
        disconnect(m_widgetParent, nullptr, this, nullptr);
    // Without this the static pointer would outlive the object it names.
    if (focusEditor == this)
        focusEditor = nullptr;
}

QZYNffNode *QZYNffEditor::node()
{
    // Looked up by path at each call; no node pointer is kept that a rebuilt node tree could leave
    // dangling.
    return m_owner ? m_owner->findNode(m_nodepath.constData(), 3) : nullptr;
}

QByteArray QZYNffEditor::nodepath() const
{
    return m_nodepath;
}

QZYNffFile *QZYNffEditor::owner()
{
    return m_owner;
}

QZYNffEditor::EditType QZYNffEditor::type() const
{
    return m_type;
}

QWidget *QZYNffEditor::widget() const
{
    return m_widget;
}

QWidget *QZYNffEditor::widgetParent()
{
    return m_widgetParent;
}

QZYNffSelection QZYNffEditor::selection()
{
    return QZYNffSelection(m_nodepath.constData());
}

bool QZYNffEditor::hasFocus() const
{
    // Stays true while the keyboard is elsewhere, since updateFocus ignores a loss of focus.
    return focusEditor == this;
}

QString QZYNffEditor::editTitle()
{
    return m_widget ? m_widget->windowTitle() : QString();
}

bool QZYNffEditor::isTool()
{
    return m_type >= 4 && m_type <= 6;
}

bool QZYNffEditor::canPrint()
{
    QZYNffBrowserApplication *app = QZYNffBrowserApplication::instance();
    return app ? app->EditorCanPrint(m_widget) : false;
}

void QZYNffEditor::placeInLayout(QWidget *parent, QWidget *w)
{
    if (!parent || !w)
        return;
    QZYNDisplay::removeCloseWindowShortcut(w);
    if (!parent->layout())
        new QVBoxLayout(parent);
    parent->layout()->addWidget(w);
}

void QZYNffEditor::placeInWindow(QWidget *parent, WindowType type)
{
    if (parent == m_widgetParent)
        return;
    // The old parent must not reset m_widgetParent if it is destroyed after the move.
    if (m_widgetParent)
        disconnect(m_widgetParent, SIGNAL(destroyed()), this, SLOT(forgetParent()));
    if (m_widget) {
        m_widget->hide();
        QMainWindow *main = qobject_cast<QMainWindow *>(parent);
        // Type 1 uses the central widget's layout and moves nothing if there is none. A main
        // window with type 2 moves nothing either; other cases use the parent's own layout.
        if (main && type == 1) {
            QWidget *central = main->centralWidget();
            if (central && central->layout()) {
                QZYNDisplay::removeCloseWindowShortcut(m_widget);
                central->layout()->addWidget(m_widget);
            }
        } else if (!(main && type == 2)) {
            placeInLayout(parent, m_widget);
        }
        // Read back from the widget because it can differ from the argument: after a type 1 move
        // it is the central widget, not the main window.
        m_widgetParent = m_widget->parentWidget();
    } else {
        m_widgetParent = parent;
    }
    if (m_shown && m_widget)
        m_widget->show();
    if (m_widgetParent)
        connect(m_widgetParent, SIGNAL(destroyed()), this, SLOT(forgetParent()));
}

void QZYNffEditor::prepareUpdate()
{
    if (m_widget) {
        m_widget->hide();
        // finishUpdate connects again, so a kept widget would otherwise gain one more connection
        // at each update.
        disconnect(m_widget, SIGNAL(destroyed()), this, SLOT(forgetWidget()));
    }
    m_previousWidget = m_widget;
}

void QZYNffEditor::finishUpdate()
{
    if (m_widget) {
        updateEditTitle();
        m_widget->setVisible(m_shown);
        connect(m_widget, SIGNAL(destroyed()), this, SLOT(forgetWidget()));
    }
    // The old pointer serves this comparison alone; its widget may be deleted by now, so it must
    // not be dereferenced.
    if (m_widget != m_previousWidget)
        emit widgetChanged(m_widget);
    m_previousWidget = nullptr;
}

void QZYNffEditor::clearWidget()
{
    if (!m_widget)
        return;
    if (QZYNDisplay *d = qobject_cast<QZYNDisplay *>(m_widget))
        d->settingsIO(QZYNSettings::Write);
    QWidget *w = m_widget;
    // The member is reset and the widget's signals are cut before the delete, so that forgetWidget
    // does not run and nothing finds a half-destroyed widget through m_widget.
    m_widget = nullptr;
    disconnect(w, nullptr, nullptr, nullptr);
    delete w;
}

void QZYNffEditor::getAttributes(Attributes &a)
{
    a.valid = true;
    a.focus = hasFocus();
    a.type = type();
    a.nodepath = nodepath();
    a.hScrollValue = getScrollValue(Qt::Horizontal);
    a.vScrollValue = getScrollValue(Qt::Vertical);
}

void QZYNffEditor::setAttributes(const Attributes &a)
{
    if (!a.valid)
        return;
    if (a.focus)
        setFocus();
    // Scroll positions fit only the same display of the same node: going from type 1 to type 3 on
    // one path, just the focus carries over.
    if (a.type == type() && a.nodepath == nodepath()) {
        setScrollValue(Qt::Horizontal, a.hScrollValue);
        setScrollValue(Qt::Vertical, a.vScrollValue);
    }
}

void QZYNffEditor::show()
{
    // Recorded even without a widget; finishUpdate applies it to one made later.
    m_shown = true;
    if (m_widget)
        m_widget->show();
}

void QZYNffEditor::hide()
{
    m_shown = false;
    if (m_widget)
        m_widget->hide();
}

void QZYNffEditor::setFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    // Called directly, so the editor becomes focusEditor even when it has no widget to receive the
    // focus.
    updateFocus(true);
}

void QZYNffEditor::clearFocus()
{
    if (m_widget)
        m_widget->clearFocus();
    if (focusEditor == this)
        focusEditor = nullptr;
}

void QZYNffEditor::setGeometry(QRect r)
{
    if (m_widgetParent)
        m_widgetParent->setGeometry(r);
    else if (m_widget)
        m_widget->setGeometry(r);
}

void QZYNffEditor::setEditTitle(QString title)
{
    if (!m_widget || m_widget->windowTitle() == title)
        return;
    m_widget->setWindowTitle(title);
    emit editTitleChanged(title);
}

void QZYNffEditor::setEditType(EditType type)
{
    if (type == m_type)
        return;
    // Both are set before the call because the makeWidget overrides choose by m_kind.
    m_type = m_kind = type;
    makeWidget();
}

void QZYNffEditor::makeWidget()
{
    clearWidget();
}

void QZYNffEditor::updateFocus(bool bfocus)
{
    // A loss of focus changes nothing: focusEditor stays until another editor gains the focus,
    // clearFocus is called or the editor is destroyed.
    if (!bfocus || focusEditor == this)
        return;
    focusEditor = this;
    if (QZYNffBrowserApplication *app = QZYNffBrowserApplication::instance())
        app->enableDisableActions();
}

void QZYNffEditor::updateEditTitle()
{
    QString title = tr("no file");
    if (m_owner) {
        // A file "/f/a.ttf" whose access value lacks bit 2, with node path "/cmap", gives the
        // untranslated title "/f/a.ttf(read only)/cmap".
        title = m_owner->filePath();
        if (!(m_owner->access() & 2))
            title += tr("(read only)");
    }
    title += QString::fromLatin1(m_nodepath.constData());
    setEditTitle(title);
}

void QZYNffEditor::setNoSelection() {}

void QZYNffEditor::setNodeSelected(const char *)
{
    setNoSelection();
}

void QZYNffEditor::forgetWidget()
{
    // The widget is already being destroyed here, so only the pointer is dropped.
    m_widget = nullptr;
}

void QZYNffEditor::forgetParent()
{
    m_widgetParent = nullptr;
}

void QZYNffEditor::logError(const char *text)
{
    // The text needs a %1 for the node path. Callers mark it with QT_TR_NOOP, and the translation
    // is looked up here.
    QZYNApplication::uWarning(tr(text).arg(QString::fromLatin1(m_nodepath.constData())), true);
}

void QZYNffEditor::importFile()
{
    logError(QT_TR_NOOP("[ERROR] Don't know how to import file to node \"%1\"."));
}

void QZYNffEditor::exportFile()
{
    logError(QT_TR_NOOP("[ERROR] Don't know how to export node \"%1\" to file."));
}

void QZYNffEditor::print()
{
    logError(QT_TR_NOOP("[ERROR] Don't know how to print node \"%1\"."));
}

void QZYNffEditor::copy() {}
void QZYNffEditor::cut() {}
void QZYNffEditor::paste() {}
void QZYNffEditor::create() {}
void QZYNffEditor::fixup(int) {}

int QZYNffEditor::getScrollValue(Qt::Orientation) const
{
    // -1 stands for no scroll position, like the defaults in Attributes.
    return -1;
}

void QZYNffEditor::setScrollValue(Qt::Orientation, int) {}

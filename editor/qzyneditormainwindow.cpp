#include "qzyneditormainwindow.h"

#include <QCloseEvent>

#include "qzyndisplay.h"
#include "qzyneditor.h"
#include "qzyneditorfunction.h"

QZYNEditorMainWindow::QZYNEditorMainWindow(QZYNEditor *editor, QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    setDockOptions(dockOptions() | AllowTabbedDocks | ForceTabbedDocks);
    setIconSize(QSize(32, 32));
    setEditor(editor);
    QZYNDisplay::installCloseWindowShortcut(this);
}

QZYNEditorMainWindow::~QZYNEditorMainWindow()
{
    // The functions forget this window's parts (and their counts of the
    // widgets holding their actions) while the window still stands.
    setEditor(nullptr);
}

void QZYNEditorMainWindow::setEditor(QZYNEditor *editor)
{
    if (m_editor) {
        m_editor->updateMainWindow(this, true);
        QObject::disconnect(m_editor, nullptr, this, nullptr);
        m_editor = nullptr;
    }
    if (editor) {
        m_editor = editor;
        connect(editor, SIGNAL(functionChanged(QZYNEditorFunction *, bool)), this,
                SLOT(updateFunctionWidgets(QZYNEditorFunction *, bool)));
        editor->updateMainWindow(this, false);
    }
}

int QZYNEditorMainWindow::closeRequest(bool all)
{
    m_lastCloseAnswer = 0;
    if (m_editor)
        m_lastCloseAnswer = m_editor->closeRequest(this, all);
    return m_lastCloseAnswer;
}

QString QZYNEditorMainWindow::wname() const
{
    return tr("Main Window");
}

void QZYNEditorMainWindow::settingsIO(QZYNSettings::IOMode mode)
{
    const QString key = settingsKey();
    uSet.windowGeometry(key + "/geometry", *this, mode);
    uSet.mainWindowState(key + "/state", *this, mode);
}

QString QZYNEditorMainWindow::settingsKey() const
{
    return QStringLiteral("/mainwindow");
}

void QZYNEditorMainWindow::updateFunctionWidgets(QZYNEditorFunction *function, bool bclean)
{
    if (function)
        function->updateMainWindow(this, bclean);
}

void QZYNEditorMainWindow::readSettings()
{
    settingsIO(QZYNSettings::Read);
}

void QZYNEditorMainWindow::writeSettings()
{
    settingsIO(QZYNSettings::Write);
}

void QZYNEditorMainWindow::closeEvent(QCloseEvent *event)
{
    int answer = m_lastCloseAnswer;
    if (answer == 0)
        answer = closeRequest(false);
    if (answer == 0 || answer == 0x4000 || answer == 0x8000) {
        event->accept();
        settingsIO(QZYNSettings::Write);
    } else {
        event->ignore();
        m_lastCloseAnswer = 0;
    }
}

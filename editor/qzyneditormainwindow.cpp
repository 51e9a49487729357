#include "qzyneditormainwindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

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
    // A geometry stored on a larger screen.
    if (mode == QZYNSettings::Read && uSet.contains(key + "/geometry"))
        fitToScreen(false);
}

void QZYNEditorMainWindow::fitToScreen(bool chosenSize)
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window frame's share of the size (title bar and borders, once the
    // window manager has framed the window).
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = area.size() - frame.expandedTo(QSize(0, 0));
    const QSize most = chosenSize ? QSize(area.width() * 9 / 10, area.height() * 9 / 10) - frame : room;
    // A size of its own choice: what the contents ask for (Qt's first size
    // stops at two thirds of the screen), within the 90 %.
    QSize want = chosenSize ? size().expandedTo(sizeHint()) : size();
    if (want.width() > room.width() || want.height() > room.height() || chosenSize)
        want = want.boundedTo(most.expandedTo(QSize(1, 1)));
    want = want.expandedTo(minimumSize());
    if (want != size())
        resize(want);
    QRect outer = frameGeometry();
    if (!area.contains(outer)) {
        const int x = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
        const int y = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
        move(x, y);
    }
}

void QZYNEditorMainWindow::showEvent(QShowEvent *event)
{
    // On the first show, a size the window chose itself from its contents.
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        if (!testAttribute(Qt::WA_Resized))
            fitToScreen(true);
    }
    QMainWindow::showEvent(event);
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

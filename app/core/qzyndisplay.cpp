/*
 * Runs the settings cycle of a window and sets up the controls that windows share. Activation
 * reads the settings while the window is hidden and then shows it; losing the active state writes
 * them again. Both go through the virtual settingsIO, so a subclass joins in by overriding that
 * one method, and the base version passes the mode on to nested displays. The static helpers keep
 * no state of their own.
 */
#include "qzyndisplay.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QFileInfo>

QZYNDisplay::QZYNDisplay(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    installCloseWindowShortcut(this);
}

QZYNDisplay::~QZYNDisplay() = default;

QZYN::WritingDirection QZYNDisplay::direction()
{
    return QZYN::NoDirection;
}

QObject *QZYNDisplay::editor()
{
    return nullptr;
}

void QZYNDisplay::setDirection(QZYN::WritingDirection)
{
}

void QZYNDisplay::activate()
{
    // Hidden while the settings are read, so the changes settingsIO makes to the window do not
    // show one by one.
    setVisible(false);
    // Only the minimized bit is cleared; a maximized window comes back maximized.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    settingsIO(QZYNSettings::Read);
    raise();
    setVisible(true);
}

void QZYNDisplay::settingsIO(QZYNSettings::IOMode mode)
{
    // The search is recursive, so a display nested in a nested display can be reached twice in one
    // pass; settingsIO must give the same result when repeated.
    const QList<QZYNDisplay *> displays = findChildren<QZYNDisplay *>();
    for (QZYNDisplay *d : displays)
        d->settingsIO(mode);
}

QString QZYNDisplay::wname() const
{
    return tr("Display");
}

void QZYNDisplay::readSettings()
{
    settingsIO(QZYNSettings::Read);
}

void QZYNDisplay::writeSettings()
{
    settingsIO(QZYNSettings::Write);
}

void QZYNDisplay::changeEvent(QEvent *event)
{
    // This event arrives on gaining and on losing the active state; the test keeps only the loss.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        settingsIO(QZYNSettings::Write);
    QWidget::changeEvent(event);
}

void QZYNDisplay::installCloseWindowShortcut(QWidget *)
{
}

void QZYNDisplay::removeCloseWindowShortcut(QWidget *)
{
}

QZYN::WritingDirection QZYNDisplay::comboWritingDirection(int index)
{
    // The cases follow the order in which initWritingDirectionCombo adds its items, so both change
    // together. No selection (-1) gives NoDirection.
    switch (index) {
    case 0: return QZYN::LeftToRight;
    case 1: return QZYN::RightToLeft;
    case 2: return QZYN::TopToBottom;
    default: return QZYN::NoDirection;
    }
}

QZYN::WritingDirection QZYNDisplay::comboWritingDirection(const QComboBox *box)
{
    return box ? comboWritingDirection(box->currentIndex()) : QZYN::NoDirection;
}

void QZYNDisplay::initWritingDirectionCombo(QComboBox *box, QZYN::WritingDirection direction)
{
    if (!box)
        return;
    const bool blocked = box->blockSignals(true);
    box->clear();
    box->addItem(tr("left to right"));
    box->addItem(tr("right to left"));
    box->addItem(tr("top to bottom"));
    int index = -1;
    switch (direction) {
    case QZYN::LeftToRight: index = 0; break;
    case QZYN::RightToLeft: index = 1; break;
    case QZYN::TopToBottom: index = 2; break;
    default: index = -1; break;
    }
    // Adding to an empty combo box selects the first item by itself, so -1 has to be set
    // explicitly for NoDirection.
    box->setCurrentIndex(index);
    box->blockSignals(blocked);
}

QModelIndex QZYNDisplay::frontModelIndex(const QItemSelection &selection)
{
    const QModelIndexList list = selection.indexes();
    return list.isEmpty() ? QModelIndex() : list.first();
}

void QZYNDisplay::initSlider(QAbstractSlider *slider, int count)
{
    if (!slider)
        return;
    const bool blocked = slider->blockSignals(true);
    // Positions count from 0: 5 entries give a maximum of 4, while 0 or 1 entries leave nothing to
    // move and disable the slider.
    slider->setMaximum(count > 0 ? count - 1 : 0);
    slider->setValue(0);
    slider->setEnabled(count > 1);
    slider->blockSignals(blocked);
}

bool QZYNDisplay::ensureDockWidgetVisible(QWidget *widget)
{
    // Looks at the direct parent only, so the widget has to be the dock's own content, not a
    // control deeper inside it.
    QDockWidget *dock = widget ? qobject_cast<QDockWidget *>(widget->parentWidget()) : nullptr;
    if (!dock)
        return false;
    dock->show();
    dock->raise();
    return true;
}

void QZYNDisplay::activateDialogParent(QWidget *widget)
{
    if (!widget)
        return;
    widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->activateWindow();
    widget->raise();
    widget->show();
}

bool QZYNDisplay::matchCurrentComboBoxItem(QComboBox *box, const QString &text, int fallback)
{
    if (!box)
        return false;
    int index = -1;
    bool found = false;
    if (!text.isEmpty()) {
        for (int i = box->count() - 1; i >= 0; --i) {
            if (box->itemText(i) == text) {
                index = i;
                found = true;
                break;
            }
        }
    }
    if (!found) {
        if (fallback < 0)
            return false;
        index = fallback;
    }
    // The result tells whether the text was found, not whether the selection changed: an unknown
    // text with fallback 0 selects item 0 and still returns false.
    if (index < box->count())
        box->setCurrentIndex(index);
    return found;
}

QString QZYNDisplay::fileWindowTitle(const QString &path, const QString &kind)
{
    QString title = QCoreApplication::applicationName();
    if (!kind.isEmpty())
        title += " " + kind;
    const int sep = path.lastIndexOf('/');
    const QString fileName = sep < 0 ? path : path.mid(sep + 1);
    if (!fileName.isEmpty())
        title += " - " + fileName;
    return title;
}

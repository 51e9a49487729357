/*
 * Drives a lazily created dialog from the worker's own polls: step() measures the time since
 * construction, builds the dialog once the delay has passed, then feeds it progress and events.
 */
#include "qzynpollprogress.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>

QZYNPollProgress::QZYNPollProgress(const QString &label, const QString &cancel, const QString &title,
                                   const QString &objectName, int maximum, int delayMs)
    : m_label(label), m_cancel(cancel), m_title(title), m_objectName(objectName), m_maximum(std::max(0, maximum)),
      m_delay(std::max(0, delayMs))
{
    m_clock.start();
}

// Defined here because unique_ptr needs the complete QProgressDialog to delete it; the header only
// forward-declares it.
QZYNPollProgress::~QZYNPollProgress() = default;

void QZYNPollProgress::setLabel(const QString &label)
{
    m_label = label;
    if (m_dialog)
        m_dialog->setLabelText(label);
}

bool QZYNPollProgress::canceled() const
{
    return m_dialog && m_dialog->wasCanceled();
}

bool QZYNPollProgress::step(double done, bool now)
{
    const qint64 t = m_clock.elapsed();
    if (t < m_delay)
        return false;
    if (!m_dialog) {
        m_dialog.reset(new QProgressDialog(m_label, m_cancel, 0, m_maximum, QApplication::activeWindow()));
        m_dialog->setObjectName(m_objectName);
        m_dialog->setWindowTitle(m_title);
        m_dialog->setWindowModality(Qt::ApplicationModal);
        // Otherwise reaching the maximum would reset and hide the dialog while polls still come.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        // The delay has already been waited out above, so the dialog adds none.
        m_dialog->setMinimumDuration(0);
        // A Return meant for the window before (the export dialog's OK,
        // held or pressed twice) must not cancel the run: the button takes
        // a click or Space only.
        auto *cancel = new QPushButton(m_cancel, m_dialog.get());
        cancel->setAutoDefault(false);
        cancel->setDefault(false);
        m_dialog->setCancelButton(cancel);
        m_dialog->show();
    } else if (!now && t - m_events < 25) {
        return m_dialog->wasCanceled();
    }
    m_events = t;
    // With maximum 1000, a share of 0.4567 shows as 456 and 1.2 is held at 1000; a negative share
    // leaves the bar alone.
    if (m_maximum > 0 && done >= 0)
        m_dialog->setValue(std::min(m_maximum, std::max(0, int(done * m_maximum))));
    QCoreApplication::processEvents();
    return m_dialog->wasCanceled();
}

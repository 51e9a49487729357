#ifndef QZYNPOLLPROGRESS_H
#define QZYNPOLLPROGRESS_H

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;

// The progress of a long run on the GUI thread (an EPS import, a feature
// compilation, an export) that polls it as it works: after a delay (half a
// second unless the caller gives another) it shows an application-modal
// progress dialog with Cancel and processes events (at most every 25 ms)
// so that the windows paint and a click on Cancel reaches it. The texts
// come translated from the caller.
class QZYNPollProgress
{
public:
    // maximum 0 shows a busy bar; otherwise step's share is shown out of
    // maximum. delayMs 0 shows the dialog at the first step.
    QZYNPollProgress(const QString &label, const QString &cancel, const QString &title, const QString &objectName,
                     int maximum, int delayMs = 500);
    ~QZYNPollProgress();
    QZYNPollProgress(const QZYNPollProgress &) = delete;
    QZYNPollProgress &operator=(const QZYNPollProgress &) = delete;

    // One poll; done is the share done (0 to 1), or negative for none. With
    // now, events are processed whatever the time since the last poll (a
    // new label is shown at once). True once Cancel was clicked.
    bool step(double done = -1, bool now = false);
    // The text above the bar, from the next step on.
    void setLabel(const QString &label);
    // Whether Cancel was clicked (no events processed).
    bool canceled() const;

private:
    QString m_label, m_cancel, m_title, m_objectName;
    int m_maximum;
    int m_delay;
    QElapsedTimer m_clock;
    qint64 m_events = 0;
    std::unique_ptr<QProgressDialog> m_dialog;
};

#endif

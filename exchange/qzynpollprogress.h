#ifndef QZYNPOLLPROGRESS_H
#define QZYNPOLLPROGRESS_H

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressDialog;

// The progress of a long run on the GUI thread (an EPS import, a feature
// compilation) that polls it as it works: after half a second it shows an
// application-modal progress dialog with Cancel and processes events (at
// most every 25 ms) so that the dialog paints and a click on Cancel reaches
// it. The texts come translated from the caller.
class QZYNPollProgress
{
public:
    // maximum 0 shows a busy bar; otherwise step's share is shown out of
    // maximum.
    QZYNPollProgress(const QString &label, const QString &cancel, const QString &title, const QString &objectName,
                     int maximum);
    ~QZYNPollProgress();
    QZYNPollProgress(const QZYNPollProgress &) = delete;
    QZYNPollProgress &operator=(const QZYNPollProgress &) = delete;

    // One poll; done is the share done (0 to 1), or negative for none. True
    // once Cancel was clicked.
    bool step(double done = -1);

private:
    QString m_label, m_cancel, m_title, m_objectName;
    int m_maximum;
    QElapsedTimer m_clock;
    qint64 m_events = 0;
    std::unique_ptr<QProgressDialog> m_dialog;
};

#endif

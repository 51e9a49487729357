// Base of every tool and display window: activation with remembered
// settings, settings written on deactivation, an optional writing direction
// and static helpers for the controls these windows share.
#pragma once
#include <QItemSelection>
#include <QModelIndex>
#include <QWidget>

#include "qzyn.h"
#include "qzynsettings.h"

class QComboBox;
class QAbstractSlider;

class QZYNDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit QZYNDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNDisplay() override;

    // The base answers NoDirection here and null for the editor; a subclass that has either
    // overrides the method.
    virtual QZYN::WritingDirection direction();
    virtual QObject *editor();
    // Reading, writing, activation and deactivation all end here. An override calls the base
    // version if nested displays are to take part.
    virtual void settingsIO(QZYNSettings::IOMode mode);
    virtual QString wname() const;

    static void installCloseWindowShortcut(QWidget *widget);
    static void removeCloseWindowShortcut(QWidget *widget);
    static QZYN::WritingDirection comboWritingDirection(int index);
    static QZYN::WritingDirection comboWritingDirection(const QComboBox *box);
    static void initWritingDirectionCombo(QComboBox *box, QZYN::WritingDirection direction);
    static QModelIndex frontModelIndex(const QItemSelection &selection);
    static void initSlider(QAbstractSlider *slider, int count);
    static bool ensureDockWidgetVisible(QWidget *widget);
    static void activateDialogParent(QWidget *widget);
    // A negative fallback leaves the selection alone when the text is empty or not in the list; of
    // equal items the last one is taken.
    static bool matchCurrentComboBoxItem(QComboBox *box, const QString &text, int fallback);
    static QString fileWindowTitle(const QString &path, const QString &kind);

signals:
    // The base does not emit this, as its setDirection does nothing; a subclass that keeps a
    // direction emits it.
    void directionChanged(QZYN::WritingDirection);

public slots:
    void readSettings();
    void writeSettings();
    virtual void setDirection(QZYN::WritingDirection wd);
    virtual void activate();

protected:
    // An override has to pass the event on, or settings are no longer written on deactivation.
    void changeEvent(QEvent *event) override;
};

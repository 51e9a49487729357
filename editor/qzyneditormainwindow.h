// The main window that shows an editor: every function of the editor builds
// its menus, tool bars, tool boxes and docks into it and removes them again;
// it asks the functions before it closes and keeps its geometry and dock
// layout under settingsKey() ("/mainwindow").
#pragma once
#include <QMainWindow>
#include <QPointer>

#include "qzynsettings.h"

class QCloseEvent;
class QShowEvent;
class QZYNEditor;
class QZYNEditorFunction;

class QZYNEditorMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit QZYNEditorMainWindow(QZYNEditor *editor = nullptr, QWidget *parent = nullptr,
                                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNEditorMainWindow() override;

    QZYNEditor *editor() const { return m_editor; }
    // Shows another editor: the old one's functions remove their parts
    // first, then the new one's build theirs.
    void setEditor(QZYNEditor *editor);
    // The answer collected by the last closeRequest, 0 when none is pending.
    int lastCloseAnswer() const { return m_lastCloseAnswer; }
    // Sets the answer the next close event finds (closing all windows of a
    // file answers for each window).
    void setLastCloseAnswer(int answer) { m_lastCloseAnswer = answer; }

    virtual int closeRequest(bool all);
    virtual QString wname() const;
    virtual void settingsIO(QZYNSettings::IOMode mode);
    virtual QString settingsKey() const;

public slots:
    void updateFunctionWidgets(QZYNEditorFunction *function, bool bclean);
    void readSettings();
    void writeSettings();

    // Fits the window into the available area of its screen: a size the
    // window chose itself (none given or stored) at most 90 % of it in each
    // direction, a given one only when it does not fit; the frame moved
    // onto the area where it lies outside.
    void fitToScreen(bool chosenSize);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QZYNEditor> m_editor;
    int m_lastCloseAnswer = 0;
    bool m_shown = false;
};

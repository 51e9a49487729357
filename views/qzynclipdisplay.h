// The clipboard ring window: lists the application's clipboards with a
// description of their contents, lets the user choose the current one,
// delete one or clear the ring, and pastes the current clipboard into the
// window that was active before it by triggering that window's own Paste
// action. The preview draws the glyph outline a clipboard holds, scaled so
// that the whole outline is visible, and "outline contents not available"
// for any other clipboard.
#pragma once
#include <QPointer>

#include "qzyndisplay.h"
#include "ui_qzynclipdisplay.h"

#include <QAction>
class QComboBox;
class QPushButton;
class QZYNClipboard;

class QZYNClipDisplay : public QZYNDisplay, public Ui::QZYNClipDisplay
{
    Q_OBJECT
public:
    explicit QZYNClipDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QZYNClipDisplay() override;

    bool eventFilter(QObject *object, QEvent *event) override;
    void settingsIO(QZYNSettings::IOMode mode) override;

    void updatePasteButton() const;
    void updatePasteAction();

    // Fill a combo with the ring's clipboards, select the current one,
    // rebuild the current item's text.
    static void initClipboardCombo(QComboBox &box);
    static void fitClipboardComboCurrent(QComboBox &box);
    static void fitClipboardComboText(QComboBox &box);
    // The list text of a clipboard.
    static QString clipboardText(const QZYNClipboard &clipboard, int index);

    QWidget *targetWindow() const { return m_target; }
    QAction *pasteAction() const { return m_pasteAction; }
    QPushButton *pasteButton() const;
    QPushButton *clearButton() const { return m_clear; }
    QPushButton *deleteButton() const { return m_delete; }

public slots:
    void updateShortcuts();
    void updateGraphics(int index);
    void updateGraphics();
    void updateClipboardCombo();
    void updateClipboardComboCurrent();
    void updateClipboardComboText();
    void removeClipboard();
    void clearClipring();
    void paste();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showOutline(const QZYNClipboard *clipboard);

    QPointer<QWidget> m_target;
    QPointer<QAction> m_pasteAction;
    QPushButton *m_clear = nullptr;
    QPushButton *m_delete = nullptr;
};

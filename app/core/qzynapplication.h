// The application base object: the one logging entry point with its five
// outputs, the message callback of plain-function code, the ring of eight
// clipboards, the built-in translation and the program's identity.
#pragma once
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QTextEdit>
#include <QString>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "qzynmessenger.h"

class QAction;
class QZYNClipboard;
class QFile;
class QTranslator;

// A ring of slots with a current slot (used by paste), the last slot started
// for writing and the highest slot in use.
template <class T> class zynring
{
public:
    zynring() : items(1), icurrent(0), ilast(0), imax(0) {}
    virtual ~zynring() = default;

    T &current()
    {
        if (icurrent >= items.size())
            throw std::out_of_range("zynring::current");
        return items[icurrent];
    }
    const T &current() const
    {
        if (icurrent >= items.size())
            throw std::out_of_range("zynring::current");
        return items[icurrent];
    }
    T &at(unsigned i) { return items.at(i); }
    const T &at(unsigned i) const { return items.at(i); }
    unsigned size() const { return unsigned(items.size()); }
    void resize(unsigned n) { items.resize(n); }

    std::vector<T> items;
    unsigned icurrent;
    unsigned ilast;
    unsigned imax;

    virtual void on_current_changed() const {}
    virtual void on_max_changed() const {}
};

class QZYNClipRing : public QObject, public zynring<QZYNClipboard>
{
    Q_OBJECT
public:
    explicit QZYNClipRing(QObject *parent = nullptr);
    // Defined where the clipboard type is complete.
    ~QZYNClipRing() override;
    void on_current_changed() const override;
    void on_max_changed() const override;

signals:
    void clipboardStackChanged();
    void clipboardCurrentChanged();
    void clipboardDataChanged();

public slots:
    void dump();
};

class QZYNApplication : public QApplication
{
    Q_OBJECT
public:
    QZYNApplication(int &argc, char **argv);
    ~QZYNApplication() override;

    // The application object, or null when there is none of this class.
    static QZYNApplication *instance();

    virtual bool isValidOpenFile(const QString &path) const;
    virtual QAction *openAction();

    static void uWarning(const QString &message, bool newline = true);
    static int cMsgProc(const char *text, int newline);
    // The feature compiler's message callback: flag 0 a complete message
    // (logged as one line), 1 a piece of one.
    static int nmproc(int flag, char *text);
    static void uWarnGuiOff();
    static void uWarnGuiOn();
    static void uResetLog();

    void writeLog(const QString &message, bool newline);
    void writeLogToFile(const QString &message, bool newline);
    void writeLogToStream(const QString &message, bool newline);
    void writeLogToStatusBar(const QString &message, bool newline);
    void writeLogToTextEdit(const QString &message, bool newline);
    void writeLogToMessenger(const QString &message, bool newline);

    void openLog(const QString &path);
    void openLog(FILE *stream);
    void openLog(QStatusBar *statusBar);
    void openLog(QTextEdit *textEdit);
    void openLog(QZYNMessenger *messenger);
    void closeLog(const QString &path);
    void closeLog(FILE *stream);
    void closeLog(QStatusBar *statusBar);
    void closeLog(QTextEdit *textEdit);
    void closeLog(QZYNMessenger *messenger);
    void closeLog();
    void resetLog();
    void createLogWindow(QWidget *parent);
    QString logBeginMessage() const;
    QString logEndMessage() const;

    QString fullName() const;
    QString aboutText() const;
    void initTranslator();
    // The translation resource for a program id and a language: ":/<id>_de",
    // ":/<id>_jp" or ":/<id>_en".
    static QString translationResource(const QString &programId, QLocale::Language language);

    // Starts a new clipboard (flag bit 0) or answers the current one.
    QZYNClipboard *beginClipboard(int flags);
    QZYNClipRing &clipRing() { return m_clipRing; }

    int logLevel() const { return m_logLevel; }
    void setLogLevel(int level) { m_logLevel = level; }
    QZYNMessenger *logWindow() const { return m_logWindow; }
    QZYNMessenger *messengerOutput() const { return m_messenger; }
    QFile *logFile() const { return m_logFile; }
    FILE *logStream() const { return m_stream; }
    QStatusBar *logStatusBar() const { return m_statusBar; }
    QTextEdit *logTextEdit() const { return m_textEdit; }
    QTranslator *translator() const { return m_translator; }
    const QString &programId() const { return progid; }

    void runHelpViewer(bool);

signals:
    void clipboardChanged();
    void prefsChanged();

public slots:
    virtual void doPreferencesDialog();
    virtual void doClipboardDialog();
    virtual void showAboutMessage();
    virtual void helpApplication();
    void helpIdentifier(QString id);
    void helpIdentifierPage(QString id);
    void helpKeyword(QString key);
    void showMessenger();
    void closeActiveWindow();
    void setCurrentClipboardIndex(int index);

private:
    QFile *m_logFile = nullptr;
    FILE *m_stream = nullptr;
    // Widget outputs are guarded: a widget destroyed while open closes itself.
    QPointer<QStatusBar> m_statusBar;
    QPointer<QTextEdit> m_textEdit;
    QPointer<QZYNMessenger> m_messenger;
    int m_logLevel = 2;

protected:
    // Identity, filled by the concrete application.
    QString progid;
    QString version;
    QString versionsuffix1;
    QString versionsuffix2;

private:
    QZYNClipRing m_clipRing;
    QTranslator *m_translator = nullptr;
    QZYNMessenger *m_logWindow = nullptr;
};

// An action the user asked for (a tool run, an import or an export): while
// one lives, the error lines logged ("[ERROR] " and "[FATAL] " texts, with
// warnings "[WARNING] " too) are gathered besides going to the log; when
// the outermost one ends, they are shown in one warning box (QZYNModal)
// titled with the action, so that a failure is seen where the user looks
// and not only in the message window.
class QZYNUserAction
{
public:
    explicit QZYNUserAction(const QString &title, bool warnings = false);
    ~QZYNUserAction();
    QZYNUserAction(const QZYNUserAction &) = delete;
    QZYNUserAction &operator=(const QZYNUserAction &) = delete;

    // Called by the logging entry point with every text it logs (newline:
    // the text ends its line).
    static void gather(const QString &piece, bool newline);
    // Called with the text of every message box shown: gathered lines it
    // holds are not shown again.
    static void shown(const QString &text);

private:
    QString m_title;
    bool m_outer;
};

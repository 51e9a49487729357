/*
 * Feeds log messages through uWarning, which offers each one to the user-action gatherer and then
 * to five outputs: file, stream, status bar, text edit and messenger. Each output takes a message
 * only if it is open and the log level admits it. The same object owns the clipboard ring,
 * forwards its signals and builds the program's name from strings the concrete application must
 * fill in. User actions share file-wide lists, so nested ones collect into one report, which the
 * outermost shows when it ends.
 */
#include "qzynapplication.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QStatusBar>
#include <QStringList>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>
#include <QTranslator>
#include <algorithm>
#include <clocale>
#include <cstring>

#include "qzyn.h"
#include "qzynclipboard.h"
#include "qzynlocalecodec.h"
#include "qzynmessenger.h"
#include "qzynmodal.h"
#include "qzynsettings.h"
#include "ttmessage.h"
#include "util_out.h"

// ---------------------------------------------------------------- ring

QZYNClipRing::QZYNClipRing(QObject *parent)
    : QObject(parent)
{
    // A virtual call in a constructor runs this class's own override. No receiver can be connected
    // yet.
    on_current_changed();
}

QZYNClipRing::~QZYNClipRing() = default;

void QZYNClipRing::on_current_changed() const
{
    // The hook is const in the base class, but a signal is a non-const member, hence the cast.
    emit const_cast<QZYNClipRing *>(this)->clipboardCurrentChanged();
}

// The application does not forward this signal, so a grown ring alone raises no clipboardChanged.
void QZYNClipRing::on_max_changed() const
{
    emit const_cast<QZYNClipRing *>(this)->clipboardStackChanged();
}

void QZYNClipRing::dump()
{
    // imax is an index and belongs to the range; the second test stops at the end of the slots
    // should imax lie beyond it.
    for (unsigned i = 0; i <= imax && i < items.size(); ++i) {
        const char *name = items[i].dataname();
        QZYN::dump("#%u : \"%s\" %c \n", i, name ? name : "null", i == icurrent ? '+' : '-');
    }
}

// ---------------------------------------------------------------- application

namespace {
// While the application lives, the font library's messages and the output of
// the PostScript and geometry library take the trace road: tagged texts into
// the log, trace lines to standard output. The failed-read reports (empty
// texts) have no text to show.
void libraryMessage(void *, int16_t status, uint32_t, const char *text)
{
    QZYN::traceText(text, status == kTTErrorText);
}

void utilityOutput(void *, const char *text)
{
    QZYN::traceText(text);
}
} // namespace

// On Unix the QApplication base sets the C locale from the environment, so the LC_NUMERIC reset
// must stay in the body, after it. Otherwise a German locale would print 0.5 as "0,5".
QZYNApplication::QZYNApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    ttSetMessageSink({libraryMessage, nullptr});
    utilSetOutputSink({utilityOutput, nullptr});
    // All eight clipboards belong to the ring from the start, all empty.
    m_clipRing.resize(8);
    // An index, not a count: 7 is the last of eight slots. With it at the top, beginClipboard
    // cycles through the slots instead of raising imax.
    m_clipRing.imax = 7;
    // Numbers formatted and parsed by the font library use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    // File names of bytes that are not valid in the locale's UTF-8 turn into
    // texts and back into the same names (command-line arguments included).
    QZYNLocaleCodec::install();
    // Listeners need only the application: a new current slot and changed contents both arrive as
    // clipboardChanged, which does not tell them apart.
    connect(&m_clipRing, SIGNAL(clipboardCurrentChanged()), this, SIGNAL(clipboardChanged()));
    connect(&m_clipRing, SIGNAL(clipboardDataChanged()), this, SIGNAL(clipboardChanged()));
}

QZYNApplication::~QZYNApplication()
{
    ttSetMessageSink({nullptr, nullptr});
    utilSetOutputSink({nullptr, nullptr});
    // Flushed while the outputs are still open, so that anything logged during the write can reach
    // them.
    uSet.flushSettings();
    // Must precede the deletion of the log window, since the closing note is written into that
    // window when it is the open messenger.
    closeLog();
    // The destructor of QTranslator removes it from the application, so no separate call is
    // needed.
    delete m_translator;
    m_translator = nullptr;
    delete m_logWindow;
    m_logWindow = nullptr;
}

QZYNApplication *QZYNApplication::instance()
{
    // The cast also gives null for an application object of another class, which callers treat
    // like no application at all.
    return qobject_cast<QZYNApplication *>(QCoreApplication::instance());
}

// The base accepts no file and openAction below answers null, so callers of openAction must test
// its result.
bool QZYNApplication::isValidOpenFile(const QString &) const
{
    return false;
}

QAction *QZYNApplication::openAction()
{
    return nullptr;
}

// Only the first three of these empty functions are virtual; the other four cannot be overridden,
// so calls through this class do nothing.
void QZYNApplication::doPreferencesDialog() {}
void QZYNApplication::doClipboardDialog() {}
void QZYNApplication::helpApplication() {}
void QZYNApplication::helpIdentifier(QString) {}
void QZYNApplication::helpIdentifierPage(QString) {}
void QZYNApplication::helpKeyword(QString) {}
void QZYNApplication::runHelpViewer(bool) {}

// ---------------------------------------------------------------- logging

void QZYNApplication::uWarning(const QString &message, bool newline)
{
    // Comes before the test for an application, so a running user action collects its errors even
    // without one.
    QZYNUserAction::gather(message, newline);
    if (QZYNApplication *app = instance()) {
        app->writeLog(message, newline);
        return;
    }
    // Without an application the text goes where the library sends its own.
    QByteArray text = message.toLocal8Bit();
    if (newline)
        text += '\n';
    ttMessageAt(0, kTTNoOffset, text.constData());
}

// Adapter for C callers: null counts as empty and bytes are read as Latin-1. With newline set, one
// trailing line end is cut, so "done\n" is logged with one line end and not two; a piece keeps its
// own.
int QZYNApplication::cMsgProc(const char *text, int newline)
{
    QString s = QString::fromLatin1(text ? text : "");
    if (newline && !s.isEmpty() && s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    uWarning(s, newline != 0);
    return 0;
}

int QZYNApplication::nmproc(int flag, char *text)
{
    // The two conventions are opposite: flag 0 becomes newline 1, every other flag newline 0.
    return cMsgProc(text, flag == 0 ? 1 : 0);
}

// Level 1 silences the three widget outputs but keeps file and stream going; level 0 would silence
// those as well.
void QZYNApplication::uWarnGuiOff()
{
    if (QZYNApplication *app = instance())
        app->m_logLevel = 1;
}

// Sets level 2 outright and does not bring back an earlier level: after setLogLevel(0), an off and
// on pair ends at 2.
void QZYNApplication::uWarnGuiOn()
{
    if (QZYNApplication *app = instance())
        app->m_logLevel = 2;
}

void QZYNApplication::uResetLog()
{
    if (QZYNApplication *app = instance())
        app->resetLog();
}

void QZYNApplication::writeLog(const QString &message, bool newline)
{
    writeLogToFile(message, newline);
    writeLogToStream(message, newline);
    writeLogToStatusBar(message, newline);
    writeLogToTextEdit(message, newline);
    writeLogToMessenger(message, newline);
}

void QZYNApplication::writeLogToFile(const QString &message, bool newline)
{
    if (!m_logFile || m_logLevel < 1)
        return;
    QTextStream ts(m_logFile);
    ts << message;
    if (newline)
        ts << "\n";
    // The text stream lives only for this call; flushing lets the file hold the message even if
    // the program ends abruptly later.
    ts.flush();
}

void QZYNApplication::writeLogToStream(const QString &message, bool newline)
{
    if (!m_stream || m_logLevel < 1)
        return;
    std::fputs(message.toLocal8Bit().constData(), m_stream);
    if (newline)
        std::fputc('\n', m_stream);
}

void QZYNApplication::writeLogToStatusBar(const QString &message, bool)
{
    if (!m_statusBar || m_logLevel < 2)
        return;
    // Each message, even a piece of a line, replaces the one before and disappears after 60
    // seconds.
    m_statusBar->showMessage(message, 60000);
}

void QZYNApplication::writeLogToTextEdit(const QString &message, bool newline)
{
    if (!m_textEdit || m_logLevel < 2)
        return;
    // Text goes in at the cursor and replaces a selection, so the cursor is first moved to the end
    // in case the user has clicked elsewhere.
    QTextCursor cursor = m_textEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_textEdit->setTextCursor(cursor);
    m_textEdit->insertPlainText(message);
    if (newline)
        m_textEdit->insertPlainText("\n");
    else
        m_textEdit->ensureCursorVisible();
    // Paints at once, so that progress is seen during long work that does not return to the event
    // loop.
    m_textEdit->viewport()->repaint();
}

void QZYNApplication::writeLogToMessenger(const QString &message, bool newline)
{
    if (!m_messenger || m_logLevel < 2)
        return;
    QZYNLogView *view = m_messenger->m_logview;
    view->setText(message, newline ? 7 : 5);
    // Without lines the index would be -1.
    if (!view->lines().isEmpty())
        view->scrollToLine(view->lines().size() - 1);
}

QString QZYNApplication::logBeginMessage() const
{
    return tr("[NOTE] Open log for %1 on %2.").arg(fullName(), QDateTime::currentDateTime().toString(Qt::TextDate));
}

QString QZYNApplication::logEndMessage() const
{
    return tr("[NOTE] Close log for %1 on %2.").arg(fullName(), QDateTime::currentDateTime().toString(Qt::TextDate));
}

// Leaves at most one file open. Opening the same path again closes it and then truncates it, which
// is how resetLog empties the file. If opening fails, m_logFile stays null and file output is off.
void QZYNApplication::openLog(const QString &path)
{
    closeLog(path);
    if (m_logFile) {
        // One log file at a time: the old one is closed with its note.
        closeLog(m_logFile->fileName());
    }
    QFile *file = new QFile(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete file;
        return;
    }
    // Set only after a successful open, so a non-null m_logFile was opened for writing.
    m_logFile = file;
    writeLogToFile(logBeginMessage(), true);
}

// Null turns this output off after the old stream has had its closing note. The stream stays the
// caller's: it is never closed here.
void QZYNApplication::openLog(FILE *stream)
{
    closeLog(m_stream);
    m_stream = stream;
    writeLogToStream(logBeginMessage(), true);
}

void QZYNApplication::openLog(QStatusBar *statusBar)
{
    closeLog(m_statusBar);
    m_statusBar = statusBar;
    writeLogToStatusBar(logBeginMessage(), true);
}

void QZYNApplication::openLog(QTextEdit *textEdit)
{
    closeLog(m_textEdit);
    m_textEdit = textEdit;
    if (m_textEdit)
        m_textEdit->clear();
    writeLogToTextEdit(logBeginMessage(), true);
}

void QZYNApplication::openLog(QZYNMessenger *messenger)
{
    closeLog(m_messenger);
    m_messenger = messenger;
    if (m_messenger)
        m_messenger->m_logview->setText(QString(), 4);
    writeLogToMessenger(logBeginMessage(), true);
}

// Names are compared as given, so "log.txt" and "./log.txt" count as different files.
void QZYNApplication::closeLog(const QString &path)
{
    if (m_logFile && m_logFile->fileName() == path) {
        writeLogToFile(logEndMessage(), true);
        // Deleting the QFile closes it, so the closing note has to be written before.
        delete m_logFile;
        m_logFile = nullptr;
    }
}

void QZYNApplication::closeLog(FILE *stream)
{
    if (stream && stream == m_stream) {
        writeLogToStream(logEndMessage(), true);
        m_stream = nullptr;
    }
}

// The widget is only let go, not deleted. One destroyed meanwhile reads as null from its guarded
// pointer, and then nothing is written.
void QZYNApplication::closeLog(QStatusBar *statusBar)
{
    if (statusBar && statusBar == m_statusBar) {
        writeLogToStatusBar(logEndMessage(), true);
        m_statusBar = nullptr;
    }
}

void QZYNApplication::closeLog(QTextEdit *textEdit)
{
    if (textEdit && textEdit == m_textEdit) {
        writeLogToTextEdit(logEndMessage(), true);
        m_textEdit = nullptr;
    }
}

void QZYNApplication::closeLog(QZYNMessenger *messenger)
{
    if (messenger && messenger == m_messenger) {
        writeLogToMessenger(logEndMessage(), true);
        m_messenger = nullptr;
    }
}

void QZYNApplication::closeLog()
{
    if (m_logFile)
        closeLog(m_logFile->fileName());
    closeLog(m_stream);
    closeLog(m_statusBar);
    closeLog(m_textEdit);
    closeLog(m_messenger);
}

// Each open output gets a closing and a new opening note; in the file only the new one remains,
// because reopening truncates it.
void QZYNApplication::resetLog()
{
    if (m_logFile) {
        // A copy of the name is needed, since openLog deletes the file object it comes from.
        const QString name = m_logFile->fileName();
        openLog(name);
    }
    // The pointer is passed by value and so survives the closing that nulls the member. An output
    // that was off stays off.
    openLog(m_stream);
    openLog(m_statusBar);
    openLog(m_textEdit);
    openLog(m_messenger);
}

void QZYNApplication::createLogWindow(QWidget *parent)
{
    if (m_logWindow)
        return;
    m_logWindow = new QZYNMessenger(parent, Qt::Window);
    // Without this, a window with no parent would keep the program running after the last main
    // window closes.
    if (!parent)
        m_logWindow->setAttribute(Qt::WA_QuitOnClose, false);
    openLog(m_logWindow);
    // What the settings store found wrong with its file before the window
    // was there (it reads its geometry when made).
    for (const QString &w : uSet.warnings())
        writeLogToMessenger(w, true);
}

// ---------------------------------------------------------------- identity

QString QZYNApplication::fullName() const
{
    return tr("%1 %2%3 %4").arg(applicationName(), version, versionsuffix1, versionsuffix2).trimmed();
}

QString QZYNApplication::aboutText() const
{
    // With an empty second suffix two spaces meet before "by"; simplified() merges them, where
    // trimmed() would clean only the ends.
    return tr("%1 Version %2%3 %4 by %5")
        .arg(applicationName(), version, versionsuffix1, versionsuffix2, organizationName())
        .simplified();
}

QString QZYNApplication::translationResource(const QString &programId, QLocale::Language language)
{
    const char *suffix = "_en";
    if (language == QLocale::German)
        suffix = "_de";
    else if (language == QLocale::Japanese)
        suffix = "_jp";
    return ":/" + programId + suffix;
}

// Needs progid filled in. The translator is created and installed once; a later call loads into
// the same object.
void QZYNApplication::initTranslator()
{
    if (!m_translator) {
        m_translator = new QTranslator();
        installTranslator(m_translator);
    }
    const QString name = translationResource(progid, QLocale::system().language());
    if (!m_translator->load(name))
        uWarning(tr("[ERROR] Unable to load internal translation file \"%1\".").arg(name), true);
}

void QZYNApplication::showAboutMessage()
{
    QZYNModal::about(activeWindow(), tr("About %1").arg(applicationName()), aboutText());
}

void QZYNApplication::showMessenger()
{
    if (m_messenger)
        m_messenger->activate();
}

void QZYNApplication::closeActiveWindow()
{
    if (QWidget *w = activeWindow())
        w->close();
}

// ---------------------------------------------------------------- clipboards

void QZYNApplication::setCurrentClipboardIndex(int index)
{
    // A negative index turns into a huge unsigned one and fails the imax test. ilast stays as it
    // is, so the next new clipboard still follows the last one started.
    const unsigned i = unsigned(index);
    if (i != m_clipRing.icurrent && i <= m_clipRing.imax) {
        m_clipRing.icurrent = i;
        m_clipRing.on_current_changed();
    }
}

// With bit 0 set, an empty current slot is reused; otherwise the slot after ilast is taken, 0
// following the last. If ilast is 2 and the user has moved to a filled slot 5, slot 3 comes next,
// not 6. The slot is handed out with whatever it holds and stays owned by the ring.
QZYNClipboard *QZYNApplication::beginClipboard(int flags)
{
    zynring<QZYNClipboard> &ring = m_clipRing;
    if (flags & 1) {
        if (ring.current().count() == 0)
            return &ring.current();
        if (ring.imax + 1 < ring.size()) {
            ++ring.imax;
            ring.on_max_changed();
            ring.ilast = ring.imax;
        } else {
            ring.ilast = ring.ilast >= ring.imax ? 0 : ring.ilast + 1;
        }
        // The user may already stand on the slot chosen; then no signal is sent.
        if (ring.ilast != ring.icurrent && ring.ilast <= ring.imax) {
            ring.icurrent = ring.ilast;
            ring.on_current_changed();
        }
    }
    return &ring.current();
}

// ---------------------------------------------------------------- user actions

namespace {
// Number of user actions alive; at 0, gather and shown ignore their input.
int g_actionDepth = 0;
QStringList g_actionErrors;
QStringList g_actionShown; // texts of the boxes shown meanwhile
bool g_actionWarnings = false; // the outermost action gathers warnings too
QString g_actionPartial;       // a line logged in pieces, so far
} // namespace

QZYNUserAction::QZYNUserAction(const QString &title, bool warnings)
    : m_title(title), m_outer(g_actionDepth == 0)
{
    // Only the outermost action resets the shared state, and its warnings choice holds for all
    // actions nested in it.
    if (m_outer) {
        g_actionWarnings = warnings;
        g_actionErrors.clear();
        g_actionShown.clear();
        g_actionPartial.clear();
    }
    ++g_actionDepth;
}

QZYNUserAction::~QZYNUserAction()
{
    // Lowered before the box is shown, so that the outermost action's own box is not taken for
    // part of the action.
    --g_actionDepth;
    if (!m_outer)
        return;
    if (g_actionErrors.isEmpty()) {
        g_actionShown.clear();
        return;
    }
    // A long run of errors shows its first lines; the message window has all.
    constexpr int kShown = 12;
    // With 15 errors, the box shows 12 and the line "(3 more in the message window)".
    QStringList lines = g_actionErrors.mid(0, kShown);
    if (g_actionErrors.size() > kShown)
        lines << QCoreApplication::translate("QZYNUserAction", "(%1 more in the message window)")
                     .arg(g_actionErrors.size() - kShown);
    g_actionErrors.clear();
    g_actionShown.clear();
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Warning;
    r.parent = QApplication::activeWindow();
    r.title = m_title;
    r.text = lines.join(QLatin1Char('\n'));
    QZYNModal::ask(r);
}

void QZYNUserAction::shown(const QString &text)
{
    if (g_actionDepth <= 0)
        return;
    // Handles errors logged before their box; the text kept below lets gather drop those logged
    // after it.
    g_actionErrors.erase(std::remove_if(g_actionErrors.begin(), g_actionErrors.end(),
                                        [&](const QString &line) { return text.contains(line); }),
                         g_actionErrors.end());
    g_actionShown << text;
}

void QZYNUserAction::gather(const QString &piece, bool newline)
{
    if (g_actionDepth <= 0)
        return;
    // A line may come in pieces: it is judged whole.
    g_actionPartial += piece;
    if (!newline)
        return;
    const QString message = g_actionPartial;
    // Emptied before the tests, so a line that is passed over does not run into the next.
    g_actionPartial.clear();
    if (!message.contains(QLatin1String("[ERROR] ")) && !message.contains(QLatin1String("[FATAL] "))
        && !(g_actionWarnings && message.contains(QLatin1String("[WARNING] "))))
        return;
    // Trimmed so that spaces or line ends around the line do not hinder finding it in a box text.
    const QString line = message.trimmed();
    for (const QString &text : g_actionShown)
        if (text.contains(line))
            return;
    g_actionErrors << line;
}

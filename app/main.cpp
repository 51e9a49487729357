// Starts Velmo: the list of loaded character layout tables and the one
// FreeType library of the process, then the application with its browser
// main window, which opens the fonts named on the command line. After the
// event loop FreeType is released and, with VELMO_NODE_STATISTICS set, the
// node statistics are printed on standard error.
// --help and --version print and end before any window or display is made;
// an option neither the program's nor the toolkit's ends it with a usage line.
// A window system the toolkit cannot start (no display, or one that cannot
// be reached: a virtual display not up yet or already gone) ends the start
// with the toolkit's reason and status 1, as a failed FreeType does, not
// with an abort and a core dump.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

#include "chafun.h"
#include "qzyn.h"
#include "qzynff.h"
#include "qzynffotfmainnode.h"
#include "velmoapplication.h"

namespace {
// The toolkit's own options (QApplication takes them out of the arguments,
// with their values), by name without dashes.
const QStringList &toolkitOptions()
{
    static const QStringList names = {
        "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
        "qwindowicon", "qwindowtitle", "reverse", "session", "display", "geometry", "style", "stylesheet",
        "widgetcount", "testability", "nograb", "dograb", "visual", "ncols", "cmap", "im", "name", "title", "fn",
        "font", "bg", "background", "fg", "foreground", "btn", "button", "inputstyle", "sync", "graphicssystem"};
    return names;
}

// The options the program answers by itself; the toolkit's own (-style,
// -platform, ...) pass on to the application, the other arguments are fonts.
// Returns true when the program should end with *rc.
bool answeredByOptions(int argc, char **argv, int *rc)
{
    QCoreApplication::setApplicationName("Velmo");
    QCoreApplication::setOrganizationName("ZYN++");
    QCoreApplication::setApplicationVersion("3.70");
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // -style or -reverse are single words of the toolkit, not letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        "Inspects, checks and edits OpenType and TrueType fonts and collections.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("font", "Font files to open (TrueType, OpenType, collections).",
                                 "[font...]");
    // Unknown options are the toolkit's: the parse goes on past them.
    parser.parse(args);
    if (parser.isSet(help) || parser.isSet("help-all")) {
        // The help text names the program from the core application's
        // arguments: a core application, gone before the real one is made.
        QCoreApplication core(argc, argv);
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        *rc = 0;
        return true;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", "Velmo", "3.70");
        *rc = 0;
        return true;
    }
    // An option neither the program's nor the toolkit's was ignored without
    // a word (and then taken for a font file): it ends the program with the
    // usage line, before any window or display is made.
    for (const QString &name : parser.unknownOptionNames()) {
        if (toolkitOptions().contains(name))
            continue;
        const QByteArray program = QFile::encodeName(QFileInfo(QFile::decodeName(argv[0])).fileName());
        const QByteArray option = (name.size() == 1 ? "-" : "--") + name.toLocal8Bit();
        std::fprintf(stderr, "%s: unknown option '%s'\nUsage: %s [options] [font...]\nTry '%s --help' for the "
                             "options.\n",
                     program.constData(), option.constData(), program.constData(), program.constData());
        *rc = 2;
        return true;
    }
    return false;
}

// The toolkit's message handler while the application object makes its
// window system: the toolkit ends a start it cannot make with a fatal
// message and an abort; that message is the start's failure.
QtMessageHandler g_toolkitHandler = nullptr;
bool g_startingWindowSystem = false;

void startMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg && g_startingWindowSystem) {
        std::fflush(stdout);
        std::fprintf(stderr, "[ERROR] The window system could not be started: %s\n",
                     text.simplified().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (g_toolkitHandler) {
        g_toolkitHandler(type, context, text);
        return;
    }
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

// Runs once the application object has its window system (the toolkit's
// start-up routines run after its platform is made).
void windowSystemStarted()
{
    g_startingWindowSystem = false;
}
} // namespace

int main(int argc, char **argv)
{
    int early = 0;
    if (answeredByOptions(argc, argv, &early))
        return early;
    // The outline workers take and free fixed work areas of tens of
    // thousands of points at every call: glibc keeps up to 64 MB free at the
    // top of the heap instead of giving it back at each free, so a run over
    // many glyphs does not fault the same pages in again at every glyph.
    // (The tests run with the same policy, tests/CMakeLists.txt.)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    chainit(&ChaList);
    if (!QZYNffOTFMainNode::freeTypeLibrary()) {
        QZYN::trace("[ERROR] Unable to load the FreeType library.\n");
        return 1;
    }
    int rc = 0;
    g_startingWindowSystem = true;
    g_toolkitHandler = qInstallMessageHandler(startMessage);
    qAddPreRoutine(windowSystemStarted);
    {
        VelmoApplication app(argc, argv);
        // Made: the toolkit's own handler again.
        g_startingWindowSystem = false;
        qInstallMessageHandler(g_toolkitHandler);
        rc = app.exec();
        // The main window has closed every file: no font face is left open.
        QZYNffOTFMainNode::releaseFreeTypeLibrary();
        // Counted before the application object goes; only where asked for
        // (VELMO_NODE_STATISTICS set): a debugging aid, not for the user.
        const char *statistics = std::getenv("VELMO_NODE_STATISTICS");
        if (statistics && *statistics)
            QZYNff::printNodeCounters(stderr);
    }
    return rc;
}

// Starts Velmo: the list of loaded character layout tables and the one
// FreeType library of the process, then the application with its browser
// main window, which opens the fonts named on the command line. After the
// event loop FreeType is released and the node statistics are printed.
// --help and --version print and end before any window or display is made;
// an option neither the program's nor the toolkit's ends it with a usage line.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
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
    {
        VelmoApplication app(argc, argv);
        rc = app.exec();
        // The main window has closed every file: no font face is left open.
        QZYNffOTFMainNode::releaseFreeTypeLibrary();
        // Counted before the application object goes.
        QZYNff::printNodeCounters(stderr);
    }
    return rc;
}

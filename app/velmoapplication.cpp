#include "velmoapplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <cerrno>

#include "otffontdisplay.h"
#include "qzynclipdisplay.h"
#include "qzynffeditor.h"
#include "qzynfffontwidget.h"
#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffxnode.h"
#include "lib_input.h"
#include "featurefolder.h"
#include "qzynffotfnodedict.h"
#include "qzynmodal.h"
#include "qzynsettings.h"
#include "velmomainwindow.h"
#include "velmopreferencesdialog.h"
#include "zerozez.h"

VelmoApplication::VelmoApplication(int &argc, char **argv)
    : QZYNffBrowserApplication(argc, argv)
{
    // The identity names the settings store: set before anything reads it.
    progid = "velmo";
    setApplicationName("Velmo");
    setOrganizationName("ZYN++");
    version = "3.70";
    versionsuffix1.clear();
    versionsuffix2.clear();
    openLog(stdout);
    createLogWindow(nullptr);
    initTranslator();
    // The private folders of feature compilations a killed run left.
    removeLeftFeatureFolders();
    // The dictionary fixes its translated texts when built: after the translation.
    QZYNff::NodeDict = new QZYNffOTFNodeDict(this);
    VelmoMainWindow *w = new VelmoMainWindow();
    mainWindow = w;
    w->setObjectName("VelmoMainWindow");
    w->show();
    // The count left after the toolkit removed its own options.
    for (int i = 1; i < argc; ++i)
        w->fileOpenPath(QString::fromLocal8Bit(argv[i]));
    // What the settings file held that the program could not take (left
    // out by the file's check, or a value a setting's reader refused, of
    // the windows made and the fonts opened so far, and of those shown
    // first when the event loop starts): the message window says it.
    if (!uSet.warnings().isEmpty())
        showMessenger();
    QTimer::singleShot(0, this, [this, said = uSet.warnings().size()] {
        if (uSet.warnings().size() > said)
            showMessenger();
    });
}

VelmoApplication::~VelmoApplication()
{
    delete m_preferences;
    m_preferences = nullptr;
    delete m_clipboard.data();
}

// ---------------------------------------------------------------- files

static bool isFontFormat(int f)
{
    return f == 11 || f == 12 || f == 13 || f == 15;
}

bool VelmoApplication::isValidOpenFile(const QString &path) const
{
    const int f = QZYNff::format(path);
    return isFontFormat(f) && QZYNff::isValid(path, QZYNff::Format(f), 1);
}

QZYNffFile *VelmoApplication::BrowserWidgetNewFileNode(const QString &path) const
{
    const int f = QZYNff::format(path);
    if (!isFontFormat(f)) {
        QZYNff::formatError(path, QZYNff::Format(f));
        const_cast<VelmoApplication *>(this)->showMessenger();
        return nullptr;
    }
    if (!QZYNff::isValid(path, QZYNff::Format(f), 1)) {
        const_cast<VelmoApplication *>(this)->showMessenger();
        return nullptr;
    }
    QZYNffOTF *otf = new QZYNffOTF(path, 0);
    // A file the reader refused holds no font: its errors are in the log,
    // which comes forward to show them. A font lacking 'head', 'hhea' or
    // 'maxp' is still opened, to be looked at and mended.
    const int st = otf->lastStatus();
    const bool missingTable = st == TT_NO_HEAD_ERR || st == TT_NO_HHEA_ERR || st == TT_NO_MAXP_ERR;
    if ((!otf->singleFont() && !otf->collection()) || (TTFailed(int16_t(st)) && !missingTable)) {
        delete otf;
        const_cast<VelmoApplication *>(this)->showMessenger();
        return nullptr;
    }
    return otf;
}

// ---------------------------------------------------------------- dialogs

QString VelmoApplication::fontFilters()
{
    return tr("All fonts (*.otf *.ttf *.ttc);;OpenType fonts (*.otf);;TrueType fonts (*.ttf);;TrueType font "
              "collections (*.ttc);;All files (*)");
}

QString VelmoApplication::allFontsFilter()
{
    return tr("All fonts (*.otf *.ttf *.ttc)");
}

QString VelmoApplication::chaFilter()
{
    return tr("ZYN++ character layout file (*.cha)");
}

QString VelmoApplication::feaFilter()
{
    return tr("Feature file (*.fea *.txt)");
}

QString VelmoApplication::uvsFilter()
{
    return tr("Unicode variation sequence file (*.uvs *.txt)");
}

static QString workingFolder()
{
    return QFileInfo("./").absoluteFilePath();
}

QStringList VelmoApplication::BrowserWidgetGetOpenFileNames()
{
    QString start = workingFolder();
    uSet.textIO("/directory/font", start, QZYNSettings::Read);
    const QZYNModal::Answer a =
        QZYNModal::fileDialog(QZYNModal::Request::OpenFileNames, activeWindow(),
                              tr("Select one or more files to open"), start, fontFilters(), allFontsFilter(), {});
    if (!a.files.isEmpty()) {
        QString folder = QFileInfo(a.files.first()).absolutePath();
        uSet.textIO("/directory/font", folder, QZYNSettings::Write);
    }
    return a.files;
}

QString VelmoApplication::BrowserWidgetGetSaveFileName(const QZYNffFile *file)
{
    const QZYNModal::Answer a =
        QZYNModal::fileDialog(QZYNModal::Request::SaveFileName, activeWindow(), tr("Enter file name to save under"),
                              file ? file->filePath() : QString(), fontFilters(), allFontsFilter(), {});
    const QString name = a.files.isEmpty() ? QString() : a.files.first();
    if (name.isEmpty())
        uWarning(tr("[NOTE] Save as canceled by user."), true);
    return name;
}

// The import's filter and the folder of its file, for the next import.
static void rememberImport(QString filter, const char *folderKey, const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    uSet.textIO("/filter/import", filter, QZYNSettings::Write);
    uSet.textIO(folderKey, folder, QZYNSettings::Write);
}

// Character layout, feature and variation sequence files.
void VelmoApplication::BrowserWidgetImportFile(QZYNffFile *file, const QZYNffSelection &selection) const
{
    const QString cha = chaFilter();
    const QString fea = feaFilter();
    const QString uvs = uvsFilter();
    // A stored filter the dialog does not offer reads as the first one.
    QString filter = cha;
    uSet.textIO("/filter/import", filter, QZYNSettings::Read, {cha, fea, uvs});
    QString start = workingFolder();
    uSet.textIO(filter == cha ? "/directory/cha" : filter == fea ? "/directory/fea" : "/directory/uvs", start,
                QZYNSettings::Read);
    const QZYNModal::Answer a = QZYNModal::fileDialog(QZYNModal::Request::OpenFileName, activeWindow(),
                                                      tr("Select file to import"), start, cha + ";;" + fea + ";;" + uvs, filter,
                                                      {});
    processEvents();
    if (a.files.isEmpty()) {
        uWarning(tr("[NOTE] Import file canceled by user."), true);
        return;
    }
    const QString path = a.files.first();
    // The user asked for the import: its failures also come in a box.
    QZYNUserAction action(tr("Import"));
    QZYNffNode *target = file ? file->findNode(selection.path.constData(), 3) : nullptr;
    QString chosen = a.selectedFilter.isEmpty() ? cha : a.selectedFilter;
    // A folder, FIFO or device is refused at once, with its reason (a
    // missing file gets the message of the import chosen).
    LIB_Input_Status input;
    if (!LIB_Input_Check(QFile::encodeName(path).constData(), LIB_INPUT_NO_LIMIT, &input) && input.Error != ENOENT) {
        uWarning(tr("[ERROR] Import file \"%1\" refused: %2.").arg(path, QString::fromLocal8Bit(input.Reason.c_str())),
                 true);
        return;
    }
    // The file's own kind decides where it tells one; a file of another
    // kind than the type chosen is imported as what it is only when the
    // user says so.
    const ZEROzez::ImportKind kind = ZEROzez::importKindOf(path);
    const QString told = kind == ZEROzez::ChaImport       ? cha
                         : kind == ZEROzez::FeatureImport ? fea
                         : kind == ZEROzez::UvsImport     ? uvs
                                                          : QString();
    if (!told.isEmpty() && told != chosen) {
        const QMessageBox::StandardButton b = QZYNModal::question(
            activeWindow(), tr("Import file"),
            tr("The file \"%1\" looks like a file of type \"%2\", not of the type chosen, \"%3\". Import it as "
               "\"%2\"? (No imports it as \"%3\".)")
                .arg(path, told, chosen),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (b == QMessageBox::Yes) {
            chosen = told;
        } else if (b != QMessageBox::No) {
            uWarning(tr("[NOTE] Import file canceled by user."), true);
            return;
        }
    }
    if (chosen == cha) {
        uWarning(tr("[NOTE] Import ZYN++ character layout file \"%1\".").arg(path), true);
        rememberImport(chosen, "/directory/cha", path);
        if (!target || !target->importFile(path, "cha"))
            uWarning(tr("[ERROR] Failed to import ZYN++ character layout file \"%1\" to selection \"%2\".")
                         .arg(path, QString::fromLatin1(selection.path)),
                     true);
    } else if (chosen == fea) {
        uWarning(tr("[NOTE] Import feature file \"%1\".").arg(path), true);
        rememberImport(chosen, "/directory/fea", path);
        QZYNffOTFMainNode *main = target ? QZYNffOTF::OTFMainNode(target, 0) : nullptr;
        QZYNffXNode handle;
        if (main)
            handle = main;
        const QString error = ZEROzez::ImportFeatures(handle, target ? QZYNffOTF::fontindex(target) : 0u, path, -1);
        if (!error.isEmpty())
            uWarning(tr("[ERROR] Hatch Features, %1.").arg(error), true);
    } else if (chosen == uvs) {
        uWarning(tr("[NOTE] Import unicode variation sequence file \"%1\".").arg(path), true);
        rememberImport(chosen, "/directory/uvs", path);
        QZYNffOTFMainNode *main = target ? QZYNffOTF::OTFMainNode(target, 0) : nullptr;
        QZYNffXNode handle;
        if (main)
            handle = main;
        const QString error =
            ZEROzez::ImportUvsFile(handle, target ? QZYNffOTF::fontindex(target) : 0u, path);
        if (!error.isEmpty())
            uWarning(tr("[ERROR] Import unicode variation sequence file, %1.").arg(error), true);
    }
}

// The font of the selection exported into the exchange formats (the export
// command runs its dialog and logs its own messages).
void VelmoApplication::BrowserWidgetExportFile(QZYNffFile *file, const QZYNffSelection &selection) const
{
    QZYNffXNode handle;
    if (file)
        handle = file;
    QZYNffXNode at(handle);
    at.moveIP(QZYNff::NoIndex, selection.path.constData());
    QZYNffNode *node = at.validate();
    const unsigned font = node ? QZYNffOTF::fontindex(node) : 0u;
    // The user asked for the export: its failures also come in a box.
    QZYNUserAction action(tr("Export"));
    ZEROzez::Export(handle, font);
}

// ---------------------------------------------------------------- drawing

unsigned VelmoApplication::drawWindowFontIndex(const QByteArray &nodepath)
{
    static const QRegularExpression re("^/TTC/OTF([0-9]+)");
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(nodepath));
    if (!m.hasMatch())
        return 0;
    const unsigned n = m.captured(1).toUInt();
    return n > 0 ? n - 1 : 0;
}

static OTFFontDisplay *fontDisplayOf(QZYNffEditor *e)
{
    return e ? qobject_cast<OTFFontDisplay *>(e->widget()) : nullptr;
}

bool VelmoApplication::EditorCanPrint(const QWidget *w) const
{
    return qobject_cast<const OTFFontDisplay *>(w) != nullptr;
}

bool VelmoApplication::DrawWindowCheckWidget(QZYNffEditor *e)
{
    return fontDisplayOf(e) != nullptr;
}

QWidget *VelmoApplication::DrawWindowNewWidget(QZYNffEditor *e)
{
    if (!e)
        return nullptr;
    auto *display = new OTFFontDisplay(e->widgetParent(), Qt::WindowFlags());
    e->placeInLayout(e->widgetParent(), display);
    connect(display, SIGNAL(focusChanged(bool)), e, SLOT(updateFocus(bool)));
    if (mainWindow)
        connect(display, SIGNAL(takeNode(QZYNffFile *, const char *)), mainWindow,
                SLOT(makeGlyphViewWindow(QZYNffFile *, const char *)));
    connect(display, SIGNAL(selectNode(QZYNffFile *, const char *)), display, SLOT(setFocus()));
    return display;
}

void VelmoApplication::DrawWindowSetUpWidget(QZYNffEditor *e)
{
    OTFFontDisplay *display = fontDisplayOf(e);
    QZYNffOTF *file = e ? QZYNffOTF::OTFNode(e->owner()) : nullptr;
    if (display && file)
        display->setOTF(file, drawWindowFontIndex(e->nodepath()));
}

bool VelmoApplication::DrawWindowPrint(QZYNffEditor *e)
{
    OTFFontDisplay *display = fontDisplayOf(e);
    if (!display)
        return false;
    display->print();
    return true;
}

QZYNffSelection VelmoApplication::DrawWindowSelection(QZYNffEditor *e)
{
    QZYNffSelection s;
    if (OTFFontDisplay *display = fontDisplayOf(e))
        s.path = QZYNffOTF::OTFMainNodePath(e->owner(), display->fontWidget()->fontIndex());
    return s;
}

// ---------------------------------------------------------------- windows

void VelmoApplication::doClipboardDialog()
{
    if (!m_clipboard) {
        m_clipboard = new QZYNClipDisplay(nullptr, Qt::WindowFlags());
        m_clipboard->setAttribute(Qt::WA_DeleteOnClose, true);
        m_clipboard->setAttribute(Qt::WA_QuitOnClose, false);
    }
    m_clipboard->activate();
}

void VelmoApplication::doPreferencesDialog()
{
    if (!m_preferences) {
        m_preferences = new VelmoPreferencesDialog(nullptr, Qt::WindowFlags());
        m_preferences->init();
    }
    QZYNDisplay::activateDialogParent(m_preferences);
}

/*
 * Runs the export of one glyph outline, from the menu entry to the message about the result.
 * exportCharacter() leads: it restores the last filter and folder, asks for a file, settles the
 * type and the name, stores the choice and hands the outline buffer to writeEps() or writeSvg().
 * The translated filter text is the link between dialog, settings and file type, so the static
 * helpers must all see the same language during a run. The writers return a status number, which
 * is turned into a message here.
 */
#include "qzynfffuncexport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffcharacteritem.h"
#include "qzynmodal.h"
#include "qzynsettings.h"
#include "qzynshortcuts.h"
#include "qzynfffile.h"
#include "rwbeps.h"
#include "rwbsvg.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

// The context must be the one given to QT_TRANSLATE_NOOP at the call; with another one the lookup
// finds nothing and the English source text appears.
QString trE(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncExport", text);
}

void warn(const QString &text)
{
    QZYNApplication::uWarning(text, true);
}

} // namespace

QZYNffFuncExport::QZYNffFuncExport(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncExport::~QZYNffFuncExport() = default;

void QZYNffFuncExport::init()
{
    m_export = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "E&xport ...")),
                                    SLOT(exportCharacter()), 0, false, true);
    // The action can be missing, so its users here test it or, like the title in
    // exportCharacter(), have a fallback.
    if (m_export)
        m_export->setIcon(QZYNIcon("export"));
}

void QZYNffFuncExport::updateShortcuts()
{
    uShortcuts.updateAST(m_export, QZYNShortcut::Export);
}

void QZYNffFuncExport::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_export)
        return;
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&File"))),
                            fn(QT_TRANSLATE_NOOP("FN", "File")), {m_export}, remove);
}

// ---------------------------------------------------------------- filters

QString QZYNffFuncExport::epsFilter()
{
    return trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "EPS Encapsulated PostScript file (*.eps)"));
}

QString QZYNffFuncExport::editableSvgFilter()
{
    return trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "Editable SVG Scalable Vector Graphics file (*.svg)"));
}

QString QZYNffFuncExport::svgFilter()
{
    return trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "SVG Scalable Vector Graphics file (*.svg)"));
}

QStringList QZYNffFuncExport::offeredFilters()
{
    // The first entry is also the preselection of exportCharacter() when no filter has been
    // stored, so the order matters beyond the dialog's list.
    return QStringList{epsFilter(), editableSvgFilter(), svgFilter()};
}

QZYNffFuncExport::FileType QZYNffFuncExport::filterType(const QString &filter)
{
    // Whole texts are compared, not extensions, because two of the filters share *.svg. A text
    // that matches none gives NoType.
    if (filter == epsFilter())
        return EpsType;
    if (filter == editableSvgFilter())
        return EditableSvgType;
    return filter == svgFilter() ? SvgType : NoType;
}

QString QZYNffFuncExport::directoryKey(FileType type)
{
    // Both SVG types share one folder. NoType has an empty key, so callers rule it out before they
    // touch the settings.
    switch (type) {
    case EpsType:
        return QStringLiteral("/directory/eps");
    case SvgType:
    case EditableSvgType:
        return QStringLiteral("/directory/svg");
    case NoType:
        break;
    }
    return QString();
}

QString QZYNffFuncExport::fileNameForType(const QString &fileName, FileType type)
{
    // An empty name has to stay empty: exportCharacter() recognises a cancelled dialog by it.
    if (type == NoType || fileName.isEmpty())
        return fileName;
    const QString wanted = type == EpsType ? QStringLiteral("eps") : QStringLiteral("svg");
    const QString other = type == EpsType ? QStringLiteral("svg") : QStringLiteral("eps");
    // Only the part after the last dot counts, so "a.b.svg" has the suffix "svg".
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(wanted, Qt::CaseInsensitive) == 0)
        return fileName;
    // The cut removes the suffix but keeps its dot: "glyph.svg" for EPS has 9 characters less 3,
    // leaving "glyph.", and becomes "glyph.eps".
    if (suffix.compare(other, Qt::CaseInsensitive) == 0)
        return fileName.left(fileName.size() - suffix.size()) + wanted;
    // Any other suffix is taken as part of the name, so "glyph.v2" becomes "glyph.v2.eps".
    return fileName + QLatin1Char('.') + wanted;
}

// ---------------------------------------------------------------- the export run

rwb_data *QZYNffFuncExport::glyphBuffer() const
{
    QZYNOutline *o = itemOutline();
    return o ? o->buffer() : nullptr;
}

void QZYNffFuncExport::exportCharacter()
{
    // The user asked for the export: its failures and warnings also come in
    // a box.
    QZYNUserAction action(m_export ? QString(m_export->text()).remove(QLatin1Char('&')).remove(QLatin1String("..."))
                                         .trimmed()
                                   : QString(),
                          true);
    const QStringList filters = offeredFilters();
    // A stored filter the dialog does not offer preselects its first one.
    QString filter = filters.first();
    uSet.textIO(QStringLiteral("/filter/charexport"), filter, QZYNSettings::Read, filters);
    // The current directory is only the starting value; a folder stored for the last used type
    // takes its place.
    QString folder = QDir::current().absolutePath();
    const FileType last = filterType(filter);
    if (last != NoType)
        uSet.textIO(directoryKey(last), folder, QZYNSettings::Read);
    const QZYNModal::Answer answer =
        QZYNModal::fileDialog(QZYNModal::Request::SaveFileName, QApplication::activeWindow(),
                              trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "Select file to export")), folder,
                              filters.join(QStringLiteral(";;")), filter, QFileDialog::Options());
    // A dialog left without a file gives an empty list, then an empty typed name and so an empty
    // fileName, which ends in the cancel branch below.
    const FileType type = filterType(answer.selectedFilter);
    const QString typed = answer.files.isEmpty() ? QString() : answer.files.first();
    // The file's content is the chosen type's: so is its name. The dialog
    // confirmed replacing the typed name only, so another existing file is
    // asked for.
    const QString fileName = fileNameForType(typed, type);
    // With the EPS filter a typed "A.svg" becomes "A.eps". The dialog knew only of "A.svg", so an
    // existing "A.eps" needs its own question; an unchanged name is not asked about twice.
    const bool replaceAsked = !fileName.isEmpty() && fileName != typed && QFileInfo::exists(fileName);
    if (fileName.isEmpty()
        || (replaceAsked
            && QZYNModal::question(QApplication::activeWindow(),
                                   trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "Select file to export")),
                                   trE(QT_TRANSLATE_NOOP("QZYNffFuncExport",
                                                         "%1 already exists.\nDo you want to replace it?"))
                                       .arg(QDir::toNativeSeparators(fileName)),
                                   QMessageBox::Yes | QMessageBox::No)
                   != QMessageBox::Yes)) {
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "[NOTE] Export of character outline canceled by user.")));
        return;
    }
    rwb_data *buffer = glyphBuffer();
    const QByteArray encoded = QFile::encodeName(fileName);
    // Without a known type there is no writer and no folder key, so the run ends before any
    // setting is stored.
    if (type == NoType)
        return;
    // textIO() also reads into its second argument, so it is given local variables and not the
    // constant answer. The choice is stored before writing and is therefore remembered even if the
    // export fails.
    QString chosen = answer.selectedFilter, chosenFolder = QFileInfo(fileName).absolutePath();
    uSet.textIO(QStringLiteral("/filter/charexport"), chosen, QZYNSettings::Write);
    uSet.textIO(directoryKey(type), chosenFolder, QZYNSettings::Write);
    // Without an outline nothing is written (the writers would answer as
    // for a file that cannot be opened).
    if (!buffer) {
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "[ERROR] No character outline to export to file %1."))
                 .arg(fileName));
        return;
    }
    // NoType has been ruled out above, so whatever is not EPS is one of the two SVG types. Kind 2
    // selects the editable file, kind 1 the other.
    if (type == EpsType)
        writeEps(buffer, fileName, encoded);
    else
        writeSvg(buffer, type == EditableSvgType ? 2 : 1, fileName, encoded);
}

void QZYNffFuncExport::writeEps(rwb_data *buffer, const QString &fileName, const QByteArray &encoded)
{
    const QString creator = QZYNApplication::instance()->fullName();
    QZYNffFile *file = item ? item->fileNode.owner() : nullptr;
    // The title joins file and glyph name: a file "Demo.ttf" and a glyph "A" give "Demo.ttf, A".
    // Without an owning file it starts with "Unknown", and without a font the glyph name is left
    // out.
    QString title = file ? file->fileName() : trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "Unknown"));
    if (QZYNffFont *font = itemFont())
        title += trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", ", %1")).arg(font->gid2name(item->gid, item->fontIndex));
    // The temporary byte arrays live until the end of this whole call, so the pointers stay valid
    // for the writer but must not be kept by it. Latin-1 cannot hold every character of a name;
    // those outside it are lost.
    const int status =
        rwb_export_eps(buffer, creator.toLatin1().constData(), title.toLatin1().constData(), encoded.constData());
    // At most one message appears per run. The path error is the only status worded as a warning;
    // the other nonzero ones are errors, and the default branch catches codes without a text of
    // their own.
    switch (status) {
    case 0:
        break;
    case RWBSEXP_EPS_OPEN_ERR:
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "[ERROR] Failed to open EPS file %1.")).arg(fileName));
        break;
    case RWBSEXP_EPS_PATH_ERR:
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport",
                                   "[WARNING] Invalid path element(s) found during export of EPS file %1."))
                 .arg(fileName));
        break;
    case RWBSEXP_EPS_CLOSE_ERR:
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "[ERROR] Failed to finish EPS file %1.")).arg(fileName));
        break;
    case RWBSEXP_EPS_RANGE_ERR:
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport",
                                   "[ERROR] EPS file %1 not written: the outline has a coordinate that is not finite."))
                 .arg(fileName));
        break;
    default:
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "[ERROR] EPS file %1 not written, error code %2."))
                 .arg(fileName)
                 .arg(QZYN::rwbStatus(status)));
        break;
    }
}

void QZYNffFuncExport::writeSvg(rwb_data *buffer, int kind, const QString &fileName, const QByteArray &encoded)
{
    // These values apply when there is no font or its data cannot be loaded.
    double ascent = 750.0, descent = 250.0;
    QString glyphName, fontName;
    if (QZYNffFont *font = itemFont()) {
        const unsigned fi = item->fontIndex;
        double upm = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0, asc = 0, desc = 0, ta = 0, td = 0, wa = 0, wd = 0;
        int flags = 0;
        // Ascent and descent are taken over only together and only on success. The names below are
        // fetched even if this fails.
        if (font->loadFontData(fi, upm, xMin, yMin, xMax, yMax, asc, desc, ta, td, wa, wd, flags)) {
            ascent = asc;
            descent = desc;
        }
        glyphName = font->gid2name(item->gid, fi);
        fontName = font->fontName(fi, QZYNffFont::FullName, nullptr);
    }
    // The two names go out as UTF-8, unlike the Latin-1 title of the EPS writer, while the path is
    // already in the encoding of the file system.
    const int status = rwb_export_svg(buffer, kind, ascent, descent, fontName.toUtf8().constData(),
                                      glyphName.toUtf8().constData(), encoded.constData());
    if (status)
        warn(trE(QT_TRANSLATE_NOOP("QZYNffFuncExport", "[ERROR] SVG file %1 not written, error code %2."))
                 .arg(fileName)
                 .arg(QZYN::rwbStatus(status, "the file cannot be written, or a point cannot be written")));
}

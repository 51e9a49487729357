#include "qzynfffuncimport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>

#include "qzyn.h"
#include "qzynapplication.h"
#include "epsimportdialog.h"
#include "epsmain.h"
#include "lib_input.h"
#include "qzyncharimportdialog.h"
#include "qzynmodal.h"
#include "qzynpollprogress.h"
#include "qzynsettings.h"
#include "qzynshortcuts.h"
#include "rwbeps.h"
#include "rwbsvg.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trI(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncImport", text);
}

void warn(const QString &text)
{
    QZYNApplication::uWarning(text, true);
}

// Every point and metric of the outline is a finite number.
bool finiteOutline(const rwb_data *b)
{
    for (int32_t i = 0; i < rwb_zqtot(b); ++i)
        if (!std::isfinite(b->x[i]) || !std::isfinite(b->y[i]))
            return false;
    for (double v : std::initializer_list<double>{rwb_twid(b), rwb_lsb(b), rwb_thig(b), rwb_tsb(b), rwb_xmin(b), rwb_xmax(b), rwb_ymin(b),
                     rwb_ymax(b)})
        if (!std::isfinite(v))
            return false;
    return true;
}

// The progress of an EPS import, which runs on this thread: the interpreter
// polls it as it spends its work (QZYNPollProgress: a busy dialog with
// Cancel after half a second).
class ImportProgress
{
public:
    explicit ImportProgress(const QString &FileName)
        : m_progress(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "Importing EPS file %1 ...")).arg(FileName),
                     trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "Cancel")),
                     trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "EPS Import")), QStringLiteral("EpsImportProgress"), 0)
    {
    }
    static bool poll(void *Context) { return static_cast<ImportProgress *>(Context)->m_progress.step(); }

private:
    QZYNPollProgress m_progress;
};

} // namespace

QZYNffFuncImport::QZYNffFuncImport(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffCharacterFunction(item, scene, parent)
{
}

QZYNffFuncImport::~QZYNffFuncImport() = default;

void QZYNffFuncImport::init()
{
    m_import = updateFunctionAction(this, fn(QT_TRANSLATE_NOOP("FN", "&Import ...")),
                                    SLOT(importCharacter()), 0, false, true);
    if (m_import)
        m_import->setIcon(QZYNIcon("import"));
}

void QZYNffFuncImport::updateShortcuts()
{
    uShortcuts.updateAST(m_import, QZYNShortcut::Import);
}

void QZYNffFuncImport::updateMainWindow(QMainWindow *window, bool remove)
{
    if (!window || !m_import)
        return;
    updateMainWindowEntries(window, QStringList(fn(QT_TRANSLATE_NOOP("FN", "&File"))),
                            fn(QT_TRANSLATE_NOOP("FN", "File")), {m_import}, remove);
}

// ---------------------------------------------------------------- filters

QString QZYNffFuncImport::epsFilter()
{
    return trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "EPS Encapsulated PostScript file (*.eps)"));
}

QString QZYNffFuncImport::svgFilter()
{
    return trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "SVG Scalable Vector Graphics file (*.svg)"));
}

QStringList QZYNffFuncImport::offeredFilters()
{
    return QStringList{epsFilter(), svgFilter()};
}

QZYNffFuncImport::FileType QZYNffFuncImport::filterType(const QString &filter)
{
    if (filter == epsFilter())
        return EpsType;
    return filter == svgFilter() ? SvgType : NoType;
}

QString QZYNffFuncImport::directoryKey(FileType type)
{
    switch (type) {
    case EpsType:
        return QStringLiteral("/directory/eps");
    case SvgType:
        return QStringLiteral("/directory/svg");
    case NoType:
        break;
    }
    return QString();
}

// ---------------------------------------------------------------- the import run

void QZYNffFuncImport::importCharacter()
{
    // The user asked for the import: its failures and warnings also come in
    // a box.
    QZYNUserAction action(m_import ? QString(m_import->text()).remove(QLatin1Char('&')).remove(QLatin1String("..."))
                                         .trimmed()
                                   : QString(),
                          true);
    const QStringList filters = offeredFilters();
    // A stored filter the dialog does not offer preselects its first one.
    QString filter = filters.first();
    uSet.textIO(QStringLiteral("/filter/charimport"), filter, QZYNSettings::Read, filters);
    QString folder = QDir::current().absolutePath();
    const FileType last = filterType(filter);
    if (last != NoType)
        uSet.textIO(directoryKey(last), folder, QZYNSettings::Read);
    const QZYNModal::Answer answer =
        QZYNModal::fileDialog(QZYNModal::Request::OpenFileName, QApplication::activeWindow(),
                              trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "Select file to import")), folder,
                              filters.join(QStringLiteral(";;")), filter, QFileDialog::Options());
    QCoreApplication::processEvents();
    const QString fileName = answer.files.isEmpty() ? QString() : answer.files.first();
    if (fileName.isEmpty()) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[NOTE] Character import canceled by user.")));
        return;
    }
    const QByteArray encoded = QFile::encodeName(fileName);
    const FileType type = filterType(answer.selectedFilter);
    // A folder, FIFO or device is refused before the reader starts on it,
    // with its reason (a missing file gets the reader's own message).
    LIB_Input_Status input;
    if (type != NoType &&
        !LIB_Input_Check(encoded.constData(), type == SvgType ? SVG_MAX_BYTES : LIB_INPUT_NO_LIMIT, &input) &&
        input.Error != ENOENT) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[ERROR] Character import of \"%1\" refused: %2."))
                 .arg(fileName, QString::fromLocal8Bit(input.Reason.c_str())));
        return;
    }
    // The filter and folder of a file the import reads, for the next one.
    const auto remember = [&]() {
        QString chosen = answer.selectedFilter, chosenFolder = QFileInfo(fileName).absolutePath();
        uSet.textIO(QStringLiteral("/filter/charimport"), chosen, QZYNSettings::Write);
        uSet.textIO(directoryKey(type), chosenFolder, QZYNSettings::Write);
    };
    rwb_data *buffer = nullptr;
    bool takeMetrics = false;
    switch (type) {
    case EpsType:
        caption = trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "import EPS"));
        remember();
        buffer = readEps(fileName, encoded);
        break;
    case SvgType:
        caption = trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "import SVG"));
        remember();
        buffer = readSvg(fileName, encoded, takeMetrics);
        break;
    case NoType:
        caption.clear();
        return;
    }
    if (buffer)
        insertImported(buffer, takeMetrics, fileName, type == EpsType);
}

rwb_data *QZYNffFuncImport::readEps(const QString &fileName, const QByteArray &encoded)
{
    // The outline comes in the units of the font it goes into.
    double bodyHeight = 15000;
    QZYNffFont *font = nullptr;
    unsigned fi = 0;
    if (getGlyphInfo(&font, &fi, nullptr, nullptr, nullptr)) {
        double upm = 0, xMin = 0, yMin = 0, xMax = 0, yMax = 0, asc = 0, desc = 0, ta = 0, td = 0, wa = 0, wd = 0;
        int flags = 0;
        if (font->loadFontData(fi, upm, xMin, yMin, xMax, yMax, asc, desc, ta, td, wa, wd, flags) && upm > 0)
            bodyHeight = upm;
    }
    rwb_data *buffer = nullptr;
    QPointer<QZYNffFuncImport> self(this); // events are processed meanwhile
    {
        ImportProgress progress(fileName);
        eps2be_set_poll(ImportProgress::poll, &progress);
        buffer = rwb_read_eps(encoded.constData(), bodyHeight);
        eps2be_set_poll(nullptr, nullptr);
    }
    if (!self) {
        rwb_free(&buffer);
        return nullptr;
    }
    // What the import took otherwise than the file paints it (images left
    // out, regions taken as drawn), whether it then failed or not.
    if (const char *what = eps2be_warnings(); what && *what && rwb_other_error(buffer) != EPS2BE_CANCELLED)
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[WARNING] EPS file %1: %2."))
                 .arg(fileName)
                 .arg(QString::fromLatin1(what)));
    if (const int status = rwb_ista(buffer)) {
        // A failure of the import driver names its reason (and the
        // PostScript error that stopped the program).
        const int other = rwb_other_error(buffer);
        if (other == EPS2BE_CANCELLED) {
            warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport",
                                       "[NOTE] EPS import of %1 canceled by user: the glyph is unchanged."))
                     .arg(fileName));
        } else if (other) {
            QString reason = QString::fromLatin1(eps2be_status_text(other));
            // The PostScript error, the command it stopped and its place (a
            // spent budget in its own words).
            const QString error = QString::fromLatin1(eps2be_error_place().c_str());
            if (other == EPS2BE_STOPPED && eps2be_budget_spent() && !error.isEmpty())
                reason = error;
            else if ((other == EPS2BE_STOPPED || other == EPS2BE_PROGRAM_ERROR) && !error.isEmpty())
                reason += QStringLiteral(": ") + error;
            warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport",
                                       "[ERROR] The EPS file %1 cannot be imported, error code %2 (%3)."))
                     .arg(fileName, QString::number(status), reason));
        } else {
            warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[ERROR] The EPS file %1 cannot be imported, error code %2."))
                     .arg(fileName, QZYN::rwbStatus(status)));
        }
        rwb_free(&buffer);
        return nullptr;
    }
    // Text in fonts the file does not embed is left out; the rest comes in.
    if (const char *fonts = eps2be_missing_fonts(); fonts && *fonts)
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport",
                                   "[WARNING] Left out the text in fonts that EPS file %1 does not embed: %2."))
                 .arg(fileName)
                 .arg(QString::fromLatin1(fonts)));
    if (rwb_zqtot(buffer) == 0) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[WARNING] EPS file %1 paints nothing.")).arg(fileName));
        rwb_free(&buffer);
        return nullptr;
    }
    // An outline wider or taller than a font holds at its own size is
    // offered at the scale that fits it; the range is checked at the scale
    // the user chooses.
    const double reach = rwb_eps_reach(buffer), pt = 72.0 / 2540;
    const double width = (rwb_xmax(buffer) - rwb_xmin(buffer)) * pt, height = (rwb_ymax(buffer) - rwb_ymin(buffer)) * pt;
    float factor = 1.0f;
    if (reach > 32767) {
        const double fit = 32767 / reach, step = std::pow(10.0, std::floor(std::log10(fit)) - 3);
        factor = float(std::floor(fit / step) * step);
    }
    if (!EpsImportDialog::confirmImport(float(rwb_xmin(buffer)), float(rwb_ymin(buffer)), float(rwb_xmax(buffer)),
                                        float(rwb_ymax(buffer)), float(rwb_lsb(buffer)), float(rwb_twid(buffer)),
                                        float(rwb_rsb(buffer)), float(rwb_tsb(buffer)), float(rwb_thig(buffer)),
                                        float(rwb_bsb(buffer)), factor)) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[NOTE] EPS import canceled by user.")));
        rwb_free(&buffer);
        return nullptr;
    }
    QZYN::trace("EpsImportDialog::confirmImport() -> fact=%f\n", double(factor));
    if (rwb_fit_eps(buffer, factor)) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport",
                                   "[ERROR] EPS file %1 spans %2 by %3 pt: at the scale %4 its outline reaches %5 "
                                   "font units, beyond the 32767 a font holds; it is not imported."))
                 .arg(fileName)
                 .arg(width, 0, 'f', 1)
                 .arg(height, 0, 'f', 1)
                 .arg(double(factor), 0, 'g', 6)
                 .arg(reach * double(factor), 0, 'f', 0));
        rwb_free(&buffer);
        return nullptr;
    }
    return buffer;
}

rwb_data *QZYNffFuncImport::readSvg(const QString &fileName, const QByteArray &encoded, bool &takeMetrics)
{
    rwb_data *buffer = rwb_import_svg(encoded.constData());
    const int other = rwb_other_error(buffer);
    if (other == RWBSIMP_MIXED_PATH_ERROR) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[ERROR] Cannot import mixed path types in SVG file \"%1\"."))
                 .arg(fileName));
        rwb_free(&buffer);
        return nullptr;
    }
    if (other == RWBSIMP_RANGE_ERROR) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport",
                                   "[ERROR] The outline of SVG file \"%1\" lies beyond -32767 to 32767 units, which "
                                   "no font table holds; it is not imported."))
                 .arg(fileName));
        rwb_free(&buffer);
        return nullptr;
    }
    if (other == RWBSIMP_UNKNOWN_PATH_WARNING) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport",
                                   "[WARNING] Left out some unknown path elements in SVG file \"%1\"."))
                 .arg(fileName));
    } else if (const int status = rwb_ista(buffer)) {
        // The file's own errors come as 1000 and more.
        const QString code = status >= RWBS_MAX_ERR
                                 ? QZYN::statusText(status, rwb_svg_import_status_text(status - RWBS_MAX_ERR))
                                 : QZYN::rwbStatus(status);
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[ERROR] The SVG file \"%1\" cannot be imported, error code %2."))
                 .arg(fileName, code));
        rwb_free(&buffer);
        return nullptr;
    }
    const int mode = QZYNCharImportDialog::getImportMode();
    if (mode == QZYNCharImportDialog::Cancelled) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[NOTE] Character import canceled by user.")));
        rwb_free(&buffer);
        return nullptr;
    }
    takeMetrics = mode == QZYNCharImportDialog::ImportedMetrics;
    return buffer;
}

void QZYNffFuncImport::insertImported(rwb_data *buffer, bool takeMetrics, const QString &fileName, bool orient)
{
    std::unique_ptr<QZYNOutline> imported(QZYNOutline::rwboutline(buffer));
    rwb_free(&buffer);
    if (!imported)
        return;
    const int32_t points = rwb_zqtot(imported->buffer());
    if (!takeMetrics && points == 0) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport", "[NOTE] Refused to import empty outline from file \"%1\"."))
                 .arg(fileName));
        return;
    }
    QZYNOutline *current = beginEditOutline(undoCaption());
    if (!current)
        return;
    // The append works on a copy: an outline that comes out with
    // coordinates a float cannot hold (numbers too large for the glyph's
    // body, degenerate contours) is refused and the glyph stays as it was.
    std::unique_ptr<QZYNOutline> edited(current->copy());
    bool changed = false;
    if (edited && points > 0) {
        // The file's contours run as it drew them: the outer ones are turned
        // to run as the glyph's, so that where they overlap it they fill.
        if (orient)
            rwb_orient_like(edited->buffer(), imported->buffer());
        imported->selection.mode = QZYNOutlineSelection::SelPoint;
        imported->selection.select(0, uint32_t(points - 1));
        // The append reports its own failure.
        changed = edited->insertSelected(*imported);
        if (!changed)
            edited.reset();
    }
    if (edited && takeMetrics) {
        rwb_data *from = imported->buffer();
        rwb_data *to = edited->buffer();
        const double twid = rwb_twid(from), lsb = rwb_lsb(from), thig = rwb_thig(from), tsb = rwb_tsb(from);
        QZYN::trace("imported metrics : twid=%g, lsb=%g, thig=%g, tsb=%g\n", twid, lsb, thig, tsb);
        const double f = double(rwb_kh(to, 15000)) / double(rwb_kh(from, 15000));
        const double before[4] = {rwb_twid(to), rwb_lsb(to), rwb_thig(to), rwb_tsb(to)};
        rwb_copy_header_hv(to, rwb_zynnum(to), f * twid, f * lsb, f * thig, f * tsb);
        const double after[4] = {rwb_twid(to), rwb_lsb(to), rwb_thig(to), rwb_tsb(to)};
        changed = changed || !std::equal(before, before + 4, after);
    }
    if (edited && changed && !finiteOutline(edited->buffer())) {
        warn(trI(QT_TRANSLATE_NOOP("QZYNffFuncImport",
                                   "[ERROR] Refused to import outline with invalid coordinates from file \"%1\"."))
                 .arg(fileName));
        changed = false;
    }
    endEditOutline(edited && changed ? edited.release() : nullptr);
}

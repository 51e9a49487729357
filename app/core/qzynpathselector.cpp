// File filters, path selectors and path collectors.
#include "qzynpathselector.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "qzynmodal.h"

// ================================================================ file filter

QZYNFileFilter::QZYNFileFilter(QObject *parent, const QString &key) : QZYNDialogItem(parent, key) {}

// Keeps names and paths as long as the patterns: a missing name becomes "Unknown" and every stored
// path is emptied. An index out of range selects the last filter, so 7 with three patterns gives
// 2, and with no patterns it gives -1.
void QZYNFileFilter::SetFilter(const QStringList &patterns, const QStringList &names, int index)
{
    m_patterns = patterns;
    m_names.clear();
    m_paths.clear();
    for (int i = 0; i < m_patterns.size(); ++i) {
        m_names << (i < names.size() ? names.at(i) : tr("Unknown"));
        m_paths << QString();
    }
    m_index = index >= 0 && index < m_patterns.size() ? index : m_patterns.size() - 1;
}

// A negative index keeps the current filter, or takes the last one if the current index is -1.
// This lets the -1 that getFilterIndex returns for an unknown filter pass through without changing
// the selection. An index past the end becomes the last filter.
void QZYNFileFilter::MatchFilterIndex(int index)
{
    if (index >= 0)
        m_index = index;
    else if (m_index == -1)
        m_index = m_patterns.size() - 1;
    if (m_index >= m_patterns.size())
        m_index = m_patterns.size() - 1;
}

// Both the dialog's filter list and the comparison in getFilterIndex use this text, so a filter
// the user picks is recognised only while both come from here.
QString QZYNFileFilter::entry(int i) const
{
    return QString("%1 (%2)").arg(m_names.value(i), m_patterns.value(i));
}

QString QZYNFileFilter::getFileDialogFilter() const
{
    QStringList all;
    for (int i = 0; i < m_patterns.size(); ++i)
        all << entry(i);
    return all.join(";;");
}

QString QZYNFileFilter::getFileDialogSelectedFilter() const
{
    return m_index >= 0 && m_index < m_patterns.size() ? entry(m_index) : QString();
}

int QZYNFileFilter::getFilterIndex(const QString &selectedFilter) const
{
    // No filter text means no choice was reported, so the current index is returned; a text that
    // matches no entry gives -1.
    if (selectedFilter.isEmpty())
        return m_index;
    for (int i = 0; i < m_patterns.size(); ++i)
        if (entry(i) == selectedFilter)
            return i;
    return -1;
}

QString QZYNFileFilter::GetFltPath(int index) const
{
    // A negative index stands for the current filter. value() gives an empty string when there is
    // no such entry, so no range check is needed.
    if (index < 0)
        index = m_index;
    return m_paths.value(index);
}

void QZYNFileFilter::SetFltPath(const QString &path, int index)
{
    // An index of -2 stores the path for every filter, -1 for the current one; other indexes out
    // of range are ignored.
    if (index == -2) {
        for (QString &p : m_paths)
            p = path;
        return;
    }
    if (index == -1)
        index = m_index;
    if (index >= 0 && index < m_paths.size())
        m_paths[index] = path;
}

bool QZYNFileFilter::PassFilter(const QString &path) const
{
    // With no valid filter selected, every path passes.
    if (m_index < 0 || m_index >= m_patterns.size())
        return true;
    // Reduces the pattern to bare lower-case extensions: "*.TTF  *.otf" becomes "ttf" and "otf",
    // and "*.*" becomes "*", which matches any suffix below.
    QString p = m_patterns.at(m_index).simplified();
    p.remove("*.");
    const QStringList extensions = p.toLower().split(' ', Qt::SkipEmptyParts);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A path without a suffix passes under every filter, and so does an empty path; callers rely
    // on Add to refuse the empty one.
    if (suffix.isEmpty() || extensions.isEmpty())
        return true;
    for (const QString &e : extensions)
        if (e == "*" || e == suffix)
            return true;
    return false;
}

// A stored list may be longer or shorter than the present patterns. Extra paths are cut from the
// end and missing ones added empty, so that each pattern index has a path.
void QZYNFileFilter::fitPathListSize()
{
    while (m_paths.size() > m_patterns.size())
        m_paths.removeLast();
    while (m_paths.size() < m_patterns.size())
        m_paths << QString();
}

void QZYNFileFilter::settingsIO(QZYNSettings::IOMode mode)
{
    QZYNDialogItem::settingsIO(mode);
    if (!settingsCheckKey(mode, false))
        return;
    const QString key = settingsKey();
    // An index beyond the filters selects none: every reader checks its range.
    uSet.numberIO(key + "/index", m_index, mode);
    uSet.textListIO(key + "/paths", m_paths, mode);
    if (mode == QZYNSettings::Read)
        fitPathListSize();
}

// ================================================================ selector

QZYNPathSelector::QZYNPathSelector(QObject *parent, QZYNFileFilter *filter, int mode, const QString &key,
                                   const QString &path)
    : QZYNDialogItem(parent, key), m_mode(mode), m_startPath(path), m_filter(filter), m_ownsFilter(!filter)
{
}

// A filter given to the constructor stays the caller's. A null one marks this selector as the
// owner, so the filter that a derived constructor then makes is deleted here.
QZYNPathSelector::~QZYNPathSelector()
{
    if (m_ownsFilter)
        delete m_filter;
}

QZYNFileFilter *QZYNPathSelector::makeFilter(QObject *parent, const QString &key, const QStringList &patterns,
                                             const QStringList &names)
{
    // A selector without key keeps no settings, and neither does its filter.
    QZYNFileFilter *f = new QZYNFileFilter(parent, key.isEmpty() ? QString() : key + "/filter");
    f->SetFilter(patterns, names, 0);
    return f;
}

// The start path is the source and the other two are copies of it: a path set only in m_dialogPath
// or m_savePath is lost at the next update.
void QZYNPathSelector::Update(bool)
{
    m_dialogPath = m_startPath;
    m_savePath = m_dialogPath;
}

void QZYNPathSelector::settingsIO(QZYNSettings::IOMode mode)
{
    QZYNDialogItem::settingsIO(mode);
    if (!settingsCheckKey(mode))
        return;
    // Only an owned filter is stored along with the selector; a filter shared with others is left
    // to whoever made it.
    if (m_ownsFilter && m_filter) {
        if (mode != QZYNSettings::Read)
            m_filter->settingsIO(QZYNSettings::Write);
        else
            m_filter->readSettings();
    }
    uSet.textIO(settingsKey() + "/startpath", m_startPath, mode);
}

int QZYNPathSelector::GetCount()
{
    return -1;
}

// Without refresh only the bits change, and the selection and paths stay as they are. With refresh
// a changed mode also drops the select-all flag and derives the dialog path anew from the start
// path; an unchanged mode does nothing.
void QZYNPathSelector::SetMode(int mode, bool refresh)
{
    if (!refresh) {
        m_mode = mode;
        return;
    }
    if (mode == m_mode)
        return;
    m_selectAll = false;
    m_mode = mode;
    m_dialogPath.clear();
    Update(true);
}

void QZYNPathSelector::AddMode(int bits, bool refresh)
{
    // Skipped only when all the given bits are set already, whereas RmvMode acts as soon as one of
    // them is set.
    if ((m_mode & bits) != bits)
        SetMode(m_mode | bits, refresh);
}

void QZYNPathSelector::RmvMode(int bits, bool refresh)
{
    if (m_mode & bits)
        SetMode(m_mode & ~bits, refresh);
}

// Switching the flag on needs MultiSelect or SelectAllEntries in the mode, while switching it off
// does not. With a value of how other than 0 or 1 nothing changes.
void QZYNPathSelector::SelectAll(bool on, int how)
{
    if ((how == 0 || how == 1) && (!on || (m_mode & (MultiSelect | SelectAllEntries))))
        m_selectAll = on;
}

void QZYNPathSelector::SetDirPath(const QString &path)
{
    // An empty path, as from a cancelled browse dialog, clears only the save path; the start path
    // is kept for the next dialog.
    if (path.isEmpty()) {
        m_savePath.clear();
        return;
    }
    m_startPath = path;
    Update(true);
    UpdateFilterPath(false);
}

// Copies in one of two directions, and only in a mode with FilterPaths: from the current filter's
// path to the start path, or from the dialog path to the current filter. An empty path is not
// copied either way, so it cannot wipe a remembered one.
void QZYNPathSelector::UpdateFilterPath(bool fromFilter)
{
    if (!m_filter || !(m_mode & FilterPaths))
        return;
    // Settles the current index first, as both calls below use -1 to mean the current filter.
    m_filter->MatchFilterIndex(-1);
    if (fromFilter) {
        const QString p = m_filter->GetFltPath(-1);
        if (!p.isEmpty())
            m_startPath = p;
    } else if (!m_dialogPath.isEmpty()) {
        m_filter->SetFltPath(m_dialogPath, -1);
    }
}

// Begins a walk over the paths: LoopStart fetches the first, then LoopRun is tested, LoopGetPath
// read and LoopNext called until LoopRun returns 0. The walk's state lives in the selector, so a
// second walk started inside the first one destroys its position.
void QZYNPathSelector::LoopStart()
{
    m_loopCount = 0;
    m_loopIndex = -1;
    m_loopPath.clear();
    if (m_mode & SelectAllEntries)
        m_selectAll = true;
    // The index is -1 at this point, which a derived LoopNext takes as the request for the first
    // path.
    LoopNext();
}

// Does not move the walk; it only tells whether a path is ready. The result counts the paths from
// 1, so two paths give 1, 2 and then 0.
int QZYNPathSelector::LoopRun()
{
    if (m_loopIndex < 0) {
        m_loopCount = 0;
        return 0;
    }
    return ++m_loopCount;
}

// Ends the walk by setting the index to -1. Derived versions call this one when they have no
// further path.
void QZYNPathSelector::LoopNext()
{
    m_loopIndex = -1;
    m_loopPath.clear();
}

QString QZYNPathSelector::LoopGetPath()
{
    return m_loopPath;
}

// Counts by walking through all the paths, so it resets a walk in progress, and a selector that
// gets its paths from a dialog opens that dialog here.
int QZYNPathSelector::LoopCount()
{
    int n = 0;
    LoopStart();
    while (LoopRun()) {
        ++n;
        LoopNext();
    }
    return n;
}

QString QZYNPathSelector::OpenGetPath()
{
    LoopStart();
    // Takes the first path only; an empty string means there was none.
    return LoopRun() ? LoopGetPath() : QString();
}

QString QZYNPathSelector::SaveGetPath(bool)
{
    QString p = m_savePath;
    if (!p.isEmpty()) {
        // In the multiple modes the save target is a folder and not a file, and the check is told
        // so.
        const bool dir = m_mode & (MultiSelect | SelectAllEntries);
        const int code = CheckPathName(p, dir, dir, false);
        if (code != PathOk) {
            AlertInvalPath(p, code, m_mode & AlertInvalid);
            return QString();
        }
    }
    // Drops one closing slash, so that /data/out/ and /data/out give the same result.
    if (p.endsWith('/'))
        p.chop(1);
    return p;
}

void QZYNPathSelector::OnButtonBrowse()
{
    // The temporary dialog shares this selector's filter without owning it, so a filter picked
    // there stays current here. Its empty key keeps it out of the settings.
    QZYNPathSelStandard dialog(nullptr, m_filter, m_mode & MultiSelect, QString(), m_startPath);
    SetDirPath(dialog.SaveGetPath(false));
}

void QZYNPathSelector::OnButtonSelectAll()
{
    if (m_mode & (MultiSelect | SelectAllEntries)) {
        m_selectAll = false;
        m_selectAll = true;
    }
    Update(true);
}

void QZYNPathSelector::OnButtonSelectNon()
{
    // In SelectAllEntries mode the flag stays on, as every entry counts as selected there.
    if (!(m_mode & SelectAllEntries))
        m_selectAll = false;
    Update(true);
}

void QZYNPathSelector::OnKillFocusComboDir()
{
    Update(true);
}

void QZYNPathSelector::OnClickListFile()
{
    Update(true);
}

void QZYNPathSelector::OnDblclkListFile()
{
    m_startPath.clear();
    Update(true);
    UpdateFilterPath(false);
}

bool QZYNPathSelector::SelectFile(const QString &, bool)
{
    return false;
}

void QZYNPathSelector::OnDropAddFiles(QDropEvent *, bool) {}

// The base selector holds no list, so nothing can be added and false says so; the refresh is still
// carried out. OnButtonAddFiles and addSavePath below behave the same way.
bool QZYNPathSelector::OnButtonAddFile(const QString &, bool refresh)
{
    if (refresh)
        Update(true);
    return false;
}

bool QZYNPathSelector::OnButtonAddFiles(QZYNPathSelector *, bool refresh)
{
    if (refresh)
        Update(true);
    return false;
}

void QZYNPathSelector::OnButtonRemove(int, const QString &, bool refresh)
{
    if (refresh)
        Update(true);
}

bool QZYNPathSelector::addSavePath(QZYNPathSelector *, bool, bool refresh)
{
    if (refresh)
        Update(true);
    return false;
}

void QZYNPathSelector::DeleteSelectedFiles(bool refresh)
{
    if (LoopCount() < 1)
        return;
    // The paths are gathered first and deleted after the walk, so LoopNext does not run while
    // files are disappearing.
    QStringList doomed;
    LoopStart();
    while (LoopRun()) {
        doomed << LoopGetPath();
        LoopNext();
    }
    for (const QString &p : doomed)
        QFile::remove(p);
    // The start path may name one of the deleted files, so it is cleared before the refresh can
    // copy it to the other paths.
    m_startPath.clear();
    OnButtonRemove(1, QString(), refresh);
}

void QZYNPathSelector::OnSave()
{
    OnButtonBrowse();
    // Sent after a cancelled dialog too, in which case the save path is empty.
    emit triggered();
}

// ================================================================ standard dialogs

QZYNPathSelStandard::QZYNPathSelStandard(QObject *parent, QZYNFileFilter *filter, int mode, const QString &key,
                                         const QString &path)
    : QZYNPathSelector(parent, filter, mode, key, path)
{
    m_dialogPath = m_startPath;
}

QZYNPathSelStandard::QZYNPathSelStandard(QObject *parent, const QStringList &patterns, const QStringList &names,
                                         int mode, const QString &key, const QString &path)
    : QZYNPathSelector(parent, nullptr, mode, key, path)
{
    // The base constructor was given a null filter on purpose: that makes this selector the owner
    // of the filter made here.
    m_filter = makeFilter(parent, key, patterns, names);
    m_dialogPath = m_startPath;
}

// Leaves m_savePath alone, unlike the base version; SaveGetPath sets it itself.
void QZYNPathSelStandard::Update(bool)
{
    m_dialogPath = m_startPath;
}

QString QZYNPathSelStandard::startFolder() const
{
    bool ok = false;
    const QString folder = validDirPath(m_dialogPath, &ok);
    // When the check succeeds the whole path is passed on, so a file name at its end can be
    // proposed in the dialog. Otherwise the folder that validDirPath returned is used.
    return ok ? m_dialogPath : folder;
}

// The first call of a walk shows the dialog and later calls step through its files. With three
// files chosen the indexes run 0, 1, 2, and 3 ends the walk. A cancelled dialog leaves the list
// empty, so the walk ends at once.
void QZYNPathSelStandard::LoopNext()
{
    int next = m_loopIndex + 1;
    if (m_loopIndex < 0) {
        m_files.clear();
        const QZYNModal::Answer a = QZYNModal::fileDialog(
            (m_mode & (MultiSelect | SelectAllEntries)) ? QZYNModal::Request::OpenFileNames
                                                        : QZYNModal::Request::OpenFileName,
            QApplication::activeWindow(), QString(), startFolder(),
            m_filter ? m_filter->getFileDialogFilter() : QString(),
            m_filter ? m_filter->getFileDialogSelectedFilter() : QString(), {});
        m_files = a.files;
        if (!m_files.isEmpty()) {
            // The filter picked in the dialog becomes the current one, and the first file becomes
            // the place where the next dialog starts.
            if (m_filter)
                m_filter->MatchFilterIndex(m_filter->getFilterIndex(a.selectedFilter));
            m_startPath = m_files.first();
            Update(true);
        }
        next = 0;
    }
    if (next < m_files.size())
        setLoopPath(next, m_files.at(next));
    else
        QZYNPathSelector::LoopNext();
}

QString QZYNPathSelStandard::SaveGetPath(bool confirmOverwrite)
{
    const QString folder = startFolder();
    QZYNModal::Answer a;
    // The multiple modes ask for an existing folder, the others for a file name. Only the file
    // dialog has a filter to take over, and only when it was accepted.
    if (m_mode & (MultiSelect | SelectAllEntries)) {
        a = QZYNModal::fileDialog(QZYNModal::Request::ExistingDirectory, QApplication::activeWindow(), QString(),
                                  folder, QString(), QString(), QFileDialog::ShowDirsOnly);
    } else {
        a = QZYNModal::fileDialog(QZYNModal::Request::SaveFileName, QApplication::activeWindow(), QString(), folder,
                                  m_filter ? m_filter->getFileDialogFilter() : QString(),
                                  m_filter ? m_filter->getFileDialogSelectedFilter() : QString(),
                                  confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
        if (!a.files.isEmpty() && m_filter)
            m_filter->MatchFilterIndex(m_filter->getFilterIndex(a.selectedFilter));
    }
    // A cancelled dialog returns before the start and save paths are touched.
    if (a.files.isEmpty() || a.files.first().isEmpty())
        return QString();
    m_startPath = a.files.first();
    // Has to be set before the base version is called, which checks and returns m_savePath.
    m_savePath = m_startPath;
    Update(true);
    return QZYNPathSelector::SaveGetPath(confirmOverwrite);
}

// ================================================================ collectors

QZYNPathCollector::QZYNPathCollector(QObject *parent, QZYNFileFilter *filter, int mode, const QString &key,
                                     const QString &path)
    : QZYNPathSelector(parent, filter, mode, key, path)
{
}

QZYNPathCollector::QZYNPathCollector(QObject *parent, const QStringList &patterns, const QStringList &names, int mode,
                                     const QString &key, const QString &path)
    : QZYNPathSelector(parent, nullptr, mode, key, path)
{
    m_filter = makeFilter(parent, key, patterns, names);
}

// Borrows the walk to list every path, whatever is selected: with SelectAllEntries as the mode
// LoopStart switches the select-all flag on. Mode and flag are restored afterwards, but a walk
// already running on this collector is lost.
QStringList QZYNPathCollector::allPaths()
{
    const int oldMode = m_mode;
    const bool oldSelectAll = m_selectAll;
    m_mode = (m_mode & ~(MultiSelect | SelectAllEntries)) | SelectAllEntries;
    QStringList all;
    LoopStart();
    while (LoopRun()) {
        all << LoopGetPath();
        LoopNext();
    }
    m_mode = oldMode;
    m_selectAll = oldSelectAll;
    return all;
}

void QZYNPathCollector::settingsIO(QZYNSettings::IOMode mode)
{
    QZYNPathSelector::settingsIO(mode);
    if (!settingsCheckKey(mode, false))
        return;
    QStringList stored = mode != QZYNSettings::Read ? allPaths() : QStringList();
    uSet.textListIO(settingsKey() + "/paths", stored, mode);
    if (mode != QZYNSettings::Read)
        return;
    // The old paths go first, as Add would only join the stored ones to them. Each Add also sets
    // the start path, so the last stored path ends up there.
    Rmv(QString(), RemoveAll);
    for (const QString &p : stored)
        Add(p);
}

// Only remembers the path as the next start path; derived versions store it and then return this
// result. True therefore means that the path was not empty, even if it was in the list already.
bool QZYNPathCollector::Add(const QString &path)
{
    if (path.isEmpty())
        return false;
    m_startPath = path;
    return true;
}

int QZYNPathCollector::Find(const QString &path)
{
    const QStringList all = allPaths();
    return all.indexOf(path);
}

bool QZYNPathCollector::OnButtonAddFile(const QString &path, bool refresh)
{
    bool added = false;
    if (!m_filter || m_filter->PassFilter(path))
        added = Add(path);
    if (refresh)
        Update(true);
    return added;
}

bool QZYNPathCollector::OnButtonAddFiles(QZYNPathSelector *source, bool refresh)
{
    QZYNPathSelStandard *dialog = nullptr;
    // Without a source a file dialog is made for this one call; its first LoopStart below is what
    // shows it. It shares this collector's filter and starts at its start path.
    if (!source)
        source = dialog = new QZYNPathSelStandard(this, m_filter, m_mode & MultiSelect, QString(), m_startPath);
    bool added = false;
    source->LoopStart();
    while (source->LoopRun()) {
        const QString p = source->LoopGetPath();
        // Add stands before the "or" so that it runs for every path; the other way round, the
        // first success would stop the rest from being added.
        if (dialog || !m_filter || m_filter->PassFilter(p))
            added = Add(p) || added;
        source->LoopNext();
    }
    if (refresh)
        Update(true);
    // Null when the caller gave a source, so only the dialog made here is deleted.
    delete dialog;
    return added;
}

void QZYNPathCollector::OnButtonRemove(int kind, const QString &path, bool refresh)
{
    // A kind outside this range removes nothing, but the refresh still follows.
    if (kind >= RemoveUnselected && kind <= RemoveAll)
        Rmv(path, kind);
    if (refresh)
        Update(true);
}

bool QZYNPathCollector::addSavePath(QZYNPathSelector *source, bool confirmOverwrite, bool refresh)
{
    bool added = false;
    if (source) {
        const QString p = source->SaveGetPath(confirmOverwrite);
        // A cancelled source gives an empty path, which passes the filter; Add then refuses it, so
        // added stays false.
        if (!m_filter || m_filter->PassFilter(p))
            added = Add(p);
    } else {
        // Mode 0 makes the dialog ask for a file to save and not for a folder.
        QZYNPathSelStandard dialog(this, m_filter, 0, QString(), m_startPath);
        added = Add(dialog.SaveGetPath(confirmOverwrite));
    }
    if (refresh)
        Update(true);
    return added;
}

void QZYNPathCollector::OnBrowse()
{
    // Listeners hear of a browse only if a path was added, while the slots below signal after
    // every call.
    if (OnButtonAddFiles(nullptr, true))
        emit triggered();
}

void QZYNPathCollector::OnRemove()
{
    OnButtonRemove(RemoveSelected, QString(), true);
    emit triggered();
}

void QZYNPathCollector::OnClear()
{
    OnButtonRemove(RemoveAll, QString(), true);
    emit triggered();
}

void QZYNPathCollector::browseSavePath()
{
    addSavePath(nullptr, false, true);
    emit triggered();
}

// ---------------------------------------------------------------- combo box

QZYNPathColCombo::QZYNPathColCombo(QObject *parent, QComboBox *combo, QZYNFileFilter *filter, int mode,
                                   const QString &key, const QString &path)
    : QZYNPathCollector(parent, filter, mode, key, path), m_combo(combo)
{
    init();
}

QZYNPathColCombo::QZYNPathColCombo(QObject *parent, QComboBox *combo, const QStringList &patterns,
                                   const QStringList &names, int mode, const QString &key, const QString &path)
    : QZYNPathCollector(parent, patterns, names, mode, key, path), m_combo(combo)
{
    init();
}

void QZYNPathColCombo::init()
{
    if (m_combo) {
        m_combo->setEditable(false);
        // Qt sends activated only for a choice made by the user, so the index changes made in Add
        // and Rmv do not reach OnSelect.
        connect(m_combo, SIGNAL(activated(int)), this, SLOT(OnSelect()));
    }
    Update(true);
}

void QZYNPathColCombo::settingsIO(QZYNSettings::IOMode mode)
{
    QZYNPathCollector::settingsIO(mode);
    if (!settingsCheckKey(mode, false))
        return;
    QString current = OpenGetPath();
    uSet.textIO(settingsKey() + "/current", current, mode);
    // Comes after the list was restored, because each Add selects its path and the last stored one
    // would otherwise stay selected.
    if (mode == QZYNSettings::Read)
        Add(current);
}

int QZYNPathColCombo::GetCount()
{
    return m_combo ? m_combo->count() : 0;
}

void QZYNPathColCombo::LoopNext()
{
    // A negative index marks the first call of a walk. The first two cases below yield one path at
    // most, so any later call ends the walk.
    const bool first = m_loopIndex < 0;
    if (m_combo) {
        switch (selectionKind()) {
        case 0:
            if (first) {
                const QString text = GetComboText(*m_combo);
                const int code = CheckPathName(text, true, false, false);
                if (code == PathOk) {
                    setLoopPath(0, text);
                    return;
                }
                if (!text.isEmpty())
                    AlertInvalPath(text, code, m_mode & AlertInvalid);
            }
            break;
        case 1:
            if (first && m_combo->currentIndex() >= 0 && !m_combo->currentText().isEmpty()) {
                // The row serves as the loop index; as it is not negative, the next call ends the
                // walk.
                setLoopPath(m_combo->currentIndex(), m_combo->currentText());
                return;
            }
            break;
        default: {
            // Walks all rows in order: with three items the indexes are 0, 1, 2, and 3 equals the
            // count and ends the walk.
            const int next = first ? 0 : m_loopIndex + 1;
            if (next < m_combo->count()) {
                setLoopPath(next, m_combo->itemText(next));
                return;
            }
            break;
        }
        }
    }
    QZYNPathSelector::LoopNext();
}

bool QZYNPathColCombo::Add(const QString &path)
{
    if (m_combo && !path.isEmpty()) {
        // A path already listed is selected and not added twice. The comparison is case-sensitive,
        // so names that differ only in case are separate entries.
        int i = m_combo->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i < 0) {
            m_combo->addItem(path);
            i = m_combo->count() - 1;
        }
        m_combo->setCurrentIndex(i);
    }
    return QZYNPathCollector::Add(path);
}

int QZYNPathColCombo::Find(const QString &path)
{
    if (!m_combo || path.isEmpty())
        return -1;
    // Asks the box directly and so, unlike the collector's version, leaves a running walk
    // undisturbed.
    return m_combo->findText(path, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void QZYNPathColCombo::Rmv(const QString &path, int kind)
{
    if (!m_combo)
        return;
    switch (kind) {
    case RemovePath:
    case RemoveSelected: {
        const int i = kind == RemovePath ? Find(path) : m_combo->currentIndex();
        if (i < 0)
            return;
        m_combo->removeItem(i);
        // Selects the row that moved into the gap, or the new last one: after row 2 of three is
        // removed, two rows are left and row 1 is selected.
        if (m_combo->count() > 0)
            m_combo->setCurrentIndex(qMin(i, m_combo->count() - 1));
        break;
    }
    case RemoveUnselected: {
        // The text is copied before clear() empties the box. With nothing selected it is empty,
        // Add ignores it and the box stays empty.
        const QString keep = m_combo->currentIndex() >= 0 ? GetComboText(*m_combo) : QString();
        m_combo->clear();
        Add(keep);
        break;
    }
    case RemoveAll:
        m_combo->clear();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- line edit

QZYNPathColEdit::QZYNPathColEdit(QObject *parent, QLineEdit *edit, QZYNFileFilter *filter, int mode,
                                 const QString &key, const QString &path)
    : QZYNPathCollector(parent, filter, mode, key, path), m_edit(edit)
{
    init();
}

QZYNPathColEdit::QZYNPathColEdit(QObject *parent, QLineEdit *edit, const QStringList &patterns,
                                 const QStringList &names, int mode, const QString &key, const QString &path)
    : QZYNPathCollector(parent, patterns, names, mode, key, path), m_edit(edit)
{
    init();
}

void QZYNPathColEdit::init()
{
    // Disabled so that the user cannot type into it; paths arrive through Add.
    if (m_edit)
        m_edit->setEnabled(false);
    Update(true);
}

int QZYNPathColEdit::GetCount()
{
    return m_edit && !m_edit->text().isEmpty() ? 1 : 0;
}

void QZYNPathColEdit::LoopNext()
{
    // The edit holds one path, given with index 0; the next call finds the index no longer
    // negative and ends the walk. A text that fails the check is reported, unless it is empty, and
    // ends the walk too.
    if (m_loopIndex < 0 && m_edit) {
        const QString text = m_edit->text();
        const int code = CheckPathName(text, true, false, false);
        if (code == PathOk) {
            setLoopPath(0, text);
            return;
        }
        if (!text.isEmpty())
            AlertInvalPath(text, code, m_mode & AlertInvalid);
    }
    QZYNPathSelector::LoopNext();
}

bool QZYNPathColEdit::Add(const QString &path)
{
    // A new path replaces the old one, so a stored list of several paths leaves only its last in
    // the edit.
    if (m_edit && !path.isEmpty() && path != m_edit->text())
        m_edit->setText(path);
    return QZYNPathCollector::Add(path);
}

int QZYNPathColEdit::Find(const QString &path)
{
    if (path.isEmpty() || !m_edit)
        return -1;
    return m_edit->text() == path ? 0 : -1;
}

void QZYNPathColEdit::Rmv(const QString &path, int kind)
{
    if (!m_edit)
        return;
    // The single text counts as selected: RemoveSelected and RemoveAll clear it, RemoveUnselected
    // leaves it, and RemovePath clears it only on an exact match.
    if ((kind == RemovePath && m_edit->text() == path) ||
        ((kind == RemoveSelected || kind == RemoveAll) && !m_edit->text().isEmpty()))
        m_edit->clear();
}

// ---------------------------------------------------------------- memory

QZYNPathColMemory::QZYNPathColMemory(QObject *parent, const QStringList &patterns, const QStringList &names,
                                     int mode, const QString &key, const QString &path)
    : QZYNPathCollector(parent, patterns, names, mode, key, path)
{
    Update(true);
}

int QZYNPathColMemory::GetCount()
{
    return m_paths.size();
}

void QZYNPathColMemory::LoopNext()
{
    // There is no widget to select in, so the paths are either all selected or none. Without the
    // flag the walk yields nothing, though allPaths still sees every path because it switches the
    // flag on.
    if (m_selectAll) {
        const int next = m_loopIndex < 0 ? 0 : m_loopIndex + 1;
        if (next < m_paths.size() && !m_paths.at(next).isEmpty()) {
            setLoopPath(next, m_paths.at(next));
            return;
        }
    }
    QZYNPathSelector::LoopNext();
}

bool QZYNPathColMemory::Add(const QString &path)
{
    // Find walks this collector's own list, so Add must not be called inside a walk over the same
    // object. Duplicates and empty paths are not stored.
    if (!path.isEmpty() && Find(path) < 0)
        m_paths << path;
    return QZYNPathCollector::Add(path);
}

void QZYNPathColMemory::Rmv(const QString &path, int kind)
{
    if (m_paths.isEmpty())
        return;
    switch (kind) {
    case RemovePath: {
        // The walk behind Find starts at entry 0 and skips none, so its position is also the index
        // in m_paths.
        const int i = Find(path);
        if (i >= 0)
            m_paths.removeAt(i);
        break;
    }
    // As the selection is all or nothing, this clears the whole list or leaves it whole;
    // RemoveUnselected does so with the opposite test.
    case RemoveSelected:
        if (m_selectAll)
            m_paths.clear();
        break;
    case RemoveUnselected:
        if (!m_selectAll)
            m_paths.clear();
        break;
    case RemoveAll:
        m_paths.clear();
        break;
    default:
        break;
    }
}

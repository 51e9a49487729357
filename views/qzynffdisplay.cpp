/*
 * Holds what the windows for font files share: filling boxes with files, faces and encodings,
 * building titles, binding widgets to nodes, and asking before a file is overwritten or closed.
 * Files come from the application's list of open files, and a box item stores only a position in
 * that list, so the two have to be kept in step. Closing runs from saveRequest through saveFile to
 * saveAs, and a file-wide flag tells afterwards whether the save failed. Bindings are mediator
 * objects below a parent, which unplugNplay deletes.
 */
#include "qzynffdisplay.h"

#include <QStringList>
#include <initializer_list>

#include "qzynffotf.h"
#include "qzynffotfmainnode.h"
#include "qzynffotfnamenode.h"
#include "ttname.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "qzyn.h"
#include "qzynapplication.h"
#include "qzynffapplication.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynfffontinfo.h"
#include "qzynffmediator.h"
#include "qzynffnode.h"
#include "qzynffvalue.h"
#include "qzynmodal.h"
#include "qzynsmf.h"
#include "qzynvalidator.h"

namespace {

// A path without a slash comes back whole: "/a/b.ttf" and "b.ttf" both give "b.ttf".
QString fileNameOf(const QString &path)
{
    const int sep = path.lastIndexOf('/');
    return sep < 0 ? path : path.mid(sep + 1);
}

bool isOTFFormat(int f)
{
    return f == 11 || f == 12 || f == 13 || f == 15;
}

// A value mediator with parent bound to handle: node, widget, display.
void bindValue(QObject *parent, QZYNffXNode &handle, QWidget *widget)
{
    // The mediator becomes a child of parent, so it goes with the parent at the latest. resetPlugs
    // comes last because node and widget have to be plugged before the value can be displayed.
    auto *m = new QZYNffValueMediator(parent);
    m->plugNode(handle);
    m->plugWidget(widget);
    m->resetPlugs();
}

// An action or button of an ascender/descender set: its text, shown and
// enabled only with a text, unchecked without one.
template <class T> void showAscDsc(T *o, const QString &t)
{
    o->setText(t);
    o->setEnabled(!t.isEmpty());
    o->setVisible(!t.isEmpty());
    if (t.isEmpty())
        o->setChecked(false);
}

} // namespace

QZYNffDisplay::QZYNffDisplay(QWidget *parent, Qt::WindowFlags flags)
    : QZYNDisplay(parent, flags)
{
}

QZYNffDisplay::~QZYNffDisplay() = default;

void QZYNffDisplay::activateWatchFormat(bool bactive)
{
    QZYN::updateConnection(&m_xnode, SIGNAL(formatChanged()), this, SLOT(watchFormat()), bactive);
}

void QZYNffDisplay::activateWatchFormat()
{
    activateWatchFormat(true);
}

void QZYNffDisplay::watchFormat()
{
}

QZYNffFont *QZYNffDisplay::fontFile(QZYNffFile *file)
{
    return QZYNffFont::fontInterface(file);
}

QString QZYNffDisplay::fileName(QZYNffFile *file)
{
    return file ? fileNameOf(file->filePath()) : QString();
}

// A null file does not count as read only, so windowTitle can ask before it knows whether there is
// a file.
bool QZYNffDisplay::isReadOnly(QZYNffFile *file)
{
    return file && !(file->access() & 2);
}

void QZYNffDisplay::updateDisplayTitle(const QString &text, QZYNffFile *file)
{
    QString title = QCoreApplication::applicationName() + " " + text;
    if (file) {
        title += " - " + fileNameOf(file->filePath());
        if (isReadOnly(file))
            title += tr(" (read only)");
    }
    setWindowTitle(title);
}

void QZYNffDisplay::plugInMain(const char *path, QLineEdit *edit)
{
    // The node is looked up starting from m_xnode; if there is none, the edit stays unbound and
    // unchanged.
    QZYNffXNode h = m_xnode.movedIP(NoIndex, path);
    if (h.node() && edit)
        bindValue(this, h, edit);
}

// ---------------------------------------------------------------- combos

int QZYNffDisplay::setComboFileNode(QComboBox *box, QZYNffFile *file)
{
    if (!QZYNffApplication::instance() || !box || !file)
        return -1;
    // Items carry a position in openFileNodes as their data, so the box must have been filled from
    // the list as it is now. A result of -1 means no item was found, and the box keeps its current
    // one.
    const int position = QZYNffApplication::openFileNodes().indexOf(file);
    if (position < 0)
        return -1;
    const int index = box->findData(position);
    if (index >= 0)
        box->setCurrentIndex(index);
    return index;
}

// The reverse of setComboFileNode, with index -1 for the current item. The position is looked up
// in today's list: unless the box is refilled when files open or close, it may denote another
// file. A position past the end gives nullptr.
QZYNffFile *QZYNffDisplay::comboFileNode(QComboBox *box, int index)
{
    if (!QZYNffApplication::instance() || !box || box->count() == 0)
        return nullptr;
    if (index == -1)
        index = box->currentIndex();
    if (index < 0 || index >= box->count())
        return nullptr;
    bool ok = false;
    const int position = box->itemData(index).toInt(&ok);
    const QList<QZYNffFile *> files = QZYNffApplication::openFileNodes();
    if (!ok || position < 0 || position >= files.size())
        return nullptr;
    return files.at(position);
}

// Refills the box and tries to keep the chosen text, which is read before clear. Signals are
// blocked so that the refill does not pass for a choice, and the former blocking state is put back
// in case the caller had blocked them too. The data is the position in files, which comboFileNode
// later takes as one in openFileNodes.
void QZYNffDisplay::initFileCombo(QComboBox *box, const QList<QZYNffFile *> &files, bool fullPath)
{
    if (!box)
        return;
    const bool blocked = box->blockSignals(true);
    const QString current = box->currentText();
    box->clear();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files.at(i) ? files.at(i)->filePath() : QString();
        box->addItem(fullPath ? path : fileNameOf(path), i);
    }
    QZYNDisplay::matchCurrentComboBoxItem(box, current, 0);
    box->blockSignals(blocked);
}

void QZYNffDisplay::initFileCombo(QComboBox *box, bool fullPath)
{
    initFileCombo(box, QZYNffApplication::openFileNodes(), fullPath);
}

// A face of a collection by the family and style of its 'name' table (the
// typographic ones where it has them; English Windows names first), empty
// without them. The faces of a collection may share one 'CFF ' table, whose
// names then tell them not apart.
static QString faceName(QZYNffFile *file, unsigned font)
{
    auto *otf = qobject_cast<QZYNffOTF *>(file);
    QZYNffOTFMainNode *main = otf ? otf->mainNode(font) : nullptr;
    auto *list = main ? qobject_cast<QZYNffNameRecordList *>(main->findNode("name/List", 3)) : nullptr;
    const SfntNamingTab *t = list ? static_cast<const SfntNamingTab *>(list->intern()) : nullptr;
    if (!t)
        return QString();
    // Returns the first non-empty name among ids. Both searches run for one id before the next is
    // tried, so a name 16 of any platform or language wins over an English Windows name 1.
    auto text = [t](std::initializer_list<int32_t> ids) {
        for (const int32_t id : ids) {
            int32_t i = NameTableFindRecordIndex(t, 0, 3, -1, 0x409, id);
            if (i < 0)
                i = NameTableFindRecordIndex(t, 0, -1, -1, -1, id);
            if (i >= 0) {
                const SfntNameRecord &r = t->pSfntNameRecords[i];
                const QString s = QZYNffNameRecordList::nameString2QString(r.nameString, r.length, r.platformId,
                                                                          r.encodingId, r.languageId)
                                      .trimmed();
                if (!s.isEmpty())
                    return s;
            }
        }
        return QString();
    };
    // Family "Example" and style "Bold" give "Example Bold"; if one is empty the other stands
    // alone, and if both are, the caller shows just the label.
    const QString family = text({16, 1}), style = text({17, 2});
    return style.isEmpty() ? family : family.isEmpty() ? style : family + QLatin1Char(' ') + style;
}

// Lists the faces and selects fontIndex, taking NoIndex as face 0. Without a font, box and
// companion are hidden; with a single face the box is shown but disabled, as there is nothing to
// choose.
void QZYNffDisplay::initFontCollectionCombo(QComboBox *box, QWidget *companion, QZYNffFile *file, unsigned fontIndex)
{
    if (!box) {
        if (companion)
            companion->setVisible(false);
        return;
    }
    const bool blocked = box->blockSignals(true);
    box->clear();
    bool show = false;
    QZYNffFont *font = fontFile(file);
    const int count = font ? font->fontCollectionCount() : -1;
    QStringList faces;
    if (count >= 0) {
        // The items keep the faces' node labels; the box's tool tip names
        // each face by its family and style, which tell them apart.
        for (int i = 0; i < count; ++i) {
            const QString label = font->fontCollectionName(unsigned(i));
            box->addItem(label);
            const QString name = faceName(file, unsigned(i));
            faces << (name.isEmpty() ? label : label + QStringLiteral(": ") + name);
        }
        const unsigned index = fontIndex == NoIndex ? 0u : fontIndex;
        // The range is tested before the cast, since a larger unsigned value could turn into a
        // negative int and pass the comparison with count(). An index beyond the faces leaves the
        // first item current.
        if (index <= 0x7FFFFFFFu && int(index) < box->count())
            box->setCurrentIndex(int(index));
        show = true;
    }
    box->setToolTip(faces.join(QLatin1Char('\n')));
    box->setEnabled(box->count() > 1);
    box->setVisible(show);
    box->blockSignals(blocked);
    if (companion)
        companion->setVisible(show);
}

// The first entry is the font's name for NoIndex, so encoding i sits at i + 1; two encodings with
// uSmf active make 1 + 2 + 2 = 5 entries. Signals are not blocked here, so slots on the box run
// during the refill unless the caller blocks them.
void QZYNffDisplay::initFontEncodingCombo(QComboBox &box, QZYNffFont *font, unsigned fontIndex,
                                          const QString &current, int fallback)
{
    box.clear();
    if (font) {
        box.addItem(font->encodingName(fontIndex, NoIndex));
        const int n = font->encodingCount(fontIndex);
        for (int i = 0; i < n; ++i)
            box.addItem(font->encodingName(fontIndex, unsigned(i)));
    }
    if (uSmf.isActive()) {
        box.addItem(uSmf.encodingName(1));
        box.addItem(uSmf.encodingName(3));
    }
    if (box.count() > 0)
        QZYNDisplay::matchCurrentComboBoxItem(&box, current, fallback);
}

void QZYNffDisplay::initFontEncodingCombo(QComboBox &box, QZYNffFontInfo *info, const QString &current,
                                          int fallback)
{
    // Without info the font is null, and only the uSmf names can appear.
    const unsigned index = info ? info->fontIndex() : NoIndex;
    QZYNffFont *font = info ? fontFile(info->file()) : nullptr;
    initFontEncodingCombo(box, font, index, current, fallback);
}

// ---------------------------------------------------------------- open files and fonts

QZYNffFile *QZYNffDisplay::getFileNodeByPath(QString path)
{
    // The strings are compared exactly, so path has to be spelled as the file's own filePath() is.
    for (QZYNffFile *f : QZYNffApplication::openFileNodes())
        if (f && f->filePath() == path)
            return f;
    return nullptr;
}

void QZYNffDisplay::connectFileOpenButton(QAbstractButton *button)
{
    if (!button)
        return;
    QZYNApplication *app = QZYNApplication::instance();
    QAction *open = app ? app->openAction() : nullptr;
    // Without an open action a click would do nothing, so the button is hidden.
    if (open)
        connect(button, SIGNAL(clicked()), open, SLOT(trigger()));
    else
        button->hide();
}

// Takes the first open file that has a font, with face 0. Any of the out pointers may be null. The
// others are written even when nothing is found: file and font become nullptr and unitsPerEm 1000,
// a value that also stays if the font data cannot be loaded.
bool QZYNffDisplay::getAppSingleFontInfo(QZYNffFile **file, unsigned *fontIndex, QZYNffFont **font,
                                         double *unitsPerEm)
{
    QZYNffFile *found = nullptr;
    QZYNffFont *ff = nullptr;
    for (QZYNffFile *f : QZYNffApplication::openFileNodes()) {
        if ((ff = fontFile(f))) {
            found = f;
            break;
        }
    }
    double upm = 1000.0;
    if (ff) {
        double u = 0, x0, y0, x1, y1, a, d, ta, td, wa, wd;
        int flags = 0;
        if (ff->loadFontData(0, u, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags))
            upm = u;
    }
    if (file)
        *file = found;
    if (fontIndex)
        *fontIndex = 0;
    if (font)
        *font = ff;
    if (unitsPerEm)
        *unitsPerEm = upm;
    return ff != nullptr;
}

// Gives line distances in units of the em: horizontal lines stack along y and vertical ones along
// x, each with 5 percent added. With y0 = -250, y1 = 950 and u = 1000 the horizontal one is 1200 *
// 1.05 / 1000 = 1.26. The preset 1.333 stays if there is no font, loading fails or u is 0, by
// which the code could not divide.
void QZYNffDisplay::getHVLineSpacing(QZYNffFile *file, unsigned fontIndex, double &horizontal, double &vertical)
{
    horizontal = vertical = 1.333;
    QZYNffFont *font = fontFile(file);
    if (!font)
        return;
    double u = 0, x0, y0, x1, y1, a, d, ta, td, wa, wd;
    int flags = 0;
    if (!font->loadFontData(fontIndex, u, x0, y0, x1, y1, a, d, ta, td, wa, wd, flags) || u == 0.0)
        return;
    horizontal = (y1 - y0) * 1.05 / u;
    vertical = (x1 - x0) * 1.05 / u;
}

void QZYNffDisplay::initGidLabel(QLabel *label, QZYNffFile *file, unsigned fontIndex)
{
    if (!label)
        return;
    if (QZYNffFont *font = fontFile(file))
        label->setText(font->codeGIDListName(fontIndex, NoIndex) + tr(":"));
    else
        label->clear();
}

// A number outside the validator's range empties the field. The text is set only if it differs,
// because setText moves the cursor to the end and clears the undo history.
void QZYNffDisplay::setEditINumber(int n, QZYNValidator &validator, QLineEdit &edit)
{
    const QString text = validator.isInRange(n) ? validator.value(n) : QString();
    if (edit.text() != text)
        edit.setText(text);
}

// ---------------------------------------------------------------- ascender/descender labels

void QZYNffDisplay::ascDscLabelStrings(QString *texts, QZYNff::Format format)
{
    // The array needs room for three strings. An empty string tells the two functions below to
    // disable and hide that control.
    if (isOTFFormat(int(format))) {
        texts[0] = tr("hhea asc/dsc");
        texts[1] = tr("typo asc/dsc");
        texts[2] = tr("win asc/dsc");
    } else {
        texts[0] = tr("Font Metrics");
        texts[1].clear();
        texts[2].clear();
    }
}

// Expects three entries in the order of ascDscLabelStrings. Actions are accepted here although
// they are no widgets; a null entry fails all three casts and is passed over.
void QZYNffDisplay::initAscDscObjects(QObject *const *objects, QZYNff::Format format)
{
    QString texts[3];
    ascDscLabelStrings(texts, format);
    for (int i = 0; i < 3; ++i) {
        QObject *o = objects[i];
        const QString &t = texts[i];
        const bool on = !t.isEmpty();
        if (QAction *a = qobject_cast<QAction *>(o)) {
            showAscDsc(a, t);
        } else if (QAbstractButton *b = qobject_cast<QAbstractButton *>(o)) {
            showAscDsc(b, t);
        } else if (QLabel *l = qobject_cast<QLabel *>(o)) {
            l->setText(t);
            l->setEnabled(on);
            l->setVisible(on);
        }
    }
}

// A widget that is neither button nor label gets no text but is still shown or hidden, so null has
// to be skipped up front.
void QZYNffDisplay::initAscDscWidgets(QWidget *const *widgets, QZYNff::Format format)
{
    QString texts[3];
    ascDscLabelStrings(texts, format);
    for (int i = 0; i < 3; ++i) {
        QWidget *w = widgets[i];
        if (!w)
            continue;
        const QString &t = texts[i];
        const bool on = !t.isEmpty();
        if (QAbstractButton *b = qobject_cast<QAbstractButton *>(w)) {
            b->setText(t);
            if (!on)
                b->setChecked(false);
        } else if (QLabel *l = qobject_cast<QLabel *>(w)) {
            l->setText(t);
        }
        w->setEnabled(on);
        w->setVisible(on);
    }
}

// ---------------------------------------------------------------- closing

namespace {
// Tells a failed save from a cancel, as saveRequest returns false for both. Each saveRequest
// clears it first, so it speaks only of the latest call.
bool g_saveRequestFailed = false;
} // namespace

bool QZYNffDisplay::saveRequestFailed()
{
    return g_saveRequestFailed;
}

// Returns 0 if there was no file or the save was called off, otherwise the status of saveAs, of
// which saveRequest takes 1 as saved and 2 is reported in a box here. An empty path means the
// file's own; only for that path is a change on disk asked about.
int QZYNffDisplay::saveFile(QZYNffFile *file, QWidget *parent, const QString &path)
{
    if (!file)
        return 0;
    const QString target = path.isEmpty() ? file->filePath() : QFileInfo(path).absoluteFilePath();
    const QString title = tr("File Save");
    if (target == file->filePath() && file->changedOnDisk()) {
        QZYNModal::Request r;
        r.kind = QZYNModal::Request::Question;
        r.parent = parent;
        r.title = title;
        r.text = tr("The file \"%1\" was changed by another program since it was last read or saved here. "
                    "Overwrite it with the font as this program holds it, save the font under another name, or "
                    "cancel?")
                     .arg(target);
        r.buttons = QMessageBox::Yes | QMessageBox::Save | QMessageBox::Cancel;
        r.defaultButton = QMessageBox::Cancel;
        r.buttonTexts = {{QMessageBox::Yes, tr("Overwrite")}, {QMessageBox::Save, tr("Save As...")}};
        const QMessageBox::StandardButton b = QZYNModal::ask(r).button;
        if (b == QMessageBox::Save) {
            QZYNffApplication *app = QZYNffApplication::instance();
            const QString name = app ? app->saveFileName(file) : QString();
            if (name.isEmpty())
                return 0;
            const QString other = QFileInfo(name).absoluteFilePath();
            if (other != target) {
                // Replacing a file that is open here under another node would leave that node out
                // of step with the disk.
                for (QZYNffFile *open : QZYNffApplication::openFileNodes())
                    if (open != file && open->filePath() == other) {
                        QZYNModal::Request refused;
                        refused.kind = QZYNModal::Request::Warning;
                        refused.parent = parent;
                        refused.title = title;
                        refused.text = tr("Refused to replace file \"%1\" which is currently open, please close "
                                          "this file first.")
                                           .arg(other);
                        QZYNModal::ask(refused);
                        return 0;
                    }
                // The new path differs from the file's own, so the nested call skips the question
                // and goes straight to saveAs. If the user picks the old path again, control falls
                // through and overwrites it.
                return saveFile(file, parent, other);
            }
        } else if (b != QMessageBox::Yes) {
            QZYNApplication::uWarning(tr("[NOTE] Save of file \"%1\" canceled by user.").arg(target), true);
            return 0;
        }
    }
    const int status = file->saveAs(target);
    if (status == 2) {
        QZYNModal::Request r;
        r.kind = QZYNModal::Request::Warning;
        r.parent = parent;
        r.title = title;
        r.text = file->saveFailure().isEmpty() ? tr("File \"%1\" not saved.").arg(target) : file->saveFailure();
        QZYNModal::ask(r);
    }
    return status;
}

// True means the file may be closed: it had no changes, they were saved, or they may be dropped.
// False means it has to stay open. A box closed without an answer counts as Cancel.
bool QZYNffDisplay::saveRequest(QZYNffFile *file, QWidget *parent)
{
    g_saveRequestFailed = false;
    if (!file || !file->changed())
        return true;
    QZYNDisplay::activateDialogParent(parent);
    const QString title = tr("File Close");
    if (file->access() & 2) {
        QZYNModal::Request r;
        r.kind = QZYNModal::Request::Question;
        r.parent = parent;
        r.title = title;
        r.text = tr("Save changes to file \"%1\"?").arg(file->filePath());
        r.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        const QMessageBox::StandardButton answer = QZYNModal::ask(r).button;
        if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton)
            return false;
        if (answer == QMessageBox::Yes && file->changed()) {
            // A failed save keeps the file changed and open; the box of the
            // save told why.
            const int status = saveFile(file, parent);
            // Only status 2 sets the flag; a save called off inside saveFile returns 0 and just
            // keeps the file open. A file that still reports changes after status 1 stays open as
            // well.
            g_saveRequestFailed = status == 2;
            if (status != 1 || file->changed())
                return false;
        }
        return true;
    }
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Question;
    r.parent = parent;
    r.title = title;
    r.text = tr("Discard changes to read only file \"%1\"?").arg(file->filePath());
    r.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    const QMessageBox::StandardButton answer = QZYNModal::ask(r).button;
    return answer != QMessageBox::Cancel && answer != QMessageBox::NoButton;
}

// ---------------------------------------------------------------- index lists

void QZYNffDisplay::fillIndexList(std::vector<unsigned> &list, QZYNffNode *node, const char *path, bool append)
{
    // Collects numbers in one of three ways: from each entry of a list at path, from the node
    // itself if it is a value, or from the single place at path below any other node. With append
    // several nodes can add to one list.
    if (!append)
        list.clear();
    QZYNffList *l = qobject_cast<QZYNffList *>(node);
    if (l && path) {
        bool ok = false;
        // The next index comes from loadedIndex(), so the walk goes on after the entry that was
        // really loaded. Entries without a number are left out, so positions in the result need
        // not match entry indexes.
        for (unsigned i = 0; l->load(i); i = l->loadedIndex() + 1) {
            const int n = l->findINumber(path, &ok, 3);
            if (ok)
                list.push_back(unsigned(n));
        }
        return;
    }
    QZYNffValue *v = qobject_cast<QZYNffValue *>(node);
    if (!node || v || !path) {
        if (QZYNff::isValueINumber(v))
            list.push_back(unsigned(v->inumber()));
        return;
    }
    bool ok = false;
    const int n = node->findINumber(path, &ok, 3);
    if (ok)
        list.push_back(unsigned(n));
}

// ---------------------------------------------------------------- titles

QString QZYNffDisplay::nodeWindowCaption(QZYNffXNode &handle)
{
    // Parts the handle lacks are left out, so an empty handle gives just the application name; a
    // full one reads like "App - a.ttf/x/y - text".
    QString caption = QCoreApplication::applicationName();
    if (QZYNffFile *file = handle.owner()) {
        caption += " - " + fileNameOf(file->filePath());
        if (isReadOnly(file))
            caption += QObject::tr("(read only)");
        caption += QString::fromLatin1(handle.path().bytes());
    }
    if (QZYNffNode *node = handle.node()) {
        const QString description = QZYNff::nodeDescription(node);
        if (!description.isEmpty())
            caption += " - " + description;
    }
    return caption;
}

QString QZYNffDisplay::windowTitle(const QString &text, QZYNffFile *file, unsigned gid, unsigned fontIndex)
{
    QString title = QCoreApplication::applicationName();
    if (!text.isEmpty())
        title += " " + text;
    title += " - " + (file ? fileNameOf(file->filePath()) : tr("no file"));
    if (isReadOnly(file))
        title += tr(" (read only)");
    QZYNffFont *font = fontFile(file);
    const int faces = font ? font->fontCollectionCount() : -1;
    // Faces count from 0 in the code and from 1 in the title, so index 0 of three reads "face 1 of
    // 3". The wider type keeps the + 1 from wrapping.
    if (faces > 0 && fontIndex != NoIndex)
        title += tr(", face %1 of %2").arg(qulonglong(fontIndex) + 1).arg(faces);
    // The value 0xFFFFFFFF stands for no glyph. Any other number is shown even without a font, the
    // name only with one.
    if (gid != 0xFFFFFFFFu) {
        title += " - " + QString::number(gid);
        if (font) {
            // The glyph's name in its own face: the faces of a collection
            // name their glyphs each in its 'post' or 'CFF '.
            const unsigned face = fontIndex == NoIndex ? 0u : fontIndex;
            const ZYNGid id = zynGidNumber(gid);
            QString name = font->gid2psname(id, face);
            if (name.isEmpty())
                name = font->gid2name(id, face);
            title += " - " + name;
        }
    }
    return title;
}

// ---------------------------------------------------------------- value bindings

void QZYNffDisplay::plugNplayValue(QObject *parent, QZYNffFile *file, const char *path, QWidget *widget)
{
    // Unlike plugInMain, this binds the widget without asking whether a node exists at the path.
    if (!parent || !file || !path || !widget)
        return;
    QZYNffPath p(path);
    QZYNff::stripEndIndexP(p);
    QZYNffXNode h;
    h.moveOP(file, p);
    bindValue(parent, h, widget);
}

// A full specialization is an ordinary function, so it is defined once here; in a header each
// including source would define it again.
template <>
void QZYNffDisplay::plugNplay<QZYNffValueMediator>(QObject *parent, QZYNffFile *file, const char *path,
                                                   QWidget *widget)
{
    plugNplayValue(parent, file, path, widget);
}

// Deletes the mediators below object at any depth but leaves object itself alive. The result is
// nullptr in every case and tells nothing about what was found.
QObject *QZYNffDisplay::unplugNplay(QObject *object)
{
    if (!object)
        return nullptr;
    // Deleting a mediator also deletes those that are its children. QPointer turns null for them,
    // and deleting null does nothing, so none is deleted twice.
    QList<QPointer<QZYNffMediator>> found;
    for (QZYNffMediator *m : object->findChildren<QZYNffMediator *>())
        found << m;
    for (const QPointer<QZYNffMediator> &m : found)
        delete m.data();
    return nullptr;
}

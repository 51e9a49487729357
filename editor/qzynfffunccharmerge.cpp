#include "qzynfffunccharmerge.h"

#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QMainWindow>
#include <QMap>
#include <QMimeData>
#include <QUrl>
#include <memory>

#include "qzynapplication.h"
#include "qzyneditor.h"
#include "qzynffapplication.h"
#include "qzynffcharacter.h"
#include "qzynffcharacteritem.h"
#include "qzynffdisplay.h"
#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynfffontinfo.h"
#include "qzynmodal.h"
#include "qzynsettings.h"
#include "qzynsettingskeys.h"
#include "rwbdata.h"
#include "velmotools.h"

namespace {

QString fn(const char *text)
{
    return QCoreApplication::translate("FN", text);
}

QString trMerge(const char *text)
{
    return QCoreApplication::translate("QZYNffFuncCharMerge", text);
}

// The outline kind of a font of an open font file (low three bits of its
// font flags); 0 for no file, or a file without font interface.
int outlineKind(QZYNffFile *file, unsigned fontIndex)
{
    if (!file)
        return 0;
    const int format = file->format();
    if (!((format >= 5 && format <= 13) || format == 15))
        return 0;
    QZYNffFont *font = QZYNffFont::fontInterface(file);
    return font ? font->fontFlags(fontIndex) & QZYNffFont::FontOutlineKind : 0;
}

bool mergeable(int source, int target)
{
    auto known = [](int k) { return k == 1 || k == 2 || k == 4; };
    return (source == target && target != 0) || (known(source) && known(target));
}

} // namespace

template <>
void PScale<QZYNffFuncCharMergeParameter>(QZYNffFuncCharMergeParameter &p, double fromBody, double toBody)
{
    for (int32_t *v : {&p.yOffset, &p.xNumeric, &p.yNumeric})
        *v = QZYNLength::scaled(*v, fromBody, toBody, 0);
}

template <>
void PNUpdate<QZYNffFuncCharMergeParameter>(QZYNffFuncCharMergeParameter &reference,
                                            const QZYNffFuncCharMergeParameter &current, double currentBody)
{
    QZYNffFuncCharMergeParameter n = current;
    n.yOffset = QZYNLength::updated(reference.yOffset, current.yOffset, currentBody, 0);
    n.xNumeric = QZYNLength::updated(reference.xNumeric, current.xNumeric, currentBody, 0);
    n.yNumeric = QZYNLength::updated(reference.yNumeric, current.yNumeric, currentBody, 0);
    PAssign(reference, n);
}

void QZYNffFuncCharMerge::initParameter(QZYNffFuncCharMergeParameter &p)
{
    p.file = nullptr;
    p.fontIndex = 0;
    p.gid = QZYNffCharacter::NoGlyph;
    p.adjustment = 0;
    p.keepWidth = 0;
    p.yOffset = 0;
    p.xNumeric = 0;
    p.yNumeric = 0;
}

QZYNffFuncCharMerge::QZYNffFuncCharMerge(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharScaledParTool(item, scene, parent)
{
    setFunctionAttributes(fn(QT_TRANSLATE_NOOP("FN", "Merge")), QZYNIcon("merge"), QZYNShortcut::ToolMerge,
                          QStringList(fn(QT_TRANSLATE_NOOP("FN", "&Tools"))), fn(QT_TRANSLATE_NOOP("FN", "Tools")),
                          QStringLiteral("Transformation Actions"), QZYNOutlineSelection::SelNone,
                          QZYNOutlineSelection::SelChar);
    initParameter(current);
    initParameter(m_reference);
    changeActivity(DragEnter | Drop);
    if (QZYNffApplication *app = QZYNffApplication::instance())
        connect(app, SIGNAL(fileNodesChanged()), this, SLOT(forgetClosedSource()));
}

QZYNffFuncCharMerge::~QZYNffFuncCharMerge() = default;

int QZYNffFuncCharMerge::checkP() const
{
    return current.file && current.gid != QZYNffCharacter::NoGlyph && current.adjustment >= 0 && current.adjustment <= 6
               ? 1
               : 0;
}

void QZYNffFuncCharMerge::tellP(const QZYNffFuncCharMergeParameter &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncCharMerge::connectW(QZYNffMergeParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const QZYNffFuncCharMergeParameter &)), this,
                           SLOT(setParameter(const QZYNffFuncCharMergeParameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const QZYNffFuncCharMergeParameter &)), w,
                           SLOT(setParameter(const QZYNffFuncCharMergeParameter &)), true);
}

void QZYNffFuncCharMerge::setParameter(const QZYNffFuncCharMergeParameter &p)
{
    setParameterValue(p);
}

void QZYNffFuncCharMerge::forgetClosedSource()
{
    QZYNffApplication *app = QZYNffApplication::instance();
    if (!app)
        return;
    const QList<QZYNffFile *> open = app->fileNodes();
    if (m_reference.file && !open.contains(m_reference.file))
        m_reference.file = nullptr;
    if (current.file && !open.contains(current.file)) {
        // The stored record forgets the source with the current one (it may
        // still hold the source the page started on).
        m_reference.file = nullptr;
        QZYNffFuncCharMergeParameter p = current;
        p.file = nullptr;
        setParameterValue(p);
    }
}

void QZYNffFuncCharMerge::cancel()
{
    if (!m_dialogRequested)
        return;
    m_dialogRequested = false;
    if (editor())
        emit editor()->functionChanged(this, false);
}

void QZYNffFuncCharMerge::execute()
{
    // The common run (its crossings report included), then the dialog's
    // request is ended.
    QZYNffCharacterFunction::execute();
    cancel();
}

bool QZYNffFuncCharMerge::checkOutlineTypes()
{
    const int d = item ? outlineKind(item->fileNode.owner(), item->fontIndex) : 0;
    const int s = outlineKind(current.file, current.fontIndex);
    if (mergeable(s, d))
        return true;
    QMap<int, QString> names;
    names[1] = trMerge(QT_TRANSLATE_NOOP("QZYNffFuncCharMerge", "QSpline"));
    names[2] = trMerge(QT_TRANSLATE_NOOP("QZYNffFuncCharMerge", "Bezier"));
    names[4] = trMerge(QT_TRANSLATE_NOOP("QZYNffFuncCharMerge", "Sorven"));
    const QString text =
        trMerge(QT_TRANSLATE_NOOP("QZYNffFuncCharMerge", "[ERROR] Cannot merge %1 outline into %2 outline."))
            .arg(names.value(s), names.value(d));
    QZYNModal::Request r;
    r.kind = QZYNModal::Request::Warning;
    r.title = trMerge(QT_TRANSLATE_NOOP("QZYNffFuncCharMerge", "Glyph Editor"));
    r.text = text;
    r.buttons = QMessageBox::Ok;
    QZYNModal::ask(r);
    QZYNApplication::uWarning(text, true);
    return false;
}

QZYNOutline *QZYNffFuncCharMerge::editOutline(QZYNOutline *outline)
{
    if (!checkOutlineTypes())
        return nullptr;
    QZYNffFont *font = nullptr;
    unsigned fontIndex = 0;
    double angle = 0.0;
    if (getGlyphInfo(&font, &fontIndex, nullptr, nullptr, nullptr) && font)
        angle = font->italicAngle(fontIndex);
    QZYN::trace("italic_angle = %g\n", angle);
    return editOutline(current, angle, outline);
}

QZYNOutline *QZYNffFuncCharMerge::editOutline(const QZYNffFuncCharMergeParameter &p, double italicAngle,
                                              QZYNOutline *outline)
{
    if (!outline || !p.file)
        return nullptr;
    QZYNffCharacter source;
    source.setFontInfo(p.file, p.fontIndex);
    source.setCharInfo(p.gid);
    source.loadOutline();
    QZYNOutline *accent = source.outline();
    if (!accent)
        return nullptr;
    if (rwb_zqtot(accent->buffer()) <= 0) {
        // Nothing to add: the base's points are deselected.
        QZYNOutlineSelection none = outline->selection;
        none.rangeArray().clear();
        none.anchor = QZYNOutlineSelection::NoAnchor;
        outline->setSelection(none);
        return nullptr;
    }
    std::unique_ptr<QZYNOutline> copy(outline->copy());
    if (!copy || !copy->beginEditXYKSel(-1, -1, false))
        return nullptr;
    const int32_t status =
        velmo_merge(copy->buffer(), accent->buffer(), p.adjustment, float(p.xNumeric), float(p.yNumeric),
                    p.keepWidth, float(p.yOffset), italicAngle * 3.141592654 / 180);
    if (status != 0) {
        copy->cancelEditXYKSel();
        return nullptr;
    }
    copy->endEditXYKSel(0, -1, false);
    return changedCopy(outline, copy.release());
}

QZYNffFuncCharMergeParameter QZYNffFuncCharMerge::dropParameter(QGraphicsSceneDragDropEvent *event) const
{
    QZYNffFuncCharMergeParameter p = current;
    p.file = nullptr;
    p.fontIndex = 0;
    p.gid = QZYNffCharacter::NoGlyph;
    const QMimeData *data = event ? event->mimeData() : nullptr;
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return p;
    QString path;
    unsigned font = 0;
    std::vector<ZYNGid> ids;
    QZYNffFont::fromUrl(data->urls().front(), &path, &font, &ids);
    p.file = QZYNffDisplay::getFileNodeByPath(path);
    p.fontIndex = font;
    if (!ids.empty() && ids.front().type == UCLNumType)
        p.gid = uint32_t(ids.front().value.number);
    return p;
}

void QZYNffFuncCharMerge::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    m_dragButtons = int(event->buttons());
    const QZYNffFuncCharMergeParameter p = dropParameter(event);
    event->setAccepted(p.file && p.gid != QZYNffCharacter::NoGlyph);
}

void QZYNffFuncCharMerge::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    setParameterValue(dropParameter(event));
    const bool modifiers = (int(event->modifiers()) & 0x0E000000) != 0;
    if (m_dragButtons == Qt::LeftButton && modifiers) {
        if (checkP())
            execute();
    } else if (m_dragButtons == Qt::LeftButton) {
        m_dialogRequested = true;
        if (editor())
            emit editor()->functionChanged(this, false);
    } else if (m_dragButtons == Qt::RightButton) {
        if (checkP())
            execute();
    }
    m_dragButtons = 0;
    event->accept();
}

void QZYNffFuncCharMerge::offerFirstSource()
{
    QZYNffApplication *app = QZYNffApplication::instance();
    if (current.file || !app || app->fileNodes().isEmpty())
        return;
    QZYNffFile *file = app->fileNodes().first();
    QZYNffFont *font = QZYNffFontInfo::fontInterfaceOf(file);
    if (!font || font->numGlyphs(0) <= 0)
        return;
    const ZYNGid id = font->index2zyngid(ZYNGlyphIndex(0), 0);
    if (id.type != UCLNumType)
        return;
    QZYNffFuncCharMergeParameter p = current;
    p.file = file;
    p.fontIndex = 0;
    p.gid = uint32_t(id.value.number);
    setParameterValue(p);
}

void QZYNffFuncCharMerge::updateMainWindow(QMainWindow *window, bool remove)
{
    // A page that opens without a source starts on the first open font and
    // its first glyph: a font and a glyph that exist, not an empty font box
    // and glyph number 4294967295. Once: a source closed later is forgotten.
    if (window && !remove && !m_sourceOffered) {
        m_sourceOffered = true;
        offerFirstSource();
    }
    QZYNffFuncCharParDockTool::updateMainWindow(window, remove);
    if (!window)
        return;
    const bool close = remove || !m_dialogRequested;
    const QString objectName = idString(name, editorId(), number());
    QZYNffMergeParamWidget *dialog = nullptr;
    for (QZYNffMergeParamWidget *w : window->findChildren<QZYNffMergeParamWidget *>())
        if (w->objectName() == objectName)
            dialog = w;
    if (close) {
        if (dialog)
            dialog->deleteLater();
        return;
    }
    if (!dialog) {
        dialog = new QZYNffMergeParamWidget(window, Qt::Dialog);
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setObjectName(objectName);
        dialog->setWindowTitle(fn(QT_TRANSLATE_NOOP("FN", "Merge")));
    }
    dialog->setDialogUi(true);
    wire(dialog);
    dialog->show();
}

void QZYNffFuncCharMerge::settingsIO(QZYNSettings::IOMode mode)
{
    PNUpdate(m_reference, current, bodySize);
    QZYNffFuncCharMergeParameter &r = m_reference;
    int flags = (r.adjustment & 0xF) | (r.keepWidth ? 0x10 : 0);
    using QZYNSettingsKeys::functionKey;
    constexpr QZYNValueType number = QZYNffMergeParamWidget::NumberField;
    uSet.numberIO(functionKey("merge/flags"), flags, mode);
    uSet.storedLengthIO(functionKey("merge/yoff"), r.yOffset, mode, number, bodySize);
    uSet.storedLengthIO(functionKey("merge/xpos"), r.xNumeric, mode, number, bodySize);
    uSet.storedLengthIO(functionKey("merge/ypos"), r.yNumeric, mode, number, bodySize);
    if (mode != QZYNSettings::Read)
        return;
    r.adjustment = flags & 0xF;
    r.keepWidth = (flags & 0x10) ? 1 : 0;
    applyReference(bodySize);
}

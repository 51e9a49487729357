/*
 * Keeps a record of the edited glyph and exchanges it with the page in the dock.
 * updateCharacterFunction() reads the glyph from the editor and stores its record; setParameter()
 * stores one that comes from the page, and execute() then loads the glyph of the stored record.
 * connectW() joins page and function in both directions, with tellP() as the sending end here.
 */
#include "qzynfffuncsmf.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <QMainWindow>

#include "qzynffcharacteritem.h"
#include "qzynffgraphics.h"
#include "qzynsettingskeys.h"
#include "qzynsmf.h"

QZYNffFuncSmf::QZYNffFuncSmf(QZYNffCharacterItem *item, QZYNGraphicsEditorScene *scene, QObject *parent)
    : QZYNffFuncCharParDockTool(item, scene, parent)
{
    setFunctionAttributes(QCoreApplication::translate("FN", "SMF"), QIcon(), QZYNShortcut::NoEntry, QStringList(),
                          QString(), QString(), QZYNOutlineSelection::SelNone, QZYNOutlineSelection::SelChar);
    PClear(current);
    connect(&uSmf, SIGNAL(prefsChanged()), this, SLOT(readSettings()));
}

QZYNffFuncSmf::~QZYNffFuncSmf() = default;

int QZYNffFuncSmf::checkP() const
{
    // Never run from the canvas: only the page's glyph buttons load glyphs.
    return 0;
}

void QZYNffFuncSmf::tellP(const QZYNffFuncSmfParameter &p)
{
    emit parameterChanged(p);
}

void QZYNffFuncSmf::connectW(QZYNSmfParamWidget *w)
{
    QZYN::updateConnection(w, SIGNAL(parameterChanged(const QZYNffFuncSmfParameter &)), this,
                           SLOT(setParameter(const QZYNffFuncSmfParameter &)), true);
    QZYN::updateConnection(this, SIGNAL(parameterChanged(const QZYNffFuncSmfParameter &)), w,
                           SLOT(setParameter(const QZYNffFuncSmfParameter &)), true);
}

void QZYNffFuncSmf::setParameter(const QZYNffFuncSmfParameter &p)
{
    setParameterValue(p);
}

void QZYNffFuncSmf::getItemParameter(QZYNffFuncSmfParameter &p) const
{
    PClear(p);
    QZYNffFont *font = nullptr;
    // The locals start at their "none" values, so whatever getGlyphInfo() leaves untouched reads
    // as none.
    unsigned fontIndex = NoIndex;
    ZYNGlyphNumber gid = QZYNffCharacter::NoGlyph;
    getGlyphInfo(&font, &fontIndex, &gid, nullptr, nullptr);
    p.font = font;
    // Without a font the index is forced to all ones, because the index takes part in comparing
    // records.
    p.fontIndex = font ? fontIndex : NoIndex;
    p.gid = gid == QZYNffCharacter::NoGlyph ? -1 : int32_t(gid);
}

void QZYNffFuncSmf::updateCharacterFunction()
{
    QZYNffFuncSmfParameter p;
    getItemParameter(p);
    setParameterValue(p);
}

void QZYNffFuncSmf::execute()
{
    // Covers both the loading and the announcement. updateMainWindow() resets the view only while
    // this is set, so other updates of the window leave zoom and position alone.
    m_load = 1;
    loadCharacter(unsigned(current.gid));
    announceChange();
    m_load = 0;
}

void QZYNffFuncSmf::updateMainWindow(QMainWindow *window, bool remove)
{
    QZYNffFuncCharParDockTool::updateMainWindow(window, remove);
    if (remove || !m_load || !window)
        return;
    if (auto *view = qobject_cast<QGraphicsView *>(window->centralWidget()))
        QZYNffGraphics::resetGraphicsView(view, characterItem());
}

QZYNSmfParamWidget *QZYNffFuncSmf::widget(QMainWindow *window) const
{
    if (!window)
        return nullptr;
    // The dock is found by an object name made of function name, editor id and number. A dock that
    // is absent or holds another kind of page gives null.
    auto *dock = window->findChild<QZYNDockWidgetBase *>(idString(name, editorId(), number()));
    return dock ? dynamic_cast<QZYNSmfParamWidget *>(dock->contentWidget()) : nullptr;
}

void QZYNffFuncSmf::settingsIO(QZYNSettings::IOMode mode)
{
    if (mode != QZYNSettings::Read)
        return;
    QZYNSmfSettings s;
    s.settingsIO(QZYNSettingsKeys::glyphEditorFunctions(), QZYNSettings::Read);
    if (action)
        action->setChecked((s.flags() & QZYNSmfSettings::Active) != 0);
    // With the navigator switched off there is no page to refresh.
    if (action && !action->isChecked())
        return;
    // The record once more, so the page drops and reloads the glyph's SMF
    // character: changed SMF files take effect.
    const QZYNffFuncSmfParameter shown = current;
    // The cleared record differs from the shown one whenever a glyph is edited, so setting the
    // shown one again is a real change and not a repeat.
    QZYNffFuncSmfParameter none;
    PClear(none);
    setParameterValue(none);
    setParameterValue(shown);
}

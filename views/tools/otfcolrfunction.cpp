/*
 * Draws a colour glyph by turning the table's selection into a base record and a set of layers,
 * then writing a coloured glyph into the text item for those layers that resolve. Setting a font,
 * selecting rows and changing the font's tables all end in updateDisplay, which reads everything
 * anew from the widget's node handle and then rewrites the window title. The widget must be
 * attached with mediate before a font is set, since both the records and the selection live in it.
 */
#include "otfcolrfunction.h"

#include "otfdisplay.h"

#include <QApplication>
#include <QGraphicsScene>

#include "qzynfffile.h"
#include "qzynfffont.h"
#include "qzynffotf.h"
#include "qzynffselection.h"
#include "qzynfftextview.h"
#include "qzynffwidget.h"

namespace {

// Path of the font node that encloses the handle's node ("/OTF" or
// "/TTC/OTF<n>"); empty when the handle resolves to nothing in a font.
QByteArray fontNodePath(QZYNffXNode &handle)
{
    QZYNffNode *node = handle.validate();
    return node && handle.owner() ? QZYNffOTF::OTFMainNodePath(node, 0) : QByteArray();
}

} // namespace

OTFColrFunction::OTFColrFunction(QZYNffItemText *text, QZYNffTextScene *scene, QObject *parent)
    : QZYNffTextFunction(text, scene, parent)
{
}

OTFColrFunction::~OTFColrFunction() = default;

void OTFColrFunction::mediate(QZYNffWidget *widget)
{
    m_widget = widget;
    if (!m_widget)
        return;
    connect(m_widget, SIGNAL(selectionChanged()), this, SLOT(updateDisplay()));
    connect(&m_widget->xnode, SIGNAL(formatChanged()), this, SLOT(watchFormat()));
    updateDisplay();
}

// Points the table at the font's base glyph records and selects the first one if there is any. The
// closing updateDisplay also covers a font without records, where no selection is made and the old
// drawing has to go.
void OTFColrFunction::setFontinfo(QZYNffFile *file, uint fontIndex)
{
    if (!m_widget) {
        updateDisplay();
        return;
    }
    QZYNffXNode handle;
    handle.moveOP(file, "");
    QZYNffXNode records = QZYNffOTF::OTFMainXNode(handle, fontIndex);
    records.moveIP(NoIndex, "COLR/BaseGlyphRecords");
    m_widget->setXNode(records, 0, 0, 0, 0);
    if (isNodeList(records.validate()) && records.listCount() > 0)
        m_widget->setSelection(m_widget->xnode.path().constData(), 0, 0);
    updateDisplay();
}

// Works on the table's top selection. Rows 1 to 2 selected under "BaseGlyphRecords#4/layers" give
// base 4 and layers 1 and 2; row 4 of the records themselves gives base 4 and all layers, written
// as the complement of an empty selection. Without a widget, layers is left as it was.
int OTFColrFunction::getSelectedBaseIndex(zynselection<unsigned long> &layers)
{
    if (!m_widget)
        return -1;
    const QZYNffSelection &s = m_widget->topSelection();
    const char *last = QZYNff::nodeName(s.path.constData());
    if (last && qstrcmp(last, "layers") == 0) {
        // Inside an expanded record: the record's index is that of the step
        // before "layers" (the same step for a font of a collection).
        const unsigned base = QZYNff::listIndex(s.path.constData(), 1);
        if (!s.path.isEmpty() && !s.ranges.isEmpty()) {
            layers = zynselection<unsigned long>();
            for (size_t i = 0; i < s.ranges.count(); ++i)
                layers.select(s.ranges.at(i).first, s.ranges.at(i).last);
        } else {
            layers = ~zynselection<unsigned long>();
        }
        return base == NoIndex ? -1 : int(base);
    }
    layers = ~zynselection<unsigned long>();
    if (s.ranges.isEmpty())
        return -1;
    // Of several selected records the first one of the first range is drawn.
    const unsigned long first = s.ranges.at(0).first;
    return first == NoIndex ? -1 : int(first);
}

void OTFColrFunction::updateDisplay()
{
    std::vector<int> gids;
    QZYNffXNode table;
    if (m_widget)
        table = m_widget->xnode;
    if (m_text) {
        m_text->beginEditText();
        unsigned n = 0;
        zynselection<unsigned long> layers;
        const int b = getSelectedBaseIndex(layers);
        // The table must be the base glyph records of the font it lies in;
        // the palette is that font's first one.
        const QByteArray font = fontNodePath(table);
        // Made before b is checked: with b at -1 the index is the largest unsigned value. The
        // condition below tests b first and so never uses the handle in that case.
        QZYNffXNode layerList = table.movedIP(unsigned(b), "layers");
        QZYNffXNode cpal;
        cpal.moveOP(table.owner(), (font + "/CPAL/Struct").constData());
        QZYNffXNode colours = cpal.movedP("palettes").movedIP(0, "colorRecords");
        if (b != -1 && isNodeList(table.validate()) && !font.isEmpty()
            && QByteArray(table.path()) == font + "/COLR/BaseGlyphRecords" && isNodeList(layerList.validate())
            && cpal.validate() && isNodeList(colours.validate())) {
            const unsigned fontIndex = QZYNffOTF::fontindex(table.validate());
            bool ok = false;
            const int base = table.listINumber(unsigned(b), "GID", &ok);
            // The base glyph goes in first and the drawn layers follow; updateWindowTitle relies
            // on this order.
            gids.push_back(ok ? base : 0);
            const int count = ok ? layerList.listCount() : 0;
            for (int i = 0; i < count; ++i) {
                if (!layers.is_selected(static_cast<unsigned long>(i)) || !ok)
                    continue;
                const int gid = layerList.listINumber(unsigned(i), "GID", &ok);
                int palette = ok ? layerList.listINumber(unsigned(i), "paletteIndex", &ok) : 0;
                // Valid entries run from 0 to the count less one: with 12 colours, index 12 has
                // none, and the layer is not drawn.
                if (ok && (palette < 0 || palette >= colours.listCount()))
                    ok = false;
                int rgba[4] = {0, 0, 0, 0};
                // The order here puts blue at 0 and red at 2, which is why the QColor below takes
                // 2, 1, 0, 3.
                const char *names[4] = {"blue", "green", "red", "alpha"};
                for (int c = 0; c < 4 && ok; ++c)
                    rgba[c] = colours.listINumber(unsigned(palette), names[c], &ok);
                if (!ok)
                    continue;
                // n counts drawn glyphs, not layers: if layers 1 and 3 are selected they go to 0
                // and 1, leaving no gap.
                const QZYNffItemText::Index index(int(n), 0, -1);
                if (!m_text->beginEditGlyph(index))
                    continue;
                m_text->editGlyph(index, table.owner(), fontIndex, unsigned(gid), 120.0, 120.0, 0.0, 0.0, 0.0, 0.0,
                                  0xA6C011, QColor(rgba[2], rgba[1], rgba[0], rgba[3]), 0);
                m_text->endEditGlyph(index);
                gids.push_back(gid);
                ++n;
            }
            // Drops what a previous glyph left behind: after five layers, a glyph with three cuts
            // the last two.
            m_text->setLength(QZYNffItemText::Index(), n);
            m_text->endEditText();
            updateWindowTitle(table.owner(), fontIndex, gids);
            return;
        }
        m_text->setLength(QZYNffItemText::Index(), 0);
        m_text->endEditText();
    }
    // Reached when nothing could be drawn; with gids empty the title names no glyph.
    updateWindowTitle(table.owner(), 0, gids);
}

void OTFColrFunction::updateWindowTitle(QZYNffFile *file, unsigned fontIndex, const std::vector<int> &gids)
{
    QString title = QApplication::applicationName() + " " + tr("Color Viewer");
    QZYNffFont *font = QZYNffFont::fontInterface(file);
    if (!gids.empty() && font) {
        const ZYNGid id = zynGidNumber(unsigned(gids[0]));
        // The PostScript name is preferred, the general name stands in when it is empty. A title
        // then ends like "- 5 (A), 20, 21", with the base glyph named and the layer glyphs as
        // numbers.
        QString name = font->gid2psname(id, fontIndex);
        if (name.isEmpty())
            name = font->gid2name(id, fontIndex);
        title += QString(" - %1 (%2)").arg(gids[0]).arg(name);
        for (size_t i = 1; i < gids.size(); ++i)
            title += QString(", %1").arg(gids[i]);
    }
    // A 'COLR' or 'CPAL' table that did not convert draws nothing or less;
    // the title says why.
    if (m_widget && m_widget->xnode.owner()) {
        // Cuts the last two steps off the path as text, so "/OTF/COLR/BaseGlyphRecords" gives
        // "/OTF". This works even when the records node does not exist, which is the case the
        // notes are for.
        const QByteArray font =
            QString::fromLatin1(QByteArray(m_widget->xnode.path())).section('/', 0, -3).toLatin1();
        for (const char *table : {"/COLR", "/CPAL"}) {
            QZYNffXNode h;
            h.moveOP(m_widget->xnode.owner(), (font + table).constData());
            const QString note = OTFDisplay::tableFailureText(h);
            if (!note.isEmpty())
                title += " - " + note;
        }
    }
    if (m_widget && m_widget->window())
        m_widget->window()->setWindowTitle(title);
}

void OTFColrFunction::updateGraphicsView(QGraphicsView *view, bool remove)
{
    auto *v = qobject_cast<QZYNffTextView *>(view);
    if (!v)
        return;
    v->setRefitOnResize(!remove);
    if (remove || !v->scene())
        return;
    const QRectF r = v->scene()->sceneRect();
    // Adds 5 % on each side: a scene 1000 wide starting at 0 is shown from -50 with a width of
    // 1100.
    QRectF fit(r.x() - 0.05 * r.width(), r.y() - 0.05 * r.height(), 1.1 * r.width(), 1.1 * r.height());
    v->zoomAndScroll(&fit, false);
}

void OTFColrFunction::watchFormat()
{
    if (!m_widget)
        return;
    QZYNffFile *file = m_widget->xnode.owner();
    const QZYNffSelection *changed = file ? file->changedItems() : nullptr;
    if (!changed)
        return;
    // In a collection, changes to another font's tables must not cause a redraw, so the paths are
    // compared under this table's own font node.
    const QByteArray font = fontNodePath(m_widget->xnode);
    if (font.isEmpty())
        return;
    const char *path = changed->path.constData();
    if (QZYNff::isParent((font + "/COLR").constData(), path) || QZYNff::isParent((font + "/CPAL").constData(), path))
        updateDisplay();
}

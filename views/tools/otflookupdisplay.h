// Base of the lookup displays of the 'GPOS'/'GSUB' viewer: binds a display
// to one lookup (its table, index and type, handles on the lookup list and
// on the lookup's subtable list, the display's font), the font's line
// spacings for rows of glyphs, the lookup's title line, the table's names of
// the subtable format and data nodes, the writing direction of the display's
// row of glyphs (its text view's text) and its ppem setting.
#pragma once
#include <QByteArray>
#include <QString>

#include "otfdisplay.h"

class QSpinBox;
class QZYNffTextView;

class OTFLookupDisplay : public OTFDisplay
{
    Q_OBJECT
public:
    explicit OTFLookupDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFLookupDisplay() override;

    // Binds the display to the loaded element of a "LookupList" node (null
    // when the viewer could not load it).
    virtual void setLookup(QZYNffNode *lookupList);
    virtual bool isLookupSupported();

    QString lookupLabelText() const;
    // "PosFormat"/"SubstFormat" and "Positioning"/"Substitution" by table;
    // empty without one.
    QByteArray subtableFormatName() const;
    QByteArray subtableDataName() const;
    // The format of subtable n; 0 when it does not load.
    int subtableFormat(unsigned n);

    int layoutTable() const { return m_layout_table; }
    unsigned lookupIndex() const { return m_lookup_index; }
    int lookupType() const { return m_lookup_type; }
    double hLineSpacing() const { return m_hline_spacing; }
    double vLineSpacing() const { return m_vline_spacing; }
    QZYNffXNode &subtableXNode() { return m_subtable_xnode; }

    // The direction of the text in textView(); without a view, the
    // display's own.
    QZYN::WritingDirection direction() override;

public slots:
    // Gives the text in textView() the direction; where it changes, the
    // row is drawn again (updateTextView()) and the change told.
    void setDirection(QZYN::WritingDirection wd) override;
    virtual void updateTextView();

protected:
    // The view of the display's row of glyphs; null without one.
    virtual QZYNffTextView *textView();
    // Reads or writes the ppem spin box under the display key of name.
    static void ppemSettingsIO(QZYNSettings::IOMode mode, const char *name, QSpinBox *spin);

    double m_hline_spacing = 1.333;
    double m_vline_spacing = 1.333;
    int m_layout_table = 0;
    unsigned m_lookup_index = NoIndex;
    int m_lookup_type = 0;
    QZYNffXNode m_lookup_xnode;
    QZYNffXNode m_subtable_xnode;
};

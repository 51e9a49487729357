// The 'kern' table viewer: a font of a collection, one subtable of its 'kern'
// table and the subtable's pairs in an editable node table; the selected pair
// drawn twice at one place, unkerned in translucent grey behind and kerned in
// translucent black in front, so the kerning shows as the offset between the
// two right-hand glyphs.
#pragma once
#include "otfdisplay.h"
#include "qzynffcharacter.h"
#include "qzynffxnode.h"
#include "ui_otfkerndisplay.h"

class QZYNffOTF;

class OTFKernDisplay : public OTFDisplay, public Ui::OTFKernDisplay
{
    Q_OBJECT
public:
    explicit OTFKernDisplay(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFKernDisplay() override;

    QZYN::WritingDirection direction() override;
    void settingsIO(QZYNSettings::IOMode mode) override;

    QZYNffXNode &subtableListHandle() { return m_subtables; }
    QZYNffXNode &pairListHandle() { return m_pairs; }
    int showFlags() const { return m_showFlags; }

public slots:
    void setOTF(QZYNffOTF *otf, uint fontindex);
    void setFontIndex(int fontindex);
    void setSubtableIndex(int subtableindex);
    void updateTextView();
    void watchFormat() override;
    void setDirection(QZYN::WritingDirection direction) override;

private:
    void updateSubtableCombo();

    QZYNffXNode m_subtables;
    QZYNffXNode m_pairs;
    int m_showFlags = QZYNffCharacter::LayoutShowFlags;
};

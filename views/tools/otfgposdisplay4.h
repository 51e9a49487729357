// The mark attachment display of the layout viewer for 'GPOS' mark-to-base,
// mark-to-ligature and mark-to-mark lookups (types 4 to 6): marks drawn on
// their bases (ligature components, first marks) so that each mark's anchor
// lies on the base anchor of its class, in four glyph modes; one mark and
// one base chosen in combos, filtered by mark class and array index, their
// two anchors edited in X/Y fields or dragged in the picture (the anchor
// dragging function). Only subtable 0 is shown and edited.
#pragma once
#include <QColor>
#include <map>
#include <vector>

#include "otfgposdisplay4function.h"
#include "otflookupdisplay.h"
#include "ui_otfgposdisplay4.h"
#include "zynselection.h"

class QZYNffValueMediator;

class OTFGPOSDisplay4 : public OTFLookupDisplay, public Ui::OTFGPOSDisplay4
{
    Q_OBJECT
public:
    struct GlyphInfo
    {
        int32_t index = -1;
        int32_t gid = -1;
        int32_t x = 0;
        int32_t y = 0;
        int32_t anchorClass = -1;
        int32_t component = 0;
    };
    typedef std::vector<GlyphInfo> GlyphInfoList;
    enum GlyphMode { NoMode = 0, AllOneByOne = 1, MarksAtOnce = 2, BasesAtOnce = 3, AllAtOnce = 4 };

    explicit OTFGPOSDisplay4(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFGPOSDisplay4() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void setLookup(QZYNffNode *lookupList) override;
    bool isLookupSupported() override;

    GlyphMode glyphMode() const;
    void setGlyphMode(int mode);
    // The mode that keeps a view at 128 glyphs at most, from the current.
    static int chooseGlyphMode(int current, bool marksResolve, unsigned marks, bool basesResolve, unsigned bases);

    const GlyphInfoList &markList() const { return m_mark_list; }
    // The base list of a class: cached, built when missing and create.
    const GlyphInfoList *getClassBaseList(int classValue, bool create);
    int markClass() const { return m_mark_class; }
    int markGid() const { return m_mark_gid; }
    int baseGid() const { return m_base_gid; }
    OTFGPOSDisplay4Function *function() const { return m_function; }
    QZYNffValueMediator *mediator(int k) const { return m_mediators[k]; }

public slots:
    void watchFormat() override;
    void selectMarkGlyph(int imark);
    void selectBaseGlyph(int base);
    void selectGlyphMode(bool select);
    void selectGlyphs(const QZYNffItemText::Selection &selection);
    void selectLigatureComponent(int icomp);
    void selectPpem(int ppem);
    void selectSpacing(int percent);
    void setAnchor(const QZYNffCharacter::AnchorPoint &anchor);
    void checkAnchor(const QZYNffCharacter::AnchorPoint &anchor);
    void setClassSelection(const QString &ranges);
    void setEmptyClassSelection(const QString &text);
    void setBaseSelection(const QString &ranges);
    void setEmptyBaseSelection(const QString &text);
    void setMarkSelection(const QString &ranges);
    void setEmptyMarkSelection(const QString &text);
    void updateTextView() override;

private:
    QZYNffTextView *textView() override;
    void updateGlyphSelection();
    void updateMarkList(GlyphInfoList &list);
    void updateMarkListEntry(GlyphInfo &info, unsigned index);
    void updateBaseList(GlyphInfoList &list, int classValue);
    void updateBaseListEntry(GlyphInfo &info, int classValue, unsigned component, unsigned index);
    void clearClassBaseLists();
    void clearClassBaseList(int classValue);
    static int getBaseCompIndex(const GlyphInfoList *list, unsigned index, int component);
    int getBaseAnchorIndex(QZYNffXNode &anchors, int classValue);
    QZYNffXNode getBaseAnchorXList(unsigned index, unsigned component);
    void updateGlyphArrayXNodes();
    void updateMarkInfo(int pos);
    void updateBaseInfo(int base, int component);
    void updateLigatureComponentSpin(int base);
    void updateGlyphCombos();
    void updateMarkGroupTitle();
    void updateBaseGroupTitle();
    void updateMarkEdits();
    void updateBaseEdits();
    // Parses range text into a filter; false (entry removed) without range.
    template <class S> bool parseFilter(S &selection, QComboBox *combo, const QString &text);

    void updateTextView1();
    void updateTextView2();
    void updateTextView3();
    void updateTextView4();
    // One base with its mark at (line, glyph): anchors, flags, placement.
    void drawPair(QZYNffItemText *text, int line, int glyph, int baseGid, const QZYNffCharacter::AnchorPoint &base,
                  int baseFlags, int markGid, const QZYNffCharacter::AnchorPoint &mark, int markFlags, bool withMark);
    int lineBaseFlags(bool hasAnchor) const;
    void shiftGlyph(QZYNffItemText *text, int line, int glyph);

    GlyphInfoList m_mark_list;
    std::map<int, GlyphInfoList> m_class_base_lists;
    zynselection<int> m_class_selection;
    zynselection<unsigned long> m_mark_selection;
    zynselection<unsigned long> m_base_selection;
    int m_mark_class = -1;
    int m_mark_pos = -1;
    int m_base_index = -1;
    int m_mark_gid = -1;
    int m_base_gid = -1;
    int m_mark_showflags = 0xA40001;
    int m_base_showflags = 0xA50091;
    QColor m_mark_color;
    QColor m_base_color;
    QZYNffItemText::Selection m_glyph_selection;
    QZYNffXNode m_mark_xnode;
    QZYNffXNode m_base_xnode;
    QZYNffXNode m_component_xnode;
    QZYNffXNode m_base_anchor_xnode;
    QZYNffXNode m_xmark_xnode;
    QZYNffXNode m_ymark_xnode;
    QZYNffXNode m_xbase_xnode;
    QZYNffXNode m_ybase_xnode;
    // x mark, y mark, x base, y base.
    QZYNffValueMediator *m_mediators[4] = {nullptr, nullptr, nullptr, nullptr};
    OTFGPOSDisplay4Function *m_function = nullptr;
};

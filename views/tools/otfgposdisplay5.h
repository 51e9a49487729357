// The cursive attachment display of the layout viewer ('GPOS' lookup type
// 3): the entry/exit records of the lookup's first subtable one at a time,
// the record's anchor coordinates in four line edits that write into the
// font, and a line of a previous glyph (records with an exit anchor), the
// record's glyph and a next glyph (records with an entry anchor), chained
// by their anchors while "apply positioning" is on.
#pragma once
#include <QColor>
#include <vector>

#include "otflookupdisplay.h"
#include "qzynffcharacter.h"
#include "qzynffitemtext.h"
#include "ui_otfgposdisplay5.h"

class OTFGPOSDisplay5 : public OTFLookupDisplay, public Ui::OTFGPOSDisplay5
{
    Q_OBJECT
public:
    explicit OTFGPOSDisplay5(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFGPOSDisplay5() override;

    void settingsIO(QZYNSettings::IOMode mode) override;
    void setLookup(QZYNffNode *lookupList) override;
    bool isLookupSupported() override;

    int currentRecord() const { return m_current; }
    const std::vector<unsigned> &previousCandidates() const { return m_previous; }
    const std::vector<unsigned> &nextCandidates() const { return m_next; }
    // The record's "GID", -1 when the list, the element or the value is missing.
    int attachmentGid(unsigned record);

public slots:
    void watchFormat() override;
    void setCursiveAttachment(int iattach);
    void selectPpem(int ppem);
    void selectApply(bool bapply);
    void selectPreviousGlyph(int iprevious);
    void selectNextGlyph(int inext);
    void updateTextView() override;

private:
    QZYNffTextView *textView() override;
    void updateCursiveAttachmentXNode();
    void updateContextInfo();
    void updateEntryExitXNodes();
    void updateEntryExitLineEdits();
    void updateAttachmentGroupTitle();
    void glyphInfoPrevious(int &gid, QZYNffCharacter::AnchorPoint &point);
    void glyphInfoCurrent(int &gid, std::vector<QZYNffCharacter::AnchorPoint> &anchors);
    void glyphInfoNext(int &gid, QZYNffCharacter::AnchorPoint &point);
    void setGlyphPosByEntryExit(const QZYNffItemText::Index &index, const QZYNffCharacter::AnchorPoint &a,
                                const QZYNffCharacter::AnchorPoint &b);
    QZYNffCharacter::AnchorPoint recordAnchor(unsigned record, const char *anchor, unsigned kind);

    QZYNffXNode m_cursive_xnode;
    int m_current = -1;
    QZYNffXNode m_entry_xnode;
    QZYNffXNode m_exit_xnode;
    std::vector<unsigned> m_previous;
    std::vector<unsigned> m_next;
    int m_showflags = 0xA50001;
    QColor m_record_color;
    QColor m_applied_color;
    QColor m_plain_color;
};

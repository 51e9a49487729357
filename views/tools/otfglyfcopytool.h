// The glyph copy tool: one glyph of an open font (the source) copied into an
// open font (the target, which may be the same), superseding a chosen target
// glyph or appended as a new last glyph, with an optional Unicode value
// mapped to it in the target's 'cmap' and optionally with its instructions;
// the target can be saved straight after the copy. Each side keeps its file
// and font selectors, glyph-index and Unicode fields, glyph widget and
// scroll bar in step and follows changes made to its font elsewhere.
#pragma once
#include "otfdisplay.h"
#include "ui_otfglyfcopytool.h"

class QLineEdit;
class QScrollBar;
class QZYNValidator;
class QZYNffCharWidget;
class QZYNffOTF;
class QZYNffOTFMainNode;

class OTFGlyfCopyTool : public OTFDisplay, public Ui::OTFGlyfCopyTool
{
    Q_OBJECT
public:
    explicit OTFGlyfCopyTool(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~OTFGlyfCopyTool() override;

    void settingsIO(QZYNSettings::IOMode mode) override;

    unsigned sourceFontIndex() const;
    unsigned targetFontIndex() const;
    QZYNffOTF *sourceFileNode() const;
    QZYNffOTF *targetFileNode() const;
    QZYNffOTF *sourceFileNode(int index) const;
    QZYNffOTF *targetFileNode(int index) const;
    unsigned sourceGID() const;
    unsigned targetGID() const;
    int32_t sourceUnicode() const;
    int32_t targetUnicode() const;
    void setSourceGID(unsigned gid, bool withUnicode);
    void setTargetGID(unsigned gid, bool withUnicode);
    void setSourceUnicode(int32_t code);
    void setTargetUnicode(int32_t code);
    void connectSourceFont(bool on);
    void connectTargetFont(bool on);

    // Each side has its own Unicode validator: its range follows its own
    // font (32 bits with a 4-byte Unicode 'cmap' subtable, else 16).
    QZYNValidator *sourceUnicodeValidator() const { return m_source_unicode_validator; }
    QZYNValidator *targetUnicodeValidator() const { return m_target_unicode_validator; }
    QZYNValidator *gidValidator() const { return m_gid_validator; }

public slots:
    void apply();
    void fitTargetToSourceFont(bool fit);
    void selectSourceGID();
    void selectSourceUnicode();
    void selectTargetGID();
    void selectTargetUnicode();
    void updateFontCombos();
    void updateSourceTTCCombo(int index);
    void updateTargetTTCCombo(int index);
    void updateSourceScroll(int index);
    void updateTargetScroll(int index);
    void updateSourceCharWidget(int index);
    void updateTargetCharWidget(int index);
    void updateSupersedeMode(bool supersede);
    void watchSourceFormat(const char *path);
    void watchTargetFormat(const char *path);
    void enableDisableCopyButton();

private:
    static unsigned clampedGID(unsigned gid, const QScrollBar *scroll);
    // The glyph widget, scroll bar and glyph-index field of a side on gid.
    void showGID(unsigned gid, QZYNffCharWidget *widget, QScrollBar *scroll, QLineEdit *edit) const;
    void connectSide(QZYNffOTF *file, const char *slot, bool on);
    static void updateUnicodeValidator(QZYNValidator *validator, QZYNffOTFMainNode *font);

    QZYNValidator *m_source_unicode_validator = nullptr;
    QZYNValidator *m_target_unicode_validator = nullptr;
    QZYNValidator *m_gid_validator = nullptr;
    QZYNffOTFMainNode *m_source_main_node = nullptr;
    QZYNffOTFMainNode *m_target_main_node = nullptr;
    // Set while a copy runs: its own changes are refreshed once at its end.
    bool m_copying = false;
};

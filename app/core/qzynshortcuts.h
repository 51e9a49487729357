// The keyboard shortcut table: 104 entries of key-sequence lists (entry 0
// always empty), the built-in defaults, the portable and native text forms
// and the process-wide holder uShortcuts that gives actions their keys.
#pragma once
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include "qzynsettings.h"

class QAction;

// The entries of the shortcut table by name, in table order: the number
// of an entry is what actions, tool records and the table's own rows use.
// Entry 0 holds no keys; the Tool entries are the glyph editor's tools, the
// Opt entries its display options.
namespace QZYNShortcut {
enum Entry : int {
    NoEntry = 0, Revert, Undo, Redo, Delete, Cut, Copy, Paste, ShiftPaste, Grow, Previous, Next, Above, Below,
    SelectAll, ZoomIn, ZoomOut, ResetDisplay, Import, Export, Print, AppPrefs, AppLog, AppClip, AppQuit, FileNew,
    FileOpen, FileClose, FileCloseAll, FileSave, FileSaveAs, FileSaveAll, NumberDec, NumberHex, NumberCmp, NumberFit,
    BrowserViewDump, CharSelectPoint, CharSelectContour, CharSelectGroup, CharSelectCharacter, CharNew, CharDup,
    CharBkgSwap, ToolZoom, ToolScroll, ToolMeasure, ToolScale, ToolScaleI, ToolRotate, ToolAffine, ToolItalic,
    ToolFold, ToolHl, ToolCn, ToolTDiscon, ToolXDiscon, ToolIDiscon, ToolImprove, ToolRound, ToolStemAdjust,
    ToolSenseOfRotation, ToolSequenceOfPoints, ToolMerge, ToolInterpolate, ToolHinting, ToolReview, ToolConstruct,
    ToolQuickMode, ToolDigitize, ToolShift, ToolShiftSmooth, ToolGrid, ToolGuidelines, ToolGlAdjust, ToolBackground,
    ToolChannelize, ToolCrop, OptImage, OptOutline, OptPoints, OptIndices, OptIndiCnt, OptBaseline, OptHheaAscDsc,
    OptTypoAscDsc, OptWinAscDsc, OptInflections, OptFlatCurves, OptStemsH, OptStemsV, OptStemsD, OptStemsC, OptHints,
    OptGuidelinesH, OptGuidelinesV, OptGrid, OptGuidelinesC, OptTargetImage, OptTargetOutline, OptBackground,
    OptWindingFill, Secondary, OsxWindowClose, EntryCount
};
}

class QZYNShortcutSettings
{
public:
    enum { NumEntries = QZYNShortcut::EntryCount };
    // How the shortcuts page labels an entry: as it is, "Tool %1" or
    // "Display Option %1".
    enum LabelKind { Plain, Tool, Option };

    QZYNShortcutSettings();

    void setDefaults();
    bool operator==(const QZYNShortcutSettings &o) const;
    bool operator!=(const QZYNShortcutSettings &o) const { return !(*this == o); }

    // The list of an entry; entry 0 for a number outside 0..103.
    const QList<QKeySequence> &entry(int n) const;
    QList<QKeySequence> &entry(int n);
    void setEntry(int n, const QList<QKeySequence> &list);

    static QList<QKeySequence> PortableToSequence(const QString &text);
    static QString SequenceToString(const QList<QKeySequence> &list, bool native);

    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);

    // The table's own data of an entry (null texts for entry 0 and numbers
    // outside the table): key appended to the prefix, translation context
    // and source text of the label, label kind.
    static const char *entryKey(int n);
    static const char *labelContext(int n);
    static const char *labelSource(int n);
    static LabelKind labelKind(int n);
    // The built-in default list of an entry.
    static QList<QKeySequence> defaultSequences(int n);

private:
    QList<QKeySequence> m_entries[NumEntries];
};

class QZYNShortcutObject : public QObject
{
    Q_OBJECT
public:
    QZYNShortcutObject();
    ~QZYNShortcutObject() override;

    // The current table, loaded from the store on first use.
    const QZYNShortcutSettings &settings();
    // Reloads the table from "/shortcuts"; true when it changed.
    bool updateSettings();
    // Gives the action the keys of an entry (entry 0 outside 0..103) and
    // renews its tool tip; updateAS leaves the tool tip alone.
    void updateAST(QAction *action, int entry);
    void updateAS(QAction *action, int entry);

signals:
    void prefsChanged();

public slots:
    void checkPrefs();

private:
    QZYNShortcutSettings *m_table = nullptr;
};

extern QZYNShortcutObject uShortcuts;

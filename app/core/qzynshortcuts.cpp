/*
 * Keeps one list of key sequences per entry number, starting from a compile-time table of defaults
 * and replaced by what the settings store holds. The table is indexed directly by entry number, so
 * row order is checked at compile time. One settings object holds the lists and converts them to
 * and from text; the shared object loads such a set on first use, compares a fresh reading with
 * the held one and signals a difference. Actions receive their shortcuts from the held set, so
 * they have to be updated again after that signal.
 */
#include "qzynshortcuts.h"

#include <QAction>
#include <QtGlobal>

#include "qzyn.h"

namespace {

// One default key sequence: a key-sequence text, a standard key (the
// platform's first binding) or a key code.
struct ShortcutDefault
{
    // Tested first by defaultSequences(). The pointer is kept as it is, so it has to refer to text
    // that lives as long as the table, such as a literal.
    const char *text;
    // Counts only when greater than 0. The helpers T() and C() set -1, while a slot left out of a
    // row is zero-filled; 0 is QKeySequence::UnknownKey, so neither value is looked up.
    int standard;
    // Reached only when there is no text and no standard key; 0 means there is nothing in this
    // slot.
    int key;
};

// One row of the table. The rows are constant data, so texts and standard keys are turned into key
// sequences only when defaultSequences() is called.
struct ShortcutEntry
{
    // Repeats the row's own index. It is there for rowsInEntryOrder() to check; lookups go by
    // index and don't search for it.
    QZYNShortcut::Entry id;
    // Appended to the prefix given to settingsIO(), so it brings its own slash: "/shortcuts" and
    // "/undo" make "/shortcuts/undo". It can't be derived from the entry name, since CharNew is
    // stored as "/funccharnew". Changing it cuts the entry off from values already stored.
    const char *key;
    QZYNShortcutSettings::LabelKind kind;
    // The translation context of the label. QT_TRANSLATE_NOOP only marks the text for extraction
    // and yields the source text, so the context has to be stated again here and must match the
    // one in the macro, or a runtime lookup won't find the translation.
    const char *context;
    // Untranslated source text. It may hold menu mnemonics, as in "Cu&t", and a doubled ampersand
    // for a literal one, as in "Paste && Shift".
    const char *label;
    // At most two defaults, in order of preference. A row that gives one leaves the second
    // zero-filled, and defaultSequences() passes over it.
    ShortcutDefault defaults[2];
};

// The text is read in Qt's portable form, where a comma separates successive key presses: "H,L" is
// H followed by L, and ",,I" is the comma key followed by I.
constexpr ShortcutDefault T(const char *text) { return {text, -1, 0}; }
// The binding is looked up at run time, because it depends on the platform and isn't a constant
// the table could hold.
constexpr ShortcutDefault S(QKeySequence::StandardKey k) { return {nullptr, int(k), 0}; }
// Takes key and modifiers combined in one number, which needs no text parsing. That suits the
// comma key, which is also the separator in key texts.
constexpr ShortcutDefault C(int key) { return {nullptr, -1, key}; }

using QZYNSS = QZYNShortcutSettings;
constexpr auto Plain = QZYNSS::Plain;
constexpr auto Tool = QZYNSS::Tool;
constexpr auto Option = QZYNSS::Option;

// Entry name, key, label context and source, defaults of every entry.
constexpr ShortcutEntry table[QZYNShortcutSettings::NumEntries] = {
    {QZYNShortcut::NoEntry, nullptr, Plain, nullptr, nullptr, {}}, // 0
    {QZYNShortcut::Revert, "/revert", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Revert to Saved"), {T("Ctrl+Alt+Z")}}, // 1
    {QZYNShortcut::Undo, "/undo", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Undo"), {S(QKeySequence::Undo)}}, // 2
    {QZYNShortcut::Redo, "/redo", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Redo"), {S(QKeySequence::Redo)}}, // 3
    {QZYNShortcut::Delete, "/delete", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Delete"), {T("Backspace"), T("Del")}}, // 4
    {QZYNShortcut::Cut, "/cut", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Cu&t"), {S(QKeySequence::Cut)}}, // 5
    {QZYNShortcut::Copy, "/copy", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Copy"), {S(QKeySequence::Copy)}}, // 6
    {QZYNShortcut::Paste, "/paste", Plain, "FN", QT_TRANSLATE_NOOP("FN", "P&aste"), {S(QKeySequence::Paste)}}, // 7
    {QZYNShortcut::ShiftPaste, "/shiftpaste", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Paste && Shift"), {T("Ctrl+Shift+V")}}, // 8
    {QZYNShortcut::Grow, "/grow", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Grow"), {T("Ctrl+G")}}, // 9
    {QZYNShortcut::Previous, "/previous", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Previous"), {S(QKeySequence::MoveToPreviousWord)}}, // 10
    {QZYNShortcut::Next, "/next", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Next"), {S(QKeySequence::MoveToNextWord)}}, // 11
    {QZYNShortcut::Above, "/above", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Next File Above"), {T("Ctrl+Up")}}, // 12
    {QZYNShortcut::Below, "/below", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Next File Below"), {T("Ctrl+Down")}}, // 13
    {QZYNShortcut::SelectAll, "/selectall", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Select All"), {S(QKeySequence::SelectAll)}}, // 14
    {QZYNShortcut::ZoomIn, "/zoomin", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Zoom In"), {T("U")}}, // 15
    {QZYNShortcut::ZoomOut, "/zoomout", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Zoom Out"), {T("D")}}, // 16
    {QZYNShortcut::ResetDisplay, "/resetdisplay", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Reset Display"), {T("F5"), T("Ctrl+R")}}, // 17
    {QZYNShortcut::Import, "/import", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Import"), {T("Ctrl+Shift+Alt+O")}}, // 18
    {QZYNShortcut::Export, "/export", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Export"), {T("Ctrl+Shift+Alt+S")}}, // 19
    {QZYNShortcut::Print, "/print", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Print"), {S(QKeySequence::Print)}}, // 20
    {QZYNShortcut::AppPrefs, "/appprefs", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Application Preferences"), {C(Qt::CTRL | Qt::Key_Comma)}}, // 21
    {QZYNShortcut::AppLog, "/applog", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Application Messages"), {T("Ctrl+L")}}, // 22
    {QZYNShortcut::AppClip, "/appclip", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Application Clipboard"), {T("Ctrl+Alt+V")}}, // 23
    {QZYNShortcut::AppQuit, "/appquit", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Quit Application"), {S(QKeySequence::Quit)}}, // 24
    {QZYNShortcut::FileNew, "/filenew", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "New File"), {S(QKeySequence::New)}}, // 25
    {QZYNShortcut::FileOpen, "/fileopen", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Open File"), {S(QKeySequence::Open)}}, // 26
    {QZYNShortcut::FileClose, "/fileclose", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Close File"), {T("Ctrl+E")}}, // 27
    {QZYNShortcut::FileCloseAll, "/filecloseall", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Close All Files"), {T("Ctrl+Shift+E")}}, // 28
    {QZYNShortcut::FileSave, "/filesave", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Save File"), {S(QKeySequence::Save)}}, // 29
    {QZYNShortcut::FileSaveAs, "/filesaveas", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Save File As"), {T("Ctrl+Shift+S")}}, // 30
    {QZYNShortcut::FileSaveAll, "/filesaveall", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Save All Files"), {T("Ctrl+Alt+S")}}, // 31
    {QZYNShortcut::NumberDec, "/numberdec", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Decimal"), {T("0,d")}}, // 32
    {QZYNShortcut::NumberHex, "/numberhex", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Hexadecimal"), {T("0,x")}}, // 33
    {QZYNShortcut::NumberCmp, "/numbercmp", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Composite"), {T("0,c")}}, // 34
    {QZYNShortcut::NumberFit, "/numberfit", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Appropriate"), {T("0,0")}}, // 35
    {QZYNShortcut::BrowserViewDump, "/browserviewdump", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Data as Text"), {T("Ctrl+T")}}, // 36
    {QZYNShortcut::CharSelectPoint, "/funccharselectpoint", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Points"), {T("1")}}, // 37
    {QZYNShortcut::CharSelectContour, "/funccharselectcontour", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Contours"), {T("2")}}, // 38
    {QZYNShortcut::CharSelectGroup, "/funccharselectgroup", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Groups"), {T("3")}}, // 39
    {QZYNShortcut::CharSelectCharacter, "/funccharselectcharacter", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Character"), {T("4")}}, // 40
    {QZYNShortcut::CharNew, "/funccharnew", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "New Character"), {S(QKeySequence::New)}}, // 41
    {QZYNShortcut::CharDup, "/funcchardup", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Duplicate Character"), {T("Ctrl+Shift+C")}}, // 42
    {QZYNShortcut::CharBkgSwap, "/funccharbkgswap", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Swap Background Character"), {T("/")}}, // 43
    {QZYNShortcut::ToolZoom, "/toolzoom", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Zoom"), {T("Ctrl+U"), S(QKeySequence::ZoomIn)}}, // 44
    {QZYNShortcut::ToolScroll, "/toolscroll", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Scroll by Hand"), {T("Ctrl+ ")}}, // 45
    {QZYNShortcut::ToolMeasure, "/toolmeasure", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Measure"), {T("="), T("Enter")}}, // 46
    {QZYNShortcut::ToolScale, "/toolscale", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Scale"), {T("S")}}, // 47
    {QZYNShortcut::ToolScaleI, "/toolscalei", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Scale Intelligent"), {T("Shift+S")}}, // 48
    {QZYNShortcut::ToolRotate, "/toolrotate", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Rotate"), {T("R")}}, // 49
    {QZYNShortcut::ToolAffine, "/toolaffine", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Affine Transformation"), {T("A")}}, // 50
    {QZYNShortcut::ToolItalic, "/toolitalic", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Italization"), {S(QKeySequence::Italic)}}, // 51
    {QZYNShortcut::ToolFold, "/toolfold", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Mirror and Fold"), {T("F")}}, // 52
    {QZYNShortcut::ToolHl, "/toolhl", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Hidden Lines"), {T("H,L")}}, // 53
    {QZYNShortcut::ToolCn, "/toolcn", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Contouring"), {T("C,N")}}, // 54
    {QZYNShortcut::ToolTDiscon, "/tooltdiscon", Tool, "FN", QT_TRANSLATE_NOOP("FN", "T-Disconnector"), {T("T")}}, // 55
    {QZYNShortcut::ToolXDiscon, "/toolxdiscon", Tool, "FN", QT_TRANSLATE_NOOP("FN", "X-Disconnector"), {T("X")}}, // 56
    {QZYNShortcut::ToolIDiscon, "/toolidiscon", Tool, "FN", QT_TRANSLATE_NOOP("FN", "I-Disconnector"), {T("I")}}, // 57
    {QZYNShortcut::ToolImprove, "/toolimprove", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Improve ..."), {T("$")}}, // 58
    {QZYNShortcut::ToolRound, "/toolround", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Rounding"), {T("O")}}, // 59
    {QZYNShortcut::ToolStemAdjust, "/toolstemadjust", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Stem Adjustment"), {S(QKeySequence::Bold)}}, // 60
    {QZYNShortcut::ToolSenseOfRotation, "/toolsenseofrotation", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Sense of &Rotation"), {T(".")}}, // 61
    {QZYNShortcut::ToolSequenceOfPoints, "/toolsequenceofpoints", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Sequence of Points / Contours"), {T(":")}}, // 62
    {QZYNShortcut::ToolMerge, "/toolmerge", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Merge"), {T("M")}}, // 63
    {QZYNShortcut::ToolInterpolate, "/toolinterpolate", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Interpolation"), {T("%")}}, // 64
    {QZYNShortcut::ToolHinting, "/toolhinting", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Autohint"), {T("!")}}, // 65
    {QZYNShortcut::ToolReview, "/toolreview", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Review Changes"), {T("?")}}, // 66
    {QZYNShortcut::ToolConstruct, "/toolconstruct", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Construction"), {T("K")}}, // 67
    {QZYNShortcut::ToolQuickMode, "/toolquickmode", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Quick Mode"), {T("Q")}}, // 68
    {QZYNShortcut::ToolDigitize, "/tooldigitize", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Digitize"), {T("^")}}, // 69
    {QZYNShortcut::ToolShift, "/toolshift", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Shift"), {T("<")}}, // 70
    {QZYNShortcut::ToolShiftSmooth, "/toolshiftsmooth", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Shift Smooth"), {T(">")}}, // 71
    {QZYNShortcut::ToolGrid, "/toolgrid", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Grid"), {T("#")}}, // 72
    {QZYNShortcut::ToolGuidelines, "/toolguidelines", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Guidelines"), {T("|")}}, // 73
    {QZYNShortcut::ToolGlAdjust, "/toolgladjust", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Adjust to Guidelines"), {T("G")}}, // 74
    {QZYNShortcut::ToolBackground, "/toolbackground", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Background Glyph"), {T("B")}}, // 75
    {QZYNShortcut::ToolChannelize, "/toolchannelize", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Channelize"), {T("C,H")}}, // 76
    {QZYNShortcut::ToolCrop, "/toolcrop", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Crop"), {T("C,R")}}, // 77
    {QZYNShortcut::OptImage, "/optimage", Option, "FN", QT_TRANSLATE_NOOP("FN", "Image"), {T(",,I")}}, // 78
    {QZYNShortcut::OptOutline, "/optoutline", Option, "FN", QT_TRANSLATE_NOOP("FN", "Outline"), {T(",,O")}}, // 79
    {QZYNShortcut::OptPoints, "/optpoints", Option, "FN", QT_TRANSLATE_NOOP("FN", "Points"), {T(",,P")}}, // 80
    {QZYNShortcut::OptIndices, "/optindices", Option, "FN", QT_TRANSLATE_NOOP("FN", "Point Indices"), {T(",,N")}}, // 81
    {QZYNShortcut::OptIndiCnt, "/optindicnt", Option, "FN", QT_TRANSLATE_NOOP("FN", "Contour Indices"), {T(",,M")}}, // 82
    {QZYNShortcut::OptBaseline, "/optbaseline", Option, "FN", QT_TRANSLATE_NOOP("FN", "Baseline"), {T(",,0")}}, // 83
    {QZYNShortcut::OptHheaAscDsc, "/opthheaascdsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "hhea asc/dsc"), {T(",,1")}}, // 84
    {QZYNShortcut::OptTypoAscDsc, "/opttypoascdsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "typo asc/dsc"), {T(",,2")}}, // 85
    {QZYNShortcut::OptWinAscDsc, "/optwinascdsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "win asc/dsc"), {T(",,3")}}, // 86
    {QZYNShortcut::OptInflections, "/optinflections", Option, "FN", QT_TRANSLATE_NOOP("FN", "Inflections"), {T(",,S")}}, // 87
    {QZYNShortcut::OptFlatCurves, "/optflatcurves", Option, "FN", QT_TRANSLATE_NOOP("FN", "Flat Curves"), {T(",,L")}}, // 88
    {QZYNShortcut::OptStemsH, "/optstemsh", Option, "FN", QT_TRANSLATE_NOOP("FN", "H-Stems"), {T(",,H")}}, // 89
    {QZYNShortcut::OptStemsV, "/optstemsv", Option, "FN", QT_TRANSLATE_NOOP("FN", "V-Stems"), {T(",,V")}}, // 90
    {QZYNShortcut::OptStemsD, "/optstemsd", Option, "FN", QT_TRANSLATE_NOOP("FN", "D-Stems"), {T(",,D")}}, // 91
    {QZYNShortcut::OptStemsC, "/optstemsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "C-Stems"), {T(",,C")}}, // 92
    {QZYNShortcut::OptHints, "/opthints", Option, "FN", QT_TRANSLATE_NOOP("FN", "Hints"), {T(",,E")}}, // 93
    {QZYNShortcut::OptGuidelinesH, "/optguidelinesh", Option, "FN", QT_TRANSLATE_NOOP("FN", "H-Guidelines"), {T(",,X")}}, // 94
    {QZYNShortcut::OptGuidelinesV, "/optguidelinesv", Option, "FN", QT_TRANSLATE_NOOP("FN", "V-Guidelines"), {T(",,Y")}}, // 95
    {QZYNShortcut::OptGrid, "/optgrid", Option, "FN", QT_TRANSLATE_NOOP("FN", "Grid"), {T(",,G")}}, // 96
    {QZYNShortcut::OptGuidelinesC, "/optguidelinesc", Option, "FN", QT_TRANSLATE_NOOP("FN", "G-Guidelines"), {T(",,Z")}}, // 97
    {QZYNShortcut::OptTargetImage, "/opttargetimage", Option, "FN", QT_TRANSLATE_NOOP("FN", "Target Image"), {T(",,T")}}, // 98
    {QZYNShortcut::OptTargetOutline, "/opttargetoutline", Option, "FN", QT_TRANSLATE_NOOP("FN", "Target Outline"), {T(",,U")}}, // 99
    {QZYNShortcut::OptBackground, "/optbackground", Option, "FN", QT_TRANSLATE_NOOP("FN", "Background"), {T(",,B")}}, // 100
    {QZYNShortcut::OptWindingFill, "/optwindingfill", Option, "FN", QT_TRANSLATE_NOOP("FN", "Winding Fill"), {T(",,F")}}, // 101
    {QZYNShortcut::Secondary, "/secondary", Option, "FN", QT_TRANSLATE_NOOP("FN", "2nd Options"), {T("+")}}, // 102
    {QZYNShortcut::OsxWindowClose, "/osxwindowclose", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Close Window (on Mac OS X only)"), {T("Ctrl+W")}}, // 103
};

// Every row stands at the number its entry name gives.
constexpr bool rowsInEntryOrder()
{
    // Also catches a missing row. One left out in the middle shifts the later ids; one left out at
    // the end leaves a zero-filled row whose id is 0 instead of its index.
    for (int n = 0; n < QZYNShortcutSettings::NumEntries; ++n)
        if (table[n].id != n)
            return false;
    return true;
}
// The functions below read table[n] without a search, so a misplaced row would silently give an
// entry the key, label and defaults of another. A new entry therefore needs its row at the
// matching position.
static_assert(rowsInEntryOrder(), "shortcut rows out of entry order");

// Accepts 0 as well. Row 0 is a real row with null texts and no defaults, so callers get the same
// empty answers for it as for a number out of range.
bool validEntry(int n)
{
    return n >= 0 && n < QZYNShortcutSettings::NumEntries;
}

} // namespace

// Constructed before main() runs. It loads nothing at that point, because standard key bindings
// come from the platform theme, which is there only once the GUI application object exists.
QZYNShortcutObject uShortcuts;

// A new object holds the defaults and not empty lists; updateSettings() relies on this both for
// reading and for its first comparison.
QZYNShortcutSettings::QZYNShortcutSettings()
{
    setDefaults();
}

// Null for entry 0 and for a number out of range, so the result has to be tested before it is made
// into a key.
const char *QZYNShortcutSettings::entryKey(int n)
{
    return validEntry(n) ? table[n].key : nullptr;
}

const char *QZYNShortcutSettings::labelContext(int n)
{
    return validEntry(n) ? table[n].context : nullptr;
}

const char *QZYNShortcutSettings::labelSource(int n)
{
    return validEntry(n) ? table[n].label : nullptr;
}

// A number out of range gives Plain, the same kind as row 0, so the result alone doesn't show
// whether the entry exists.
QZYNShortcutSettings::LabelKind QZYNShortcutSettings::labelKind(int n)
{
    return validEntry(n) ? table[n].kind : Plain;
}

// Builds the list anew on each call, with no more than two sequences. Entry 44, for example, gives
// Ctrl+U followed by the platform's first zoom-in binding, or Ctrl+U alone if the platform has
// none.
QList<QKeySequence> QZYNShortcutSettings::defaultSequences(int n)
{
    QList<QKeySequence> list;
    if (!validEntry(n))
        return list;
    for (const ShortcutDefault &d : table[n].defaults) {
        if (d.text)
            list.append(QKeySequence(QString::fromLatin1(d.text), QKeySequence::PortableText));
        else if (d.standard > 0) {
            // A platform may list several bindings for a standard key, or none. Only the first is
            // taken, and with none the slot adds nothing, so the list may end up empty.
            const QList<QKeySequence> b = QKeySequence::keyBindings(QKeySequence::StandardKey(d.standard));
            if (!b.isEmpty())
                list.append(b.first());
        } else if (d.key)
            list.append(QKeySequence(d.key));
    }
    return list;
}

void QZYNShortcutSettings::setDefaults()
{
    // Starts at 1, as do the comparison and the settings loop below: entry 0 stands for no
    // shortcut.
    for (int n = 1; n < NumEntries; ++n)
        m_entries[n].append(defaultSequences(n));
}

// The order of the sequences within an entry counts too: Backspace, Del differs from Del,
// Backspace. This matters because QAction treats the first of its shortcuts as the primary one.
bool QZYNShortcutSettings::operator==(const QZYNShortcutSettings &o) const
{
    for (int n = 1; n < NumEntries; ++n)
        if (m_entries[n] != o.m_entries[n])
            return false;
    return true;
}

// An unknown number is led to entry 0, so a reference can be returned in every case. It points
// into this object and must not outlive it.
const QList<QKeySequence> &QZYNShortcutSettings::entry(int n) const
{
    return m_entries[validEntry(n) ? n : 0];
}

// For changing a list in place in an object the caller owns. The shared table is handed out as
// const by settings(), so there the read-only overload applies.
QList<QKeySequence> &QZYNShortcutSettings::entry(int n)
{
    return m_entries[validEntry(n) ? n : 0];
}

// A number out of range is ignored without notice. An empty list is accepted and leaves the entry
// without a shortcut.
void QZYNShortcutSettings::setEntry(int n, const QList<QKeySequence> &list)
{
    // Entry 0 stays empty.
    if (n > 0 && n < NumEntries)
        m_entries[n] = list;
}

// Reverses SequenceToString() in its portable form: "Backspace; Del" gives two sequences. Empty
// text gives an empty list and not one empty sequence, because empty parts are skipped.
QList<QKeySequence> QZYNShortcutSettings::PortableToSequence(const QString &text)
{
    QList<QKeySequence> list;
    for (const QString &part : text.split("; ", Qt::SkipEmptyParts))
        list.append(QKeySequence(part, QKeySequence::PortableText));
    return list;
}

// Joins with "; " because Qt already puts ", " between the key presses of one sequence: H then L,
// with Del as a second choice, becomes "H, L; Del". Only the portable form may be stored and
// parsed back; native text varies with platform and language.
QString QZYNShortcutSettings::SequenceToString(const QList<QKeySequence> &list, bool native)
{
    QString text;
    bool first = true;
    for (const QKeySequence &k : list) {
        const QString s = k.toString(native ? QKeySequence::NativeText : QKeySequence::PortableText);
        if (s.isEmpty())
            continue;
        // A flag is used instead of the loop position, since empty sequences are skipped: if the
        // first one is empty, the text still doesn't begin with a separator.
        if (!first)
            text += "; ";
        text += s;
        first = false;
    }
    return text;
}

// One loop serves all modes, so reading and writing can't drift apart in their keys. Only Read
// changes the lists.
void QZYNShortcutSettings::settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
{
    for (int n = 1; n < NumEntries; ++n) {
        const QString key = prefix + QString::fromLatin1(table[n].key);
        // Prepared for reading too: io() gets the current list as the text's starting value, which
        // is the defaults when updateSettings() calls this on a new object.
        QString text = SequenceToString(m_entries[n], false);
        uSet.io(key, text, mode);
        // The list is replaced as a whole, so empty text after the read leaves the entry with no
        // shortcut and doesn't bring its defaults back.
        if (mode == QZYNSettings::Read)
            m_entries[n] = PortableToSequence(text);
    }
}

// Leaves m_table to be created by updateSettings(); a null pointer there means that nothing has
// been loaded yet.
QZYNShortcutObject::QZYNShortcutObject() = default;

// The table is owned here, so references obtained from settings() end with this object. Deleting a
// null pointer is harmless if nothing was ever loaded.
QZYNShortcutObject::~QZYNShortcutObject()
{
    delete m_table;
}

// Loads on the first call and afterwards returns the held set without reading the store again. The
// table is later overwritten in place and not reallocated, so the reference stays valid and shows
// the new values.
const QZYNShortcutSettings &QZYNShortcutObject::settings()
{
    if (!m_table)
        updateSettings();
    return *m_table;
}

// Reads into a separate object first, so that the old set is still there to compare with. Returns
// true only if the held set changed.
bool QZYNShortcutObject::updateSettings()
{
    QZYNShortcutSettings read;
    read.settingsIO("/shortcuts", QZYNSettings::Read);
    // The first table starts with the defaults, so the first call compares the reading with those.
    // If they are equal it returns false, though the table has just been created.
    if (!m_table)
        m_table = new QZYNShortcutSettings;
    if (read == *m_table)
        return false;
    *m_table = read;
    return true;
}

// The signal goes out after the table has been replaced, so a slot that calls updateAS() gets the
// new sequences. A first load made through settings() drops the result of updateSettings() and so
// sends no signal.
void QZYNShortcutObject::checkPrefs()
{
    if (updateSettings())
        emit prefsChanged();
}

// Replaces all shortcuts of the action; entry 0 or an unknown number therefore clears them. The
// action keeps its own copy of the list, so a later change of settings reaches it only through
// another call.
void QZYNShortcutObject::updateAS(QAction *action, int entry)
{
    if (!action)
        return;
    action->setShortcuts(settings().entry(entry));
}

void QZYNShortcutObject::updateAST(QAction *action, int entry)
{
    // Needed in addition to the check in updateAS(), because the action is dereferenced below for
    // the tooltip.
    if (!action)
        return;
    // Done before the tooltip is updated, so that the action already carries its new shortcuts at
    // that point.
    updateAS(action, entry);
    QZYN::updateActionToolTip(*action);
}

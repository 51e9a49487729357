#include "qzynshortcuts.h"

#include <QAction>
#include <QtGlobal>

#include "qzyn.h"

namespace {

// One default key sequence: a key-sequence text, a standard key (the
// platform's first binding) or a key code.
struct ShortcutDefault
{
    const char *text;
    int standard;
    int key;
};

struct ShortcutEntry
{
    const char *key;
    QZYNShortcutSettings::LabelKind kind;
    const char *context;
    const char *label;
    ShortcutDefault defaults[2];
};

constexpr ShortcutDefault T(const char *text) { return {text, -1, 0}; }
constexpr ShortcutDefault S(QKeySequence::StandardKey k) { return {nullptr, int(k), 0}; }
constexpr ShortcutDefault C(int key) { return {nullptr, -1, key}; }

using QZYNSS = QZYNShortcutSettings;
constexpr auto Plain = QZYNSS::Plain;
constexpr auto Tool = QZYNSS::Tool;
constexpr auto Option = QZYNSS::Option;

// Entry key, label context and source, defaults of every entry.
const ShortcutEntry table[QZYNShortcutSettings::NumEntries] = {
    {nullptr, Plain, nullptr, nullptr, {}}, // 0
    {"/revert", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Revert to Saved"), {T("Ctrl+Alt+Z")}}, // 1
    {"/undo", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Undo"), {S(QKeySequence::Undo)}}, // 2
    {"/redo", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Redo"), {S(QKeySequence::Redo)}}, // 3
    {"/delete", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Delete"), {T("Backspace"), T("Del")}}, // 4
    {"/cut", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Cu&t"), {S(QKeySequence::Cut)}}, // 5
    {"/copy", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Copy"), {S(QKeySequence::Copy)}}, // 6
    {"/paste", Plain, "FN", QT_TRANSLATE_NOOP("FN", "P&aste"), {S(QKeySequence::Paste)}}, // 7
    {"/shiftpaste", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Paste && Shift"), {T("Ctrl+Shift+V")}}, // 8
    {"/grow", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Grow"), {T("Ctrl+G")}}, // 9
    {"/previous", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Previous"), {S(QKeySequence::MoveToPreviousWord)}}, // 10
    {"/next", Plain, "FN", QT_TRANSLATE_NOOP("FN", "&Next"), {S(QKeySequence::MoveToNextWord)}}, // 11
    {"/above", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Next File Above"), {T("Ctrl+Up")}}, // 12
    {"/below", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Next File Below"), {T("Ctrl+Down")}}, // 13
    {"/selectall", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Select All"), {S(QKeySequence::SelectAll)}}, // 14
    {"/zoomin", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Zoom In"), {T("U")}}, // 15
    {"/zoomout", Plain, "FN", QT_TRANSLATE_NOOP("FN", "Zoom Out"), {T("D")}}, // 16
    {"/resetdisplay", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Reset Display"), {T("F5"), T("Ctrl+R")}}, // 17
    {"/import", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Import"), {T("Ctrl+Shift+Alt+O")}}, // 18
    {"/export", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Export"), {T("Ctrl+Shift+Alt+S")}}, // 19
    {"/print", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Print"), {S(QKeySequence::Print)}}, // 20
    {"/appprefs", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Application Preferences"), {C(Qt::CTRL | Qt::Key_Comma)}}, // 21
    {"/applog", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Application Messages"), {T("Ctrl+L")}}, // 22
    {"/appclip", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Application Clipboard"), {T("Ctrl+Alt+V")}}, // 23
    {"/appquit", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Quit Application"), {S(QKeySequence::Quit)}}, // 24
    {"/filenew", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "New File"), {S(QKeySequence::New)}}, // 25
    {"/fileopen", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Open File"), {S(QKeySequence::Open)}}, // 26
    {"/fileclose", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Close File"), {T("Ctrl+E")}}, // 27
    {"/filecloseall", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Close All Files"), {T("Ctrl+Shift+E")}}, // 28
    {"/filesave", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Save File"), {S(QKeySequence::Save)}}, // 29
    {"/filesaveas", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Save File As"), {T("Ctrl+Shift+S")}}, // 30
    {"/filesaveall", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Save All Files"), {T("Ctrl+Alt+S")}}, // 31
    {"/numberdec", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Decimal"), {T("0,d")}}, // 32
    {"/numberhex", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Hexadecimal"), {T("0,x")}}, // 33
    {"/numbercmp", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Composite"), {T("0,c")}}, // 34
    {"/numberfit", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Numbers as Appropriate"), {T("0,0")}}, // 35
    {"/browserviewdump", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Show Data as Text"), {T("Ctrl+T")}}, // 36
    {"/funccharselectpoint", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Points"), {T("1")}}, // 37
    {"/funccharselectcontour", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Contours"), {T("2")}}, // 38
    {"/funccharselectgroup", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Groups"), {T("3")}}, // 39
    {"/funccharselectcharacter", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Selection Level Character"), {T("4")}}, // 40
    {"/funccharnew", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "New Character"), {S(QKeySequence::New)}}, // 41
    {"/funcchardup", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Duplicate Character"), {T("Ctrl+Shift+C")}}, // 42
    {"/funccharbkgswap", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Swap Background Character"), {T("/")}}, // 43
    {"/toolzoom", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Zoom"), {T("Ctrl+U"), S(QKeySequence::ZoomIn)}}, // 44
    {"/toolscroll", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Scroll by Hand"), {T("Ctrl+ ")}}, // 45
    {"/toolmeasure", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Measure"), {T("="), T("Enter")}}, // 46
    {"/toolscale", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Scale"), {T("S")}}, // 47
    {"/toolscalei", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Scale Intelligent"), {T("Shift+S")}}, // 48
    {"/toolrotate", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Rotate"), {T("R")}}, // 49
    {"/toolaffine", Tool, "FN", QT_TRANSLATE_NOOP("FN", "&Affine Transformation"), {T("A")}}, // 50
    {"/toolitalic", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Italization"), {S(QKeySequence::Italic)}}, // 51
    {"/toolfold", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Mirror and Fold"), {T("F")}}, // 52
    {"/toolhl", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Hidden Lines"), {T("H,L")}}, // 53
    {"/toolcn", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Contouring"), {T("C,N")}}, // 54
    {"/tooltdiscon", Tool, "FN", QT_TRANSLATE_NOOP("FN", "T-Disconnector"), {T("T")}}, // 55
    {"/toolxdiscon", Tool, "FN", QT_TRANSLATE_NOOP("FN", "X-Disconnector"), {T("X")}}, // 56
    {"/toolidiscon", Tool, "FN", QT_TRANSLATE_NOOP("FN", "I-Disconnector"), {T("I")}}, // 57
    {"/toolimprove", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Improve ..."), {T("$")}}, // 58
    {"/toolround", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Rounding"), {T("O")}}, // 59
    {"/toolstemadjust", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Stem Adjustment"), {S(QKeySequence::Bold)}}, // 60
    {"/toolsenseofrotation", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Sense of &Rotation"), {T(".")}}, // 61
    {"/toolsequenceofpoints", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Sequence of Points / Contours"), {T(":")}}, // 62
    {"/toolmerge", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Merge"), {T("M")}}, // 63
    {"/toolinterpolate", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Interpolation"), {T("%")}}, // 64
    {"/toolhinting", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Autohint"), {T("!")}}, // 65
    {"/toolreview", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Review Changes"), {T("?")}}, // 66
    {"/toolconstruct", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Construction"), {T("K")}}, // 67
    {"/toolquickmode", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Quick Mode"), {T("Q")}}, // 68
    {"/tooldigitize", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Digitize"), {T("^")}}, // 69
    {"/toolshift", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Shift"), {T("<")}}, // 70
    {"/toolshiftsmooth", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Shift Smooth"), {T(">")}}, // 71
    {"/toolgrid", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Grid"), {T("#")}}, // 72
    {"/toolguidelines", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Guidelines"), {T("|")}}, // 73
    {"/toolgladjust", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Adjust to Guidelines"), {T("G")}}, // 74
    {"/toolbackground", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Background Glyph"), {T("B")}}, // 75
    {"/toolchannelize", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Channelize"), {T("C,H")}}, // 76
    {"/toolcrop", Tool, "FN", QT_TRANSLATE_NOOP("FN", "Crop"), {T("C,R")}}, // 77
    {"/optimage", Option, "FN", QT_TRANSLATE_NOOP("FN", "Image"), {T(",,I")}}, // 78
    {"/optoutline", Option, "FN", QT_TRANSLATE_NOOP("FN", "Outline"), {T(",,O")}}, // 79
    {"/optpoints", Option, "FN", QT_TRANSLATE_NOOP("FN", "Points"), {T(",,P")}}, // 80
    {"/optindices", Option, "FN", QT_TRANSLATE_NOOP("FN", "Point Indices"), {T(",,N")}}, // 81
    {"/optindicnt", Option, "FN", QT_TRANSLATE_NOOP("FN", "Contour Indices"), {T(",,M")}}, // 82
    {"/optbaseline", Option, "FN", QT_TRANSLATE_NOOP("FN", "Baseline"), {T(",,0")}}, // 83
    {"/opthheaascdsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "hhea asc/dsc"), {T(",,1")}}, // 84
    {"/opttypoascdsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "typo asc/dsc"), {T(",,2")}}, // 85
    {"/optwinascdsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "win asc/dsc"), {T(",,3")}}, // 86
    {"/optinflections", Option, "FN", QT_TRANSLATE_NOOP("FN", "Inflections"), {T(",,S")}}, // 87
    {"/optflatcurves", Option, "FN", QT_TRANSLATE_NOOP("FN", "Flat Curves"), {T(",,L")}}, // 88
    {"/optstemsh", Option, "FN", QT_TRANSLATE_NOOP("FN", "H-Stems"), {T(",,H")}}, // 89
    {"/optstemsv", Option, "FN", QT_TRANSLATE_NOOP("FN", "V-Stems"), {T(",,V")}}, // 90
    {"/optstemsd", Option, "FN", QT_TRANSLATE_NOOP("FN", "D-Stems"), {T(",,D")}}, // 91
    {"/optstemsc", Option, "FN", QT_TRANSLATE_NOOP("FN", "C-Stems"), {T(",,C")}}, // 92
    {"/opthints", Option, "FN", QT_TRANSLATE_NOOP("FN", "Hints"), {T(",,E")}}, // 93
    {"/optguidelinesh", Option, "FN", QT_TRANSLATE_NOOP("FN", "H-Guidelines"), {T(",,X")}}, // 94
    {"/optguidelinesv", Option, "FN", QT_TRANSLATE_NOOP("FN", "V-Guidelines"), {T(",,Y")}}, // 95
    {"/optgrid", Option, "FN", QT_TRANSLATE_NOOP("FN", "Grid"), {T(",,G")}}, // 96
    {"/optguidelinesc", Option, "FN", QT_TRANSLATE_NOOP("FN", "G-Guidelines"), {T(",,Z")}}, // 97
    {"/opttargetimage", Option, "FN", QT_TRANSLATE_NOOP("FN", "Target Image"), {T(",,T")}}, // 98
    {"/opttargetoutline", Option, "FN", QT_TRANSLATE_NOOP("FN", "Target Outline"), {T(",,U")}}, // 99
    {"/optbackground", Option, "FN", QT_TRANSLATE_NOOP("FN", "Background"), {T(",,B")}}, // 100
    {"/optwindingfill", Option, "FN", QT_TRANSLATE_NOOP("FN", "Winding Fill"), {T(",,F")}}, // 101
    {"/secondary", Option, "FN", QT_TRANSLATE_NOOP("FN", "2nd Options"), {T("+")}}, // 102
    {"/osxwindowclose", Plain, "QZYNShortcutModel", QT_TRANSLATE_NOOP("QZYNShortcutModel", "Close Window (on Mac OS X only)"), {T("Ctrl+W")}}, // 103
};

bool validEntry(int n)
{
    return n >= 0 && n < QZYNShortcutSettings::NumEntries;
}

} // namespace

QZYNShortcutObject uShortcuts;

QZYNShortcutSettings::QZYNShortcutSettings()
{
    setDefaults();
}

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

QZYNShortcutSettings::LabelKind QZYNShortcutSettings::labelKind(int n)
{
    return validEntry(n) ? table[n].kind : Plain;
}

QList<QKeySequence> QZYNShortcutSettings::defaultSequences(int n)
{
    QList<QKeySequence> list;
    if (!validEntry(n))
        return list;
    for (const ShortcutDefault &d : table[n].defaults) {
        if (d.text)
            list.append(QKeySequence(QString::fromLatin1(d.text), QKeySequence::PortableText));
        else if (d.standard > 0) {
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
    for (int n = 1; n < NumEntries; ++n)
        m_entries[n].append(defaultSequences(n));
}

bool QZYNShortcutSettings::operator==(const QZYNShortcutSettings &o) const
{
    for (int n = 1; n < NumEntries; ++n)
        if (m_entries[n] != o.m_entries[n])
            return false;
    return true;
}

const QList<QKeySequence> &QZYNShortcutSettings::entry(int n) const
{
    return m_entries[validEntry(n) ? n : 0];
}

QList<QKeySequence> &QZYNShortcutSettings::entry(int n)
{
    return m_entries[validEntry(n) ? n : 0];
}

void QZYNShortcutSettings::setEntry(int n, const QList<QKeySequence> &list)
{
    // Entry 0 stays empty.
    if (n > 0 && n < NumEntries)
        m_entries[n] = list;
}

QList<QKeySequence> QZYNShortcutSettings::PortableToSequence(const QString &text)
{
    QList<QKeySequence> list;
    for (const QString &part : text.split("; ", Qt::SkipEmptyParts))
        list.append(QKeySequence(part, QKeySequence::PortableText));
    return list;
}

QString QZYNShortcutSettings::SequenceToString(const QList<QKeySequence> &list, bool native)
{
    QString text;
    bool first = true;
    for (const QKeySequence &k : list) {
        const QString s = k.toString(native ? QKeySequence::NativeText : QKeySequence::PortableText);
        if (s.isEmpty())
            continue;
        if (!first)
            text += "; ";
        text += s;
        first = false;
    }
    return text;
}

void QZYNShortcutSettings::settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
{
    for (int n = 1; n < NumEntries; ++n) {
        const QString key = prefix + QString::fromLatin1(table[n].key);
        QString text = SequenceToString(m_entries[n], false);
        uSet.io(key, text, mode);
        if (mode == QZYNSettings::Read)
            m_entries[n] = PortableToSequence(text);
    }
}

QZYNShortcutObject::QZYNShortcutObject() = default;

QZYNShortcutObject::~QZYNShortcutObject()
{
    delete m_table;
}

const QZYNShortcutSettings &QZYNShortcutObject::settings()
{
    if (!m_table)
        updateSettings();
    return *m_table;
}

bool QZYNShortcutObject::updateSettings()
{
    QZYNShortcutSettings read;
    read.settingsIO("/shortcuts", QZYNSettings::Read);
    if (!m_table)
        m_table = new QZYNShortcutSettings;
    if (read == *m_table)
        return false;
    *m_table = read;
    return true;
}

void QZYNShortcutObject::checkPrefs()
{
    if (updateSettings())
        emit prefsChanged();
}

void QZYNShortcutObject::updateAS(QAction *action, int entry)
{
    if (!action)
        return;
    action->setShortcuts(settings().entry(entry));
}

void QZYNShortcutObject::updateAST(QAction *action, int entry)
{
    if (!action)
        return;
    updateAS(action, entry);
    QZYN::updateActionToolTip(*action);
}

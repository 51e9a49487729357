// The key prefixes of the settings store, in one place: every key of an
// editor function, a display window or the glyph editor's tool pages is built
// from these.
#pragma once
#include <QString>

namespace QZYNSettingsKeys {

// Editor functions (tools and commands): "/function/<word>/<field>".
inline const char FunctionPrefix[] = "/function/";
// Display windows (geometry and switches): "/display/<name>...".
inline const char DisplayPrefix[] = "/display/";
// The glyph editor and its settings pages: "/tool/<...>".
inline const char ToolPrefix[] = "/tool/";

inline QString functionKey(const QString &path) { return QLatin1String(FunctionPrefix) + path; }
inline QString displayKey(const QString &path) { return QLatin1String(DisplayPrefix) + path; }
inline QString toolKey(const QString &path) { return QLatin1String(ToolPrefix) + path; }

// The glyph editor's records: its functions' shared options (autohinting,
// SMF and Unihan data), its user interface, and the foreground and
// background glyph displays.
inline QString glyphEditorFunctions() { return toolKey("gedt/func"); }
inline QString glyphEditorUi() { return toolKey("gedt/ui"); }
inline QString glyphEditorForeground() { return toolKey("gedt/frg"); }
inline QString glyphEditorBackground() { return toolKey("gedt/bkg"); }

// The number settings that count or limit something, with the range each
// takes: a stored value beyond it keeps the default, and a warning names
// the key (QZYNSettings::numberIO).
struct Range
{
    const char *key;
    qint64 low, high;
};
// Lines the message window keeps.
inline constexpr Range MessengerLines{"/display/messenger/lines", 100, 10000000};
// The external feature compiler's time limit in seconds, and its
// address-space limit in MB (1 TB at most).
inline constexpr Range FeatureCompilerSeconds{"/tool/featurecompilerseconds", 1, 86400};
inline constexpr Range FeatureCompilerMemory{"/tool/featurecompilermemory", 16, qint64(1) << 20};

}  // namespace QZYNSettingsKeys

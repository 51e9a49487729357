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

}  // namespace QZYNSettingsKeys

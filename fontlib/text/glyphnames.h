// Glyph names for the text formats the font exchange writes: a font's names
// as one format can hold them, each glyph named once, so that a reader of
// the file finds every glyph by its name. The writers and the import's
// glyph-name lists take the names from here alike.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GlyphNameSubstitutes {
    // The name of each glyph by glyph id: its own, or the generated one.
    std::vector<std::string> names;
    // The glyphs whose names the format cannot hold, and those that share the name of a glyph before them;
    // ascending glyph ids.
    std::vector<uint32_t> unwritable, repeated;
    bool changed() const { return !unwritable.empty() || !repeated.empty(); }
};

// The names of count glyphs (names[i] the name of glyph i; null is an empty
// name) for a format that holds a name when holds(name) is true (without
// holds: a name that is not empty): a name it cannot hold, and, when the
// names are to be unique, each further glyph of a name several glyphs share
// (the first glyph keeps it), become "glyph" and the glyph id in five
// digits, the name fontTools gives a glyph without one, with ".1", ".2" ...
// added where that name is a name of the list already.
GlyphNameSubstitutes glyphNameSubstitutes(const char *const *names, uint32_t count, bool (*holds)(const char *),
                                          bool unique = true);

// A name for a message: printable ASCII but '"' and the backslash as it is,
// any other byte as \xNN.
std::string glyphNameShown(const char *name);

// The glyphs of a list of glyph ids as one message text: "5 \"A\" as
// \"glyph00005\", 9 \"A\" as \"glyph00009\"" (id, old name shown with \xNN
// for bytes outside printable ASCII, new name), at most limit of them,
// then ", and 7 more".
std::string glyphNameChanges(const std::vector<uint32_t> &glyphs, const char *const *oldNames,
                             const GlyphNameSubstitutes &made, size_t limit = 20);

// The check of a settings file before the settings store reads it. The
// store's text form (the INI form of Qt's settings object) keeps values
// that are no plain text as "@Variant(...)": a binary stream that names a
// type and then claims counts and lengths. The settings object decodes a
// whole section at its first access and trusts those claims (a list that
// claims 2^31-1 items is allocated before its first item is read, and the
// failed allocation ends the program), so a file edited by hand or damaged
// on disk could end the program at every start.
//
// LIB_Conf_Check splits the text into its lines exactly as that reader
// does, unescapes every value and walks each stream value through the
// layouts of the types the store may hold, checking each count and length
// against the bytes that are there and the depth of nested lists and maps.
// A key line whose value is refused, or whose stream value names a type
// the store never holds (pictures, fonts, foreign types) or a time zone
// whose name climbs out of the system's zone folder (the store opens the
// zone's file by it), or, in a file that begins with a byte order mark
// (whose bytes between escapes the store decodes as UTF-8), holds such
// bytes beyond ASCII, is reported with
// its place in the text, so that the caller can leave it out; the text
// beyond a number of keys is dropped too. The result's Mended is that text
// without them.
//
// A byte order mark at the start of a line other than the text's first
// (a file pasted into another, an editor that marks every part it writes)
// makes the line mean nothing to the store: a section header becomes no
// header (its keys are read, and written back, under the section before)
// and a key gets the mark's bytes in its name. Such marks are left out and
// the line kept, each line named once (Kept, with its line number).
//
// Leaving lines out can change how the rest reads: a byte order mark that
// followed the lines left out begins the text then, and the store decodes
// all of it as UTF-8; a section header left out puts its keys under
// another name. LIB_Conf_Mend therefore checks the mended text again until
// a check finds nothing more: its Text is the text the store may read.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct LIB_Conf_Limits {
    size_t Max_Keys = 65536; // key lines kept; the text from the next one on is dropped
    int Max_Depth = 32;      // lists and maps within each other
};

// A key line that is left out, or the byte order marks a line begins with.
struct LIB_Conf_Refused {
    std::string Key;        // as the program names it: "/display/font/zoom"
    size_t Begin = 0;       // its bytes in the text, its line end included
    size_t End = 0;
    std::string Why;        // "a list of 2147483647 items in 4 bytes"
    // Only the marks at the line's start (Begin..End) are left out, the
    // line is kept: Key is then the line's header ("[tool]") or key.
    bool Kept = false;
    size_t Line = 0;        // the line's number in the text, from 1
};

struct LIB_Conf_Result {
    std::vector<LIB_Conf_Refused> Refused;
    size_t Keys = 0;                       // key lines read before the cut
    size_t Cut = std::string::npos;        // where the dropped rest begins
    std::string Cut_Key;                   // the first key dropped there (empty: a cut line)
    bool Sound() const { return Refused.empty() && Cut == std::string::npos; }
    // The text without the refused lines and the dropped rest.
    std::string Mended(const char *Data, size_t Size) const;
};

// The text the store may read, and everything left out on the way there.
struct LIB_Conf_Mended {
    std::string Text;                      // checked sound as it is
    // Every line left out, in the order found; Begin and End are places
    // in the text of the pass that found it (Passes counts them).
    std::vector<LIB_Conf_Refused> Refused;
    size_t Keys = 0;                       // key lines of the first pass before its cut
    bool Cut = false;                      // the rest beyond the limits left out
    std::string Cut_Key;                   // the first key dropped there (empty: a cut line)
    int Passes = 0;                        // checks made, the last one sound
    bool Changed() const { return !Refused.empty() || Cut; }
};

// Checks Size bytes of a settings text. Truncated: the bytes are the start
// of a longer file, whose last line, perhaps cut, is dropped.
LIB_Conf_Result LIB_Conf_Check(const char *Data, size_t Size, bool Truncated,
                               const LIB_Conf_Limits &Limits = LIB_Conf_Limits());
// Checks the text, then its mended text, until a check finds it sound.
// Each pass that is not sound leaves out at least one line, so the passes
// end; the text of the last is the result.
LIB_Conf_Mended LIB_Conf_Mend(const char *Data, size_t Size, bool Truncated,
                              const LIB_Conf_Limits &Limits = LIB_Conf_Limits());

// The line buffer of the class member listings of the feature file writer:
// items " \name" appended to the current line, which is written out and
// continued with eight blanks once it holds more than 80 characters. The
// buffer grows with its text, so a long glyph name never overruns it.
#include <string>

#include "featurewriter.h"

namespace {
std::string zeile;
} // namespace

void init_zeile() { zeile.clear(); }

void store_name(const char *name, FILE *pDump)
{
    if (zeile.size() > 80) {
        flush_zeile(pDump);
        fputs("\n", pDump);
        zeile.assign(8, ' ');
    }
    zeile += " \\";
    zeile += name ? name : "";
}

void flush_zeile(FILE *pDump)
{
    fputs(zeile.c_str(), pDump);
    zeile.clear();
}

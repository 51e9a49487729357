// Strings, character data and text files: the room's entry header.
//
// Files: `zynstring` (editable byte strings, cursors, edit stacks),
// `stringlist` (lists of strings and string pairs), `string2sid`
// (string-to-id tables), `convertutf` (UTF-8, UTF-16 and UTF-32), `chafun`
// (character layout tables, the process-wide `ChaList`), `tablefile`
// (delimited text tables and their sort settings), `unihan` (the Unihan
// database), `smf` (SMF element and stroke data), `glyphnames` (glyph names
// as a text format holds them, each glyph named once). Uses sfnt/ only (status
// codes, messages, memory).
#pragma once

#include "chafun.h"
#include "convertutf.h"
#include "glyphnames.h"
#include "smf.h"
#include "string2sid.h"
#include "stringlist.h"
#include "tablefile.h"
#include "unihan.h"
#include "zynstring.h"

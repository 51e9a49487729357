// Script, language and character-set reference data: the Unicode character
// names and the conversion of one character to the Windows Western code page.
#pragma once
#include <cstdint>
#include <cstdio>

// One language or character set: its code points and which a font maps.
struct LANGUAGE_TABLE {
    char *language;
    int32_t number_of_unicodes;
    int32_t number_of_unicodes_found_in_array;
    int32_t *unicodes;        // ascending, no duplicates after building
    int32_t *found_in_array;  // flag per code point, parallel to unicodes
};

struct ScriptLanguageTable {
    char *script_name;
    int32_t importance;  // first sort key of the scripts, higher first
    int32_t number_of_languages;
    LANGUAGE_TABLE *langtab;
};

struct ScriptIndexTable {
    int32_t number_of_scripts;
    ScriptLanguageTable *ScriLangTab;
};

// The built-in table of 205 languages and character sets under 19 scripts.
ScriptIndexTable *init_sprachen();
void free_ScriptIndexTable(ScriptIndexTable **ppSIT);
LANGUAGE_TABLE *init_language(ScriptIndexTable *pSIT, const char *script_name, const char *language_name);
int set_script_importance(ScriptIndexTable *pSIT, const char *script_name, int32_t importance);
int append_ucodes(LANGUAGE_TABLE *langtab, const int32_t *ucodes, int32_t num_ucodes);
int append_char(LANGUAGE_TABLE *langtab, int32_t ucode);
int append_range(LANGUAGE_TABLE *langtab, int32_t first_ucode, int32_t last_ucode);
int append_ascii(LANGUAGE_TABLE *langtab, const char *string);
int sort_ScriptIndexTable(ScriptIndexTable *pSIT);
int scriptcompare(const void *a, const void *b);
int languagecompare(const void *a, const void *b);
int nodouble_list_table(ScriptIndexTable *pSIT);
int fill_statistic_flag(ScriptIndexTable *pSIT, const int32_t *unicode_arr, int32_t lunicode_arr);
const int32_t *is_number_in_array(int32_t number, const int32_t *parray, int32_t lenarray);
int dump_statistic(const ScriptIndexTable *pSIT);
int dump_ScriptIndexTable(const ScriptIndexTable *pSIT);
// Writes the table as UTF-8 text into path ("languages.utf8" when null),
// beside it and renamed over it once complete; 0, or EOF when it cannot be
// written (the old file stays).
int utf8output_ScriptIndexTable(const ScriptIndexTable *pSIT, const char *path = nullptr);
int utf8outasciistring(FILE *fp, const char *string);
int utf8out(FILE *fp, uint32_t iuni);

struct UNICODE_NAMES {
    int32_t unicode;
    const char *name;
};

// The names of every code point that Unicode 5.2.0 assigns, ascending.
const UNICODE_NAMES *UnicodeNamesTable(int32_t *count);
// Name of a code point, "UNKNOWN" when the table does not hold it.
const char *unicode2name(int32_t unicode);
int unicompare(const void *a, const void *b);

// One character in the Windows Western code page; "*" when it has none.
unsigned char UniToAnsi(unsigned short usUni);

// Delimited text tables: lines split into fields at any of a set of separator
// characters; every field remembers the separator that ended it, so a table
// is written back exactly as read.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

struct SPALTE {
    char *str;       // the field's text
    char delimiter;  // separator that ended it; 0 when it ran to the line's end
};

struct ZEILE {
    int32_t num_alloc_spalten;
    int32_t num_spalten;
    SPALTE *spalte;
    char *ganze_zeile; // the whole line as read, without its line end
};

struct TABELLE {
    int32_t num_alloc_zeilen;
    int32_t num_zeilen;
    ZEILE *zeile;
};

// Sort settings last given to sort_table, read by zeilencompare for callers
// that sort with it themselves; sort_table passes its settings along itself.
extern int32_t ispalt_sort;
extern int32_t sort_method; // 0 numeric, otherwise text
extern int32_t order_sort;  // +1 ascending, -1 descending

int readtable(TABELLE **pptab, const char *filename, const char *seps);
int readtable_discard_comments(TABELLE **pptab, const char *filename, const char *comment, const char *seps);
int freetable(TABELLE **pptab);
int freezeile(TABELLE *ptab, int32_t izeile);
int printtable(const TABELLE *ptab, const char *filename);
int printtablefor_(TABELLE **pptab, const char *filename, int32_t *ista, int filename_len);
int listtable(const TABELLE *ptab);
int insert_missing_delimiter(TABELLE *ptab, const char *delimiter);
int del_leading_trailing_blanks(TABELLE *ptab);
void delete_leading_blanks(char *string);
void delete_trailing_blanks(char *s);
int check_for_blanks(const TABELLE *ptab);
int delete_line(TABELLE *ptab, int32_t line);
int insert_line(TABELLE *ptab, int32_t line);
int insert_column(TABELLE *ptab, int32_t line, int32_t column, const char *content, const char *separator);
int sort_table(TABELLE *ptab, int32_t column, int32_t imethod, int32_t order);
int zeilencompare(const void *p1, const void *p2);
char *stringbreak(char **pptr, const char *seps, char *separator);

// Reads one whole line of any length without its line end (LF, CR or CR LF);
// false at the end of the stream.
bool zynreadline(FILE *stream, std::string &line);

// Status families in one list each. A family keeps the name, code and text
// of each of its statuses in one list macro, FAMILY_LIST(X) expanding
// X(name, code, text) once a status; its constants (UTIL_STATUS_ENUMERATOR
// in an enum, or UTIL_STATUS_CONSTANT), its table (UTIL_STATUS_ENTRY), the
// text function over the table (utilStatusText) and its tests are all made
// from that list, so that a code cannot come without its text.
#pragma once
#include <cstddef>
#include <cstdint>

struct UtilStatusEntry
{
    int32_t code;
    const char *name;
    const char *text;
};

#define UTIL_STATUS_ENUMERATOR(name, code, text) name = code,
#define UTIL_STATUS_CONSTANT(name, code, text) constexpr int32_t name = code;
#define UTIL_STATUS_ENTRY(name, code, text) {code, #name, text},

// The text of code in a family's table; null when the table does not list it.
template <size_t N> constexpr const char *utilStatusText(const UtilStatusEntry (&table)[N], int32_t code)
{
    for (const UtilStatusEntry &e : table)
        if (e.code == code)
            return e.text;
    return nullptr;
}

// The text of code in a family's table, or fallback (the family's word for
// a code it does not list).
template <size_t N>
constexpr const char *utilStatusTextOr(const UtilStatusEntry (&table)[N], int32_t code, const char *fallback)
{
    const char *text = utilStatusText(table, code);
    return text ? text : fallback;
}

// The text of code in a family whose statuses another family's codes carry
// shifted by base (a loader passing on the status of the reader it runs,
// in the reader's words); null when code - base is not in the table.
template <size_t N>
constexpr const char *utilStatusTextAt(const UtilStatusEntry (&table)[N], int32_t base, int32_t code)
{
    return code >= base ? utilStatusText(table, code - base) : nullptr;
}

// A family as an enum of its constants, its table and its text function
// (fallback for a code it does not list), all from its list.
#define UTIL_STATUS_FAMILY(LIST, TABLE, function, fallback)                                     \
    enum { LIST(UTIL_STATUS_ENUMERATOR) };                                                        \
    inline constexpr UtilStatusEntry TABLE[] = {LIST(UTIL_STATUS_ENTRY)};                         \
    inline const char *function(int32_t status) { return utilStatusTextOr(TABLE, status, fallback); }

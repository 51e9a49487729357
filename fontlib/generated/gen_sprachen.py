#!/usr/bin/python3
"""Generate the code point lists of the built-in language and character-set
table (205 entries under 19 scripts).

Sources, all public data that Debian packages ship:
  - unicode-cldr-core: the main exemplar characters of each language
    (/usr/share/unicode/cldr/common/main/*.xml), with their capitals;
  - glibc's character maps (/usr/share/i18n/charmaps) for the CJK standards,
    the Macintosh repertoire and the Windows/IBM code pages whose union stands
    for WGL4;
  - python3-fonttools: the ISOAdobe charset names and the Adobe Glyph List
    for Adobe Latin 1;
  - the fixed lists of this table (the EXPLICIT entries below).
Every Latin entry holds A-Z and a-z, every Cyrillic entry the base set
U+0410-U+044F, every Arabic-script entry the Arabic base set.

Run from the repository root:
  /usr/bin/python3 fontlib/generated/gen_sprachen.py
It writes fontlib/generated/sprachdata.h and sprachdata.cpp.
"""
import gzip
import os
import re

from fontTools import agl
from fontTools.cffLib import cffISOAdobeStrings

HERE = os.path.dirname(os.path.abspath(__file__))
CLDR = "/usr/share/unicode/cldr/common/main"
CHARMAPS = "/usr/share/i18n/charmaps"


def R(spec):
    """Code points from a text of hexadecimal values and ranges."""
    out = []
    for tok in spec.split():
        a, _, b = tok.partition("-")
        out += range(int(a, 16), int(b or a, 16) + 1)
    return out


LATIN_BASE = R("0041-005A 0061-007A")
CYR_BASE = R("0410-044F")
ARAB_BASE = R("05C3-05C4 060C 061B 061F 0621-063A 0640-0655 0660-066D 0670 06A4 06CC 06F0 "
              "FC5E-FC63 FDF2")
KS_LATER = {0x20AC, 0x00AE, 0x327E}
GREEK = R("0374-0375 037A 037E 0384-038A 038C 038E-03A1 03A3-03CE")

EXPLICIT = {
    "Afar": R("0041-0049 004B-004F 0051-0055 0057 0059 0061-0069 006B-006F 0071-0075 0077 0079"),
    "Comorian": [ord(c) for c in "ABCDEFGHIJKLMNOPRSTUWYZabcdefghijklmnoprstuwyz"],
    "German": R("0041-005A 0061-007A 00AB 00BB 00C4 00D6 00DC 00DF 00E4 00F6 00FC 2018 201A 201C "
                "201E 2039-203A"),
    "Hawaiian": R("0041-005A 0061-007A 0100-0101 0112-0113 012A-012B 014C-014D 016A-016B"),
    "Russian": R("00AB 00BB 0401 0406 0410-044F 0451 0456 0462-0463 0472-0475 2039-203A"),
    "Nanai": CYR_BASE,
    "Greek": GREEK,
    "Polytonic Greek": GREEK + R(
        "1F00-1F15 1F18-1F1D 1F20-1F45 1F48-1F4D 1F50-1F57 1F59 1F5B 1F5D 1F5F-1F7D 1F80-1FB4 "
        "1FB6-1FC4 1FC6-1FD3 1FD6-1FDB 1FDD-1FEF 1FF2-1FF4 1FF6-1FFE"),
    "Arabic": ARAB_BASE,
    "Farsi": ARAB_BASE + R("067E 0686 0698 06A9 06AF 06C0 06CC 06F0-06F9"),
    "Hebrew": R("05AF-05B9 05BB-05C3 05D0-05EA"),
    "Armenian": R("0531-0556 055A-055F 0561-0586 0589-058A"),
    "Georgian": R("10D0-10F0"),
    "Thai": R("0E01-0E3A 0E3F-0E5B"),
    "Hindi": R("0901-0939 093C-094D 0950-0954 0958-0970 097B-097F"),
    "Nepali": R("0901-0939 093C-094D 0950-0954 0958-0970 097B-097F"),
    "Myanmar": R("1000-1059"),
    "Dhivehi": R("0780-07B1"),
    "Amharic": R("1200-1248 124A-124D 1250-1256 1258 125A-125D 1260-1288 128A-128D 1290-12B0 "
                 "12B2-12B5 12B8-12BE 12C0 12C2-12C5 12C8-12D6 12D8-1310 1312-1315 1318-135A "
                 "135F-137C"),
    "Dzongkha": R("0F00-0F47 0F49-0F6C 0F71-0F8B 0F90-0F97 0F99-0FBC 0FBE-0FCC 0FCE-0FD4"),
    "ZYN++_OTF_Standard": R(
        "0020-007E 00A0-017F 018F 0192 01C4-01D4 01DD 01E6-01E7 01F4-01F5 01FA-0201 0218-021B "
        "0226-0227 0237 0259 02C6-02C7 02C9 02D8-02DD 04D8-04D9 1E1E 1E80-1E85 1EF2-1EF3 "
        "2011-2015 2017-201E 2020-2022 2026 2030 2039-203A 203E 2044 20A3-20A4 20A7 20AC 2101 "
        "2105 2113 2117 2122 2126 212E 2202 2205-2206 220F 2211-2212 2218-221A 221E 222B 223C "
        "2243 2248 2260 2264-2265 FB00-FB04"),
    "ZYN++_OTF_Plus": R(
        "0020-007E 00A0-017F 018F 0192 01A0-01A1 01AF-01B0 01C4-01D4 01DD 01E6-01E7 01F4-01F5 "
        "01FA-0201 0218-021B 0226-0227 0237 0259 02BB-02BC 02C6-02C7 02C9 02D8-02DD 037E "
        "0384-0386 0388-038A 038C 038E-03A1 03A3-03CE 03D1 03D5 0400-045F 0490-0493 0496-0497 "
        "049A-049D 04A2-04A3 04AE-04B3 04B6-04B9 04BB 04C0 04CF 04D8-04D9 04E2-04E3 04E8-04E9 "
        "04EE-04EF 1E1E 1E80-1E85 1EA0-1EF9 2011-2015 2017-201E 2020-2022 2026 2030 2039-203A "
        "203E 2044 20A3-20A4 20A7 20AB-20AC 20B4 2101 2105 2113 2116-2117 2122 2126 212E 2202 "
        "2205-2206 220F 2211-2212 2218-221A 221E 222B 223C 2243 2248 2260 2264-2265 FB00-FB04"),
    "Adobe_Cyrillic_1": R("0401-040C 040E-044F 0451-045C 045E-045F 0462-0463 0472-0475 "
                          "0490-0491 04C0 04D9"),
}
EXPLICIT["Tigrinya"] = EXPLICIT["Amharic"]

# (script, entry, CLDR locales or None) in the order the table is built.
LATIN = [
    ("Afar", None), ("Afrikaans", "af"), ("Albanian", "sq"), ("Azerbaijani", "az"),
    ("Basque", "eu"), ("Belarusian", None), ("Bislama", None), ("Bosnian", "bs"),
    ("Breton", "br"), ("Catalan", "ca"), ("Chamorro", None), ("Chichewa", None),
    ("Comorian", None), ("Croatian", "hr"), ("Czech", "cs"), ("Danish", "da"), ("Dutch", "nl"),
    ("English", "en"), ("Esperanto", "eo"), ("Estonian", "et"), ("Faroese", "fo"),
    ("Fijian", None), ("Filipino/Tagalog", "fil"), ("Finnish", "fi"), ("Flemish", "nl"),
    ("French", "fr"), ("Gaelic (Irish)", "ga"), ("Gaelic (Manx)", "gv"),
    ("Gaelic (Scottish)", "gd"), ("Gagauz", None), ("German", None), ("Gikuyu", "ki"),
    ("Gilbertese/Kiribati", None), ("Greenlandic", "kl"), ("Guarani", None),
    ("Haitian_Creole", None), ("Hawaiian", None), ("Hungarian", "hu"), ("Icelandic", "is"),
    ("Igo/Igbo", "ig"), ("Indonesian", "id"), ("Irish", "ga"), ("Italian", "it"),
    ("Javanese", "jv"), ("Kashubian", None), ("Kinyarwanda", "rw"), ("Kirundi", "rn"),
    ("Latin", None), ("Latvian", "lv"), ("Lithuanian", "lt"), ("Luba/Ciluba/Kasai", "lu"),
    ("Luxembourgish", "lb"), ("Malagasy", "mg"), ("Malay", "ms"), ("Maltese", "mt"),
    ("Maori", "mi"), ("Marquesan", None), ("Marshallese", None),
    ("Moldovan/Moldovian/Romanian", "ro"), ("Montenegrin", "sr_Latn"), ("Nauruan", None),
    ("Ndebele", "nd"), ("Norwegian", "nb"), ("Oromo", "om"), ("Palauan/Belauan", None),
    ("Polish", "pl"), ("Portuguese", "pt"), ("Quechua", "qu"), ("Romanian", "ro"),
    ("Romansh", "rm"), ("Sami", "se"), ("Samoan", None), ("Sango", "sg"), ("Serbian", "sr_Latn"),
    ("Sesotho", None), ("Setswana/Sitswana/Tswana", None), ("Seychellois_Creole", None),
    ("SiSwati/Swati/Swazi", None), ("Silesian", None), ("Slovak", "sk"), ("Slovenian", "sl"),
    ("Somali", "so"), ("Sorbian", "hsb dsb"), ("Sotho", None), ("Spanish", "es"),
    ("Swahili", "sw"), ("Swedish", "sv"), ("Tahitian", None), ("Tetum", None),
    ("Tok_Pisin", None), ("Tongan", "to"), ("Tsonga", None), ("Tswana", None),
    ("Tuareg/Berber", "kab"), ("Turkish", "tr"), ("Turkmen", "tk"), ("Tuvaluan", None),
    ("Uzbek/Usbek", "uz"), ("Vietnamese", "vi"), ("Wallisian", None), ("Walloon", None),
    ("Welsh", "cy"), ("Xhosa", "xh"), ("Yoruba", "yo"), ("Zulu", "zu"),
]
CYRILLIC = [
    ("Abaza", None), ("Abkhazian", None), ("Adyghe", None), ("Agul", None), ("Avar", None),
    ("Balkar", None), ("Bashkir", None), ("Belarusian", "be"), ("Bosnian", "bs_Cyrl"),
    ("Bulgarian", "bg"), ("Buryat", None), ("Chechen", "ce"), ("Chukchi", None),
    ("Chuvash", None), ("Crimean_Tatar", None), ("Dargin/Dargwa", None), ("Dungan", None),
    ("Erzya", None), ("Ingush", None), ("Kabardian", None), ("Kalmyk", None), ("Karachay", None),
    ("Karakalpak", None), ("Kazakh", "kk"), ("Khinalugh", None), ("Komi", None),
    ("Kumyk", None), ("Kyrgyz", "ky"), ("Lak", None), ("Lezgian", None), ("Macedonian", "mk"),
    ("Moksha", None), ("Moldovan", None), ("Mongolian", "mn"), ("Montenegrin", "sr"),
    ("Nanai", None), ("Nogai", None), ("Ossetian", "os"), ("Russian", None), ("Rusyn", None),
    ("Rutul", None), ("Serbian", "sr"), ("Tabasaran", None), ("Tajik", "tg"),
    ("Tat/Tati", None), ("Tatar", "tt"), ("Turkmen", None), ("Tuva/Tuvan/Tuvinian", None),
    ("Uighur", None), ("Ukrainian", "uk"), ("Uzbek", "uz_Cyrl"),
]
ARABIC = [
    ("Arabic", None), ("Farsi", None), ("Ingush", None), ("Kashmiri", "ks"), ("Kirghiz", None),
    ("Kurdish", "ckb"), ("Moroccan", "ar"), ("Pashto", "ps"), ("Sindi", "sd"),
    ("Tunisian", "ar"), ("Uighur", "ug"), ("Urdu", "ur"),
]
OTHER = [
    ("Greek", "Greek", None), ("Greek", "Polytonic Greek", None), ("Hebrew", "Hebrew", None),
    ("Armenian", "Armenian", None), ("Georgian", "Georgian", None), ("Thai", "Thai", None),
    ("Devanagari", "Hindi", None), ("Devanagari", "Nepali", None), ("Bengali", "Bengali", "bn"),
    ("Burmese", "Myanmar", None), ("Ethiopic", "Amharic", None), ("Ethiopic", "Tigrinya", None),
    ("Khmer", "Khmer", "km"), ("Lao", "Lao", "lo"), ("Tamil", "Tamil", "ta"),
    ("Thaana", "Dhivehi", None), ("Tibetian", "Dzongkha", None),
]


def cldr(locales):
    out = set()
    for loc in locales.split():
        m = None
        # A locale without its own exemplars inherits those of its parent.
        for cand in (loc, loc.split("_")[0], {"nb": "no"}.get(loc, "")):
            path = os.path.join(CLDR, cand + ".xml")
            if cand and os.path.exists(path):
                text = open(path, encoding="utf-8").read()
                m = re.search(r"<exemplarCharacters(?: draft=\"[^\"]*\")?>\[(.*?)\]</exemplarCharacters>", text)
                if m:
                    break
        assert m, loc
        body = m.group(1)
        body = re.sub(r"\{[^}]*\}", " ", body)  # sequences are not single code points
        body = re.sub(r"\\u([0-9A-Fa-f]{4})", lambda x: chr(int(x.group(1), 16)), body)
        chars = []
        i = 0
        while i < len(body):
            c = body[i]
            if c == "\\" and i + 1 < len(body):
                c = body[i + 1]
                i += 1
            if c == "-" and chars and i + 1 < len(body) and body[i + 1] != " ":
                last = ord(chars.pop())
                i += 1
                nxt = body[i]
                chars += [chr(x) for x in range(last, ord(nxt) + 1)]
            elif not c.isspace():
                chars.append(c)
            i += 1
        for c in chars:
            out.add(ord(c))
            u = c.upper()
            if len(u) == 1:
                out.add(ord(u))
    return sorted(out)


def charmap(name, maxbytes=4, minbytes=1, skip_prefix=None):
    codes = []
    with gzip.open(os.path.join(CHARMAPS, name + ".gz"), "rt", encoding="latin-1") as f:
        inmap = False
        for line in f:
            if line.startswith("CHARMAP"):
                inmap = True
                continue
            if line.startswith("END CHARMAP"):
                break
            m = re.match(r"<U([0-9A-Fa-f]{4,8})>\s+(\S+)", line) if inmap else None
            nbytes = m.group(2).count("/x") if m else 0
            if m and minbytes <= nbytes <= maxbytes and not (
                    skip_prefix and m.group(2).lower().startswith(skip_prefix)):
                c = int(m.group(1), 16)
                if not (c < 0x20 or 0x7F <= c < 0xA0 or 0xE000 <= c <= 0xF8FF or c >= 0xF0000):
                    codes.append(c)
    return sorted(set(codes))


def adobe_latin_1():
    out = set()
    for n in cffISOAdobeStrings[1:]:
        u = agl.toUnicode(n)
        if len(u) == 1:
            out.add(ord(u))
    return sorted(out)


def entries():
    res = []
    for name, loc in LATIN:
        cps = EXPLICIT.get(name) or LATIN_BASE + (cldr(loc) if loc else [])
        res.append(("Latin", name, cps))
    for name, loc in CYRILLIC:
        cps = EXPLICIT.get(name) or CYR_BASE + (cldr(loc) if loc else [])
        res.append(("Cyrillic", name, cps))
    for script, name, loc in OTHER[:2]:
        res.append((script, name, EXPLICIT[name]))
    for name, loc in ARABIC:
        cps = EXPLICIT.get(name) or ARAB_BASE + (cldr(loc) if loc else [])
        res.append(("Arabic", name, cps))
    for script, name, loc in OTHER[2:]:
        res.append((script, name, EXPLICIT.get(name) or cldr(loc)))
    big5 = charmap("BIG5")
    cjk = [
        ("Chinese_Big5", big5),
        ("Chinese_GB18030", sorted(set(charmap("GB18030", 2)) | {
            c for c in charmap("GB18030") if 0x3400 <= c <= 0x4DB5})),
        # GB2312 with the euro sign that Windows code page 936 adds; GBK proper without it.
        ("Chinese_GB2312", sorted(set(charmap("GB2312")) | {0x20AC})),
        ("Chinese_GBK", sorted(set(charmap("GBK")) - {0x20AC})),
        ("Chinese_HKSCS_2008", sorted(set(charmap("BIG5-HKSCS")) - set(big5))),
        # The double-byte sets without the three characters added in 1998 and 2002.
        ("Hangul_KSC_5601_1987", sorted(set(charmap("EUC-KR", 2, 2)) - KS_LATER)),
        ("Hangul_KSC_5601_1992", sorted(set(charmap("JOHAB", 2, 2)) - KS_LATER)),
        ("Hangul_Wansung", [c for c in charmap("EUC-KR") if 0xAC00 <= c <= 0xD79D]),
        ("Japanese_JIS_X_0208_1983", charmap("WINDOWS-31J")),
        # The double-byte planes, without ASCII and the half-width katakana.
        ("Japanese_JIS_X_0213_2004", charmap("EUC-JISX0213", 3, 2, "/x8e")),
    ]
    for name, cps in cjk:
        res.append(("CJK", name, cps))
    al1 = adobe_latin_1()
    wgl4 = set()
    for cp in ("CP1250", "CP1251", "CP1252", "CP1253", "CP1254", "CP1255", "CP1256", "CP1257",
               "IBM437", "IBM850", "IBM852", "IBM866", "IBM869", "MACINTOSH"):
        wgl4 |= set(charmap(cp))
    custom = [
        ("Adobe_Cyrillic_1", EXPLICIT["Adobe_Cyrillic_1"]),
        ("Adobe_Latin_1", al1),
        ("Adobe_Latin_2", sorted(set(al1) | set(charmap("CP1250")))),
        ("Adobe_Latin_3", sorted(set(al1) | set(charmap("CP1250")) | set(charmap("CP1254"))
                                 | set(charmap("CP1257")))),
        ("Adobe_Latin_4", sorted(set(al1) | set(charmap("CP1250")) | set(charmap("CP1254"))
                                 | set(charmap("CP1257")) | set(charmap("CP1258"))
                                 | set(charmap("ISO-8859-3")) | set(charmap("ISO-8859-4"))
                                 | set(charmap("ISO-8859-10")) | set(charmap("ISO-8859-14"))
                                 | set(charmap("ISO-8859-16")))),
        ("Adobe_Latin_5", sorted(set(al1) | set(EXPLICIT["ZYN++_OTF_Plus"]) | set(charmap("CP1258")))),
        ("Apple_Core_Set", charmap("MACINTOSH")),
        ("Microsoft_WGL4", sorted(wgl4)),
        ("ZYN++_OTF_Plus", EXPLICIT["ZYN++_OTF_Plus"]),
        ("ZYN++_OTF_Standard", EXPLICIT["ZYN++_OTF_Standard"]),
    ]
    for name, cps in custom:
        res.append(("CustomFontSets", name, cps))
    assert len(res) == 205, len(res)
    return res


def ranges(cps):
    out = []
    for c in sorted(set(cps)):
        if out and out[-1][1] == c - 1:
            out[-1][1] = c
        else:
            out.append([c, c])
    return out


def main():
    ents = entries()
    banner = ("// Generated by fontlib/generated/gen_sprachen.py from CLDR exemplar\n"
              "// characters, glibc's character maps and fontTools data. Do not edit.\n")
    h = [banner + "// Code points of the built-in language and character-set entries.",
         "#pragma once",
         "#include <cstdint>",
         "",
         "struct SprachEntry {",
         "    const char *script;",
         "    const char *language;",
         "    int32_t firstRange;  // index into sprach_ranges",
         "    int32_t numRanges;",
         "};",
         "",
         "enum { SPRACH_NUM_ENTRIES = %d };" % len(ents),
         "// In the order the table is built; ranges are inclusive (first, last).",
         "extern const SprachEntry sprach_entries[SPRACH_NUM_ENTRIES];",
         "extern const int32_t sprach_ranges[][2];",
         ""]
    c = [banner, '#include "sprachdata.h"', "", "const int32_t sprach_ranges[][2] = {"]
    table = []
    pos = 0
    for script, name, cps in ents:
        rs = ranges(cps)
        c.append("    // %s / %s: %d code points" % (script, name, len(set(cps))))
        for i in range(0, len(rs), 6):
            c.append("    " + " ".join("{0x%04X, 0x%04X}," % (a, b) for a, b in rs[i:i + 6]))
        table.append('    {"%s", "%s", %d, %d},' % (script, name, pos, len(rs)))
        pos += len(rs)
    c.append("};")
    c.append("")
    c.append("const SprachEntry sprach_entries[SPRACH_NUM_ENTRIES] = {")
    c += table
    c.append("};")
    with open(os.path.join(HERE, "sprachdata.h"), "w") as f:
        f.write("\n".join(h))
    with open(os.path.join(HERE, "sprachdata.cpp"), "w") as f:
        f.write("\n".join(c) + "\n")
    for script, name, cps in ents:
        if script in ("CJK", "CustomFontSets"):
            print("%-16s %-26s %6d" % (script, name, len(set(cps))))


if __name__ == "__main__":
    main()

"""Prints the Unihan fields the SMF navigator shows, for the code points
given in hexadecimal, read from the installed Unihan text files: one line
"code<TAB>tag<TAB>value" per field, in the order of the files."""
import bz2
import sys

TAGS = {"kDefinition", "kRSUnicode", "kFrequency", "kTotalStrokes", "kZVariant", "kIRG_GSource",
        "kIRG_HSource", "kIRG_JSource", "kIRG_KPSource", "kIRG_KSource", "kIRG_TSource", "kIRG_USource",
        "kIRG_VSource"}
PARTS = ["DictionaryIndices", "DictionaryLikeData", "IRGSources", "NumericValues", "OtherMappings",
         "RadicalStrokeCounts", "Readings", "Variants"]

folder = sys.argv[1]
codes = {"U+%04X" % int(c, 16) for c in sys.argv[2:]}
out = sys.stdout.buffer
for part in PARTS:
    with bz2.open("%s/Unihan_%s.txt.bz2" % (folder, part), "rb") as f:
        for line in f:
            fields = line.rstrip(b"\r\n").split(b"\t")
            if len(fields) == 3 and fields[0].decode("ascii", "replace") in codes \
                    and fields[1].decode("ascii", "replace") in TAGS:
                out.write(b"%X\t%s\t%s\n" % (int(fields[0][2:], 16), fields[1], fields[2]))

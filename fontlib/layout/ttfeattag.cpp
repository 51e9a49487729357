// Readable names of OpenType layout feature tags, searched in table order;
// the tables are generated (generated/ttfeatnames.cpp).
#include <cstring>

#include "ttfeattag.h"

static const char unknown[] = "no_friendly_name_available";

const char *tag2friendly_name(const char *ltag)
{
    if (ltag)
        for (int i = 0; i < length_translation_lut; i++)
            if (!strcmp(FTT[i].tag, ltag))
                return FTT[i].friendly_name;
    return unknown;
}

const char *registeredFeatureName(const RegisteredFeature &row)
{
    return row.record >= 0 && row.record < length_translation_lut ? FTT[row.record].friendly_name : row.name;
}

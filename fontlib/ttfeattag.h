// Readable names of OpenType layout feature tags.
#pragma once

struct FeatureTagTranslation {
    const char *tag;
    const char *friendly_name;
};

extern const FeatureTagTranslation FTT[];
extern const int length_translation_lut;

// The friendly name of a feature tag (exact, case-sensitive text), or
// "no_friendly_name_available".
const char *tag2friendly_name(const char *ltag);

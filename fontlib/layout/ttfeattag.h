// Readable names of OpenType layout feature tags: the layout dumps' table
// and the registered features of the node dictionary, both written by one
// generated source (generated/ttfeatnames.cpp).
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

// A feature tag of the OpenType 1.6 registry with its name: the name of
// FTT record `record` where the words agree, else `name`.
struct RegisteredFeature {
    const char *tag;
    int record;       // -1 when no FTT record has the same words
    const char *name; // null when record names the feature
};

extern const RegisteredFeature RegisteredFeatures[232];

const char *registeredFeatureName(const RegisteredFeature &row);

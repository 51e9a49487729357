#!/bin/sh
# The feature file round trip over every setup face with feaLib's
# compilation of each export shaped too (FeatureRoundTripSweep with
# VELMO_FEA_SWEEP=all; a run of the suite shapes feaLib's compilation of
# a sample of faces only). It takes about 25 minutes of a processor under
# the sanitizers, most of it feaLib on the CJK faces, and prints a line a
# face: "feaLib <face>: same N" or "differ K of N (...)".
# usage: tests/tools/fea_sweep.sh BUILD [JOBS]
set -eu
build=${1:?usage: fea_sweep.sh BUILD [JOBS]}
jobs=${2:-3}
VELMO_FEA_SWEEP=all ctest --test-dir "$build" -R '^Faces/FeatureRoundTripSweep\.' -j "$jobs" -V |
    grep -E '^[0-9]+: feaLib |tests passed|tests failed|Failed|\*\*\*'

#!/bin/sh
# A test program run by hand as docs/testing.md says, in a shell that has
# nothing set but PATH and a HOME of its own (no display, no platform, no
# sanitizer options, no runtime folder): its listing names the test, and a
# run of that one test passes.
#   hand_run.sh PROGRAM SUITE.TEST
set -u
program=$1
test=$2
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
suite=${test%%.*}
name=${test#*.}
folder=$(dirname "$program")
bare() {
  (cd "$folder" && env -i PATH=/usr/bin:/bin HOME="$home" "$program" "$@")
}
listing=$(bare --gtest_list_tests 2>&1) || {
  printf 'the listing failed:\n%s\n' "$listing"
  exit 1
}
printf '%s\n' "$listing" | awk -v suite="$suite." -v name="  $name" '
  /^[^ ]/ { current = $1 } current == suite && $0 == name { found = 1 } END { exit !found }' || {
  printf 'the listing does not name %s:\n%s\n' "$test" "$listing"
  exit 1
}
run=$(bare --gtest_filter="$test" 2>&1) || {
  printf 'the run of %s failed:\n%s\n' "$test" "$run"
  exit 1
}
printf '%s\n' "$run" | grep -q '^\[  PASSED  \] 1 test\.' || {
  printf 'the run of %s did not pass one test:\n%s\n' "$test" "$run"
  exit 1
}
echo "$test listed and passed in a bare shell"

#!/bin/sh
# Runs a fuzz target's seed replay in a temporary folder of its own (TMPDIR)
# and fails when the replay fails or leaves anything there. With a PREFIX
# other than "-" it first plants there a scratch folder of that prefix as a
# crashed run of the target leaves it (of a process that cannot exist,
# fuzz_scratch.h), which the replay must remove.
# Usage: replay_in_temp.sh PREFIX PROGRAM SEEDS...
prefix=$1
shift
tmp=$(mktemp -d) || exit 1
if [ "$prefix" != - ]; then
  mkdir "$tmp/$prefix.2147483647.crashed" && echo left > "$tmp/$prefix.2147483647.crashed/top.fea" || exit 1
fi
TMPDIR=$tmp "$@"
status=$?
left=$(ls -A "$tmp")
rm -rf "$tmp"
if [ -n "$left" ]; then
  echo "replay_in_temp.sh: left in the temporary folder: $left"
  [ $status -ne 0 ] || status=1
fi
exit $status

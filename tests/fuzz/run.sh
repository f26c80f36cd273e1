#!/bin/sh
# Builds the job-file reader's fuzz target with the fuzz preset and runs it a
# fixed number of times from the seed corpus, with a fixed seed, so that its
# work is the same on any machine. A crash, a sanitizer report or a job that
# does not save back to itself stops it with a failure.
# Usage: run.sh SOURCE_DIR WORK_DIR RUNS
set -eu
source_dir=$1
work_dir=$2
runs=$3

cd "$source_dir"
cmake --preset fuzz
cmake --build --preset fuzz -j2

# What the runs find goes to a folder of its own: the seeds stay as they are.
rm -rf "$work_dir/found"
mkdir -p "$work_dir/found"
cd "$work_dir"
"$source_dir/build/fuzz/tests/fuzz/velandra_fuzz_pratica" -runs="$runs" -seed=1 \
    -dict="$source_dir/tests/fuzz/pratica.dict" -print_final_stats=1 \
    found "$source_dir/tests/fuzz/corpus"

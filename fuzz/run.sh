#!/usr/bin/env bash
# fuzz/run.sh TARGET|all SECONDS
# Builds the fuzz targets with clang-16 (AddressSanitizer + UBSan + libFuzzer) in build-fuzz,
# makes the seed corpus with our own code (the sample data generator and velmora_fuzz_seeds)
# and runs each target for SECONDS. TARGET is characters, quests, spawn, pictures, sharecode,
# session, loadout, sets or build.
# SECONDS 0 only builds and makes the seeds; with VELMORA_FUZZ_PREPARED=1 a run uses what is
# built and seeded already, so that two targets can run side by side.
# A finding stops the run with a non-zero status; the input is kept in
# build-fuzz/artifacts/TARGET/, the log in build-fuzz/logs/TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
targets=(characters quests spawn pictures sharecode session loadout sets build)
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "usage: fuzz/run.sh TARGET|all SECONDS   (TARGET: ${targets[*]})" >&2
  exit 2
fi
if [ "$1" != all ]; then
  [[ " ${targets[*]} " == *" $1 "* ]] || { echo "unknown target: $1" >&2; exit 2; }
  targets=("$1")
fi
seconds=$2

build=${VELMORA_FUZZ_BUILD:-$root/build-fuzz}
seeds=$build/seeds
if [ "${VELMORA_FUZZ_PREPARED:-0}" != 1 ]; then
  # What the build needs besides the usual packages.
  bash scripts/setup.sh clang-16 libclang-rt-16-dev

  jobs=${VELMORA_JOBS:-$(nproc)}
  cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j"$jobs" --target velmora_sampledata velmora_fuzz_seeds \
    "${targets[@]/#/fuzz_}"

  # Seeds: well-formed files from the sample data generator, edge files made by hand.
  rm -rf "$seeds" "$build/sample-data"
  "$build/velmora_sampledata" "$build/sample-data"
  "$build/fuzz/velmora_fuzz_seeds" "$seeds"
  cp "$build/sample-data/VM-quests.dat" "$seeds/quests/sample.dat"
  cp "$build"/sample-data/MobData/*.dat "$seeds/spawn/"
  # Pictures up to the size the fuzzer tries (the maps are larger; a 1-bit map is among the edges).
  find "$build/sample-data/Images" -name '*.bmp' -size -64k -exec cp {} "$seeds/pictures/" \;
fi
((seconds > 0)) || exit 0

declare -A maxLen=([characters]=40000 [quests]=70000 [spawn]=70000 [pictures]=65536 [sharecode]=1024 [session]=4096 [loadout]=1024 [sets]=65536 [build]=4096)
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=$symbolizer
status=0
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$build/logs"
  log=$build/logs/$t.log
  echo "== fuzz_$t for ${seconds} s"
  if "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="${maxLen[$t]}" -timeout=20 \
      -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" \
      "$build/corpus/$t" "$seeds/$t" >"$log" 2>&1; then
    grep -E '^#[0-9]+.*(cov|DONE)' "$log" | tail -n 1 || true
    grep -E '^stat::number_of_executed_units' "$log" || true
  else
    status=1
    echo "fuzz_$t found a fault; see $log and $build/artifacts/$t/" >&2
    tail -n 40 "$log" >&2
  fi
done
exit $status

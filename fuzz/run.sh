#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target for a bounded time: run.sh BUILD_DIR SECONDS [PROCESSES] [TARGET...].
# Each target starts from its seed corpus in fuzz/corpus/<target> and keeps what it finds
# in BUILD_DIR/fuzz-corpus/<target>; a crash, leak or sanitizer report fails the run and
# leaves the input in BUILD_DIR/fuzz-findings. Prints each target's execution count.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: run.sh BUILD_DIR SECONDS [PROCESSES] [TARGET...]}" && pwd)
seconds=${2:?seconds}
forks=${3:-1}
shift 3 2>/dev/null || shift $#
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(saved_game setup_file high_scores rules weights script_parser script_runner profile)

# The longest input worth trying for each target: a little above its largest valid file.
declare -A maxlen=([saved_game]=32768 [setup_file]=17408 [high_scores]=4096 [rules]=4096
  [weights]=1024 [script_parser]=2048 [script_runner]=2048 [profile]=2048)

mkdir -p "$build/fuzz-findings" "$build/fuzz-logs"
pids=()
for t in "${targets[@]}"; do
  bin="$build/bin/fuzz_$t"
  if [[ ! -x "$bin" ]]; then
    echo "fuzz_$t: not built (the profile target needs Qt6 Core and its reader)"
    continue
  fi
  mkdir -p "$build/fuzz-corpus/$t"
  options=(-max_total_time="$seconds" -max_len="${maxlen[$t]:-4096}" -timeout=20 -rss_limit_mb=2048
    -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$t-")
  # Several processes share the corpus folder; each writes its own log fuzz-N.log there.
  rm -rf "$build/fuzz-logs/$t"
  mkdir -p "$build/fuzz-logs/$t"
  [[ $forks -gt 1 ]] && options+=(-jobs="$forks" -workers="$forks")
  # Leaks are checked after every input; any UBSan report stops the run.
  (cd "$build/fuzz-logs/$t" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$bin" "${options[@]}" "$build/fuzz-corpus/$t" "$here/corpus/$t" > main.log 2>&1) &
  pids+=("$!:$t")
done

failed=0
for entry in "${pids[@]}"; do
  pid=${entry%%:*}
  t=${entry#*:}
  wait "$pid"
  rc=$?
  log="$build/fuzz-logs/$t"
  # The final stats of every process, added up.
  runs=$(cat "$log"/*.log | grep -o 'stat::number_of_executed_units: [0-9]*' | awk '{n += $2} END {print n + 0}')
  if [[ $rc -eq 0 ]] && ! cat "$log"/*.log | grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|vexor fuzz:|==[0-9]+== ?ERROR|Test unit written'; then
    echo "fuzz_$t: ${runs:-0} executions, no finding"
  else
    echo "fuzz_$t: FAILED after ${runs:-?} executions (exit $rc); see $log and $build/fuzz-findings"
    cat "$log"/*.log | grep -m3 -E 'ERROR:|runtime error:|vexor fuzz:' | sed 's/^/    /'
    failed=1
  fi
done
exit $failed

#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/, preset "fuzz": clang, ASan + UBSan)
# and runs one of them, or each in turn.
#
#   tools/fuzz.sh                       every target, 2 minutes each
#   tools/fuzz.sh scene --minutes 60    one target for an hour
#   tools/fuzz.sh --parallel            every target at once, one core each
#   tools/fuzz.sh --list                the targets
#
# A run starts from fuzz/corpus/<target> and the inputs found before in
# build/fuzz/corpus/<target>. Inputs that fail are written to
# fuzz/crashes/<target>/, and the run goes on for the rest of its time. At
# the end, inputs that reach new code are merged into fuzz/corpus/<target>
# (which ./test replays), and the run's executions and coverage are printed.
# Each target's output goes to <log dir>/<target>.log (--log-dir, default
# build/fuzz/logs).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit "${1:-0}"; }

targets=$(sed -n '/^set(LOCKWISE_FUZZ_TARGETS/,/)/p' fuzz/CMakeLists.txt | tr -d '()' |
  sed 's/^setLOCKWISE_FUZZ_TARGETS//' | xargs)
minutes=2
only=""
parallel=0
logs=build/fuzz/logs
while (($#)); do
  case "$1" in
    --minutes) minutes=${2:?--minutes needs a number}; shift 2 ;;
    --minutes=*) minutes=${1#*=}; shift ;;
    --log-dir) logs=${2:?--log-dir needs a folder}; shift 2 ;;
    --log-dir=*) logs=${1#*=}; shift ;;
    --parallel) parallel=1; shift ;;
    --list) echo "$targets" | tr ' ' '\n'; exit 0 ;;
    -h|--help) usage ;;
    -*) echo "unknown option $1" >&2; usage 2 ;;
    *) only=$1; shift ;;
  esac
done
if [[ -n $only ]] && ! grep -qw -- "$only" <<<"$targets"; then
  echo "no fuzz target \"$only\"; targets: $targets" >&2
  exit 2
fi

tools/setup.sh
for p in clang-14 libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    sudo=""; [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends clang-14 libclang-rt-14-dev
    break
  fi
done

# What the system libraries keep until exit is not a finding.
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

cmake --preset fuzz >/dev/null
build_targets=()
for t in ${only:-$targets}; do build_targets+=("fuzz_$t"); done
cmake --build --preset fuzz --target "${build_targets[@]}"

# The repository's corpus becomes the smallest set of its inputs and the
# run's that reaches all the code they reach together (edges, not hit counts:
# that keeps it to a few hundred files).
minimise() {
  local t=$1 fresh
  fresh=$(mktemp -d)
  if "build/fuzz/fuzz/fuzz_$t" -merge=1 -use_counters=0 "$fresh" "fuzz/corpus/$t" "build/fuzz/corpus/$t" \
    -artifact_prefix="fuzz/crashes/$t/" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
    >>"$logs/$t.log" 2>&1 && [[ -n $(ls -A "$fresh") ]]; then
    rm -rf "fuzz/corpus/$t"
    mv "$fresh" "fuzz/corpus/$t"
    chmod 755 "fuzz/corpus/$t"
  else
    echo "fuzz.sh: $t: merging the corpus failed; fuzz/corpus/$t left as it was" | tee -a "$logs/$t.log"
    rm -rf "$fresh"
  fi
}

run_target() {
  local t=$1 seconds=$(($2 * 60)) work="build/fuzz/corpus/$1" crashes="fuzz/crashes/$1"
  local dict=(-dict=fuzz/json.dict) log="$logs/$1.log" execs=0 rounds=0
  [[ $t == audio ]] && dict=()
  mkdir -p "$work" "$crashes"
  : >"$log"
  local end=$((SECONDS + seconds))
  # A failure ends a libFuzzer process; start again for the time that is left.
  while ((SECONDS < end)); do
    rounds=$((rounds + 1))
    set +e
    "build/fuzz/fuzz/fuzz_$t" "$work" "fuzz/corpus/$t" "${dict[@]}" \
      -max_total_time=$((end - SECONDS)) -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$crashes/" -print_final_stats=1 -close_fd_mask=3 >>"$log" 2>&1
    local status=$?
    set -e
    ((status == 0)) && break
    echo "fuzz.sh: $t stopped with status $status; restarting for the remaining time" | tee -a "$log"
    ((rounds >= 50)) && { echo "fuzz.sh: $t failed 50 times; giving up" | tee -a "$log"; break; }
  done
  minimise "$t"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{s += $2} END {print s + 0}')
  local cov
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
  echo "fuzz.sh: $t: $execs executions in $rounds run(s), last $cov;" \
    "$(find "$crashes" -type f ! -name .gitkeep | wc -l) input(s) in $crashes," \
    "$(find "fuzz/corpus/$t" -type f | wc -l) in the corpus" | tee -a "$log"
}

mkdir -p "$logs"
if ((parallel)); then
  for t in ${only:-$targets}; do run_target "$t" "$minutes" & done
  wait
else
  for t in ${only:-$targets}; do run_target "$t" "$minutes"; done
fi

#!/usr/bin/env bash
# Cold start of a program against a baseline: fresh exec'd processes under a private Xvfb,
# PROGRAM and BASELINE taken in turn, each timed by tw_startup_probe from its fork to its first
# mapped window, to the first drawing into it and to the last drawing within a second after it
# (what a window shows once it has read it, as the help viewer its start page), with its peak
# resident memory. Every run gets
# a clean environment and fresh home, config, cache, data and runtime folders; one session bus
# serves the whole invocation, as a desktop has one.
# Usage: bench/startup.sh [-n N] [-b BUILD] PROGRAM BASELINE
#   -n N      timed runs of each (10), after one untimed run of each
#   -b BUILD  the build folder that holds bench/tw_startup_probe (build/)
# The line before the last reads "last drawing A / B ms", the median of each; the last line
# "paint ratio R (95% CI [a, b]); peak RSS A / B MiB": R is the median of the paired ratios
# PROGRAM/BASELINE of the time to the first drawing, the interval a bootstrap of that median,
# A and B the median peak RSS of each.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
usage() { echo "usage: $0 [-n N] [-b BUILD] PROGRAM BASELINE" >&2; exit 2; }
runs=10 build=$here/../build
while getopts n:b: opt; do
  case $opt in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# = 2 ] || usage
[[ $runs =~ ^[1-9][0-9]*$ ]] || usage
probe=$build/bench/tw_startup_probe
[ -x "$probe" ] || { echo "no $probe: build the project first" >&2; exit 2; }
programs=()
for p in "$1" "$2"; do
  [ -x "$p" ] || { echo "$p is not a program" >&2; exit 2; }
  programs+=("$(realpath "$p")")
done

# shellcheck source-path=SCRIPTDIR source=../tests/support/xvfb.sh
. "$here/../tests/support/xvfb.sh"
tw_require_tools dbus-daemon:dbus-daemon
tw_make_work
tw_start_xvfb
dbus-daemon --session --fork --print-pid=5 --print-address=6 5>"$work/bus.pid" 6>"$work/bus.addr"
tw_track "$(cat "$work/bus.pid")"
bus=$(cat "$work/bus.addr")

# run LABEL TAG -> "MAP_MS PAINT_MS PEAK_RSS_KIB LAST_MS", or nothing when the run failed
run() {
  local r=$work/$1$2 program=${programs[0]}
  [ "$1" = B ] && program=${programs[1]}
  mkdir -p "$r"/{home,config,cache,data,state}
  mkdir -m 700 "$r/run"
  env -i PATH="$PATH" LANG="${LANG:-C.UTF-8}" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
    HOME="$r/home" XDG_CONFIG_HOME="$r/config" XDG_CACHE_HOME="$r/cache" XDG_DATA_HOME="$r/data" \
    XDG_STATE_HOME="$r/state" XDG_RUNTIME_DIR="$r/run" DBUS_SESSION_BUS_ADDRESS="$bus" \
    "$probe" -- "$program" </dev/null 2>>"$work/$1.stderr"
}

echo "A: ${programs[0]}"
echo "B: ${programs[1]}"
printf '%-4s %-2s %8s %9s %8s %8s\n' run of map_ms paint_ms rss_MiB last_ms
: >"$work/results"
for ((i = 0; i <= runs; i++)); do
  for label in A B; do
    line=$(run "$label" "$i")
    if [ -z "$line" ]; then
      printf '%-4s %-2s failed: %s\n' "$i" "$label" "$(tail -n1 "$work/$label.stderr")"
      continue
    fi
    read -r map paint rss last <<<"$line"
    printf '%-4s %-2s %8s %9s %8.1f %8s\n' "$([ "$i" = 0 ] && echo warm || echo "$i")" "$label" \
      "$map" "$paint" "$(awk "BEGIN { print $rss / 1024 }")" "$last"
    [ "$i" = 0 ] || echo "$label $i $map $paint $rss $last" >>"$work/results"
  done
done

awk -v runs="$runs" '
  function sort(a, n,   t, i, j) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  }
  function median(a, n,   c, k) {
    for (k = 1; k <= n; k++) c[k] = a[k]
    sort(c, n)
    return n % 2 ? c[(n + 1) / 2] : (c[n / 2] + c[n / 2 + 1]) / 2
  }
  { paint[$1, $2] = $4; rss[$1, ++count[$1]] = $5 / 1024; last[$1, count[$1]] = $6 }
  END {
    for (i = 1; i <= runs; i++)
      if (((("A", i) in paint)) && ((("B", i) in paint))) r[++m] = paint["A", i] / paint["B", i]
    if (!m) { print "no pair of runs succeeded"; exit 1 }
    for (l = 1; l <= 2; l++) {
      label = l == 1 ? "A" : "B"
      for (k = 1; k <= count[label]; k++) v[k] = rss[label, k]
      peak[label] = median(v, count[label])
      for (k = 1; k <= count[label]; k++) v[k] = last[label, k]
      settled[label] = median(v, count[label])
    }
    # 95% interval of the median ratio: 2000 resamples of the pairs, with a fixed seed.
    srand(1)
    for (b = 1; b <= 2000; b++) {
      for (k = 1; k <= m; k++) s[k] = r[int(rand() * m) + 1]
      q[b] = median(s, m)
    }
    sort(q, 2000)
    printf "\n%d paired runs\n", m
    printf "last drawing %.1f / %.1f ms\n", settled["A"], settled["B"]
    printf "paint ratio %.3f (95%% CI [%.3f, %.3f]); peak RSS %.1f / %.1f MiB\n", \
      median(r, m), q[51], q[1950], peak["A"], peak["B"]
  }' "$work/results"

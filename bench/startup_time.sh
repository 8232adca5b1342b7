#!/usr/bin/env bash
# Start-up time of the client: from the process start to "[Init] Ready.",
# under Mesa's software renderer (LIBGL_ALWAYS_SOFTWARE=1) on Xvfb (started
# here when DISPLAY is unset), against the scripted test server with the
# demo archives. Each run starts a fresh server and client in a temporary
# folder and stops both once the client is ready. Prints every run and the
# median of each start-up step (the time from its "[Init]" line to the next
# one) with its share of the total.
#
#   bench/startup_time.sh [RUNS]        (default 5)
#
# Environment: PQ_BUILD, the build folder with brackenholme, testserver and
# demodata (default build/release, an optimised build); PQ_CLIENT, another
# client program to time (an older build, for a before-and-after).
set -euo pipefail
# Relative paths in the environment are the caller's.
from_caller() { case $1 in /* | "") echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
PQ_BUILD=$(from_caller "${PQ_BUILD:-}")
PQ_CLIENT=$(from_caller "${PQ_CLIENT:-}")
cd "$(dirname "$0")/.."
root=$(pwd)
build=${PQ_BUILD:-$root/build/release}
runs=${1:-5}

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-noreset -screen 0 1920x1080x24" "$0" "$@"
fi

client=${PQ_CLIENT:-$build/brackenholme}
server=$build/testkit/testserver/testserver
demodata=$build/testkit/demodata/demodata
for tool in "$client" "$server" "$demodata"; do
  if [ ! -x "$tool" ]; then
    echo "missing $tool: build the targets brackenholme, testserver and demodata in $build" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/pq_startup_XXXXXX")
server_pid=""
client_pid=""
# The client has nothing to save once it is ready: it is killed outright.
stop() {
  if [ -n "$client_pid" ]; then kill -KILL "$client_pid" 2>/dev/null || true; fi
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; fi
  for pid in $client_pid $server_pid; do
    wait "$pid" 2>/dev/null || true
  done
  client_pid=""
  server_pid=""
}
trap 'stop; rm -rf "$work"' EXIT

"$demodata" "$work" >/dev/null
cp "$root/testkit/demodata/demo_server.scenario" "$work/server.scenario"
key=$(od -An -v -tx1 -N32 /dev/urandom | tr -d ' \n')
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$work"

# Milliseconds since t0 (both $EPOCHREALTIME values).
elapsed_ms() {
  local now=${1/[.,]/} start=${2/[.,]/}
  echo $(((now - start) / 1000))
}

declare -a names=()
declare -A times=()  # "run,step" -> milliseconds from the process start to the step's line
for run in $(seq "$runs"); do
  rm -f server.log
  "$server" --host 127.0.0.1 --port 0 --key "$key" server.scenario >server.log 2>&1 &
  server_pid=$!
  port=""
  for _ in $(seq 100); do
    port=$(sed -n 's/^listening \([0-9]*\) .*/\1/p' server.log 2>/dev/null | head -n 1)
    [ -n "$port" ] && break
    sleep 0.05
  done
  [ -n "$port" ] || { echo "the test server did not start" >&2; cat server.log >&2; exit 1; }
  printf '# Connection\nServerIP = 127.0.0.1\nServerPort = %s\nCipherKey = %s\n' "$port" "$key" >Settings

  step=0
  ready=0
  t0=$EPOCHREALTIME
  coproc CLIENT { exec "$client" </dev/null 2>&1; }
  client_pid=$CLIENT_PID
  while IFS= read -r -t 60 -u "${CLIENT[0]}" line; do
    now=$EPOCHREALTIME
    case $line in
      "[Init] "*)
        name=${line#\[Init\] }
        name=${name%% (*}
        [ "$run" -eq 1 ] && names[step]=$name
        times["$run,$step"]=$(elapsed_ms "$now" "$t0")
        step=$((step + 1))
        if [ "$line" = "[Init] Ready." ]; then ready=1; break; fi
        ;;
      "[Error]"*) echo "$line" >&2 ;;
    esac
  done
  stop
  [ "$ready" -eq 1 ] || { echo "run $run: the client did not reach [Init] Ready." >&2; exit 1; }
  printf 'run %d: ready after %d ms\n' "$run" "${times[$run,$((step - 1))]}"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

steps=${#names[@]}
total=$(for run in $(seq "$runs"); do echo "${times[$run,$((steps - 1))]}"; done | median)
echo
echo "median of $runs runs, from the process start to \"[Init] Ready.\": $total ms"
printf '%-28s %8s %7s\n' "step (from its line to the next)" "ms" "share"
# The first span runs from the process start to the first line.
for ((s = 0; s < steps; ++s)); do
  if [ "$s" -eq 0 ]; then
    label="(process start)"
    span=$(for run in $(seq "$runs"); do echo "${times[$run,0]}"; done | median)
  else
    label=${names[s - 1]}
    span=$(for run in $(seq "$runs"); do echo $((times[$run,$s] - times[$run,$((s - 1))])); done | median)
  fi
  printf '%-28s %8d %6d%%\n' "$label" "$span" $((total > 0 ? span * 100 / total : 0))
done

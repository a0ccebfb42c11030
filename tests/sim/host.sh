#!/usr/bin/env bash
# Runs the stand-in host, the library and the simulated radio together, as a user would.
#
#   host.sh HOST [EMULATOR]
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "${1%/*}"/tovrex_rx.* "${1%/*}"/ExtIO*.dll "$folder"
host=("${@:2}" "$folder/${1##*/}")

fail() {
  printf 'Expected %s, but got:\n%s\n' "$1" "$output"
  exit 1
}

# run STATUS TEXT OPTION... expects that status, and that text in the output.
run() {
  local status=0
  output=$("${host[@]}" "${@:3}" 2>&1) || status=$?
  [[ $status == "$1" && $output == *"$2"* ]] || fail "status $1 (not $status) and '$2' from '${*:3}'"
}

# carriers KHZ DB... expects just these in the last output, to within 20 Hz and 0.3 dB.
carriers() {
  awk -v list="$*" 'BEGIN { count = split(list, want) }
    /carrier at/ { bad += ($3 - want[++i]) ^ 2 > 0.02 ^ 2; bad += ($5 - want[++i]) ^ 2 > 0.3 ^ 2 }
    END { exit bad || i != count }' <<<"$output" || fail "the carriers $*"
}

# The levels are the radio's, less the droop of the binomial stages: at f from the centre, each
# passes cos(pi f / its input rate)^7.
run 0 "Receiver 1, tuned to 14020.00 kHz: 24064 samples" --duration 0.5
carriers 7012 -20.65 7023.5 -35.12 7031.25 -51.29 14027 -25.5 14007.5 -46.6 14018 -60.04
run 0 "1 receiver at 192000" --duration 0.5 --rate 192000 --receivers 1 --frequency 14100000
carriers 14027 -25 14018 -60
run 0 "no carrier above the noise" --duration 0.5 --rate 96000 --frequency 3500000,6975000
carriers 7012 -22.83

run 0 Usage: --help
run 2 "no option --loud" --loud
run 2 "--rate needs" --rate 44100
run 2 "--receivers needs" --receivers 3
run 2 "--frequency needs" --frequency 7e6
run 2 "--duration needs" --duration

rm "$folder"/ExtIO*.dll
run 1 "refused (16)"
rm "$folder"/tovrex_rx.*
run 1 "Cannot load tovrex_rx."

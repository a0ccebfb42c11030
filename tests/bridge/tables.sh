#!/usr/bin/env bash
# The built library exports the six names and no more, needs no runtime library beside it on
# Windows, and holds every routine of the signal core.
#
#   tables.sh OBJDUMP NM LIBRARY CORE_ARCHIVE
set -euo pipefail
export LC_ALL=C
objdump=$1 nm=$2 library=$3 core=$4

expect() {
  local found
  found=$(sort | xargs)
  [[ $found == "$2" ]] || { echo "$1: expected '$2', found '$found'" && exit 1; }
}

exports="GetSdrInfo ReadPort SetCtrlBits SetRxFrequency StartRx StopRx"
if [[ $library == *.dll ]]; then
  "$objdump" -p "$library" | sed -n '/^\[Ordinal\/Name Pointer\]/,/^$/s/^\t\[.*\] //p' |
    expect Exports "$exports"
  "$objdump" -p "$library" | sed -n 's/.*DLL Name: //p' | expect Imports "KERNEL32.dll msvcrt.dll"
else
  "$nm" -D --defined-only --format=just-symbols "$library" | expect Exports "$exports"
fi

routines() { "$nm" "$1" | awk '$2 ~ /^[TtW]$/ && $3 ~ /^_+ZN6tovrex/ { print $3 }' | sort -u; }
routines "$core" | grep -c FilterBlock >/dev/null
comm -23 <(routines "$core") <(routines "$library") | expect "Routines left out" ""

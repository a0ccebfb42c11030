#!/usr/bin/env bash
# Code compiled for a higher level must not be able to reach a caller of a lower one: whatever it
# offers to the linker has the level in its name, and it has no static initialiser.
#
#   level_symbols.sh NM OBJECT_DIRECTORY
set -euo pipefail

levels=(Sse2 Sse3 Sse41 Avx Avx2)
status=0
for number in 1 2 3 4; do
  level=${levels[number]}
  symbols=$(find "$2/dsp_$level.dir" -name '*.o' -o -name '*.obj' | xargs "$1" -AC --defined-only)
  if grep -E ' [TW] |_GLOBAL__sub_I' <<<"$symbols" | cut -d' ' -f2- |
    grep -Ev "^. [^(]*(<\(tovrex::dsp::Level\)$number|$level[<(])|__x86\.get_pc_thunk"; then
    echo "These are compiled for $level, but not named for it."
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# ./run's help (its header comment) and its dispatch (the case statement on the first
# argument) name the same commands, each way round; an unknown command shows that help.
#   help_lists_every_command.sh PATH/TO/run
set -uo pipefail
run=$1
status=0
fail() { echo "$*"; status=1; }

help=$("$run" help) || fail "./run help exits with $?"
"$run" no-such-command >/dev/null 2>"${TMPDIR:-/tmp}/run_help_$$"
code=$?
[ "$code" -eq 2 ] || fail "an unknown command exits with $code, not 2"
grep -qF "$help" "${TMPDIR:-/tmp}/run_help_$$" || fail "an unknown command does not show the help"
rm -f "${TMPDIR:-/tmp}/run_help_$$"

# The dispatch's labels, at two spaces' indent between `case "${1:-}" in` and `esac`.
dispatch=$(sed -n '/^case "\${1:-}" in$/,/^esac$/s/^  \([A-Za-z][^)]*\)).*/\1/p' "$run" | tr '|' '\n' | grep -v '^-')
# The help's commands: the words after "./run" at a line's start, "A | B | C" naming three.
listed=$(sed -n 's/^  \.\/run \([A-Za-z][A-Za-z0-9-]*\( | [A-Za-z][A-Za-z0-9-]*\)*\).*/\1/p' <<<"$help" |
         sed 's/ | /\n/g' | sort -u)
[ -n "$dispatch" ] || fail "no commands found in the dispatch of $run"
for command in $dispatch; do
  grep -qx -- "$command" <<<"$listed" || fail "./run $command is in the dispatch but not in the help"
done
for command in $listed; do
  grep -qx -- "$command" <<<"$dispatch" || fail "./run $command is in the help but not in the dispatch"
done
[ "$status" -eq 0 ] && echo "the help names all $(wc -w <<<"$dispatch") commands"
exit "$status"

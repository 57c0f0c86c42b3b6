#!/usr/bin/env bash
# The bash completion offers exactly the options the program's --help lists, at
# the top and after convert and letter, the formats after --from and --to, and
# font files after --font.
# Usage: completion_test.sh PROGRAM COMPLETION BASH_COMPLETION
program=$1
# shellcheck source=/dev/null
source "$3" || exit 1  # bash-completion's helpers: _init_completion, _filedir
# shellcheck source=/dev/null
source "$2" || exit 1
failures=0

# The sorted words the completion offers for the line, the last word being completed.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _panelcraftsmith panelcraftsmith "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

optionsInHelp() {
  "$program" "$@" --help | grep -oE '^  --[a-z-]+' | tr -d ' ' | sort
}

expect() {
  local what=$1 wanted=$2 got=$3
  if [[ $wanted != "$got" ]]; then
    echo "$what: offered" $got "; wanted" $wanted
    failures=$((failures + 1))
  fi
}

expect "panelcraftsmith -" "$(optionsInHelp)" "$(offered panelcraftsmith -)"
expect "panelcraftsmith convert -" "$(optionsInHelp convert)" "$(offered panelcraftsmith convert -)"
expect "panelcraftsmith letter -" "$(optionsInHelp letter)" "$(offered panelcraftsmith letter -)"
# The formats as convert --help names them: every one, and the ones it can read.
help=$("$program" convert --help | tr '\n' ' ')
formats=$(echo "${help#*FORMAT is }" | sed 's/([^)]*)//g; s/;.*//; s/,\| or / /g' | tr -s ' ' '\n' | grep . | sort)
readable=$(echo "${help#*Only }" | sed 's/ can be read.*//; s/,\| and / /g' | tr -s ' ' '\n' | grep . | sort)
expect "--from" "$readable" "$(offered panelcraftsmith convert --from '')"
expect "--to" "$formats" "$(offered panelcraftsmith convert --to '')"

fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
touch "$fonts/a.psf" "$fonts/b.psfu.gz" "$fonts/c.psf.gz" "$fonts/design.scr"
cd "$fonts" || exit 1
expect "--font" "$(printf '%s\n' a.psf b.psfu.gz c.psf.gz)" "$(offered panelcraftsmith convert --font '')"
exit $((failures > 0))

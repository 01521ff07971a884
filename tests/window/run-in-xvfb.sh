#!/bin/sh
# Runs a program in a window of its own Xvfb server, inside a fresh
# folder, then (after "--") a checker of what it left there.
#   run-in-xvfb.sh FOLDER PROGRAM ARGS... [-- CHECKER ARGS...]
# Exit status: the program's, else the checker's; 77 (skipped) without Xvfb.
folder=$1
shift
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (Debian package xvfb), so no window can be opened here"
  exit 77
fi
rm -rf "$folder" && mkdir -p "$folder" && cd "$folder" || exit 1

program=""
checker=""
in_checker=0
for arg in "$@"; do
  if [ "$in_checker" = 0 ] && [ "$arg" = "--" ]; then
    in_checker=1
    continue
  fi
  quoted=$(printf "'%s'" "$(printf '%s' "$arg" | sed "s/'/'\\\\''/g")")
  if [ "$in_checker" = 0 ]; then program="$program $quoted"; else checker="$checker $quoted"; fi
done

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export SDL_AUDIODRIVER
eval "xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' $program"
status=$?
if [ "$status" != 0 ]; then
  echo "the program ended with status $status"
  exit "$status"
fi
if [ -n "$checker" ]; then
  eval "$checker"
  exit $?
fi
exit 0

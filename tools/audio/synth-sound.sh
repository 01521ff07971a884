#!/usr/bin/env bash
# Renders a synthesized game sound: a .synth source gives an ffmpeg aevalsrc
# expression of time t, its length and an optional filter chain; the result is
# normalised like the song clips (EBU R128 integrated loudness, one linear
# gain) or, for sounds too short for a loudness measurement, to a peak level.
set -euo pipefail

usage() {
  cat >&2 <<'USAGE'
usage: synth-sound.sh [-i LUFS | -P DBFS] [-q Q] SOURCE.synth OUT.ogg
  -i LUFS  integrated loudness target (default -16)
  -P DBFS  normalise the peak to this level instead (for clicks and ticks)
  -q Q     Vorbis quality (default 3)
SOURCE.synth lines: "duration SECONDS", "expr EXPRESSION", "filter CHAIN";
"#" starts a comment. ffmpeg is taken from $FFMPEG, else from PATH.
USAGE
  exit 2
}

lufs=-16 peak="" quality=3
while getopts "i:P:q:h" opt; do
  case $opt in
    i) lufs=$OPTARG ;; P) peak=$OPTARG ;; q) quality=$OPTARG ;; *) usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 2 ]] || usage
src=$1 out=$2
name=$(basename "$src" .synth)
FFMPEG=${FFMPEG:-ffmpeg}
fail() { echo "synth-sound: $name: $*" >&2; exit 1; }
[[ -r $src ]] || fail "source $src not readable"

field() { sed -n "s/^$1[[:space:]]\{1,\}//p" "$src" | head -n 1; }
duration=$(field duration) expr=$(field expr) filter=$(field filter)
[[ $duration =~ ^[0-9.]+$ ]] || fail "no 'duration SECONDS' line in $src"
[[ -n $expr ]] || fail "no 'expr EXPRESSION' line in $src"
[[ $expr != *\'* ]] || fail "the expression may not contain a single quote"
chain="aformat=sample_fmts=flt"
[[ -z $filter ]] || chain="$chain,$filter"

work=$(mktemp -d "${TMPDIR:-/tmp}/synth-sound.XXXXXX")
trap 'rm -rf "$work"' EXIT
ff() { "$FFMPEG" -nostdin -hide_banner -loglevel error -y "$@"; }

ff -f lavfi -i "aevalsrc='$expr':s=44100:d=$duration" -af "$chain" -ac 1 \
  -c:a pcm_f32le "$work/raw.wav" || fail "ffmpeg could not synthesize $src"

if [[ -n $peak ]]; then
  "$FFMPEG" -nostdin -hide_banner -loglevel info -i "$work/raw.wav" \
    -af volumedetect -f null - 2> "$work/measure.log" || fail "peak measurement failed"
  max=$(sed -n 's/.*max_volume: *\(-\{0,1\}[0-9.]*\) dB.*/\1/p' "$work/measure.log")
  [[ -n $max ]] || fail "peak measurement gave no result"
  gain=$(awk -v p="$peak" -v m="$max" 'BEGIN { printf "%.2f", p - m }')
  ff -i "$work/raw.wav" -af "volume=${gain}dB" -ar 44100 -ac 1 \
    -c:a libvorbis -q:a "$quality" "$work/out.ogg" || fail "ffmpeg could not encode"
else
  # Same loudness rule as the song clips: measure, then one linear gain.
  "$FFMPEG" -nostdin -hide_banner -nostats -loglevel info -i "$work/raw.wav" \
    -af ebur128=peak=sample -f null - 2> "$work/measure.log" || fail "loudness measurement failed"
  mi=$(sed -n 's/^ *I: *\(-\{0,1\}[0-9.]*\) LUFS.*/\1/p' "$work/measure.log" | tail -n 1)
  mp=$(sed -n 's/^ *Peak: *\(-\{0,1\}[0-9.]*\) dBFS.*/\1/p' "$work/measure.log" | tail -n 1)
  [[ $mi =~ ^-?[0-9.]+$ && $mp =~ ^-?[0-9.]+$ && $mi != -70.0 ]] \
    || fail "loudness cannot be measured (too short? use -P)"
  chain=$(awk -v t="$lufs" -v i="$mi" -v p="$mp" 'BEGIN {
    g = t - i; printf "volume=%.2fdB", g
    if (p + g > -1.5) printf ",alimiter=limit=0.84:attack=1:release=40:level=false"
  }')
  ff -i "$work/raw.wav" -af "$chain" -ar 44100 -ac 1 -c:a libvorbis -q:a "$quality" \
    "$work/out.ogg" || fail "ffmpeg could not encode"
fi

mkdir -p "$(dirname "$out")"
mv -f "$work/out.ogg" "$out" || fail "cannot write $out"

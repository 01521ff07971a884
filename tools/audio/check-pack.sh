#!/usr/bin/env bash
# Checks a song pack folder the way the game's loader sees it and reports
# how many different titles each draw pool offers.
#
#   check-pack.sh [--no-clips] [--audio] PACK_DIR
#
# PACK_DIR holds mixed.tsv, polish.tsv, english.tsv and (unless --no-clips)
# the clips they name. --audio also measures every clip: length, size and
# integrated loudness. Exits non-zero when a rule is broken.
set -euo pipefail

check_clips=1 audio=0
while [[ $# -gt 0 ]]; do
  case $1 in
    --no-clips) check_clips=0 ;;
    --audio) audio=1 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "check-pack: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift
done
[[ $# -eq 1 ]] || { echo "usage: check-pack.sh [--no-clips] [--audio] PACK_DIR" >&2; exit 2; }
pack=$1
[[ -d $pack ]] || { echo "check-pack: $pack is not a folder" >&2; exit 2; }

status=0
export LC_ALL=C
clip_list=$(mktemp)
trap 'rm -f "$clip_list"' EXIT

# Song sets: file, rows, pool of rounds 1-2 (English: 1-3), pool of round 3
# and the final (English: the final), titles the first pool must supply,
# titles the second must supply, first index that has no performer.
sets=(
  "mixed.tsv 350 0 249 251 348 12 13 -"
  "polish.tsv 262 0 189 191 260 12 13 -"
  "english.tsv 358 0 314 316 356 18 7 316"
)

printf '%-12s %6s %8s %8s %8s %8s  %s\n' set rows "pool 1" "pool 2" overlap "usable 2" verdict
for entry in "${sets[@]}"; do
  read -r file rows a0 a1 b0 b1 needa needb noperf <<<"$entry"
  path=$pack/$file
  if [[ ! -f $path ]]; then
    echo "check-pack: $path missing" >&2; status=1; continue
  fi
  # One pass checks every row and prints the pool summary as its last line.
  out=$(awk -F'\t' -v file="$file" -v rows="$rows" -v a0="$a0" -v a1="$a1" \
      -v b0="$b0" -v b1="$b1" -v needa="$needa" -v needb="$needb" -v noperf="$noperf" '
    function err(msg) { printf "%s:%d: %s\n", file, NR, msg; bad = 1 }
    function chars(s,  t, n) { t = s; n = gsub(/[\200-\277]/, "", t); return length(s) - n }
    NR == 1 { if ($0 != "index\ttitle\tperformer\tclip") err("header must be: index title performer clip"); next }
    {
      i = NR - 2
      if (NF != 4) { err("expected 4 tab-separated columns, got " NF); next }
      if ($1 != i "") err("index " $1 " where " i " belongs")
      if (chars($2) < 3) err("title \"" $2 "\" is shorter than 3 characters")
      if (noperf != "-" && i >= noperf + 0) { if ($3 != "") err("performer must be empty from index " noperf " on") }
      else if ($3 == "") err("performer is empty")
      if ($4 !~ /^[A-Za-z0-9_.\/-]+$/ || $4 ~ /^\// || $4 ~ /(^|\/)\.\.(\/|$)/)
        err("clip path \"" $4 "\" must be relative and stay inside the pack")
      print "CLIP\t" $4
      if (i >= a0 + 0 && i <= a1 + 0 && !($2 in A)) { A[$2] = 1; na++ }
      if (i >= b0 + 0 && i <= b1 + 0 && !($2 in B)) { B[$2] = 1; nb++ }
    }
    END {
      if (NR - 1 != rows) { printf "%s: %d rows, %d expected\n", file, NR - 1, rows; bad = 1 }
      for (t in B) if (t in A) { both++; printf "%s: title in both pools: %s\n", file, t }
      usable = nb - (both < needa ? both : needa)
      verdict = "ok"
      if (na < needa) { verdict = "pool 1 too small"; bad = 1 }
      if (usable < needb) { verdict = "pool 2 too small"; bad = 1 }
      printf "SUMMARY\t%d\t%d\t%d\t%d\t%d\t%s\t%d\n", NR - 1, na, nb, both + 0, usable, verdict, bad + 0
    }' "$path")
  grep -v -e '^CLIP' -e '^SUMMARY' <<<"$out" >&2 || true
  IFS=$'\t' read -r _ n na nb both usable verdict bad < <(grep '^SUMMARY' <<<"$out")
  printf '%-12s %6s %8s %8s %8s %8s  %s\n' "${file%.tsv}" "$n" "$na" "$nb" "$both" "$usable" "$verdict"
  [[ $bad -eq 0 ]] || status=1
  grep '^CLIP' <<<"$out" | cut -f2 >> "$clip_list" || true
done
echo "pool 1: rounds 1-2 (English: rounds 1-3); pool 2: round 3 and the final (English: the final);"
echo "usable 2: titles of pool 2 still free after the worst-case draw from pool 1."

sort -u "$clip_list" -o "$clip_list"
echo "clips referenced: $(wc -l < "$clip_list")"

if [[ $check_clips -eq 1 ]]; then
  missing=0
  while read -r c; do
    if [[ ! -f $pack/$c ]]; then
      missing=$((missing + 1))
      [[ $missing -gt 10 ]] || echo "check-pack: missing clip $pack/$c" >&2
    fi
  done < "$clip_list"
  if [[ $missing -gt 0 ]]; then status=1; echo "clips missing: $missing"; else echo "clips missing: 0"; fi
fi

if [[ $audio -eq 1 ]]; then
  measure() {
    local f=$1 d s i
    d=$(ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$f")
    s=$(stat -c %s "$f")
    i=$(ffmpeg -nostdin -hide_banner -nostats -i "$f" -af ebur128 -f null - 2>&1 \
        | sed -n 's/^ *I: *\(-\{0,1\}[0-9.]*\) LUFS.*/\1/p' | tail -n 1)
    printf '%s\t%s\t%s\t%s\n' "$f" "$d" "$s" "$i"
  }
  export -f measure
  sed "s|^|$pack/|" "$clip_list" | xargs -P "$(nproc)" -I{} bash -c 'measure "$@"' _ {} \
    | awk -F'\t' '
      { n++; d += $2; s += $3; l += $4
        if (n == 1 || $2 < dmin) dmin = $2; if ($2 > dmax) dmax = $2
        if (n == 1 || $3 < smin) smin = $3; if ($3 > smax) smax = $3
        if (n == 1 || $4 < lmin) lmin = $4; if (n == 1 || $4 > lmax) lmax = $4
        if ($2 < 15 || $2 > 30) { print "length outside 15..30 s: " $1 " " $2; bad = 1 }
        if ($4 < -17.5 || $4 > -14.5) { print "loudness outside -16 +-1.5 LUFS: " $1 " " $4; bad = 1 }
      }
      END {
        if (!n) exit
        printf "length s:     min %.1f  mean %.1f  max %.1f\n", dmin, d / n, dmax
        printf "size KB:      min %.0f  mean %.0f  max %.0f  (total %.1f MB)\n", smin / 1024, s / n / 1024, smax / 1024, s / 1048576
        printf "loudness LUFS: min %.1f  mean %.1f  max %.1f\n", lmin, l / n, lmax
        exit bad
      }' || status=1
fi

exit $status

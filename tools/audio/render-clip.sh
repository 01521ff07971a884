#!/usr/bin/env bash
# Renders one ABC tune to a normalised mono Ogg Vorbis clip:
# abc2midi -> fluidsynth -> trim, cut and fade, EBU R128 loudness gain (ffmpeg)
# -> Ogg Vorbis.
set -euo pipefail

usage() {
  cat >&2 <<'USAGE'
usage: render-clip.sh [options] TUNE.abc OUT.ogg
  -p N     General MIDI program of the melody, 0..127 (default 0)
  -c N|-   program of the chord/bass accompaniment, or - for none (default 0)
  -t F     tempo factor applied to the tune's Q: line (default 1)
  -k N     transposition in semitones (default 0)
  -l S     longest clip in seconds; longer renders are cut with a fade (default 20)
  -m S     shortest acceptable clip in seconds (default 15)
  -f S     fade-out length when the clip is cut (default 1.5)
  -i LUFS  integrated loudness target (default -16)
  -q Q     Vorbis quality (default 3)
  -s SF2   soundfont (default $QUIZ_SOUNDFONT or TimGM6mb)
  -n NAME  name used in messages (default: the tune file's base name)
Tools are taken from $ABC2MIDI, $FLUIDSYNTH, $FFMPEG, else from PATH.
USAGE
  exit 2
}

program=0 chordprog=0 tempo=1 transpose=0 maxlen=20 minlen=15 fade=1.5
lufs=-16 quality=3 name=""
soundfont=${QUIZ_SOUNDFONT:-/usr/share/sounds/sf2/TimGM6mb.sf2}
while getopts "p:c:t:k:l:m:f:i:q:s:n:h" opt; do
  case $opt in
    p) program=$OPTARG ;;  c) chordprog=$OPTARG ;;  t) tempo=$OPTARG ;;
    k) transpose=$OPTARG ;; l) maxlen=$OPTARG ;;    m) minlen=$OPTARG ;;
    f) fade=$OPTARG ;;     i) lufs=$OPTARG ;;       q) quality=$OPTARG ;;
    s) soundfont=$OPTARG ;; n) name=$OPTARG ;;      *) usage ;;
  esac
done
shift $((OPTIND - 1))
[[ $# -eq 2 ]] || usage
tune=$1 out=$2
[[ -n $name ]] || name=$(basename "$tune" .abc)

ABC2MIDI=${ABC2MIDI:-abc2midi}
FLUIDSYNTH=${FLUIDSYNTH:-fluidsynth}
FFMPEG=${FFMPEG:-ffmpeg}

fail() { echo "render-clip: $name: $*" >&2; exit 1; }

[[ -r $tune ]] || fail "tune file $tune not readable"
[[ -r $soundfont ]] || fail "soundfont $soundfont not readable"
[[ $program =~ ^[0-9]+$ && $program -le 127 ]] || fail "bad program '$program'"
[[ $chordprog == - || ( $chordprog =~ ^[0-9]+$ && $chordprog -le 127 ) ]] \
  || fail "bad accompaniment program '$chordprog'"
[[ $transpose =~ ^-?[0-9]+$ ]] || fail "bad transposition '$transpose'"

work=$(mktemp -d "${TMPDIR:-/tmp}/render-clip.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Arrangement settings go right after the first K: line, so they override the
# tune's own header; quiet accompaniment defaults go in first so a tune may
# change them. The tempo factor rewrites the Q:<note>=<bpm> line. The first
# voice is the melody; later voices (V:2 ...) are accompaniment and take the
# accompaniment program, or fall silent when there is none.
if [[ $chordprog == - ]]; then
  accomp=$'%%MIDI gchordoff'
  voice=$'%%MIDI control 7 0'
else
  accomp="%%MIDI chordprog $chordprog"$'\n'"%%MIDI bassprog 32"
  voice="%%MIDI program $chordprog"$'\n''%%MIDI beat 76 68 60 1'
fi
awk -v prog="$program" -v tr="$transpose" -v tempo="$tempo" -v accomp="$accomp" -v voice="$voice" '
  BEGIN { head = 1; q = 0; k = 0; first = "" }
  /^X:/ && !x { print; print "%%MIDI chordvol 48"; print "%%MIDI bassvol 58"; x = 1; next }
  !head && /^V:/ {
    id = $0; sub(/^V:[ ]*/, "", id); sub(/[ ].*/, "", id)
    print
    if (first == "") first = id
    else if (id != first) print voice
    next
  }
  head && /^Q:/ {
    if (match($0, /=[ ]*[0-9.]+/)) {
      bpm = substr($0, RSTART + 1, RLENGTH - 1) + 0
      printf "%s=%d\n", substr($0, 1, RSTART - 1), int(bpm * tempo + 0.5)
      q = 1; next
    }
  }
  head && /^K:/ {
    print
    print "%%MIDI program " prog
    if (tr != 0) print "%%MIDI transpose " tr
    print accomp
    head = 0; k = 1; next
  }
  { print }
  END { if (!q) exit 3; if (!k) exit 4 }
' "$tune" > "$work/tune.abc" || {
  case $? in
    3) fail "no Q:<note>=<bpm> line in the header of $tune" ;;
    4) fail "no K: line in $tune" ;;
    *) fail "cannot prepare $tune" ;;
  esac
}

# abc2midi reports syntax errors on stdout and still exits 0.
if ! "$ABC2MIDI" "$work/tune.abc" -o "$work/tune.mid" > "$work/abc.log" 2>&1 \
   || grep -q '^Error' "$work/abc.log" || [[ ! -s $work/tune.mid ]]; then
  cat "$work/abc.log" >&2
  fail "abc2midi failed on $tune"
fi

"$FLUIDSYNTH" -ni -q -g 1.0 -r 44100 -O float -T wav -F "$work/raw.wav" \
  "$soundfont" "$work/tune.mid" > "$work/fluid.log" 2>&1 || {
  cat "$work/fluid.log" >&2; fail "fluidsynth failed"; }
[[ -s $work/raw.wav ]] || fail "fluidsynth wrote no audio"

ff() { "$FFMPEG" -nostdin -hide_banner -loglevel error -y "$@"; }

# Find where the music starts and where its sound has died away (the render
# has about three seconds of silence after the last note).
"$FFMPEG" -nostdin -hide_banner -nostats -loglevel info -i "$work/raw.wav" \
  -af "aformat=channel_layouts=mono,silencedetect=noise=-50dB:d=0.05" -f null - \
  2> "$work/silence.log" || { cat "$work/silence.log" >&2; fail "ffmpeg could not read the render"; }
total=$("${FFPROBE:-${FFMPEG%ffmpeg}ffprobe}" -v error -show_entries format=duration \
  -of default=nw=1:nk=1 "$work/raw.wav" 2>/dev/null) || total=""
[[ $total =~ ^[0-9.]+$ ]] || fail "cannot read the length of the render"
cut=$(awk -v total="$total" -v m="$maxlen" -v f="$fade" -v mn="$minlen" '
  /silence_start:/ { n++; s[n] = $NF; e[n] = -1 }
  /silence_end:/ { for (i = 1; i <= NF; i++) if ($i == "silence_end:") e[n] = $(i + 1) }
  END {
    lead = 0; tail = total
    if (n && s[1] + 0 < 0.005) lead = (e[1] < 0 ? total : e[1])
    if (n && (e[n] < 0 || e[n] + 0 >= total - 0.005) && s[n] + 0 > lead) tail = s[n]
    d = tail - lead
    if (d < mn + 0) { printf "short %.3f\n", d; exit }
    if (d > m + 0) printf "%.3f %.3f %.3f %.3f\n", lead, m, m - f, f
    else printf "%.3f %.3f %.3f %.3f\n", lead, d, (d > 0.1 ? d - 0.1 : 0), (d > 0.1 ? 0.1 : d)
  }' "$work/silence.log")
[[ $cut != short* ]] || fail "render is only ${cut#short }s long, at least ${minlen}s needed"
read -r lead len fadestart fadelen <<<"$cut"

# Cut and fade; the same pass measures the EBU R128 integrated loudness and
# the sample peak of exactly what will be encoded.
"$FFMPEG" -nostdin -hide_banner -nostats -loglevel info -y -i "$work/raw.wav" \
  -af "aformat=channel_layouts=mono,atrim=start=$lead:duration=$len,asetpts=PTS-STARTPTS,afade=t=out:st=$fadestart:d=$fadelen,ebur128=peak=sample" \
  -c:a pcm_f32le "$work/cut.wav" 2> "$work/measure.log" || {
  cat "$work/measure.log" >&2; fail "ffmpeg could not cut the clip"; }
mi=$(sed -n 's/^ *I: *\(-\{0,1\}[0-9.]*\) LUFS.*/\1/p' "$work/measure.log" | tail -n 1)
mp=$(sed -n 's/^ *Peak: *\(-\{0,1\}[0-9.]*\) dBFS.*/\1/p' "$work/measure.log" | tail -n 1)
[[ $mi =~ ^-?[0-9.]+$ && $mp =~ ^-?[0-9.]+$ ]] || {
  cat "$work/measure.log" >&2; fail "render is silent or its loudness cannot be measured"; }
[[ $mi != -70.0 ]] || fail "render is too quiet or too short for a loudness measurement"

# One linear gain brings the clip to the target loudness, so the dynamics of
# the performance stay as they are. When that gain would push the peaks past
# -1.5 dBFS a limiter catches them; it takes some loudness away, so a second
# measurement tops the gain up.
limit="alimiter=limit=0.84:attack=1:release=40:level=false"
gain=$(awk -v t="$lufs" -v i="$mi" 'BEGIN { printf "%.2f", t - i }')
if awk -v g="$gain" -v p="$mp" 'BEGIN { exit !(p + g > -1.5) }'; then
  "$FFMPEG" -nostdin -hide_banner -nostats -loglevel info -y -i "$work/cut.wav" \
    -af "volume=${gain}dB,$limit,ebur128" -c:a pcm_f32le "$work/limited.wav" 2> "$work/measure2.log" \
    || { cat "$work/measure2.log" >&2; fail "ffmpeg could not limit the clip"; }
  mi2=$(sed -n 's/^ *I: *\(-\{0,1\}[0-9.]*\) LUFS.*/\1/p' "$work/measure2.log" | tail -n 1)
  [[ $mi2 =~ ^-?[0-9.]+$ ]] || fail "loudness of the limited clip cannot be measured"
  gain=$(awk -v t="$lufs" -v i="$mi2" 'BEGIN { printf "%.2f", t - i }')
  ff -i "$work/limited.wav" -af "volume=${gain}dB,$limit" -ar 44100 -ac 1 -c:a libvorbis \
    -q:a "$quality" "$work/clip.ogg" || fail "ffmpeg could not encode the clip"
else
  ff -i "$work/cut.wav" -af "volume=${gain}dB" -ar 44100 -ac 1 -c:a libvorbis \
    -q:a "$quality" "$work/clip.ogg" || fail "ffmpeg could not encode the clip"
fi

mkdir -p "$(dirname "$out")"
mv -f "$work/clip.ogg" "$out" || fail "cannot write $out"

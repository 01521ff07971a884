#!/usr/bin/env python3
"""Builds the demo pack's three catalogues from songs.tsv and clips.tsv.

songs.tsv lists which tune appears in which song set, under which title and
performer, and in which part of the set: "early" rows fill the pool of rounds
1 and 2 (English: rounds 1 to 3), "late" rows the pool of round 3 and the
final (English: the final). A title belongs to one part only, so a match can
always draw enough different titles. Rows of a part are dealt out round-robin
over its songs; each repeat of a song takes its next arrangement from
clips.tsv, so a repeated title sounds different where the song has several.

Run from anywhere; it rewrites mixed.tsv, polish.tsv and english.tsv in place.
"""
import csv
import hashlib
import sys
from collections import defaultdict
from pathlib import Path

PACK = Path(__file__).resolve().parents[2] / "assets" / "packs" / "demo"

# Catalogue layout: (file, rows, early range, late range, spare indices as
# (index, part)). Ranges are inclusive; spare indices are never drawn.
LAYOUT = {
    "mixed": ("mixed.tsv", 350, (0, 249), (251, 348), [(250, "early"), (349, "late")]),
    "polish": ("polish.tsv", 262, (0, 189), (191, 260), [(190, "early"), (261, "late")]),
    "english": ("english.tsv", 358, (0, 314), (316, 356), [(315, "early"), (357, "late")]),
}
# English rows from this index on serve only the final and carry no performer.
ENGLISH_NO_PERFORMER_FROM = 316
# Each set starts its arrangement cycle elsewhere, so the same song tends to
# sound different in the mixed set than in its own language's set.
CLIP_OFFSET = {"mixed": 0, "polish": 1, "english": 2}


def fail(msg):
    sys.exit(f"make-catalogues: {msg}")


def read_tsv(path, columns):
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    if not rows or rows[0] != columns:
        fail(f"{path.name}: header must be {' '.join(columns)}")
    out = []
    for n, row in enumerate(rows[1:], start=2):
        if not row or row[0].startswith("#"):
            continue
        if len(row) != len(columns):
            fail(f"{path.name}:{n}: expected {len(columns)} columns, got {len(row)}")
        out.append(dict(zip(columns, row)))
    return out


def stable_order(items, salt):
    return sorted(items, key=lambda s: hashlib.sha1((salt + s["tune"]).encode()).hexdigest())


def main():
    clips = read_tsv(PACK / "clips.tsv", ["clip", "tune", "program", "tempo", "transpose", "accomp"])
    songs = read_tsv(PACK / "songs.tsv", ["tune", "set", "title", "performer", "part"])

    clips_of = defaultdict(list)
    for c in clips:
        if not (PACK / "tunes" / f"{c['tune']}.abc").is_file():
            fail(f"clips.tsv: clip {c['clip']}: no tune file tunes/{c['tune']}.abc")
        clips_of[c["tune"]].append(c["clip"])

    for name, (file, count, early, late, spares) in LAYOUT.items():
        entries = {"early": [], "late": []}
        titles = {}
        for s in songs:
            if s["set"] != name:
                continue
            if s["part"] not in entries:
                fail(f"songs.tsv: {s['tune']}: part must be early or late")
            if not clips_of[s["tune"]]:
                fail(f"songs.tsv: {s['tune']}: no clip in clips.tsv")
            if len(s["title"]) < 3:
                fail(f"songs.tsv: {s['tune']}: title shorter than 3 characters")
            if s["title"] in titles:
                fail(f"songs.tsv: {name}: title '{s['title']}' used by {titles[s['title']]} and {s['tune']}")
            titles[s["title"]] = s["tune"]
            entries[s["part"]].append(s)
        for part in entries:
            if not entries[part]:
                fail(f"{name}: no {part} songs")
            entries[part] = stable_order(entries[part], name + part)

        slots = {i: "early" for i in range(early[0], early[1] + 1)}
        slots.update({i: "late" for i in range(late[0], late[1] + 1)})
        slots.update(dict(spares))
        if sorted(slots) != list(range(count)):
            fail(f"{name}: layout does not cover 0..{count - 1}")

        dealt = {"early": 0, "late": 0}
        seen = defaultdict(int)
        rows = []
        for index in range(count):
            part = slots[index]
            song = entries[part][dealt[part] % len(entries[part])]
            dealt[part] += 1
            arr = clips_of[song["tune"]]
            clip = arr[(seen[song["tune"]] + CLIP_OFFSET[name]) % len(arr)]
            seen[song["tune"]] += 1
            performer = song["performer"]
            if name == "english" and index >= ENGLISH_NO_PERFORMER_FROM:
                performer = ""
            elif not performer:
                fail(f"songs.tsv: {name}: {song['tune']} needs a performer")
            rows.append([str(index), song["title"], performer, f"clips/{clip}.ogg"])

        with open(PACK / file, "w", encoding="utf-8", newline="") as f:
            f.write("index\ttitle\tperformer\tclip\n")
            for r in rows:
                f.write("\t".join(r) + "\n")
        print(f"{file}: {count} rows, {len(entries['early'])} early and {len(entries['late'])} late titles")


if __name__ == "__main__":
    main()

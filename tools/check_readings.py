#!/usr/bin/env python3
"""Measure the readings of imported texts against readings checked by hand.

Each text of reading_texts/ (NAME.txt) has beside it NAME.readings: for every
line of the text that is not blank, the reading a player should type, in
hiragana with "/" between the words; Latin letters and digits as they are
typed (6がつ12にち, UTF-8), punctuation left out. The tool imports each text
with `Orvanta --import-text`, spells the expected readings in the romaji the
game starts from (the kana table the build exports, as check_words.py does),
and compares them with the keys of the words file, word by word.

It prints, for each text and in all: the words read right; the wrong ones,
each with what was typed instead; the pieces, and how many were flagged for
the player (a guessed reading, or none); and the share of the wrong words
that lie in a flagged piece. With --plain it also compares the plain analyser
(mecab -Oyomi) on the same lines, for reference.

Usage: check_readings.py [--orvanta PROGRAM] [--table TSV] [--plain] [--quiet]
                         [TEXT_DIR]   (default: tools/reading_texts)
Exit status 0 when it could measure every text.
"""

import argparse
import difflib
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from check_words import DEFAULT_TABLE, Speller, to_katakana  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
FLAG_LINE = re.compile(r"^(?P<file>.*):(?P<line>\d+): (?P<kind>書き出していません|読みを確かめてください) \((?P<note>.*)\): (?P<display>.*)$")


def normalised(text):
    """Full-width Latin letters and digits as ASCII, as the importer shows them."""
    out = []
    for c in text:
        o = ord(c)
        if 0xFF10 <= o <= 0xFF19 or 0xFF21 <= o <= 0xFF3A or 0xFF41 <= o <= 0xFF5A:
            out.append(chr(o - 0xFEE0))
        else:
            out.append(c)
    return "".join(out)


def is_kana(c):
    return "ぁ" <= c <= "ゖ" or "ァ" <= c <= "ヶ" or c == "ー"


def spelled_syllables(speller, kana):
    """Each syllable of a kana run with its keys, spelled as Speller.spell spells them."""
    syllables = speller._syllables(to_katakana(kana))
    out = []
    for i, s in enumerate(syllables):
        nxt = syllables[i + 1] if i + 1 < len(syllables) else None
        nxt_spelling = speller.preferred[nxt] if nxt is not None else ""
        kind = speller.kind[s]
        if kind == "small_tsu":
            if not nxt_spelling or nxt_spelling[0] not in speller.short_before["small_tsu"]:
                raise ValueError(f"small tsu without a consonant after it in {kana!r}")
            out.append((s, nxt_spelling[0]))
        elif kind == "syllabic_n":
            single = nxt_spelling != "" and nxt_spelling[0] in speller.short_before["syllabic_n"]
            out.append((s, "n" if single else speller.preferred[s]))
        else:
            out.append((s, speller.preferred[s]))
    return out


def spell_words(speller, words):
    """The keys of words said one after another, and which word each key belongs to.

    Kana are spelled as one run across the words (っ and ん take their spelling from
    what follows, as the game spells a piece); Latin letters and digits stand as written.
    """
    keys, owners = [], []
    run = []  # (kana, word index) waiting to be spelled

    def flush():
        at = 0
        for syllable, spelled in spelled_syllables(speller, "".join(k for k, _ in run)) if run else []:
            keys.append(spelled)
            owners.extend([run[at][1]] * len(spelled))
            at += len(syllable)
        run.clear()

    for index, word in enumerate(words):
        for c in word:
            if is_kana(c):
                run.append((c, index))
            else:
                flush()
                keys.append(c)
                owners.append(index)
    flush()
    return "".join(keys), owners


def canonical(keys):
    # A piece spells its last ん "nn"; within a line the same ん may be "n".
    return keys.replace("nn", "n")


def canonical_owners(keys, owners):
    out_keys, out_owners = [], []
    i = 0
    while i < len(keys):
        if keys.startswith("nn", i):
            out_keys.append("n")
            out_owners.append(owners[i])
            i += 2
        else:
            out_keys.append(keys[i])
            out_owners.append(owners[i])
            i += 1
    return "".join(out_keys), out_owners


def import_text(orvanta, text_file):
    """The pieces of an import: [(line, display, keys or None, flagged)] in text order."""
    with tempfile.TemporaryDirectory() as tmp:
        words_file = Path(tmp) / "Words6.txt"
        done = subprocess.run([orvanta, "--import-text", str(text_file), "--output",
                               str(words_file), "--replace"], capture_output=True)
        if done.returncode not in (0, 1):
            raise RuntimeError(f"{text_file}: import failed: {done.stderr.decode('utf-8')}")
        lines = words_file.read_bytes().decode("utf-8").split("\r\n")
    written = [(d, k) for d, k in zip(lines[0::2], lines[1::2]) if d]
    flags = []
    for line in done.stderr.decode("utf-8").splitlines():
        m = FLAG_LINE.match(line)
        if m:
            flags.append((int(m["line"]), m["display"], m["kind"] == "書き出していません"))
    return written, flags


def place_pieces(text_lines, written, flags):
    """Each piece with its line and where it begins there."""
    placed = {n: [] for n, _ in text_lines}
    order = [n for n, _ in text_lines]
    shown = {n: normalised(t) for n, t in text_lines}
    li, offset = 0, 0
    flagged = {(n, d) for n, d, _ in flags}
    for display, keys in written:
        while li < len(order):
            at = shown[order[li]].find(display, offset)
            if at >= 0:
                n = order[li]
                placed[n].append((at, display, keys, (n, display) in flagged))
                offset = at + len(display)
                break
            li, offset = li + 1, 0
        else:
            raise RuntimeError(f"piece not found in the text: {display}")
    for n, display, missing in flags:
        if missing and n in shown:
            at = shown[n].find(display)
            placed[n].append((max(at, 0), display, None, True))
    for n in placed:
        placed[n].sort(key=lambda p: p[0])
    return placed


def compare(speller, words, actual_pieces):
    """The wrong words of a line: [(word, typed instead, flagged)]."""
    expected, owners = canonical_owners(*spell_words(speller, words))
    actual, flags_at = [], []
    for _, _, keys, flagged in actual_pieces:
        piece = canonical(keys) if keys is not None else "#"
        actual.append(piece)
        flags_at.extend([flagged] * len(piece))
    actual = "".join(actual)
    # Where each key of the expected reading lies in the typed one, and which keys differ.
    aligned = [0] * (len(expected) + 1)
    bad_words = set()
    for tag, i1, i2, j1, j2 in difflib.SequenceMatcher(None, expected, actual,
                                                         autojunk=False).get_opcodes():
        for i in range(i1, i2 + 1):
            aligned[i] = j1 + ((i - i1) * (j2 - j1) // (i2 - i1) if i2 > i1 else 0)
        if tag == "equal":
            continue
        if i2 > i1:
            bad_words.update(owners[i] for i in range(i1, i2))
        elif expected:
            # Keys typed in excess belong to the word before them.
            bad_words.add(owners[max(i1 - 1, 0)])
    out = []
    for w in sorted(bad_words):
        keys = [i for i, o in enumerate(owners) if o == w]
        j1, j2 = aligned[keys[0]], max(aligned[keys[-1] + 1], aligned[keys[0]] + 1)
        j2 = min(j2, len(actual))
        flagged = any(flags_at[j] for j in range(min(j1, len(actual) - 1), max(j2, j1 + 1))
                      if 0 <= j < len(actual))
        out.append((words[w], actual[j1:j2], flagged))
    return out


def plain_pieces(speller, lines):
    """The plain analyser's keys of each line, as one unflagged piece."""
    done = subprocess.run(["mecab", "-Oyomi"], input="".join(l + "\n" for l in lines).encode(),
                          capture_output=True, check=True)
    out = []
    for yomi in done.stdout.decode("utf-8").splitlines():
        kept = "".join(c if is_kana(c) or (c.isascii() and (c.isalnum() or c in "-.,")) else " " for c in normalised(yomi))
        keys = []
        for part in re.findall(r"[ァ-ヶーぁ-ゖ]+|[A-Za-z0-9.,-]+", kept):
            try:
                keys.append(speller.spell(part) if is_kana(part[0]) else part)
            except ValueError:
                keys.append("#")
        out.append([(0, "", "".join(keys), False)])
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("texts", nargs="?", default=str(Path(__file__).resolve().parent / "reading_texts"))
    parser.add_argument("--orvanta", default=str(ROOT / "build" / "bin" / "Orvanta"))
    parser.add_argument("--table", default=str(DEFAULT_TABLE))
    parser.add_argument("--plain", action="store_true", help="compare the plain analyser too")
    parser.add_argument("--quiet", action="store_true", help="only the figures")
    args = parser.parse_args()
    speller = Speller(args.table)

    totals = {"words": 0, "wrong": 0, "flagged_wrong": 0, "pieces": 0, "flagged": 0, "plain_wrong": 0}
    for text_file in sorted(Path(args.texts).glob("*.txt")):
        readings_file = text_file.with_suffix(".readings")
        raw = text_file.read_text(encoding="utf-8").splitlines()
        text_lines = [(n, l) for n, l in enumerate(raw, 1) if l.strip()]
        readings = [r.split("/") for r in readings_file.read_text(encoding="utf-8").splitlines() if r.strip()]
        if len(readings) != len(text_lines):
            raise SystemExit(f"{readings_file}: {len(readings)} readings for {len(text_lines)} lines")
        written, flags = import_text(args.orvanta, text_file)
        placed = place_pieces(text_lines, written, flags)
        words = wrong = flagged_wrong = pieces = flagged = plain_wrong = 0
        report = []
        plain = plain_pieces(speller, [l for _, l in text_lines]) if args.plain else None
        for k, ((n, line), expected) in enumerate(zip(text_lines, readings)):
            bad = compare(speller, expected, placed[n])
            words += len(expected)
            wrong += len(bad)
            flagged_wrong += sum(1 for _, _, f in bad if f)
            pieces += len(placed[n])
            flagged += sum(1 for p in placed[n] if p[3])
            for word, typed, f in bad:
                report.append(f"  {text_file.name}:{n}: {word} → {typed or '(nothing)'}{' [flagged]' if f else ''}")
            if plain:
                plain_wrong += len(compare(speller, expected, plain[k]))
        totals["words"] += words
        totals["wrong"] += wrong
        totals["flagged_wrong"] += flagged_wrong
        totals["pieces"] += pieces
        totals["flagged"] += flagged
        totals["plain_wrong"] += plain_wrong
        line = (f"{text_file.stem}: {words - wrong}/{words} words right, {wrong} wrong "
                f"({flagged_wrong} flagged); {pieces} pieces, {flagged} flagged")
        if plain:
            line += f"; plain analyser {words - plain_wrong}/{words}"
        print(line)
        if not args.quiet:
            print("\n".join(report))
    t = totals
    share = lambda a, b: f"{100 * a / b:.1f}%" if b else "-"
    print(f"all: accuracy {share(t['words'] - t['wrong'], t['words'])} ({t['words'] - t['wrong']}/{t['words']} words); "
          f"wrong words flagged {share(t['flagged_wrong'], t['wrong'])} ({t['flagged_wrong']}/{t['wrong']}); "
          f"pieces flagged {share(t['flagged'], t['pieces'])} ({t['flagged']}/{t['pieces']})"
          + (f"; plain analyser {share(t['words'] - t['plain_wrong'], t['words'])}" if args.plain else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())

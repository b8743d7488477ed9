#!/usr/bin/env python3
"""Check the words files of every level.

Format: UTF-8 without BOM, CR LF after every line, an even number of lines
(display text, then reading), no blank lines, no duplicate display texts in a
file, display texts that Shift-JIS can hold, at least MIN_PAIRS pairs, readings
made of a-z and "-" only (a Latin word whose reading is the word itself may use
A-Z as well).

Readings: for every pair whose reading differs from its display text, the
display text is read by mecab (katakana), that reading is spelled in romaji
with the preferred spellings of the kana table, the ones the game starts from
(small tsu doubles the next letter, a syllabic n is a single "n" where the
table allows it and its preferred spelling elsewhere), and the result must
equal the reading in the file. Where mecab reads a word differently from the
file and the file is right, the word is listed in EXCEPTIONS with the accepted
reading. The spellings and the rules of small tsu and the syllabic n come from
the kana table that the build exports (build/romaji_table.tsv; --table names
another file), the names of the words files and the number of levels from the
build's build/program_files.env (--files names another file).

Usage: check_words.py [--table TSV] [--files ENV] [DATA_DIR]
                      (default: src/words/data of this repo)
       check_words.py [--table TSV] --self-test (checks the romaji speller itself)
Exit status 0 when everything is clean, 1 otherwise.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

MIN_PAIRS = 150

# Display text -> (accepted kana reading, why mecab's reading is not used).
EXCEPTIONS = {
    "米": ("こめ", "the everyday word for rice; mecab takes the Sino reading used for America"),
    "辛い": ("からい", "spicy; mecab prefers the other reading, painful"),
    "唐揚げ": ("からあげ", "the dish is only ever read karaage"),
    "親子丼": ("おやこどん", "the usual reading; donburi is the full form"),
    "牛丼": ("ぎゅうどん", "the usual reading; mecab splits it into ushi + donburi"),
    "日本人": ("にほんじん", "the common reading; nippon is a valid but rarer one"),
    "宝物": ("たからもの", "the everyday word; houmotsu is a temple-treasure term"),
    "大掃除": ("おおそうじ", "year-end cleaning is oosouji, not daisouji"),
    "風邪薬": ("かぜぐすり", "compound with rendaku; mecab reads the parts apart"),
    "夜更かし": ("よふかし", "mecab reads 夜 as yoru"),
    "目覚まし時計": ("めざましどけい", "compound with rendaku; mecab reads the parts apart"),
    "日本料理": ("にほんりょうり", "the common reading; nippon is a valid but rarer one"),
    "回転寿司": ("かいてんずし", "compound with rendaku; mecab reads the parts apart"),
    "洗濯物": ("せんたくもの", "laundry is sentakumono; mecab gives the Sino reading of 物"),
    "運動不足": ("うんどうぶそく", "the compound is read busoku"),
    "夕焼け空": ("ゆうやけぞら", "compound with rendaku; mecab reads the parts apart"),
    "傘立て": ("かさたて", "dictionary reading; mecab voices the second part"),
    "順風満帆": ("じゅんぷうまんぱん", "fixed idiom; mecab reads 満帆 as manho"),
    "お名前は何ですか": ("おなまえはなんですか", "何 before desu is nan"),
    "お腹が空きました": ("おなかがすきました", "hunger is suku; mecab gives aku, to become empty"),
    "笑う門には福来る": ("わらうかどにはふくきたる", "fixed proverb reading; mecab reads it word by word"),
}

# --- romaji speller ---------------------------------------------------------

BUILD_DIR = Path(__file__).resolve().parent.parent / "build"
DEFAULT_TABLE = BUILD_DIR / "romaji_table.tsv"
DEFAULT_FILES = BUILD_DIR / "program_files.env"


class Speller:
    """Spells kana in the preferred spellings of the kana table that the build exports.

    Kana of the table are taken the longest first (キャ before キ); small tsu doubles the
    first letter of the next syllable, and the syllabic n is a single "n", before a syllable
    whose spelling starts with a character the table lists for them (its short_before
    column); elsewhere the syllabic n takes its preferred spelling ("nn").
    """

    def __init__(self, table_path):
        self.preferred = {}
        self.kind = {}
        self.short_before = {}  # kind -> the characters before which it is typed short
        with open(table_path, encoding="utf-8") as table:
            header = table.readline().rstrip("\n").split("\t")
            if header[:3] != ["kana", "kind", "preferred"] or "short_before" not in header:
                raise ValueError(f"{table_path}: not a kana table")
            short_column = header.index("short_before")
            for line in table:
                fields = line.rstrip("\n").split("\t")
                kana, kind, preferred = fields[:3]
                kana = to_katakana(kana)
                self.preferred[kana] = preferred
                self.kind[kana] = kind
                if fields[short_column]:
                    self.short_before[kind] = set(fields[short_column])
        if set(self.short_before) != {"small_tsu", "syllabic_n"}:
            raise ValueError(f"{table_path}: no rules for small tsu and the syllabic n")
        self.longest = max(len(k) for k in self.preferred)

    def _syllables(self, kana):
        """Split katakana into kana of the table, the longest first."""
        out = []
        i = 0
        while i < len(kana):
            for length in range(min(self.longest, len(kana) - i), 0, -1):
                if kana[i:i + length] in self.preferred:
                    out.append(kana[i:i + length])
                    i += length
                    break
            else:
                raise ValueError(f"no spelling for {kana[i]!r} in {kana!r}")
        return out

    def spell(self, kana):
        """Spell a kana reading (hiragana or katakana) in the game's romaji."""
        kana = to_katakana(kana)
        syl = self._syllables(kana)
        out = []
        for i, s in enumerate(syl):
            nxt = syl[i + 1] if i + 1 < len(syl) else None
            nxt_spelling = self.preferred[nxt] if nxt is not None else ""
            if self.kind[s] == "small_tsu":
                if (nxt is None or self.kind[nxt] != "syllable"
                        or nxt_spelling[0] not in self.short_before["small_tsu"]):
                    raise ValueError(f"small tsu without a consonant after it in {kana!r}")
                out.append(nxt_spelling[0])
            elif self.kind[s] == "syllabic_n":
                if nxt is not None and self.kind[nxt] == "small_tsu":
                    raise ValueError(f"small tsu after n in {kana!r}")
                single = nxt_spelling != "" and nxt_spelling[0] in self.short_before["syllabic_n"]
                out.append("n" if single else self.preferred[s])
            else:
                out.append(self.preferred[s])
        return "".join(out)


def to_katakana(text):
    """Hiragana to katakana; everything else unchanged."""
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


_SELF_TESTS = [
    ("がっこう", "gakkou"), ("ざっし", "zassi"), ("こっち", "kotti"),
    ("まっちゃ", "maccha"), ("きっぷ", "kippu"), ("コーヒー", "ko-hi-"),
    ("おとうさん", "otousann"), ("とけい", "tokei"), ("こんや", "konnya"),
    ("こんにちは", "konnnitiha"), ("さんぽ", "sanpo"), ("しんぶん", "sinbunn"),
    ("きんえん", "kinnenn"), ("つづく", "tuduku"), ("はなぢ", "hanadi"),
    ("じしょ", "jisyo"), ("しゅくだい", "syukudai"), ("ちょきん", "chokinn"),
    ("フェリー", "feri-"), ("フィルム", "firumu"), ("シェフ", "syefu"),
    ("ジェット", "jetto"), ("りょこう", "ryokou"), ("ぎゅうにゅう", "gyuunyuu"),
    ("びょういん", "byouinn"), ("ほんを", "honwo"), ("ふっとう", "futtou"),
    ("しゃしん", "syasinn"), ("きゃく", "kyaku"), ("ヒャク", "hyaku"),
    ("ヴァイオリン", "vaiorinn"), ("ティー", "thi-"), ("ファイル", "fairu"), ("ウィ", "wi"),
    ("ぁ", "xa"), ("デュエット", "dhuetto"), ("チャーハン", "cha-hann"),
]

_SELF_FAILS = ["っ", "あっあ", "ンッ", "ABC"]


def self_test(speller):
    bad = 0
    for kana, want in _SELF_TESTS:
        got = speller.spell(kana)
        if got != want:
            print(f"self-test: {kana} -> {got}, expected {want}")
            bad += 1
    for kana in _SELF_FAILS:
        try:
            got = speller.spell(kana)
        except ValueError:
            continue
        print(f"self-test: {kana} -> {got}, expected a refusal")
        bad += 1
    total = len(_SELF_TESTS) + len(_SELF_FAILS)
    print(f"self-test: {total - bad} of {total} cases right")
    return bad == 0


# --- external readers -------------------------------------------------------

def _run(args, lines):
    text = "".join(line + "\n" for line in lines)
    done = subprocess.run(args, input=text.encode("utf-8"), capture_output=True, check=True)
    out = done.stdout.decode("utf-8").splitlines()
    if len(out) != len(lines):
        raise RuntimeError(f"{args[0]} gave {len(out)} lines for {len(lines)}")
    return out


def mecab_readings(texts):
    """Katakana reading of each text, one mecab run for all of them."""
    return _run(["mecab", "-Oyomi"], texts)


def kakasi_readings(texts):
    """Second opinion shown beside mismatches."""
    try:
        return _run(["kakasi", "-JK", "-HK", "-i", "utf8", "-o", "utf8"], texts)
    except (OSError, subprocess.CalledProcessError, RuntimeError):
        return ["?"] * len(texts)


# --- words files ------------------------------------------------------------

_READING = re.compile(r"[a-z-]+")
_LATIN = re.compile(r"[A-Za-z]+")


def split_lines(text):
    """Lines of text with the line end of each ("" for a last line without one)."""
    out = []
    pos = 0
    for m in re.finditer(r"\r\n|\r|\n", text):
        out.append((text[pos:m.start()], m.group()))
        pos = m.end()
    if pos < len(text):
        out.append((text[pos:], ""))
    return out


def read_pairs(path):
    """Return (pairs, problems, aligned) for one words file.

    aligned is false when blank lines or an odd line count make the pairing
    unreliable; the pairs of such a file are then not checked one by one.
    """
    problems = []
    data = path.read_bytes()
    if data.startswith(b"\xef\xbb\xbf"):
        problems.append("starts with a byte order mark")
        data = data[3:]
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as err:
        return [], problems + [f"not UTF-8: {err}"], False
    numbered = split_lines(text)
    aligned = True
    for n, (line, ending) in enumerate(numbered, 1):
        if ending == "":
            problems.append(f"line {n}: last line not ended by CR LF")
        elif ending != "\r\n":
            problems.append(f"line {n}: ended by {ending!r} instead of CR LF")
        if line.strip() == "":
            problems.append(f"line {n}: blank line")
            aligned = False
        elif line != line.strip():
            problems.append(f"line {n}: leading or trailing blanks")
    lines = [line for line, _ in numbered]
    if len(lines) % 2:
        problems.append(f"odd number of lines ({len(lines)})")
        aligned = False
    pairs = [(lines[i], lines[i + 1], i + 1) for i in range(0, len(lines) - 1, 2)]
    if not aligned:
        return pairs, problems, aligned
    if len(pairs) < MIN_PAIRS:
        problems.append(f"only {len(pairs)} pairs, at least {MIN_PAIRS} wanted")
    seen = {}
    for display, reading, n in pairs:
        if display in seen:
            problems.append(f"line {n}: {display} already on line {seen[display]}")
        seen.setdefault(display, n)
        try:
            display.encode("cp932")
        except UnicodeEncodeError:
            problems.append(f"line {n}: {display} has characters outside Shift-JIS")
        if reading == display:
            if not _LATIN.fullmatch(reading):
                problems.append(f"line {n + 1}: reading equals display but is not a Latin word")
        elif not _READING.fullmatch(reading):
            problems.append(f"line {n + 1}: reading {reading!r} is not made of a-z and -")
    return pairs, problems, aligned


def read_program_files(path):
    """The NAME=value lines of the build's program_files.env."""
    names = {}
    with open(path, encoding="utf-8") as env:
        for line in env:
            line = line.strip()
            if line and not line.startswith("#") and "=" in line:
                name, value = line.split("=", 1)
                names[name] = value
    return names


def words_file_names(program_files):
    """The words file of each level, in order."""
    prefix = program_files["ORVANTA_WORDS_FILE_PREFIX"]
    suffix = program_files["ORVANTA_WORDS_FILE_SUFFIX"]
    levels = int(program_files["ORVANTA_LEVEL_COUNT"])
    return [f"{prefix}{level}{suffix}" for level in range(1, levels + 1)]


def check(data_dir, names, speller):
    files = [data_dir / name for name in names]
    all_pairs = []
    to_compare = []
    clean = True
    every_file_compared = True
    for path in files:
        if not path.is_file():
            print(f"{path.name}: missing")
            clean = every_file_compared = False
            continue
        pairs, problems, aligned = read_pairs(path)
        for p in problems:
            print(f"{path.name}: {p}")
        if not aligned:
            print(f"{path.name}: line pairs out of step, pairs not checked")
            every_file_compared = False
        clean &= not problems
        all_pairs += [(path.name, d, r, n) for d, r, n in pairs]
        if aligned:
            to_compare += [(path.name, d, r, n) for d, r, n in pairs]

    kana_pairs = [p for p in to_compare if p[1] != p[2]]
    displays = [p[1] for p in kana_pairs]
    mecab = mecab_readings(displays)
    mismatches = []
    used_exceptions = set()
    for (name, display, reading, n), yomi in zip(kana_pairs, mecab):
        source = "mecab"
        if display in EXCEPTIONS:
            used_exceptions.add(display)
            accepted = EXCEPTIONS[display][0]
            if to_katakana(accepted) == yomi:
                print(f"{name}:{n}: exception for {display} no longer needed (mecab agrees)")
                clean = False
            yomi = to_katakana(accepted)
            source = "exception"
        try:
            expected = speller.spell(yomi)
        except ValueError as err:
            expected = None
            why = str(err)
        else:
            why = ""
        if expected != reading:
            mismatches.append((name, n, display, reading, source, yomi, expected, why))

    if mismatches:
        hints = kakasi_readings([m[2] for m in mismatches])
        for (name, n, display, reading, source, yomi, expected, why), hint in zip(mismatches, hints):
            print(f"{name}:{n}: {display}  file {reading}  {source} {yomi} -> "
                  f"{expected if expected is not None else why}  (kakasi {hint})")
        clean = False
    if every_file_compared:
        for display in sorted(set(EXCEPTIONS) - used_exceptions):
            print(f"exception for {display} matches no pair")
            clean = False

    by_file = {}
    for name, display, reading, _ in all_pairs:
        by_file.setdefault(name, []).append((display, reading))
    for name, pairs in by_file.items():
        latin = sum(1 for d, r in pairs if d == r)
        lengths = [len(r) for _, r in pairs]
        print(f"{name}: {len(pairs)} pairs ({latin} Latin), reading length "
              f"{min(lengths)}-{max(lengths)}, mean {sum(lengths) / len(lengths):.1f}")
    print(f"checked {len(kana_pairs)} readings against mecab: {len(mismatches)} mismatches, "
          f"{len(used_exceptions)} exceptions applied")
    print("clean" if clean else "NOT clean")
    return clean


def main(argv):
    parser = argparse.ArgumentParser(description="Check the words files of every level.")
    parser.add_argument("data_dir", nargs="?", type=Path,
                        default=Path(__file__).resolve().parent.parent / "src/words/data",
                        help="folder of the words files (default: src/words/data of this repo)")
    parser.add_argument("--table", type=Path, default=DEFAULT_TABLE,
                        help="kana table exported by the build (default: %(default)s)")
    parser.add_argument("--files", type=Path, default=DEFAULT_FILES,
                        help="names of the program's files exported by the build "
                             "(default: %(default)s)")
    parser.add_argument("--self-test", action="store_true",
                        help="check the romaji speller alone")
    args = parser.parse_args(argv[1:])
    try:
        speller = Speller(args.table)
    except (OSError, ValueError) as err:
        print(f"cannot read the kana table: {err}")
        print("build the project first (it writes build/romaji_table.tsv) or give --table")
        return 2
    if args.self_test:
        return 0 if self_test(speller) else 1
    try:
        names = words_file_names(read_program_files(args.files))
    except (OSError, KeyError, ValueError) as err:
        print(f"cannot read the names of the words files: {err}")
        print("build the project first (it writes build/program_files.env) or give --files")
        return 2
    try:
        ok = self_test(speller) and check(args.data_dir, names, speller)
    except (OSError, subprocess.CalledProcessError, RuntimeError) as err:
        print(f"cannot read the display texts with mecab: {err}")
        return 1
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

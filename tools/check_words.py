#!/usr/bin/env python3
"""Check the words files Words1.txt ... Words5.txt.

Format: UTF-8 without BOM, CR LF after every line, an even number of lines
(display text, then reading), no blank lines, no duplicate display texts in a
file, display texts that Shift-JIS can hold, at least MIN_PAIRS pairs, readings made of a-z and "-" only (a Latin word
whose reading is the word itself may use A-Z as well).

Readings: for every pair whose reading differs from its display text, the
display text is read by mecab (katakana), that reading is spelled in romaji
with the spellings the game starts from (si, ti, tu, fu, ji, ja, sya, cha, ...;
small tsu doubles the next letter, "nn" for a syllabic n before a vowel, y, n
or at the end, "-" for the long-vowel mark), and the result must equal the
reading in the file. Where mecab reads a word differently from the file and
the file is right, the word is listed in EXCEPTIONS with the accepted reading.

Usage: check_words.py [DATA_DIR]     (default: src/words/data of this repo)
       check_words.py --self-test    (checks the romaji speller itself)
Exit status 0 when everything is clean, 1 otherwise.
"""

import re
import subprocess
import sys
from pathlib import Path

MIN_PAIRS = 150
LEVELS = range(1, 6)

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

_BASIC = {
    "ア": "a", "イ": "i", "ウ": "u", "エ": "e", "オ": "o",
    "カ": "ka", "キ": "ki", "ク": "ku", "ケ": "ke", "コ": "ko",
    "ガ": "ga", "ギ": "gi", "グ": "gu", "ゲ": "ge", "ゴ": "go",
    "サ": "sa", "シ": "si", "ス": "su", "セ": "se", "ソ": "so",
    "ザ": "za", "ジ": "ji", "ズ": "zu", "ゼ": "ze", "ゾ": "zo",
    "タ": "ta", "チ": "ti", "ツ": "tu", "テ": "te", "ト": "to",
    "ダ": "da", "ヂ": "di", "ヅ": "du", "デ": "de", "ド": "do",
    "ナ": "na", "ニ": "ni", "ヌ": "nu", "ネ": "ne", "ノ": "no",
    "ハ": "ha", "ヒ": "hi", "フ": "fu", "ヘ": "he", "ホ": "ho",
    "バ": "ba", "ビ": "bi", "ブ": "bu", "ベ": "be", "ボ": "bo",
    "パ": "pa", "ピ": "pi", "プ": "pu", "ペ": "pe", "ポ": "po",
    "マ": "ma", "ミ": "mi", "ム": "mu", "メ": "me", "モ": "mo",
    "ヤ": "ya", "ユ": "yu", "ヨ": "yo",
    "ラ": "ra", "リ": "ri", "ル": "ru", "レ": "re", "ロ": "ro",
    "ワ": "wa", "ヲ": "wo",
    "ー": "-",
}

# Kana followed by a small ya, yu, yo or e.
_COMBINED = {
    "シャ": "sya", "シュ": "syu", "ショ": "syo", "シェ": "sye",
    "ジャ": "ja", "ジュ": "ju", "ジョ": "jo", "ジェ": "je",
    "チャ": "cha", "チュ": "chu", "チョ": "cho", "チェ": "che",
    "フィ": "fi", "フェ": "fe",
}
for _kana, _cons in (("キ", "ky"), ("ギ", "gy"), ("ニ", "ny"), ("ヒ", "hy"),
                     ("ビ", "by"), ("ピ", "py"), ("ミ", "my"), ("リ", "ry")):
    for _small, _vowel in (("ャ", "a"), ("ュ", "u"), ("ョ", "o")):
        _COMBINED[_kana + _small] = _cons + _vowel


def to_katakana(text):
    """Hiragana to katakana; everything else unchanged."""
    return "".join(chr(ord(c) + 0x60) if "ぁ" <= c <= "ゖ" else c for c in text)


def _syllables(kana):
    """Split katakana into spelled syllables; "ッ" and "ン" stay as markers."""
    out = []
    i = 0
    while i < len(kana):
        pair = kana[i:i + 2]
        if pair in _COMBINED:
            out.append(_COMBINED[pair])
            i += 2
            continue
        c = kana[i]
        if c in ("ッ", "ン"):
            out.append(c)
        elif c in _BASIC:
            out.append(_BASIC[c])
        else:
            raise ValueError(f"no spelling for {c!r} in {kana!r}")
        i += 1
    return out


def kana_to_romaji(kana):
    """Spell a kana reading (hiragana or katakana) in the game's romaji."""
    kana = to_katakana(kana)
    syl = _syllables(kana)
    out = []
    for i, s in enumerate(syl):
        nxt = syl[i + 1] if i + 1 < len(syl) else None
        if s == "ッ":
            if nxt is None or nxt in ("ッ", "ン") or nxt[0] in "aiueo-":
                raise ValueError(f"small tsu without a consonant after it in {kana!r}")
            out.append(nxt[0])
        elif s == "ン":
            if nxt == "ッ":
                raise ValueError(f"small tsu after n in {kana!r}")
            out.append("nn" if nxt is None or nxt == "ン" or nxt[0] in "aiueoyn" else "n")
        else:
            out.append(s)
    return "".join(out)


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
]

_SELF_FAILS = ["ヴァイオリン", "ティー", "ファイル", "っ", "あっあ", "ウィ", "ぁ", "ABC"]


def self_test():
    bad = 0
    for kana, want in _SELF_TESTS:
        got = kana_to_romaji(kana)
        if got != want:
            print(f"self-test: {kana} -> {got}, expected {want}")
            bad += 1
    for kana in _SELF_FAILS:
        try:
            got = kana_to_romaji(kana)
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


def check(data_dir):
    files = [data_dir / f"Words{level}.txt" for level in LEVELS]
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
            expected = kana_to_romaji(yomi)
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
    if argv[1:] == ["--self-test"]:
        return 0 if self_test() else 1
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__.strip().split("\n\n")[-1])
        return 2
    data_dir = Path(argv[1]) if len(argv) == 2 else Path(__file__).resolve().parent.parent / "src/words/data"
    try:
        ok = self_test() and check(data_dir)
    except (OSError, subprocess.CalledProcessError, RuntimeError) as err:
        print(f"cannot read the display texts with mecab: {err}")
        return 1
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))

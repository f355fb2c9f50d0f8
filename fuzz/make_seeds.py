#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

The seeds are the messages, bodies and texts that the tests feed the client, taken
from the string literals under tests/, and a few whole examples written here. Each
seed is named by the SHA-1 of its bytes, as libFuzzer names its own, so running this
again only adds what is new. Run it after adding tests for a new reader; name targets
to write only theirs (python3 fuzz/make_seeds.py window_lifetimes).
"""
import hashlib
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FUZZ = ROOT / "fuzz"

KEYWORDS = re.findall(r'\{u"([^"]+)", [WPD],', (ROOT / "core/dispatcher.cpp").read_text())
LITERAL = re.compile(r'(?:u8?|L)?"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r'\\(u[0-9A-Fa-f]{4}|x[0-9A-Fa-f]{1,2}|.)')


def unescape(text):
    def one(m):
        e = m.group(1)
        if e[0] in "ux":
            return chr(int(e[1:], 16))
        return {"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(e, e)
    return ESCAPE.sub(one, text)


def wire(text):
    try:
        return text.encode("cp1254")
    except UnicodeEncodeError:
        return None


def literals(folder="tests"):
    seen = []
    for path in sorted((ROOT / folder).rglob("*.cpp")):
        for m in LITERAL.finditer(path.read_text(encoding="utf-8")):
            b = wire(unescape(m.group(1)))
            if b is not None and b not in seen:
                seen.append(b)
    return seen


def keyword_of(b):
    for k in KEYWORDS:
        if b.startswith(k.encode()):
            return k
    return None


def body(b, kw):
    return b[len(kw) + 1:]


def write(target, seeds):
    if sys.argv[1:] and target not in sys.argv[1:]:
        return
    folder = FUZZ / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for s in seeds:
        (folder / hashlib.sha1(s).hexdigest()).write_bytes(s)


# The card and tile rules' tests hand bodies straight to the members that the table
# routers call: each literal first text becomes the message that reaches that member.
CARD_MEMBERS = {"oyunkartkontrol": "STONES", "teklifkontrol": ":430", "kozbelirle": ":432",
                "oyuneldondu": ":433", "sirakontrol": ":434", "oyunherkesineli": ":438",
                "gomukartlarial": ":456", "kingoyunturu": ":441", "kingoyunturleri": ":442",
                "kozbilgileri": ":444", "eslikagitlari": ":445"}
TILE_MEMBERS = {"oyuntasdiz": "OTONES", "iskartataslaridiz": ":792", "sirakontrol": ":771", "kazananiskarta": ":776", "biteneltas": ":739",
                "dominosirakontrol": ":779", "dominosirakontrol2": ":783",
                "oyuntasislemleri": {1: ":772", 2: ":773", 3: ":774"},
                "yereacilantaslar": {1: ":780", 2: ":781", 3: ":785", 4: ":786"}}
# The tests' other kinds: ":445" with mode 2 is ":446"; ":433" comes in mode 1 only.
CARD_KINDS = {"eslikagitlari": {1: ":445", 2: ":446"}, "oyuneldondu": {1: ":433"}}


def member_messages(folder, members, kinds):
    """The messages of each test file of `folder`, in order, from its literal bodies."""
    call = re.compile(r'\b(%s)\((?:[\w.]+, )*?u"((?:[^"\\\n]|\\.)*)"(?:, (\d))?' %
                      "|".join(sorted(members, key=len, reverse=True)))
    runs = []
    for path in sorted((ROOT / "tests" / folder).glob("*.cpp")):
        run = []
        for m in call.finditer(path.read_text(encoding="utf-8")):
            name, body, kind = m.group(1), unescape(m.group(2)), m.group(3)
            keyword = (kinds.get(name) or {}).get(int(kind or 1)) or members[name]
            if isinstance(keyword, dict):
                keyword = keyword.get(int(kind or 1))
            b = wire(body)
            if keyword and b is not None:
                run.append(keyword.encode() + b" 7 " + b)
        if run:
            runs.append(run)
    return runs


def stones(hand, bid, turn, trump, phase, bidder, table=(-1, -1, -1, -1), led=-1):
    fields = [str(hand[i]) if i < len(hand) else "0" for i in range(25)]
    fields += [str(bid), "0 0 0 0"] + [str(k) for k in table]
    fields += [str(turn), str(trump), str(phase), bidder, str(led)]
    return ("STONES 7 " + " ".join(fields)).encode()


def lines(*parts):
    return b"\n".join(p if isinstance(p, bytes) else p.encode("cp1254") for p in parts)


def card_runs():
    """Whole hands of the card games, and each test file's messages at every game type."""
    batak = list(range(14, 27))
    pelvat = [11, 12, 13, 14, 15, 12, 13, 7, 1, 5, 10, 20, 2, 3, 4, 6, 8, 9, 16, 17]
    runs = [
        lines("3 1 0 0 0", stones(batak, 0, 4, 0, 1, "-"), ":430 7 4 -1 1 4", "!t 11",
              "!b 5", ":430 7 1 6 2 4", ":432 7 2 ali 6 1 5", "!t 11", "!k 1",
              ":434 7 1 2 14", ":443 7 1", ":434 7 2 3 15", ":434 7 3 4 16",
              ":433 7 4 17 1 1", "!t 8", "!t 11", "!t 7 20", ":438 7 0 14{}\xff3 \xff"),
        lines("3 1 0 0 0", stones(batak, 6, 1, 2, 5, "ali", (-1, -1, -1, 25), 25), "!t 11",
              "!k 3", "!t 7 20", "STPGAME 7 x", "DEVAM 7 x", ":450 7 x"),
        lines("1 1 0 0 0", stones(pelvat, 0, 1, 0, 1, "-"), ":430 7 4 -1 1 350", "!t 11",
              "!p 0 400", ":430 7 1 400 2 350", ":431 7", "!o 2", "!p 3", ":432 7 3 ali 400 1 4",
              ":439 7", ":436 7", "!t 11", "!k 1", ":445 7 2 1-5-9", ":446 7 2 5"),
        lines("4 1 0 0 1", stones(pelvat + [16, 17, 18, 19, 4], 0, 3, 0, 1, "-"),
              ":430 7 3 -1 1 350", "!t 12 59", ":456 7 19 18 9 6 4", ":431 7", "!p 3",
              ":432 7 3 ali 400 1 3", "!k 1", "!k 2", "!k 3", "!k 4", "!k 5", "!g",
              "!l", ":456 7 1 2 3 4 5"),
        lines("6 1 0 0 0", stones(batak, 0, 1, 0, 1, "-"),
              ":430 7 4 -1 1 2 0 0 0 0 0 0 0 0 0 1 0", "!c 1", "!t 12 59",
              ":441 7 2 0 1 ali", "!t 11", "!k 1", "!t 7 20", ":442 7 2 2 0 0 0 0 0 0 0 0 1 0"),
        lines("7 2 0 0 1", ":410 7", "!f 0", "!t 2", ":412 7", "!t 4", ":413 7", "!f 3",
              "!a 1", "!r 0", "!f 7", "!f 8"),
    ]
    steps = [b"!t 11", b"!k 1", b"!t 7 20", b"!g", b"!p 0 400", b"!b 5", b"!c 0", b"!t 12 59"]
    for run in member_messages("cards", CARD_MEMBERS, CARD_KINDS):
        for game in range(1, 8):
            body = [f"{game} {1 + game % 4} 0 {game % 2} 0".encode()]
            for i, message in enumerate(run):
                body += [message, steps[i % len(steps)]]
            runs.append(b"\n".join(body))
    return runs


def tile(colour, number):
    return colour * 13 + number


def rack(slots):
    return " ".join(str(slots.get(i, 0)) for i in range(1, 41))


def tile_runs():
    """Turns of the tile games and dominoes, and each test file's messages at each game."""
    runs_101 = {1: tile(0, 3), 2: tile(0, 4), 3: tile(0, 5), 5: tile(1, 9), 6: tile(1, 9),
                7: tile(2, 9), 8: tile(3, 9)}
    runs_101.update({20 + i: tile(3, i) for i in range(1, 13)})
    pairs = {i: tile(i % 4, 1 + i // 2) for i in range(1, 15)}
    okey = {i: tile((i - 1) // 13 % 4, (i - 1) % 13 + 1) for i in range(1, 15)}
    dominoes = {1: 2, 2: 22, 3: 28, 4: 7, 5: 13, 6: 1, 7: 20}
    runs = [
        lines("8 14 1 0 30 " + rack(runs_101), "!k 43", "!k 19", "!k 1", "!S 0 0", "!k 2",
              "!S 315 0", "!k 3", "!S 630 0", "!k 5", "!S 0 420", "!k 6", "!S 0 420", "!k 7",
              "!S 0 420", "!k 8", "!S 0 420", "!g", "!G", "!o", "!k 21", "!k 42",
              ":771 7 1 2 40 12 0", ":780 7 2 1 1 3 2 17 4 2 18 5 2", "!t 60"),
        lines("10 14 1 0 30 " + rack(pairs), "!k 43", "!k 20", "!O", "!k 1", "!P 0 0",
              "!k 2", "!P 315 0", "!g", "!G", "!k 15", "!k 42", "!t 60", "!t 60"),
        lines("9 27 1 0 30 " + rack(okey), "!k 43", "!k 20", "!k 14", "!i", "!k 20", "!k 42",
              ":771 7 4 1 38 9 2", "!k 41", "!k 21", "!b", "!t 60", ":776 7 5 6 7 "),
        lines("11 27 2 0 30 " + rack(okey), "!k 43", "!k 20", "!k 20", "!k 42", "!t 60"),
        lines("13 1 1 0 0 " + rack(dominoes), "!k 3", "!D 3000", ":779 7 2 3 22 29 0 6",
              "!t 30", ":779 7 4 1 27 31 0 5", "!p", ":783 7 31 27 30 28 29 22", "!k 1",
              "!D 4000"),
    ]
    steps = [b"!k 1", b"!S 0 0", b"!G", b"!k 2", b"!k 42", b"!t 60", b"!o", b"!g"]
    setups = {8: rack(runs_101), 9: rack(okey), 13: rack(dominoes)}
    for run in member_messages("tiles", TILE_MEMBERS, {}):
        for game, slots in setups.items():
            body = [f"{game} 14 1 0 30 {slots}".encode()]
            for i, message in enumerate(run):
                body += [message, steps[i % len(steps)]]
            runs.append(b"\n".join(body))
    return runs


def card(name):
    """A card's code, as the card tests write it: suit K, M, U or S, then the rank."""
    suit = "KMUS".index(name[0])
    rank = {"J": 10, "Q": 11, "K": 12, "A": 13}.get(name[1:]) or int(name[1:]) - 1
    return suit * 13 + rank


def window_runs():
    """The windows' lifetimes: each run opens a box or starts a table's clock, then
    closes what it belongs to in one of the ways the hall has, then answers or ticks.
    Tables 1 Batak, 2 Pelvat, 3 Okey, 4 backgammon, 5 101, 6 a kitty game, 7 King,
    8 dominoes."""
    def st(t, hand, bid, turn, trump, phase, bidder, table=(-1, -1, -1, -1), led=-1):
        return stones(hand, bid, turn, trump, phase, bidder, table, led).replace(
            b"STONES 7 ", f"STONES {t} ".encode())

    def deal(t, rack, turn, indicator, middle, count):
        fields = [str(rack[i]) if i < len(rack) else "0" for i in range(22)]
        fields += ["0", "0", "0", "0 0 0 0", str(turn), str(indicator), str(middle), str(count),
                   "1 0"]
        return f"OTONES {t} " + " ".join(fields)

    pelvat_bid = [st(2, [11, 12], 0, 1, 0, 1, "-"), ":430 2 4 400 1 350"]
    batak_turn = [st(1, [card(n) for n in ("MA", "K3", "S9", "M5", "U7")],
                     0, 1, 3, 5, "Ali", (-1, -1, -1, card("MQ")), card("MQ")), "DEVAM 1 -"]
    board = ":880 4 1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2"
    # The opponent's checkers all home: the acceptance buttons come up during a roll.
    home = ":880 4 12 5 1-18 5 1-20 5 1-1 5 2-2 5 2-3 5 2-1-2"
    dice = ":883 4 1 2 0 0 0 0 1 1"
    okey_turn = [deal(3, list(range(1, 15)), 2, 20, 0, 44), ":771 3 4 1 17 43 30 2"]
    ticks = ["!t %d 64" % i for i in range(12)]
    closes = [["ROOMCL {t}"], ["!c {t}", "ROOMCL {t}"], ["!x 0"], ["!x 1"], ["!x 2"], [":367"],
              ["!r"], ["GAMER7 1"], ["WATCH{t}"]]
    runs = []
    # A box of the table's window (the bid above 1000, the backgammon acceptance, the
    # table's own boxes), its table closed before the answer, or the user elsewhere.
    openers = [
        (2, ["GAMER2 1"] + pelvat_bid + ["!b 1010"]),
        (2, ["GAMER2 1"] + pelvat_bid + ["!b 7010"]),
        (1, ["GAMER1 1", st(1, [card("K2")], 0, 1, 0, 1, "-"), ":430 1 4 7 1 4", "!k 5"]),
        (4, ["GAMER4 1", home, dice, "!g 1", "!t 0 2", "!t 1 2", "!t 2 2", "!t 3 2", "!g 3"]),
        (4, ["GAMER4 1", home, dice, "!g 1", "!t 0 2", "!t 1 2", "!t 2 2", "!t 3 2", "!g 3",
             "!a 0 0", "!g 4"]),
        (3, ["OAMER3 1", "!u 0"]),
        (5, ["OAMER5 1", "!u 1"]),
        (1, ["GAMER1 1", "!u 2"]),
        (1, ["GAMER1 1", "!u 3"]),
        (1, ["GAMER1 1", "!u 4"]),
    ]
    for i, (t, opener) in enumerate(openers):
        for close in (closes[i % len(closes)], closes[(i + 3) % len(closes)]):
            runs.append(lines(*opener, *[c.format(t=t) for c in close], "!p", "!a 0 1",
                              "!a 0 1"))
        runs.append(lines(*opener, "!a 0 1", "!a 0 1", "!p"))
    # A table left in the middle of the user's turn, its clocks then driven on.
    turns = [(1, ["GAMER1 1"] + batak_turn, ":434 1 4 1 %d" % card("MQ")),
             (3, ["OAMER3 1"] + okey_turn, okey_turn[1]),
             (4, ["GAMER4 1", board, dice, "!g 1", "!t 0 11", "!t 1 11", "!t 2 11"], dice),
             (8, ["OAMER8 1", deal(8, [2, 20, 27], 4, 0, 0, 0), ":783 8 ",
                  ":779 8 4 1 28 30 0 6"], ":779 8 4 1 28 30 0 6")]
    for t, start, late in turns:
        for close in closes:
            runs.append(lines(*start, *[c.format(t=t) for c in close], late, *ticks))
        runs.append(lines(*start, *ticks))
    # The delayed sends: the answer to ":451", the start and continue waits, the bidding
    # clock, the reveal's go-on.
    waits = [(1, ["GAMER1 1", ":451 1 -"]), (1, ["GAMER1 1", ":412 1"]),
             (3, ["OAMER3 1", ":410 3"]), (3, ["OAMER3 1", ":412 3"]),
             (7, ["GAMER7 1", st(7, [1, 2, 3], 0, 1, 0, 1, "-"), ":430 7 0 -1 1 350"]),
             (4, ["GAMER4 1", "DEVAM 4 -"])]
    for i, (t, start) in enumerate(waits):
        close = closes[i % len(closes)]
        runs.append(lines(*start, *[c.format(t=t) for c in close], *ticks))
        runs.append(lines(*start, *ticks))
    # The hall's questions, the complaint and password windows and the staff commands,
    # answered after what closes them.
    hall = [[":460 Oturur musunuz?"], [":362 Emin misiniz?"], [":365"], ["!m 0"], ["!m 1"],
            ["!w 0"], ["!w 1"], ["!w 2"], ["!w 3"], ["!w 4"], ["!y 0"], ["!y 1"], ["!y 2"]]
    for i, opener in enumerate(hall):
        for close in (["!x 0"], ["!x 2"], [":367"], ["!r"], [":302 Tamam"]):
            runs.append(lines(*opener, *close, "!p", "!a 0 1", "!a 0 1"))
        runs.append(lines(*opener, "!a 0 1", "!a 0 1"))
    # A finished hand and a lay naming more tiles than a hand holds, on a tile table.
    hundred = " ".join(str(1 + i % 52) for i in range(100))
    triples = " ".join(f"{i % 14} {i // 14} {1 + i % 13}" for i in range(200))
    runs.append(lines("OAMER3 1", ":739 3  " + hundred, "!c 3", "ROOMCL 3", *ticks))
    runs.append(lines("OAMER5 1", ":780 5 2 1 1 " + triples, "!x 0", *ticks))
    return runs


def main():
    lits = literals()
    messages = [b for b in lits if keyword_of(b)]
    bodies = {}
    for m in messages:
        bodies.setdefault(keyword_of(m), []).append(body(m, keyword_of(m)))

    halls = (b"slnlist\n1-Genel Salon{}12/100{}17000{}127.0.0.1\r\n"
             b"2-Salon-2{}30/100{}17001{}hall.test\n250-x{}1/2{}1{}h\nno dash{}1{}2{}3\n")
    one_line = b"slnlist\xff1-Bir{}1/100{}17000{}127.0.0.1\xff2-Iki{}40/100{}17001{}h\xfftail"
    user = (b"660Ali 3 1600 10 0 2 255 101 0 1 Salon 0 5 7 "
            b"860veli - 1400 1 1 1 65280 102 1 0 - 1 0 0")
    stamp = b"<!--2D-31-->\r\n<br>merhaba d\xfcnya<br>\r\n"

    write("dispatcher", [b"\x00" + m for m in messages] + [b"\x02" + m for m in messages[:40]] +
          [b"\x01:367", b"\x03ROOMCL 12", b"\x00GAMER12 3"])
    write("framer", [bytes([i * 37 % 256]) + b"\xfa".join(messages[i:i + 8]) + b"\xfa"
                     for i in range(0, len(messages), 8)] + [b"\x80\x00\xfa\x00\x00x\xfa", b"\x05a\nb\xfa\xfa"])
    write("numbers", [b for b in lits if len(b) <= 24 and re.fullmatch(rb"[ \t\n+\-.,\deEdDx]*\d[ \t\n+\-.,\deEdDx]*", b)] +
          [b"1.5", b"12.7", b"1e999", b"-0", b" 1 2 ", b"1,5", b"2147483647.5"])
    write("hall_list", [b"\x04" + halls, b"\x0c" + halls, b"\x04" + one_line, b"\x05slnlist"] +
          [b"\x04" + b for b in lits if b"{}" in b])
    write("user_lines", bodies.get(":105", []) + bodies.get("JOIN", []) + [user])
    write("table_records", [b for kw in ("OPEN", "MOPEN", "ADDGAME", "XART", "TOPTEN", "TOPSURE")
                            for b in bodies.get(kw, [])] +
          [b"12 Masa 1,5,1,1,0,0,0,8,1,0,0 @ali veli - -", b"12 @ali - Davet (Tavla)"])
    write("styled_text", [b"\x00\x51" + b for kw in ("SECNMSG", "ALERT", "ZLERT", "MALERT", "ZALERT")
                          for b in bodies.get(kw, [])] +
          [b"\x00\x51ali Tahoma\xff9\xff255\xffmerhaba /003 d\xfcnya1", b"\x00\x1d" + b"a" * 70])
    write("chat_log", [stamp] + [b for b in lits if b"<br" in b.lower() or b"<!--" in b])
    private = {"PRIVMSG": 0, ":826": 1, "SRIVMSG": 2, ":827": 3}
    write("private_lines", [bytes([code]) + b for kw, code in private.items()
                            for b in bodies.get(kw, [])] +
          [b"\x00ali Tahoma\xff9\xff255\xffmerhaba /003 1", b"\x01veli"])
    write("card_rules", card_runs())
    write("tile_rules", tile_runs())
    write("window_lifetimes", window_runs())
    # The table readers take the text after a code byte: the tables' and the board's
    # texts, and the card and tile messages' bodies with their table number.
    table_texts = literals("tests/tables") + literals("tests/backgammon")
    bodies = [m.split(b" ", 1)[1] for run in member_messages("cards", CARD_MEMBERS, CARD_KINDS) +
              member_messages("tiles", TILE_MEMBERS, {}) for m in run]
    write("table_flow", [bytes([i % 22]) + t for i, t in enumerate(table_texts + bodies)] +
          [b"\x03" + b"7 3 ali 400 1 3", b"\x10" + b"7 12", b"\x01" + b"7 5 2 1-26 3 1-28 5 1-1-2"])


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

The seeds are the messages, bodies and texts that the tests feed the client, taken
from the string literals under tests/, and a few whole examples written here. Each
seed is named by the SHA-1 of its bytes, as libFuzzer names its own, so running this
again only adds what is new. Run it after adding tests for a new reader.
"""
import hashlib
import pathlib
import re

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


def literals():
    seen = []
    for path in sorted((ROOT / "tests").rglob("*.cpp")):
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
    folder = FUZZ / "corpus" / target
    folder.mkdir(parents=True, exist_ok=True)
    for s in seeds:
        (folder / hashlib.sha1(s).hexdigest()).write_bytes(s)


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


if __name__ == "__main__":
    main()

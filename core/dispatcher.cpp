#include "core/dispatcher.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/wire.h"

#include <cstdint>
#include <utility>
#include <algorithm>
#include <vector>

namespace Module1 {
namespace {

using Body = DispatchActions::Body;
using numbers::lead16;
using numbers::lead32;
using numbers::leadText;
using numbers::whole16;
using numbers::whole32;

constexpr KeywordTest W = KeywordTest::Whole;
constexpr KeywordTest P = KeywordTest::Prefix;
constexpr KeywordTest D = KeywordTest::Direct;

const KeywordInfo kKeywords[] = {
    {u"access", W},    {u"allready", W}, {u"denied", W},   {u"XROOMFULL", W}, {u"XROOMOK", W},
    {u":988", W},      {u":989", W},     {u":990", W},     {u":993", W},      {u":994", W},
    {u":995", W},      {u":996", W},     {u":997", W},     {u":998", W},      {u":999", W},
    {u"BNLIST", P},    {u"SSLIST", P},   {u":202", P},     {u":203", P},      {u":205", P},
    {u":245", P},      {u":736", P},     {u":301", P},     {u":302", P},      {u":150", P},
    {u":151", P},      {u":152", P},     {u":153", P},     {u":154", P},      {u":155", P},
    {u":156", P},      {u":157", P},     {u":158", P},     {u":108", P},      {u":335", P},
    {u":180", P},      {u":181", P},     {u":705", P},     {u"IPBILGI", P},   {u"OAMER", D},
    {u"OATCH", D},     {u"GAMER", D},    {u"WATCH", D},    {u":105", P},      {u":106", P},
    {u":107", P},      {u":112", P},     {u":114", P},     {u"RADYO", P},     {u"ISTEKHAT", P},
    {u"ADMINMSG", P},  {u"UDMINMSG", P}, {u"PART", P},     {u"XART", P},      {u"OPEN", P},
    {u"MOPEN", P},     {u":161", P},     {u"BNSURE", P},   {u"UYEIPT", P},    {u"BILIPT", P},
    {u":701", P},      {u":712", P},     {u":714", P},     {u"PRIVMSG", P},   {u"SRIVMSG", P},
    {u":826", P},      {u":827", P},     {u"TABLEMSG", P}, {u":791", P},      {u"SECNMSG", P},
    {u"INVITE", P},    {u"JOIN", P},     {u"SCLEAR", P},   {u"MAPUAN", P},    {u"ZAPUAN", P},
    {u"ADDGAME", P},   {u"DEVAM", P},    {u"STPGAME", P},  {u"STONES", P},    {u"GAPUAN", P},
    {u":410", P},      {u":411", P},     {u":412", P},     {u":413", P},      {u":430", P},
    {u":431", P},      {u":432", P},     {u":433", P},     {u":434", P},      {u":435", P},
    {u":436", P},      {u":437", P},     {u":438", P},     {u":439", P},      {u":456", P},
    {u":480", P},      {u":481", P},     {u":441", P},     {u":442", P},      {u":443", P},
    {u":444", P},      {u":445", P},     {u":446", P},     {u":790", P},      {u":796", P},
    {u":797", P},      {u":813", P},     {u":794", P},     {u":793", P},      {u":490", P},
    {u":440", P},      {u":450", P},     {u":451", P},     {u":460", P},      {u":461", P},
    {u":581", P},      {u":582", P},     {u":926", P},     {u":362", P},      {u":364", P},
    {u":367", P},      {u":365", P},     {u"ALERT", P},    {u"ZLERT", P},     {u"MALERT", P},
    {u"ZALERT", P},    {u"TOPTEN", P},   {u"TOPSURE", P},  {u"ROOMCL", P},    {u"DLIST", P},
    {u":MDGS", P},     {u":BOT", P},     {u"OTONES", P},   {u":772", P},      {u":773", P},
    {u":774", P},      {u":771", P},     {u":776", P},     {u":780", P},      {u":781", P},
    {u":785", P},      {u":786", P},     {u":795", P},     {u":739", P},      {u":792", P},
    {u":782", P},      {u":779", P},     {u":783", P},     {u":784", P},      {u":740", P},
    {u":210", P},      {u":211", P},     {u":212", P},     {u":220", P},      {u":730", P},
    {u":731", P},      {u":732", P},     {u":733", P},     {u":734", P},      {u":880", P},
    {u":883", P},      {u":885", P},
};
constexpr int kCount = int(sizeof(kKeywords) / sizeof(kKeywords[0]));
static_assert(kCount == 162);

// Look-up: every keyword is at least four characters long, so the first four
// characters of a message, packed into one number, narrow the 162 keywords down to
// the one or two that share them; those are then compared in full (whole keywords
// equal, the others as a prefix). A sorted table and a binary search keep this to a
// handful of integer comparisons whatever the message's length.
constexpr qsizetype kKeyLength = 4;

uint64_t packedStart(QStringView text)
{
    uint64_t key = 0;
    for (qsizetype i = 0; i < kKeyLength; ++i)
        key = (key << 16) | text[i].unicode();
    return key;
}

struct Index {
    std::vector<std::pair<uint64_t, int>> byStart; // sorted by key, then test order

    Index()
    {
        for (int i = 0; i < kCount; ++i)
            byStart.emplace_back(packedStart(QStringView(kKeywords[i].keyword)), i);
        std::sort(byStart.begin(), byStart.end());
    }
};

const Index& index()
{
    static const Index idx;
    return idx;
}

// A table number that indexes a table-window registry: 0..500, else the step fails.
int16_t table(int32_t number) { return int16_t(numbers::checkedTable(number)); }

const QString& need(const Body& body)
{
    if (!body)
        throw StepFailure("no body");
    return *body;
}

} // namespace

const KeywordInfo* keywordTable() { return kKeywords; }
int keywordCount() { return kCount; }

int matchKeyword(QStringView message)
{
    if (message.size() < kKeyLength)
        return -1;
    const auto& byStart = index().byStart;
    const uint64_t key = packedStart(message);
    auto it = std::lower_bound(byStart.begin(), byStart.end(), std::pair<uint64_t, int>(key, 0));
    for (; it != byStart.end() && it->first == key; ++it) {
        const KeywordInfo& info = kKeywords[it->second];
        const QStringView kw(info.keyword);
        if (info.test == KeywordTest::Whole ? message == kw : message.startsWith(kw))
            return it->second;
    }
    return -1;
}

void Dispatcher::mesajisle(const QString& message)
{
    const int k = matchKeyword(message);
    if (k < 0)
        return; // unknown, misspelt or wrong case: dropped without trace

    const KeywordInfo& info = kKeywords[k];
    const qsizetype n = QStringView(info.keyword).size();
    Body body;
    if (info.test == KeywordTest::Direct)
        body = message.mid(5);
    else if (info.test == KeywordTest::Prefix && message.size() > n)
        body = message.mid(n + 1);

    DispatchActions& a = actions_;
    ConnectionState& s = state_;
    // One guarded step: a failure abandons it and the next step runs.
    auto step = [](auto&& f) { guarded(f); };
    auto b = [&]() -> const QString& { return need(body); };

    switch (k + 1) {
    // Login and entry.
    case 1: // access
        step([&] { a.ozelmesajlarikapat(); });
        step([&] { a.compate(true); });
        break;
    case 2: step([&] { a.icerde(); }); break;
    case 3: step([&] { a.compate(false); }); break;
    case 4: step([&] { a.Xcompate(false); }); break;
    case 5: step([&] { a.Xcompate(true); }); break;
    case 38: step([&] { a.giris(); }); break;
    case 58: step([&] { a.banSuresi(body); }); break;
    case 59: step([&] { a.uyelikAskida(); }); break;
    case 60: step([&] { a.bilgisayarAskida(); }); break;
    case 61: step([&] { a.kimlikbildir(b()); }); break;
    case 62: step([&] { a.girisReddi(body); }); break;
    case 63: step([&] { a.gonder(QStringLiteral(":712")); }); break;

    // Link control and prompts.
    case 27: step([&] { a.canliTutBaslat(); }); break;
    case 114: step([&] { a.evethayirsor(b()); }); break;
    case 119: {
        QString prompt;
        step([&] {
            prompt = b();
            prompt.replace(wire::alanayraci, QStringLiteral("\r\n"));
        });
        step([&] { a.dikkatSor(prompt); });
        break;
    }
    case 120:
        step([&] { a.programiBitir(); });
        return; // the program ends; no further test
    case 121: step([&] { a.yenidenbaglan(); }); break;
    case 122: step([&] { a.cikisEngeli(); }); break;
    case 132: s.botbayragi = true; break;
    case 150: step([&] { a.sescal(105); }); break;

    // Hall look.
    case 34: // :108
        step([&] { a.resimciz(1, whole16(b())); });
        step([&] { s.desenno = whole16(b()); });
        step([&] { a.desenDugmesi(QStringLiteral("Desen (") + leadText(b()) + u')'); });
        step([&] { a.ayaryolla(); });
        break;
    case 45: step([&] { a.arkaplanrengi(b()); }); break;
    case 46: step([&] { a.tuslariboya(2, whole32(b())); }); break;
    case 47: step([&] { s.masarengi = b(); }); break;
    case 48: step([&] { s.salonayarlari = b(); }); break;

    // Users.
    case 25: step([&] { a.onlineusercolor(b(), 0); }); break;
    case 26: step([&] { a.ayarkontrol(b()); }); break;
    case 28: step([&] { a.onlineusercolor(b(), 2); }); break;
    case 29: step([&] { a.onlineusercolor(b() + QStringLiteral(" 1"), 4); }); break;
    case 30: step([&] { a.onlineusercolor(b() + QStringLiteral(" 0"), 4); }); break;
    case 31: step([&] { a.avatargoldayar(b()); }); break;
    case 32: step([&] { a.goldkalangun(b()); }); break;
    case 33: step([&] { a.onlineusercolor(b(), 5); }); break;
    case 35: step([&] { a.onlineusercolor(b(), 4); }); break;
    case 44: step([&] { a.kullanicilariekle(b()); }); break;
    case 53: step([&] { a.kullanicicikti(b()); }); break;
    case 72: step([&] { a.kullanicilariekle(b()); }); break;

    // Table list.
    case 54: step([&] { a.masadanayrildi(b()); }); break;
    case 55: step([&] { a.masaac(b(), 0); }); break;
    case 56: step([&] { a.masaac(b(), 1); }); break;
    case 57: step([&] { a.izleyicisayisi(b()); }); break;
    case 71: step([&] { a.davetgeldi(b()); }); break;
    case 76: step([&] { a.masaoyunculari(b(), 1); }); break;
    case 129: // ROOMCL
        step([&] { a.masapenceresikapat(table(whole16(b()))); });
        step([&] { a.acikmasaguncelle(3, whole16(b())); });
        break;

    // Lists.
    case 16: step([&] { a.yonetimlistesi(b(), 0); }); break;
    case 17:
        step([&] { a.yonetimlistesi(b(), 0); });
        step([&] { a.sistemBanlariPenceresi(); });
        break;
    case 18: step([&] { a.yonetimlistesi(b(), 1); }); break;
    case 19: step([&] { a.yonetimlistesi(b(), 3); }); break;
    case 20: step([&] { a.yonetimlistesi(b(), 4); }); break;
    case 21: step([&] { a.yonetimlistesi(b(), 5); }); break;
    case 22: step([&] { a.yonetimlistesi(b(), 6); }); break;
    case 127: step([&] { a.enlerlistesi(b(), 1); }); break;
    case 128: step([&] { a.enlerlistesi(b(), 2); }); break;
    case 130: step([&] { a.aktifoyuncular(b()); }); break;

    // Media and credits.
    case 36: step([&] { a.radyoislem(1); }); break;
    case 37: step([&] { a.radyoislem(2); }); break;
    case 39: step([&] { a.ipBilgisi(body); }); break;
    case 49:
        step([&] { a.radyocal(b()); });
        step([&] { s.aktifradyo = b(); });
        break;
    case 50: step([&] { s.istekhattiadresi = b(); }); break;
    case 110: step([&] { a.kredibilgisi(b()); }); break;
    case 155: case 156: case 157: case 158: case 159:
        step([&] { a.duyuruislem(b(), k + 1 - 154); });
        break;

    // Chat.
    case 6: step([&] { a.mesajlaritemizle(3); }); break;
    case 7: step([&] { a.mesajlaritemizle(4); }); break;
    case 64: step([&] { a.ozelmesajilet(b(), 1); }); break;
    case 65: step([&] { a.ozelmesajilet(b(), 3); }); break;
    case 66: step([&] { a.ozelmesajilet(b(), 2); }); break;
    case 67: step([&] { a.ozelmesajilet(b(), 4); }); break;
    case 68: step([&] { a.masamesaji(b()); }); break;
    case 70: step([&] { a.kanalamesaj(b()); }); break;
    case 73: step([&] { a.mesajlaritemizle(1); }); break;
    case 123: step([&] { a.salonuyari(b()); }); break;
    case 124: step([&] { a.salonnotu(b()); }); break;
    case 125: step([&] { a.masauyari(b()); }); break;
    case 126: step([&] { a.masanotu(b()); }); break;
    case 151: step([&] { a.ozelpencereac(b(), 1); }); break;
    case 152: step([&] { a.ozelpencereac(b(), 2); }); break;
    case 153: step([&] { a.ozelpencereac(b(), 3); }); break;
    case 154: step([&] { a.uyariCubugu(body); }); break;

    // Friends and hall detail.
    case 23: step([&] { a.arknerde(b()); }); break;
    case 24: step([&] { a.sifreCevabi(body); }); break;
    case 107: step([&] { a.salonDetayi(body); }); break;

    // Seat and watch.
    case 40: step([&] { a.oamer(b()); }); break;
    case 41: step([&] { a.oatch(b()); }); break;
    case 42: step([&] { a.gamer(b()); }); break;
    case 43: step([&] { a.watch(b()); }); break;

    // Game state and scores.
    case 74: step([&] { a.oyuncupuani(b(), 1); }); break;
    case 75: step([&] { a.oyuncupuani(b(), 2); }); break;
    case 77: step([&] { a.masaoyunislemleri(b(), 7); }); break;
    case 78: step([&] { a.masaoyunislemleri(b(), 8); }); break;
    case 80: step([&] { a.puantablosu(b()); }); break;
    case 81: case 82: case 83: case 84:
        step([&] { a.oyunyonetimi(lead16(b()), k + 1 - 80); });
        break;
    case 104: step([&] { a.titresimislem(table(lead16(b())), 1); }); break;
    case 105: step([&] { a.titresimislem(table(lead16(b())), 2); }); break;
    case 106: step([&] { a.titresimislem(table(lead16(b())), 3); }); break;
    case 108: step([&] { a.elimigonder(table(lead16(b()))); }); break;
    case 109: step([&] { a.esinelinigoster(b()); }); break;
    case 111: step([&] { a.masaoyunislemleri(b(), 3); }); break;
    case 112: step([&] { a.masaoyunislemleri(b(), 4); }); break;
    case 113: step([&] { a.masaoyunislemleri(b(), 11); }); break;
    case 115: step([&] { a.masaoyunislemleri(b(), 5); }); break;
    case 116: step([&] { a.masaoyunislemleri(b(), 9); }); break;
    case 117: step([&] { a.masaoyunislemleri(b(), 10); }); break;
    case 118: step([&] { a.masaoyunislemleri(b(), 12); }); break;
    case 131: step([&] { a.masaayardegisti(leadText(b()), 1); }); break;

    // Card play: the router's code for each keyword.
    case 79: step([&] { a.kartmasamesaji(b(), 1); }); break;
    case 86: step([&] { a.kozSecimPaneli(table(lead32(b()))); }); break;
    case 85: case 87: case 88: case 89: case 90: case 91: case 92: case 93: case 94: case 95:
    case 96: case 97: case 98: case 99: case 100: case 101: case 102: case 103: {
        // The router's codes for tests 85..103 (86 is handled above).
        static constexpr int codes[] = {2, 0, 3, 4, 5, 6, 7, 9, 10, 12,
                                        11, 8, 13, 14, 15, 16, 17, 18, 19};
        step([&] { a.kartmasamesaji(b(), codes[k + 1 - 85]); });
        break;
    }

    // Tile play.
    case 69: step([&] { a.titresimDugmesiAc(table(lead32(b()))); }); break;
    case 133: case 134: case 135: case 136: case 137: case 138: case 139: case 140: case 141:
    case 142: case 143: case 144: case 145: case 146: case 147: case 148: case 149: {
        // Codes 1..10 in test order, then 12..18 (there is no code 11).
        const int code = k + 1 <= 142 ? k + 1 - 132 : k + 1 - 131;
        step([&] { a.tasmasamesaji(b(), code); });
        break;
    }

    // Backgammon.
    case 160: case 161: case 162:
        step([&] { a.tavlamesaji(b(), k + 1 - 159); });
        break;

    // Staff.
    case 8: // :990
        step([&] { a.yetkibelirle(5); });
        step([&] {
            if (s.sadminyetkisi)
                a.sadminYankisi();
        });
        break;
    case 9: step([&] { a.yetkibelirle(0); }); break;
    case 10: step([&] { a.yetkibelirle(4); }); break;
    case 11: step([&] { a.yetkibelirle(3); }); break;
    case 12: // :996
        step([&] { a.yetkiMenuleri(996); });
        step([&] { a.mesajlaritemizle(2); });
        s.sadminyetkisi = true;
        break;
    case 13: case 14: case 15:
        step([&] { a.yetkiMenuleri(997 + (k + 1 - 13)); });
        step([&] { a.mesajlaritemizle(2); });
        break;
    case 51:
    case 52: {
        bool endNow = false;
        step([&] { endNow = a.yonetimMesaji(k + 1 == 51 ? 1 : 2, body); });
        if (endNow)
            return;
        break;
    }
    default:
        break;
    }
}

namespace {
Dispatcher* installed = nullptr;
}

void installDispatcher(Dispatcher* dispatcher) { installed = dispatcher; }

void mesajisle(const QString& message)
{
    if (installed)
        installed->mesajisle(message);
}

} // namespace Module1

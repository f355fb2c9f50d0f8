#include "core/dispatcher.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/wire.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace Module1 {
namespace {

using Body = DispatchActions::Body;
using numbers::lead16;
using numbers::lead32;
using numbers::leadText;
using numbers::whole16;
using numbers::whole32;

// What an action works with: the program's actions, the shared values and the body of
// the message (none for a bare prefix keyword).
struct Call {
    DispatchActions& a;
    ConnectionState& s;
    const Body& body;
    bool endNow = false; // the dispatcher returns at once (":364", a managers' line)

    // The body, for a step that needs it: without one the step fails.
    const QString& b() const
    {
        if (!body)
            throw StepFailure("no body");
        return *body;
    }
};

// One guarded step: a failure abandons it and the next step runs.
template <typename F> void step(F&& f) { guarded(std::forward<F>(f)); }

// A table number that indexes a table-window registry: 0..500, else the step fails.
int16_t table(int32_t number) { return int16_t(numbers::checkedTable(number)); }

using Action = void (*)(Call&);

struct Entry {
    const char16_t* keyword;
    KeywordTest test;
    Action action;
};

constexpr KeywordTest W = KeywordTest::Whole;
constexpr KeywordTest P = KeywordTest::Prefix;
constexpr KeywordTest D = KeywordTest::Direct;

// The 162 keywords in their test order, each with its action. An action that is one
// handler call is one step: reading its arguments and the call succeed or fail
// together. Codes passed to shared handlers stand for the keyword that reached them.
const Entry kEntries[] = {
    // 1..5: login and entry.
    {u"access", W, [](Call& c) {
         step([&] { c.a.ozelmesajlarikapat(); });
         step([&] { c.a.compate(true); });
     }},
    {u"allready", W, [](Call& c) { step([&] { c.a.icerde(); }); }},
    {u"denied", W, [](Call& c) { step([&] { c.a.compate(false); }); }},
    {u"XROOMFULL", W, [](Call& c) { step([&] { c.a.Xcompate(false); }); }},
    {u"XROOMOK", W, [](Call& c) { step([&] { c.a.Xcompate(true); }); }},
    // 6..15: hall chat closed and reopened, authority replies.
    {u":988", W, [](Call& c) { step([&] { c.a.mesajlaritemizle(3); }); }},
    {u":989", W, [](Call& c) { step([&] { c.a.mesajlaritemizle(4); }); }},
    {u":990", W, [](Call& c) {
         step([&] { c.a.yetkibelirle(5); });
         step([&] {
             if (c.s.sadminyetkisi)
                 c.a.sadminYankisi();
         });
     }},
    {u":993", W, [](Call& c) { step([&] { c.a.yetkibelirle(0); }); }},
    {u":994", W, [](Call& c) { step([&] { c.a.yetkibelirle(4); }); }},
    {u":995", W, [](Call& c) { step([&] { c.a.yetkibelirle(3); }); }},
    {u":996", W, [](Call& c) {
         step([&] { c.a.yetkiMenuleri(996); });
         step([&] { c.a.mesajlaritemizle(2); });
         c.s.sadminyetkisi = true;
     }},
    {u":997", W, [](Call& c) {
         step([&] { c.a.yetkiMenuleri(997); });
         step([&] { c.a.mesajlaritemizle(2); });
     }},
    {u":998", W, [](Call& c) {
         step([&] { c.a.yetkiMenuleri(998); });
         step([&] { c.a.mesajlaritemizle(2); });
     }},
    {u":999", W, [](Call& c) {
         step([&] { c.a.yetkiMenuleri(999); });
         step([&] { c.a.mesajlaritemizle(2); });
     }},
    // 16..22: server lists.
    {u"BNLIST", P, [](Call& c) { step([&] { c.a.yonetimlistesi(c.b(), 0); }); }},
    {u"SSLIST", P, [](Call& c) {
         step([&] { c.a.yonetimlistesi(c.b(), 0); });
         step([&] { c.a.sistemBanlariPenceresi(); });
     }},
    {u":202", P, [](Call& c) { step([&] { c.a.yonetimlistesi(c.b(), 1); }); }},
    {u":203", P, [](Call& c) { step([&] { c.a.yonetimlistesi(c.b(), 3); }); }},
    {u":205", P, [](Call& c) { step([&] { c.a.yonetimlistesi(c.b(), 4); }); }},
    {u":245", P, [](Call& c) { step([&] { c.a.yonetimlistesi(c.b(), 5); }); }},
    {u":736", P, [](Call& c) { step([&] { c.a.yonetimlistesi(c.b(), 6); }); }},
    // 23..24: friends, password change.
    {u":301", P, [](Call& c) { step([&] { c.a.arknerde(c.b()); }); }},
    {u":302", P, [](Call& c) { step([&] { c.a.sifreCevabi(c.body); }); }},
    // 25..35: users' flags, own settings, keep-alive, hall look.
    {u":150", P, [](Call& c) { step([&] { c.a.onlineusercolor(c.b(), 0); }); }},
    {u":151", P, [](Call& c) { step([&] { c.a.ayarkontrol(c.b()); }); }},
    {u":152", P, [](Call& c) { step([&] { c.a.canliTutBaslat(); }); }},
    {u":153", P, [](Call& c) { step([&] { c.a.onlineusercolor(c.b(), 2); }); }},
    {u":154", P, [](Call& c) { step([&] { c.a.onlineusercolor(c.b() + QStringLiteral(" 1"), 4); }); }},
    {u":155", P, [](Call& c) { step([&] { c.a.onlineusercolor(c.b() + QStringLiteral(" 0"), 4); }); }},
    {u":156", P, [](Call& c) { step([&] { c.a.avatargoldayar(c.b()); }); }},
    {u":157", P, [](Call& c) { step([&] { c.a.goldkalangun(c.b()); }); }},
    {u":158", P, [](Call& c) { step([&] { c.a.onlineusercolor(c.b(), 5); }); }},
    {u":108", P, [](Call& c) {
         step([&] { c.a.resimciz(1, whole16(c.b())); });
         step([&] { c.s.desenno = whole16(c.b()); });
         step([&] { c.a.desenDugmesi(QStringLiteral("Desen (") + leadText(c.b()) + u')'); });
         step([&] { c.a.ayaryolla(); });
     }},
    {u":335", P, [](Call& c) { step([&] { c.a.onlineusercolor(c.b(), 4); }); }},
    // 36..39: radio, login window, address look-up.
    {u":180", P, [](Call& c) { step([&] { c.a.radyoislem(1); }); }},
    {u":181", P, [](Call& c) { step([&] { c.a.radyoislem(2); }); }},
    {u":705", P, [](Call& c) { step([&] { c.a.giris(); }); }},
    {u"IPBILGI", P, [](Call& c) { step([&] { c.a.ipBilgisi(c.body); }); }},
    // 40..43: seat and watch; the table number follows the keyword directly.
    {u"OAMER", D, [](Call& c) { step([&] { c.a.oamer(c.b()); }); }},
    {u"OATCH", D, [](Call& c) { step([&] { c.a.oatch(c.b()); }); }},
    {u"GAMER", D, [](Call& c) { step([&] { c.a.gamer(c.b()); }); }},
    {u"WATCH", D, [](Call& c) { step([&] { c.a.watch(c.b()); }); }},
    // 44..50: users, hall look, radio addresses.
    {u":105", P, [](Call& c) { step([&] { c.a.kullanicilariekle(c.b()); }); }},
    {u":106", P, [](Call& c) { step([&] { c.a.arkaplanrengi(c.b()); }); }},
    {u":107", P, [](Call& c) { step([&] { c.a.tuslariboya(2, whole32(c.b())); }); }},
    {u":112", P, [](Call& c) { step([&] { c.s.masarengi = c.b(); }); }},
    {u":114", P, [](Call& c) { step([&] { c.s.salonayarlari = c.b(); }); }},
    {u"RADYO", P, [](Call& c) {
         step([&] { c.a.radyocal(c.b()); });
         step([&] { c.s.aktifradyo = c.b(); });
     }},
    {u"ISTEKHAT", P, [](Call& c) { step([&] { c.s.istekhattiadresi = c.b(); }); }},
    // 51..52: the managers' chats (label 1: hall managers, 2: upper management).
    {u"ADMINMSG", P, [](Call& c) { step([&] { c.endNow = c.a.yonetimMesaji(1, c.body); }); }},
    {u"UDMINMSG", P, [](Call& c) { step([&] { c.endNow = c.a.yonetimMesaji(2, c.body); }); }},
    // 53..57: users leaving, the table list.
    {u"PART", P, [](Call& c) { step([&] { c.a.kullanicicikti(c.b()); }); }},
    {u"XART", P, [](Call& c) { step([&] { c.a.masadanayrildi(c.b()); }); }},
    {u"OPEN", P, [](Call& c) { step([&] { c.a.masaac(c.b(), 0); }); }},
    {u"MOPEN", P, [](Call& c) { step([&] { c.a.masaac(c.b(), 1); }); }},
    {u":161", P, [](Call& c) { step([&] { c.a.izleyicisayisi(c.b()); }); }},
    // 58..63: suspensions, refusals, identification.
    {u"BNSURE", P, [](Call& c) { step([&] { c.a.banSuresi(c.body); }); }},
    {u"UYEIPT", P, [](Call& c) { step([&] { c.a.uyelikAskida(); }); }},
    {u"BILIPT", P, [](Call& c) { step([&] { c.a.bilgisayarAskida(); }); }},
    {u":701", P, [](Call& c) { step([&] { c.a.kimlikbildir(c.b()); }); }},
    {u":712", P, [](Call& c) { step([&] { c.a.girisReddi(c.body); }); }},
    {u":714", P, [](Call& c) { step([&] { c.a.gonder(QStringLiteral(":712")); }); }},
    // 64..73: private and table messages, hall chat, invitations, users arriving.
    {u"PRIVMSG", P, [](Call& c) { step([&] { c.a.ozelmesajilet(c.b(), 1); }); }},
    {u"SRIVMSG", P, [](Call& c) { step([&] { c.a.ozelmesajilet(c.b(), 3); }); }},
    {u":826", P, [](Call& c) { step([&] { c.a.ozelmesajilet(c.b(), 2); }); }},
    {u":827", P, [](Call& c) { step([&] { c.a.ozelmesajilet(c.b(), 4); }); }},
    {u"TABLEMSG", P, [](Call& c) { step([&] { c.a.masamesaji(c.b()); }); }},
    {u":791", P, [](Call& c) { step([&] { c.a.titresimDugmesiAc(table(lead32(c.b()))); }); }},
    {u"SECNMSG", P, [](Call& c) { step([&] { c.a.kanalamesaj(c.b()); }); }},
    {u"INVITE", P, [](Call& c) { step([&] { c.a.davetgeldi(c.b()); }); }},
    {u"JOIN", P, [](Call& c) { step([&] { c.a.kullanicilariekle(c.b()); }); }},
    {u"SCLEAR", P, [](Call& c) { step([&] { c.a.mesajlaritemizle(1); }); }},
    // 74..84: points, seats, game flow.
    {u"MAPUAN", P, [](Call& c) { step([&] { c.a.oyuncupuani(c.b(), 1); }); }},
    {u"ZAPUAN", P, [](Call& c) { step([&] { c.a.oyuncupuani(c.b(), 2); }); }},
    {u"ADDGAME", P, [](Call& c) { step([&] { c.a.masaoyunculari(c.b(), 1); }); }},
    {u"DEVAM", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 7); }); }},
    {u"STPGAME", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 8); }); }},
    {u"STONES", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 1); }); }},
    {u"GAPUAN", P, [](Call& c) { step([&] { c.a.puantablosu(c.b()); }); }},
    {u":410", P, [](Call& c) { step([&] { c.a.oyunyonetimi(lead16(c.b()), 1); }); }},
    {u":411", P, [](Call& c) { step([&] { c.a.oyunyonetimi(lead16(c.b()), 2); }); }},
    {u":412", P, [](Call& c) { step([&] { c.a.oyunyonetimi(lead16(c.b()), 3); }); }},
    {u":413", P, [](Call& c) { step([&] { c.a.oyunyonetimi(lead16(c.b()), 4); }); }},
    // 85..103: card play through the card-table router.
    {u":430", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 2); }); }},
    {u":431", P, [](Call& c) { step([&] { c.a.kozSecimPaneli(table(lead32(c.b()))); }); }},
    {u":432", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 3); }); }},
    {u":433", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 4); }); }},
    {u":434", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 5); }); }},
    {u":435", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 6); }); }},
    {u":436", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 7); }); }},
    {u":437", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 9); }); }},
    {u":438", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 10); }); }},
    {u":439", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 12); }); }},
    {u":456", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 11); }); }},
    {u":480", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 8); }); }},
    {u":481", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 13); }); }},
    {u":441", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 14); }); }},
    {u":442", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 15); }); }},
    {u":443", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 16); }); }},
    {u":444", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 17); }); }},
    {u":445", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 18); }); }},
    {u":446", P, [](Call& c) { step([&] { c.a.kartmasamesaji(c.b(), 19); }); }},
    // 104..118: nudges, hands, hall detail, credits, game flow, the server's question.
    {u":790", P, [](Call& c) { step([&] { c.a.titresimislem(table(lead16(c.b())), 1); }); }},
    {u":796", P, [](Call& c) { step([&] { c.a.titresimislem(table(lead16(c.b())), 2); }); }},
    {u":797", P, [](Call& c) { step([&] { c.a.titresimislem(table(lead16(c.b())), 3); }); }},
    {u":813", P, [](Call& c) { step([&] { c.a.salonDetayi(c.body); }); }},
    {u":794", P, [](Call& c) { step([&] { c.a.elimigonder(table(lead16(c.b()))); }); }},
    {u":793", P, [](Call& c) { step([&] { c.a.esinelinigoster(c.b()); }); }},
    {u":490", P, [](Call& c) { step([&] { c.a.kredibilgisi(c.b()); }); }},
    {u":440", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 3); }); }},
    {u":450", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 4); }); }},
    {u":451", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 11); }); }},
    {u":460", P, [](Call& c) { step([&] { c.a.evethayirsor(c.b()); }); }},
    {u":461", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 5); }); }},
    {u":581", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 9); }); }},
    {u":582", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 10); }); }},
    {u":926", P, [](Call& c) { step([&] { c.a.masaoyunislemleri(c.b(), 12); }); }},
    // 119..122: prompts, the end, the reconnect order.
    {u":362", P, [](Call& c) {
         QString prompt; // empty when the body cannot be taken; the box still shows
         step([&] {
             prompt = c.b();
             prompt.replace(wire::alanayraci, QStringLiteral("\r\n"));
         });
         step([&] { c.a.dikkatSor(prompt); });
     }},
    {u":364", P, [](Call& c) {
         step([&] { c.a.programiBitir(); });
         c.endNow = true; // the program ends; no further test
     }},
    {u":367", P, [](Call& c) { step([&] { c.a.yenidenbaglan(); }); }},
    {u":365", P, [](Call& c) { step([&] { c.a.cikisEngeli(); }); }},
    // 123..126: notices in the hall and at tables.
    {u"ALERT", P, [](Call& c) { step([&] { c.a.salonuyari(c.b()); }); }},
    {u"ZLERT", P, [](Call& c) { step([&] { c.a.salonnotu(c.b()); }); }},
    {u"MALERT", P, [](Call& c) { step([&] { c.a.masauyari(c.b()); }); }},
    {u"ZALERT", P, [](Call& c) { step([&] { c.a.masanotu(c.b()); }); }},
    // 127..132: top lists, a table window closing, players list, settings, bot flag.
    {u"TOPTEN", P, [](Call& c) { step([&] { c.a.enlerlistesi(c.b(), 1); }); }},
    {u"TOPSURE", P, [](Call& c) { step([&] { c.a.enlerlistesi(c.b(), 2); }); }},
    {u"ROOMCL", P, [](Call& c) {
         step([&] { c.a.masapenceresikapat(table(whole16(c.b()))); });
         step([&] { c.a.acikmasaguncelle(3, whole16(c.b())); });
     }},
    {u"DLIST", P, [](Call& c) { step([&] { c.a.aktifoyuncular(c.b()); }); }},
    {u":MDGS", P, [](Call& c) { step([&] { c.a.masaayardegisti(leadText(c.b()), 1); }); }},
    {u":BOT", P, [](Call& c) { c.s.botbayragi = true; }},
    // 133..149: tile play through the tile-table router (there is no code 11).
    {u"OTONES", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 1); }); }},
    {u":772", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 2); }); }},
    {u":773", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 3); }); }},
    {u":774", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 4); }); }},
    {u":771", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 5); }); }},
    {u":776", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 6); }); }},
    {u":780", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 7); }); }},
    {u":781", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 8); }); }},
    {u":785", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 9); }); }},
    {u":786", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 10); }); }},
    {u":795", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 12); }); }},
    {u":739", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 13); }); }},
    {u":792", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 14); }); }},
    {u":782", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 15); }); }},
    {u":779", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 16); }); }},
    {u":783", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 17); }); }},
    {u":784", P, [](Call& c) { step([&] { c.a.tasmasamesaji(c.b(), 18); }); }},
    // 150..159: sound, private windows, warning bar, announcements and media.
    {u":740", P, [](Call& c) { step([&] { c.a.sescal(105); }); }},
    {u":210", P, [](Call& c) { step([&] { c.a.ozelpencereac(c.b(), 1); }); }},
    {u":211", P, [](Call& c) { step([&] { c.a.ozelpencereac(c.b(), 2); }); }},
    {u":212", P, [](Call& c) { step([&] { c.a.ozelpencereac(c.b(), 3); }); }},
    {u":220", P, [](Call& c) { step([&] { c.a.uyariCubugu(c.body); }); }},
    {u":730", P, [](Call& c) { step([&] { c.a.duyuruislem(c.b(), 1); }); }},
    {u":731", P, [](Call& c) { step([&] { c.a.duyuruislem(c.b(), 2); }); }},
    {u":732", P, [](Call& c) { step([&] { c.a.duyuruislem(c.b(), 3); }); }},
    {u":733", P, [](Call& c) { step([&] { c.a.duyuruislem(c.b(), 4); }); }},
    {u":734", P, [](Call& c) { step([&] { c.a.duyuruislem(c.b(), 5); }); }},
    // 160..162: backgammon.
    {u":880", P, [](Call& c) { step([&] { c.a.tavlamesaji(c.b(), 1); }); }},
    {u":883", P, [](Call& c) { step([&] { c.a.tavlamesaji(c.b(), 2); }); }},
    {u":885", P, [](Call& c) { step([&] { c.a.tavlamesaji(c.b(), 3); }); }},
};
constexpr int kCount = int(std::size(kEntries));
static_assert(kCount == 162);

// Look-up: every keyword is at least four characters long, so the first four
// characters of a message, packed into one number, narrow the 162 keywords down to
// the one or two that share them; those are then compared in full (whole keywords
// equal, the others as a prefix). No keyword is a prefix of another and no whole
// keyword begins with a prefix keyword, so at most one entry matches. The packed
// starts sit in a small open-addressed table, so a message costs one hash, a probe
// or two and one comparison, whatever its length.
constexpr qsizetype kKeyLength = 4;

uint64_t packedStart(const QChar* text)
{
    uint64_t key = 0;
    for (qsizetype i = 0; i < kKeyLength; ++i)
        key = (key << 16) | text[i].unicode();
    return key;
}

struct Index {
    static constexpr size_t kBuckets = 512; // a power of two, well above 162
    struct Bucket {
        uint64_t key = 0;
        int16_t first = -1; // into byStart; -1: an empty slot
        int16_t count = 0;
    };
    std::array<KeywordInfo, kCount> infos;
    std::array<qsizetype, kCount> lengths;
    std::vector<std::pair<uint64_t, int>> byStart; // sorted by key, then test order
    std::array<Bucket, kBuckets> buckets{};

    static size_t bucketOf(uint64_t key) { return size_t((key * 0x9E3779B97F4A7C15ull) >> 55); }

    Index()
    {
        for (int i = 0; i < kCount; ++i) {
            infos[i] = {kEntries[i].keyword, kEntries[i].test};
            lengths[i] = QStringView(kEntries[i].keyword).size();
            byStart.emplace_back(packedStart(QStringView(kEntries[i].keyword).data()), i);
        }
        std::sort(byStart.begin(), byStart.end());
        for (int b = 0; b < kCount; ++b) {
            const uint64_t key = byStart[b].first;
            size_t s = bucketOf(key);
            while (buckets[s].first >= 0 && buckets[s].key != key)
                s = (s + 1) & (kBuckets - 1);
            if (buckets[s].first < 0)
                buckets[s] = {key, int16_t(b), 0};
            ++buckets[s].count;
        }
    }
};

const Index& index()
{
    static const Index idx;
    return idx;
}

} // namespace

const KeywordInfo* keywordTable() { return index().infos.data(); }
int keywordCount() { return kCount; }

int matchKeyword(QStringView message)
{
    if (message.size() < kKeyLength)
        return -1;
    const Index& idx = index();
    const uint64_t key = packedStart(message.data());
    size_t s = Index::bucketOf(key);
    while (idx.buckets[s].first >= 0 && idx.buckets[s].key != key)
        s = (s + 1) & (Index::kBuckets - 1);
    const Index::Bucket& bucket = idx.buckets[s];
    for (int b = bucket.first; b >= 0 && b < bucket.first + bucket.count; ++b) {
        const int k = idx.byStart[size_t(b)].second;
        const qsizetype n = idx.lengths[size_t(k)];
        const bool whole = kEntries[k].test == KeywordTest::Whole;
        if (whole ? message.size() != n : message.size() < n)
            continue;
        if (std::memcmp(message.data(), kEntries[k].keyword, size_t(n) * sizeof(char16_t)) == 0)
            return k;
    }
    return -1;
}

void Dispatcher::mesajisle(const QString& message)
{
    mesajisle(QString(message));
}

void Dispatcher::mesajisle(QString&& message)
{
    const int k = matchKeyword(message);
    if (k < 0)
        return; // unknown, misspelt or wrong case: dropped without trace

    const Entry& entry = kEntries[k];
    const qsizetype n = index().lengths[size_t(k)];
    // A prefix keyword's body follows it and one separator, which is not examined;
    // a bare keyword has none. The seat and watch keywords take all that follows.
    // Removing the front of a text of its own moves no character.
    Body body;
    if (entry.test == KeywordTest::Direct)
        body = std::move(message.remove(0, n));
    else if (entry.test == KeywordTest::Prefix && message.size() > n)
        body = std::move(message.remove(0, n + 1));

    Call call{actions_, state_, body};
    entry.action(call);
    // No other keyword can match this message, so an early end (call.endNow) and the
    // normal end leave the same way.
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

void mesajisle(QString&& message)
{
    if (installed)
        installed->mesajisle(std::move(message));
}

} // namespace Module1

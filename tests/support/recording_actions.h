/*
 * Each override hands its own name and arguments to rec. rec renders every argument through the
 * matching arg overload and appends one "name(args)" line to calls. It then runs onCall, and last
 * of all throws StepFailure if the name is in failOn. So a member made to fail still shows in
 * calls, and anything onCall does is recorded after it. yonetimMesaji is the only member with a
 * result, which it takes from endManagersLine after recording. A test reads the record with take,
 * which also empties it.
 */
#pragma once

#include "core/dispatch_actions.h"
#include "core/step_failure.h"
#include "support/qt_printers.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>

// A stand-in for the program's actions that writes down every call as "name(args)":
// texts in double quotes, an absent body as none, numbers and flags as they are. A
// test can make a member fail after it was recorded (failOn) or run code inside it
// (onCall, for example to enter the dispatcher again).
class RecordingActions : public Module1::DispatchActions {
public:
    // Appended in call order, including nested calls that onCall makes while an outer member is
    // still running, so a nested entry always follows the entry of the member that caused it.
    QStringList calls;
    QSet<QString> failOn;                          // members that throw StepFailure
    std::function<void(const QString&)> onCall;    // runs inside every member
    bool endManagersLine = false;                  // what yonetimMesaji answers

    // Hands back everything recorded so far and leaves calls empty through std::exchange, so two
    // takes around one step isolate that step's calls.
    QStringList take() { return std::exchange(calls, {}); }

    // A text is recorded inside double quotes: gonder("hi") records gonder("hi"). A member without
    // arguments, such as programiBitir, records "programiBitir()".
    void gonder(const QString& text) override { rec("gonder", text); }
    void sescal(int sound) override { rec("sescal", sound); }
    void programiBitir() override { rec("programiBitir"); }
    void ozelmesajlarikapat() override { rec("ozelmesajlarikapat"); }
    void compate(bool accepted) override { rec("compate", accepted); }
    void icerde() override { rec("icerde"); }
    void Xcompate(bool accepted) override { rec("Xcompate", accepted); }
    void giris() override { rec("giris"); }
    // Members taking a Body can record none instead of a quoted text: banSuresi with an empty Body
    // records "banSuresi(none)".
    void banSuresi(const Body& text) override { rec("banSuresi", text); }
    void uyelikAskida() override { rec("uyelikAskida"); }
    void bilgisayarAskida() override { rec("bilgisayarAskida"); }
    void girisReddi(const Body& text) override { rec("girisReddi", text); }
    void kimlikbildir(const QString& challenge) override { rec("kimlikbildir", challenge); }
    void canliTutBaslat() override { rec("canliTutBaslat"); }
    void evethayirsor(const QString& prompt) override { rec("evethayirsor", prompt); }
    void dikkatSor(const QString& prompt) override { rec("dikkatSor", prompt); }
    void yenidenbaglan() override { rec("yenidenbaglan"); }
    void cikisEngeli() override { rec("cikisEngeli"); }
    void resimciz(int mode, int pattern) override { rec("resimciz", mode, pattern); }
    void desenDugmesi(const QString& caption) override { rec("desenDugmesi", caption); }
    void ayaryolla() override { rec("ayaryolla"); }
    void arkaplanrengi(const QString& colour) override { rec("arkaplanrengi", colour); }
    // Both arguments go through the integral arg and are joined with a comma and no space, so
    // tuslariboya(2, 255) records "tuslariboya(2,255)".
    void tuslariboya(int mode, int32_t colour) override { rec("tuslariboya", mode, colour); }
    void onlineusercolor(const QString& body, int mode) override { rec("onlineusercolor", body, mode); }
    void ayarkontrol(const QString& body) override { rec("ayarkontrol", body); }
    void avatargoldayar(const QString& body) override { rec("avatargoldayar", body); }
    void goldkalangun(const QString& body) override { rec("goldkalangun", body); }
    void kullanicilariekle(const QString& body) override { rec("kullanicilariekle", body); }
    void kullanicicikti(const QString& body) override { rec("kullanicicikti", body); }
    void masadanayrildi(const QString& body) override { rec("masadanayrildi", body); }
    void masaac(const QString& body, int mode) override { rec("masaac", body, mode); }
    void izleyicisayisi(const QString& body) override { rec("izleyicisayisi", body); }
    void davetgeldi(const QString& body) override { rec("davetgeldi", body); }
    void masaoyunculari(const QString& body, int mode) override { rec("masaoyunculari", body, mode); }
    void masapenceresikapat(int16_t table) override { rec("masapenceresikapat", table); }
    void acikmasaguncelle(int mode, int16_t table) override { rec("acikmasaguncelle", mode, table); }
    void yonetimlistesi(const QString& body, int kind) override { rec("yonetimlistesi", body, kind); }
    void sistemBanlariPenceresi() override { rec("sistemBanlariPenceresi"); }
    void enlerlistesi(const QString& body, int kind) override { rec("enlerlistesi", body, kind); }
    void aktifoyuncular(const QString& body) override { rec("aktifoyuncular", body); }
    void radyoislem(int mode) override { rec("radyoislem", mode); }
    void ipBilgisi(const Body& address) override { rec("ipBilgisi", address); }
    void radyocal(const QString& address) override { rec("radyocal", address); }
    void kredibilgisi(const QString& body) override { rec("kredibilgisi", body); }
    void duyuruislem(const QString& body, int kind) override { rec("duyuruislem", body, kind); }
    void mesajlaritemizle(int mode) override { rec("mesajlaritemizle", mode); }
    void ozelmesajilet(const QString& body, int kind) override { rec("ozelmesajilet", body, kind); }
    void masamesaji(const QString& body) override { rec("masamesaji", body); }
    void kanalamesaj(const QString& body) override { rec("kanalamesaj", body); }
    void salonuyari(const QString& body) override { rec("salonuyari", body); }
    void salonnotu(const QString& body) override { rec("salonnotu", body); }
    void masauyari(const QString& body) override { rec("masauyari", body); }
    void masanotu(const QString& body) override { rec("masanotu", body); }
    void ozelpencereac(const QString& nick, int code) override { rec("ozelpencereac", nick, code); }
    void uyariCubugu(const Body& text) override { rec("uyariCubugu", text); }
    void arknerde(const QString& body) override { rec("arknerde", body); }
    void sifreCevabi(const Body& text) override { rec("sifreCevabi", text); }
    void salonDetayi(const Body& text) override { rec("salonDetayi", text); }
    void oamer(const QString& direct) override { rec("oamer", direct); }
    void oatch(const QString& direct) override { rec("oatch", direct); }
    void gamer(const QString& direct) override { rec("gamer", direct); }
    void watch(const QString& direct) override { rec("watch", direct); }
    void oyuncupuani(const QString& body, int kind) override { rec("oyuncupuani", body, kind); }
    void masaoyunislemleri(const QString& body, int code) override { rec("masaoyunislemleri", body, code); }
    void puantablosu(const QString& body) override { rec("puantablosu", body); }
    void oyunyonetimi(int16_t table, int kind) override { rec("oyunyonetimi", table, kind); }
    void titresimislem(int16_t table, int kind) override { rec("titresimislem", table, kind); }
    void elimigonder(int16_t table) override { rec("elimigonder", table); }
    void esinelinigoster(const QString& body) override { rec("esinelinigoster", body); }
    void masaayardegisti(const QString& table, int show) override { rec("masaayardegisti", table, show); }
    void kartmasamesaji(const QString& body, int code) override { rec("kartmasamesaji", body, code); }
    void kozSecimPaneli(int32_t table) override { rec("kozSecimPaneli", table); }
    void tasmasamesaji(const QString& body, int code) override { rec("tasmasamesaji", body, code); }
    void titresimDugmesiAc(int32_t table) override { rec("titresimDugmesiAc", table); }
    void tavlamesaji(const QString& body, int code) override { rec("tavlamesaji", body, code); }
    void yetkibelirle(int code) override { rec("yetkibelirle", code); }
    void sadminYankisi() override { rec("sadminYankisi"); }
    void yetkiMenuleri(int reply) override { rec("yetkiMenuleri", reply); }
    // Records first and only then returns endManagersLine, so an onCall that changes
    // endManagersLine during this very call is seen in the answer. A failOn entry throws before
    // any answer is given.
    bool yonetimMesaji(int label, const Body& line) override
    {
        rec("yonetimMesaji", label, line);
        return endManagersLine;
    }

private:
    // Wraps the text in double quotes as it stands, with nothing inside escaped; an empty text
    // shows as two quotes.
    static QString arg(const QString& s) { return u'"' + s + u'"'; }
    // An empty Body, which tests false, shows as the bare word none, so it stays apart from an
    // empty text, which shows as two quotes.
    static QString arg(const Body& b) { return b ? arg(*b) : QStringLiteral("none"); }
    // As a non-template overload it wins over the integral template for a bool argument, so flags
    // read true or false rather than 1 or 0.
    static QString arg(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
    // Limited to integral types so that QString and Body arguments never fall into this overload;
    // every int, int16_t and int32_t argument lands here.
    template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
    static QString arg(T v)
    {
        return QString::number(v);
    }

    // Each argument expands through arg into one part. With no arguments parts is empty and the
    // record ends in "()".
    template <typename... A> void rec(const char* name, const A&... args)
    {
        QStringList parts{arg(args)...};
        const QString member = QLatin1String(name);
        // The parts are joined by a bare comma: masaac("x", 2) becomes masaac("x",2).
        calls.append(member + u'(' + parts.join(u',') + u')');
        // Runs after the append, so a nested call made here is recorded after this member, and it
        // still runs for a member listed in failOn.
        if (onCall)
            onCall(member);
        // The throw comes last: the call is already in calls and onCall has run, which lets a test
        // check that a failing step was reached.
        if (failOn.contains(member))
            throw StepFailure("failing on purpose");
    }
};

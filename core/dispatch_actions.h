#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace Module1 {

// Everything the dispatcher can make happen, one member per entry point of the
// subsystem that owns the data. The dispatcher reads the message, takes its body and
// number readings, and calls these; the program's windows implement them
// (HallActions), tests record them.
//
// A member whose argument is an optional body is an action of several steps, each
// guarded on its own by the implementation; the body is empty (nullopt) for a bare
// keyword, so the steps that need it fail and the others still run.
class DispatchActions {
public:
    using Body = std::optional<QString>;
    virtual ~DispatchActions() = default;

    // Sending, sounds and the program's end.
    virtual void gonder(const QString& text) = 0;
    virtual void sescal(int sound) = 0;
    virtual void programiBitir() = 0; // ":364": ends at once, nothing sent

    // Login and entry.
    virtual void ozelmesajlarikapat() = 0;
    virtual void compate(bool accepted) = 0;
    virtual void icerde() = 0;
    virtual void Xcompate(bool accepted) = 0;
    virtual void giris() = 0;
    virtual void banSuresi(const Body& text) = 0;      // "BNSURE"
    virtual void uyelikAskida() = 0;                   // "UYEIPT"
    virtual void bilgisayarAskida() = 0;               // "BILIPT"
    virtual void girisReddi(const Body& text) = 0;     // ":712"
    virtual void kimlikbildir(const QString& challenge) = 0;

    // Link control and prompts.
    virtual void canliTutBaslat() = 0;                 // ":152": Timer9 on
    virtual void evethayirsor(const QString& prompt) = 0;
    virtual void dikkatSor(const QString& prompt) = 0; // ":362"
    virtual void yenidenbaglan() = 0;                  // ":367"
    virtual void cikisEngeli() = 0;                    // ":365"

    // Hall look.
    virtual void resimciz(int mode, int pattern) = 0;
    virtual void desenDugmesi(const QString& caption) = 0; // "Desen (" + n + ")"
    virtual void ayaryolla() = 0;
    virtual void arkaplanrengi(const QString& colour) = 0;
    virtual void tuslariboya(int mode, int32_t colour) = 0;

    // Users.
    virtual void onlineusercolor(const QString& body, int mode) = 0;
    virtual void ayarkontrol(const QString& body) = 0;
    virtual void avatargoldayar(const QString& body) = 0;
    virtual void goldkalangun(const QString& body) = 0;
    virtual void kullanicilariekle(const QString& body) = 0;
    virtual void kullanicicikti(const QString& body) = 0;

    // Table list.
    virtual void masadanayrildi(const QString& body) = 0;
    virtual void masaac(const QString& body, int mode) = 0;
    virtual void izleyicisayisi(const QString& body) = 0;
    virtual void davetgeldi(const QString& body) = 0;
    virtual void masaoyunculari(const QString& body, int mode) = 0;
    virtual void masapenceresikapat(int16_t table) = 0;
    virtual void acikmasaguncelle(int mode, int16_t table) = 0;

    // Lists.
    virtual void yonetimlistesi(const QString& body, int kind) = 0;
    virtual void sistemBanlariPenceresi() = 0; // "SSLIST": caption and button
    virtual void enlerlistesi(const QString& body, int kind) = 0;
    virtual void aktifoyuncular(const QString& body) = 0;

    // Media and credits.
    virtual void radyoislem(int mode) = 0;
    virtual void ipBilgisi(const Body& address) = 0; // "IPBILGI"
    virtual void radyocal(const QString& address) = 0;
    virtual void kredibilgisi(const QString& body) = 0;
    virtual void duyuruislem(const QString& body, int kind) = 0;

    // Chat.
    virtual void mesajlaritemizle(int mode) = 0;
    virtual void ozelmesajilet(const QString& body, int kind) = 0;
    virtual void masamesaji(const QString& body) = 0;
    virtual void kanalamesaj(const QString& body) = 0;
    virtual void salonuyari(const QString& body) = 0;
    virtual void salonnotu(const QString& body) = 0;
    virtual void masauyari(const QString& body) = 0;
    virtual void masanotu(const QString& body) = 0;
    virtual void ozelpencereac(const QString& nick, int code) = 0;
    virtual void uyariCubugu(const Body& text) = 0; // ":220"

    // Friends and hall detail.
    virtual void arknerde(const QString& body) = 0;
    virtual void sifreCevabi(const Body& text) = 0; // ":302"
    virtual void salonDetayi(const Body& text) = 0; // ":813"

    // Seat and watch: the body is the message without its five keyword letters.
    virtual void oamer(const QString& direct) = 0;
    virtual void oatch(const QString& direct) = 0;
    virtual void gamer(const QString& direct) = 0;
    virtual void watch(const QString& direct) = 0;

    // Game state and scores.
    virtual void oyuncupuani(const QString& body, int kind) = 0;
    virtual void masaoyunislemleri(const QString& body, int code) = 0;
    virtual void puantablosu(const QString& body) = 0;
    virtual void oyunyonetimi(int16_t table, int kind) = 0;
    virtual void titresimislem(int16_t table, int kind) = 0;
    virtual void elimigonder(int16_t table) = 0;
    virtual void esinelinigoster(const QString& body) = 0;
    virtual void masaayardegisti(const QString& table, int show) = 0;

    // Table play.
    virtual void kartmasamesaji(const QString& body, int code) = 0;
    virtual void kozSecimPaneli(int32_t table) = 0;   // ":431"
    virtual void tasmasamesaji(const QString& body, int code) = 0;
    virtual void titresimDugmesiAc(int32_t table) = 0; // ":791"
    virtual void tavlamesaji(const QString& body, int code) = 0;

    // Staff.
    virtual void yetkibelirle(int code) = 0;
    virtual void sadminYankisi() = 0;            // ":990" with S-Admin rights
    virtual void yetkiMenuleri(int reply) = 0;   // the menu items of ":996" to ":999"
    // "ADMINMSG" (label 1) and "UDMINMSG" (label 2). Returns true when the dispatcher
    // must return at once (the window's pane held no page).
    virtual bool yonetimMesaji(int label, const Body& line) = 0;
};

} // namespace Module1

/*
 * HallActions is the Module1::DispatchActions implementation the dispatcher calls for each server
 * keyword. Most actions hand their arguments straight to the lobby window it holds, the login
 * window, the table management in Module1 or a lobby sub-window. The few with logic of their own
 * check an empty body or open a prompt. It keeps no state beyond the reference to the lobby, so it
 * must not outlive that Form1.
 */
#pragma once

#include "core/dispatch_actions.h"

class Form1;

// The dispatcher's actions as the program's windows carry them out. Each subsystem's
// share is defined in a file of its own (named in the groups below).
class HallActions final : public Module1::DispatchActions {
public:
    // Only a reference is kept; the lobby window is not owned.
    explicit HallActions(Form1& lobby) : f(lobby) {}

    // Connection and dispatch: app/hall_actions_core.cpp, the login and link
    // replies in app/hall_actions_login.cpp
    void gonder(const QString& text) override;
    void sescal(int sound) override;
    void programiBitir() override;
    void compate(bool accepted) override;
    void icerde() override;
    void Xcompate(bool accepted) override;
    void giris() override;
    // A Body is empty when the keyword came without text; banSuresi and girisReddi then leave the
    // status line as it was but still cancel the membership.
    void banSuresi(const Body& text) override;
    void uyelikAskida() override;
    void bilgisayarAskida() override;
    void girisReddi(const Body& text) override;
    // Answers the server's challenge with an identity reply built from the login window's nick and
    // password, the current time and the machine probes.
    void kimlikbildir(const QString& challenge) override;
    void canliTutBaslat() override;
    // Sends ":460" only when the user answers yes; dikkatSor does the same with ":362".
    void evethayirsor(const QString& prompt) override;
    void dikkatSor(const QString& prompt) override;
    // Restarts the login window's Timer4, resets the lobby's connection and the interface, then
    // feeds the dispatcher a hall notice about reconnecting.
    void yenidenbaglan() override;
    void cikisEngeli() override;
    void desenDugmesi(const QString& caption) override;
    void arkaplanrengi(const QString& colour) override;
    void tuslariboya(int mode, int32_t colour) override;
    void kredibilgisi(const QString& body) override;
    void uyariCubugu(const Body& text) override;
    void sifreCevabi(const Body& text) override;
    void ipBilgisi(const Body& address) override;
    // Only code 2 acts: it hides form2() when visible and opens the private window for the nick.
    void ozelpencereac(const QString& nick, int code) override;

    // Lobby: app/hall_actions_users.cpp (users, settings), hall_actions_media.cpp
    // (radio, credits, friends) and hall_actions_tablelist.cpp (tables, invitations,
    // server lists)
    void onlineusercolor(const QString& body, int mode) override;
    void ayarkontrol(const QString& body) override;
    void avatargoldayar(const QString& body) override;
    void goldkalangun(const QString& body) override;
    void kullanicilariekle(const QString& body) override;
    void kullanicicikti(const QString& body) override;
    void masadanayrildi(const QString& body) override;
    // The table-list actions hand body and mode unchanged to the lobby's masaListesi view.
    void masaac(const QString& body, int mode) override;
    void izleyicisayisi(const QString& body) override;
    void davetgeldi(const QString& body) override;
    void masaoyunculari(const QString& body, int mode) override;
    // kind picks the Form17 set-up for kinds 1, 3, 4, 5 and 6; any other kind keeps the window's
    // current set-up.
    void yonetimlistesi(const QString& body, int kind) override;
    // kind 1 adds to ListView4 with the value as sent, kind 2 to ListView3 with a duration text;
    // other kinds add nothing.
    void enlerlistesi(const QString& body, int kind) override;
    void aktifoyuncular(const QString& body) override;
    void radyoislem(int mode) override;
    void radyocal(const QString& address) override;
    void arknerde(const QString& body) override;
    void ayaryolla() override;

    // Chat and messaging: app/hall_actions_chat.cpp
    void ozelmesajlarikapat() override;
    void resimciz(int mode, int pattern) override;
    void mesajlaritemizle(int mode) override;
    void ozelmesajilet(const QString& body, int kind) override;
    void kanalamesaj(const QString& body) override;
    void salonuyari(const QString& body) override;
    void salonnotu(const QString& body) override;
    void masauyari(const QString& body) override;
    void masanotu(const QString& body) override;
    void duyuruislem(const QString& body, int kind) override;

    // Table management and the table windows: app/hall_actions_tables.cpp
    void masapenceresikapat(int16_t table) override;
    void acikmasaguncelle(int mode, int16_t table) override;
    void oamer(const QString& direct) override;
    void oatch(const QString& direct) override;
    void gamer(const QString& direct) override;
    void watch(const QString& direct) override;
    void oyuncupuani(const QString& body, int kind) override;
    void masaoyunislemleri(const QString& body, int code) override;
    void puantablosu(const QString& body) override;
    void oyunyonetimi(int16_t table, int kind) override;
    void titresimislem(int16_t table, int kind) override;
    void elimigonder(int16_t table) override;
    void esinelinigoster(const QString& body) override;
    void masaayardegisti(const QString& table, int show) override;
    void kartmasamesaji(const QString& body, int code) override;
    void kozSecimPaneli(int32_t table) override;
    void tasmasamesaji(const QString& body, int code) override;
    void titresimDugmesiAc(int32_t table) override;
    void tavlamesaji(const QString& body, int code) override;
    void masamesaji(const QString& body) override; // "TABLEMSG"

    // Moderation: app/hall_actions_staff.cpp
    void sistemBanlariPenceresi() override;
    void salonDetayi(const Body& text) override;
    void yetkibelirle(int code) override;
    void sadminYankisi() override;
    void yetkiMenuleri(int reply) override;
    // True only when the chosen manager window (label 1 the hall's, any other the upper one)
    // exists and takes the line.
    bool yonetimMesaji(int label, const Body& line) override;

private:
    Form1& f;
};

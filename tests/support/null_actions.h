/*
 * Implements every action of Module1::DispatchActions as an empty override, so a benchmark driving
 * the dispatcher with these actions times only the dispatcher's own work. The class is final and
 * holds no state. Its only method with a result, yonetimMesaji, returns a fixed value, so any code
 * after it always takes the same branch.
 */
#pragma once

#include "core/dispatch_actions.h"

// Actions that do nothing: for measuring the dispatcher alone.
class NullActions final : public Module1::DispatchActions {
public:
    // These bodies are empty and their parameters unnamed, so no argument is read or kept.
    void gonder(const QString&) override {}
    void sescal(int) override {}
    void programiBitir() override {}
    void ozelmesajlarikapat() override {}
    void compate(bool) override {}
    void icerde() override {}
    void Xcompate(bool) override {}
    void giris() override {}
    // Overrides that take a Body get it by const reference and ignore it, so this class keeps
    // nothing from a parsed body.
    void banSuresi(const Body&) override {}
    void uyelikAskida() override {}
    void bilgisayarAskida() override {}
    void girisReddi(const Body&) override {}
    void kimlikbildir(const QString&) override {}
    void canliTutBaslat() override {}
    void evethayirsor(const QString&) override {}
    void dikkatSor(const QString&) override {}
    void yenidenbaglan() override {}
    void cikisEngeli() override {}
    void resimciz(int, int) override {}
    void desenDugmesi(const QString&) override {}
    void ayaryolla() override {}
    void arkaplanrengi(const QString&) override {}
    void tuslariboya(int, int32_t) override {}
    void onlineusercolor(const QString&, int) override {}
    void ayarkontrol(const QString&) override {}
    void avatargoldayar(const QString&) override {}
    void goldkalangun(const QString&) override {}
    void kullanicilariekle(const QString&) override {}
    void kullanicicikti(const QString&) override {}
    void masadanayrildi(const QString&) override {}
    void masaac(const QString&, int) override {}
    void izleyicisayisi(const QString&) override {}
    void davetgeldi(const QString&) override {}
    void masaoyunculari(const QString&, int) override {}
    // The exact parameter types (int16_t, int32_t, int) must match the base declarations; with
    // override, any mismatch fails to compile.
    void masapenceresikapat(int16_t) override {}
    void acikmasaguncelle(int, int16_t) override {}
    void yonetimlistesi(const QString&, int) override {}
    void sistemBanlariPenceresi() override {}
    void enlerlistesi(const QString&, int) override {}
    void aktifoyuncular(const QString&) override {}
    void radyoislem(int) override {}
    void ipBilgisi(const Body&) override {}
    void radyocal(const QString&) override {}
    void kredibilgisi(const QString&) override {}
    void duyuruislem(const QString&, int) override {}
    void mesajlaritemizle(int) override {}
    void ozelmesajilet(const QString&, int) override {}
    void masamesaji(const QString&) override {}
    void kanalamesaj(const QString&) override {}
    void salonuyari(const QString&) override {}
    void salonnotu(const QString&) override {}
    void masauyari(const QString&) override {}
    void masanotu(const QString&) override {}
    void ozelpencereac(const QString&, int) override {}
    void uyariCubugu(const Body&) override {}
    void arknerde(const QString&) override {}
    void sifreCevabi(const Body&) override {}
    void salonDetayi(const Body&) override {}
    void oamer(const QString&) override {}
    void oatch(const QString&) override {}
    void gamer(const QString&) override {}
    void watch(const QString&) override {}
    void oyuncupuani(const QString&, int) override {}
    void masaoyunislemleri(const QString&, int) override {}
    void puantablosu(const QString&) override {}
    void oyunyonetimi(int16_t, int) override {}
    void titresimislem(int16_t, int) override {}
    void elimigonder(int16_t) override {}
    void esinelinigoster(const QString&) override {}
    void masaayardegisti(const QString&, int) override {}
    void kartmasamesaji(const QString&, int) override {}
    void kozSecimPaneli(int32_t) override {}
    void tasmasamesaji(const QString&, int) override {}
    void titresimDugmesiAc(int32_t) override {}
    void tavlamesaji(const QString&, int) override {}
    void yetkibelirle(int) override {}
    void sadminYankisi() override {}
    void yetkiMenuleri(int) override {}
    // Whatever message comes in, the answer is always false.
    bool yonetimMesaji(int, const Body&) override { return false; }
};

#pragma once

// What a card-table rule asks of its window, step by step and in order: messages to
// send, notices, captions and visibility of the card controls, and the painting that
// follows a change of the card-table state. The rules change the state themselves
// (cards::KartMasasi); the window carries out the steps and mirrors the state.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

namespace cards
{

// The card window's controls that the rules caption, show or hide, with the index
// each array control takes.
enum class Kontrol : uint8_t {
    Frame1,   // 0 points bid, 1 trump choice, 3 Batak bid buttons
    Frame3,   // trump, bidder and winning bid
    Frame4,   // King contracts
    Label2,   // 0..3 points under the reveal, absolute seats 1..4
    Label3,   // "Sira Sizde"
    Label4,   // 0 the points box's message line, 3 the trump panel's caption
    Label6,   // 0 trump, 1..4 bids by place + 1, 5 bidder, 6 winning bid, 7 clock
    Label8,   // 0..3 names under the reveal, absolute seats 1..4
    Label9,   // 1..4 counts taken, by place + 1
    Picture4, // the last-trick box
    Text1,    // 0 the points box's entry
    Image1,   // 1..30 hand slots
    Image2,   // 0..3 the turn arrows by place
    Image6,   // 1..13 the right place's cards
    Image8,   // 1..13 the top place's cards
    Image9,   // 1..13 the left place's cards
};

struct Olay {
    enum class Tur : uint8_t {
        Gonder,       // metin through Module1.gonder
        YerelMesaj,   // metin to the dispatcher as if the server had sent it
        Uyari,        // metin in the two-second notice (a later one replaces it)
        MesajKutusu,  // metin in an information box, OK only
        Yaz,          // caption of kontrol(indeks) = metin
        Goster,       // kontrol(indeks) shown
        Gizle,        // kontrol(indeks) hidden
        Panel,        // deger: the phase panel 1..5; its controls follow as Goster/Gizle
        ElCiz,        // the hand slots again from elkartlari and kalkik
        YuzuAsagi,    // hand slots 1..deger face down at rest (none shown to a watcher)
        Arkalar,      // the other places' backs; deger: the place 1..3 left empty, 0 none
        KartCiz,      // deger: place number 1..4, kart: the card; with sound 101
        KucukKartCiz, // kartlar[1..4]: the last trick by place number, into Picture4
        MasaTemizle,  // the trick picture cleared
        SiraGoster,   // deger: place 0..3 of the seat to move, -1 nobody; kendi: own turn
        IzgaraCiz,    // kartlar[0..12] from column deger, row kart, on the trick picture
        YuzuAcik,     // deger: place 1..3, kartlar[1..13] face up there (0 hidden)
    };
    explicit Olay(Tur t, Kontrol k = Kontrol::Frame1, int i = 0, int d = 0, int c = 0,
                  QString m = {})
        : tur(t), kontrol(k), indeks(i), deger(d), kart(c), metin(std::move(m))
    {
    }

    Tur tur;
    Kontrol kontrol = Kontrol::Frame1;
    int indeks = 0;
    int deger = 0;
    int kart = 0;
    bool kendi = false;
    QString metin;
    std::array<int16_t, 14> kartlar{};

    bool operator==(const Olay&) const = default;
};

class Olaylar : public std::vector<Olay>
{
public:
    void gonder(const QString& mesaj) { metinli(Olay::Tur::Gonder, mesaj); }
    void yerel(const QString& mesaj) { metinli(Olay::Tur::YerelMesaj, mesaj); }
    void uyari(const QString& metin) { metinli(Olay::Tur::Uyari, metin); }
    void kutu(const QString& metin) { metinli(Olay::Tur::MesajKutusu, metin); }
    void yaz(Kontrol k, int i, const QString& metin)
    {
        emplace_back(Olay::Tur::Yaz, k, i, 0, 0, metin);
    }
    void goster(Kontrol k, int i = 0, bool gorunur = true)
    {
        emplace_back(gorunur ? Olay::Tur::Goster : Olay::Tur::Gizle, k, i);
    }
    void gizle(Kontrol k, int i = 0) { goster(k, i, false); }
    void ekle(Olay::Tur tur, int deger = 0, int kart = 0)
    {
        emplace_back(tur, Kontrol::Frame1, 0, deger, kart);
    }

    // The messages to send, in order.
    QStringList gonderilenler() const;
    // The last notice shown; empty for none.
    QString sonUyari() const;

private:
    void metinli(Olay::Tur tur, const QString& metin)
    {
        emplace_back(tur, Kontrol::Frame1, 0, 0, 0, metin);
    }
};

} // namespace cards

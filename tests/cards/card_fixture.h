#pragma once

// A card table for the rules' tests: the state, what the rules read beside it, the
// steps they return, and card names for readable hands.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string_view>

namespace cardtest
{

// A card of the 52-card pack by suit letter (K Karo, M Maça, U Kupa, S Sinek) and
// rank ("2".."10", "J", "Q", "K", "A"): c("MQ") is 24.
inline int c(std::string_view ad)
{
    const int renk = std::string_view("KMUS").find(ad[0]);
    const std::string_view r = ad.substr(1);
    int deger = 0;
    if (r == "J")
        deger = 10;
    else if (r == "Q")
        deger = 11;
    else if (r == "K")
        deger = 12;
    else if (r == "A")
        deger = 13;
    else
        deger = std::stoi(std::string(r)) - 1;
    return renk * 13 + deger;
}

// A card of the Pelvat pack: p("MQ") is 7, p("K10") is 4.
inline int p(std::string_view ad)
{
    const int renk = std::string_view("KMUS").find(ad[0]);
    const std::string_view r = ad.substr(1);
    const int deger = r == "J" ? 1 : r == "Q" ? 2 : r == "K" ? 3 : r == "10" ? 4 : 5;
    return renk * 5 + deger;
}

struct Masa {
    cards::KartMasasi m;
    cards::Baglam b;
    cards::Olaylar o;

    // A player's window at table 7, seat 1, in trick play on the user's turn.
    explicit Masa(int oyunturu)
    {
        b.oyunturu = oyunturu;
        b.masa = 7;
        b.benimnick = QStringLiteral("ali");
        m.oyundevam = true;
        m.asama = cards::Oyun;
        m.sirabende = true;
    }
    // The hand in slots 1.. as given.
    void el(std::initializer_list<int> kodlar)
    {
        m.elkartlari.fill(0);
        int i = 1;
        for (int k : kodlar)
            m.elkartlari[size_t(i++)] = int16_t(k);
    }
    // The trick in play order.
    void yer(std::initializer_list<int> kartlar)
    {
        m.yerdekikartlar.fill(-1);
        int i = 1;
        for (int k : kartlar)
            m.yerdekikartlar[size_t(i++)] = int16_t(k);
    }
    // The slot that holds card k.
    int slot(int k) const
    {
        for (int i = 1; i <= cards::elSlotu; ++i)
            if (m.elkartlari[size_t(i)] == k) return i;
        return 0;
    }
    QStringList gonderilen() const { return o.gonderilenler(); }
    // The steps of one kind, in order.
    std::vector<cards::Olay> olaylar(cards::Olay::Tur tur) const
    {
        std::vector<cards::Olay> out;
        for (const cards::Olay& x : o)
            if (x.tur == tur) out.push_back(x);
        return out;
    }
    // The last caption written to kontrol(indeks); empty when none.
    QString yazi(cards::Kontrol k, int indeks) const
    {
        QString out;
        for (const cards::Olay& x : o)
            if (x.tur == cards::Olay::Tur::Yaz && x.kontrol == k && x.indeks == indeks)
                out = x.metin;
        return out;
    }
    // Whether kontrol(indeks) was last shown (true), hidden (false) or not touched.
    std::optional<bool> gorunur(cards::Kontrol k, int indeks = 0) const
    {
        std::optional<bool> out;
        for (const cards::Olay& x : o)
            if ((x.tur == cards::Olay::Tur::Goster || x.tur == cards::Olay::Tur::Gizle) &&
                x.kontrol == k && x.indeks == indeks)
                out = x.tur == cards::Olay::Tur::Goster;
        return out;
    }
};

} // namespace cardtest

// Burying the kitty and King's contracts.
#include "card_fixture.h"
#include "cards/bidding.h"
#include "cards/king_contracts.h"
#include "cards/kitty.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

// The contract winner's "Pelvat(Gömmeli)" window in the bury phase.
Masa gomme(int oyunturu)
{
    Masa t(oyunturu);
    t.m.asama = Gomme;
    t.m.koz = 2;
    t.m.ihaleyazisi = QStringLiteral("Kim : ALİ");
    t.b.benimnick = QStringLiteral("ALİ");
    t.m.gomebutonu = false;
    return t;
}

int kalkan(const Masa& t)
{
    return int(std::count(t.m.kalkik.begin() + 1, t.m.kalkik.end(), true));
}

TEST(Kitty, KittyJoinsTheHandInCodeOrder)
{
    Masa t(4);
    t.m.asama = Gomme;
    t.m.elmetni = QStringLiteral(" 20 3 11");
    gomukartlarial(t.m, t.b, u" 5 1 12 ", t.o);
    EXPECT_EQ(t.m.gomukartlari, QStringLiteral("5 1 12"));
    EXPECT_EQ(t.m.elimdekikagitlar(), QStringLiteral("1 3 5 11 12 20"));

    // Other games keep no kitty and close the bury.
    Masa b(3);
    b.m.gomugonderildi = true;
    b.m.gomukartlari = QStringLiteral("1");
    gomukartlarial(b.m, b.b, u"5 1", b.o);
    EXPECT_TRUE(b.m.gomukartlari.isEmpty());
    EXPECT_FALSE(b.m.gomugonderildi);
    EXPECT_FALSE(b.m.gomebutonu);
}

TEST(Kitty, RaisingEnablesTheButtonExactlyAtTheCount)
{
    Masa t = gomme(4);
    t.el({1, 2, 3, 4, 5, 6, 7, 8});
    for (int s = 1; s <= 4; ++s)
        kagitsec(t.m, t.b, s, t.o);
    EXPECT_EQ(kalkan(t), 4);
    EXPECT_FALSE(t.m.gomebutonu);
    kagitsec(t.m, t.b, 5, t.o); // the fifth: raised, the button enabled
    EXPECT_EQ(kalkan(t), 5);
    EXPECT_TRUE(t.m.gomebutonu);
    kagitsec(t.m, t.b, 6, t.o); // a sixth stays down, the button stays enabled
    EXPECT_FALSE(t.m.kalkik[6]);
    EXPECT_TRUE(t.m.gomebutonu);
    kagitsec(t.m, t.b, 2, t.o); // one lowered: disabled until a fifth again
    EXPECT_EQ(kalkan(t), 4);
    EXPECT_FALSE(t.m.gomebutonu);
    kagitsec(t.m, t.b, 7, t.o);
    EXPECT_TRUE(t.m.gomebutonu);
    for (int s : {0, 31})
        kagitsec(t.m, t.b, s, t.o);
    EXPECT_TRUE(t.m.gomebutonu);

    // In play, or in a game without a kitty, a click only toggles.
    Masa o = gomme(3);
    o.el({1, 2});
    for (int i = 0; i < 3; ++i)
        kagitsec(o.m, o.b, 1, o.o);
    EXPECT_TRUE(o.m.kalkik[1]);
    EXPECT_FALSE(o.m.gomebutonu);
}

TEST(Kitty, TheBurySentAndWhatRemains)
{
    Masa t = gomme(4);
    t.el({1, 2, 3, 4, 5, 6, 7, 8});
    for (int s : {2, 3, 5, 7, 8})
        kagitsec(t.m, t.b, s, t.o);
    t.o.clear();
    Arbutton1_Click(t.m, t.b, t.o);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":456 2 3 5 7 8")});
    EXPECT_TRUE(t.m.gomugonderildi);
    EXPECT_FALSE(t.m.gomebutonu);
    EXPECT_EQ(t.m.elmetni, QStringLiteral("1 4 6"));
    EXPECT_EQ(t.m.elimdekikagitlar(), QStringLiteral("1 4 6"));
    EXPECT_EQ(t.olaylar(Olay::Tur::Gizle).size(), 5u);

    // The emptied slots stay raised: the remaining cards only toggle now.
    for (int s : {1, 4, 6})
        kagitsec(t.m, t.b, s, t.o);
    EXPECT_FALSE(t.m.gomebutonu);
    EXPECT_EQ(kalkan(t), 8);
}

TEST(Kitty, EveryRefusal)
{
    struct Durum {
        const char* ad;
        int oyunturu, kalkan, koz, asama;
        bool oyundevam;
        const char* ihaleci;
        const char* uyari; // notice
        const char* kutu;  // message box
    };
    const Durum durumlar[] = {
        {"stopped", 4, 5, 2, 3, false, "Kim : ali", "Oyun Durmuşken Kağıt Gömemezsiniz", nullptr},
        {"noTrump", 4, 5, 0, 2, true, "Kim : ali", "Koz Belirlemeden Gömü Yapamazsınız", nullptr},
        {"notTheWinner", 4, 5, 2, 3, true, "Kim : veli", "İhaleci Gömü Yapabilir", nullptr},
        {"wrongPhase", 4, 5, 2, 5, true, "Kim : ali", nullptr, nullptr},
        {"four", 4, 4, 2, 3, true, "Kim : ali", "Gömü İçin 5 Kart Seçmelisiniz", nullptr},
        {"batakThree", 5, 3, 2, 3, true, "Kim : ali", nullptr, "Gömü İçin 4 Kart Seçmelisiniz"},
        {"batakNoTrump", 5, 4, 0, 1, true, "Kim : ali", "Koz Belirlemeden Gömü Yapamazsınız",
         nullptr},
        {"batakAnyPhase", 5, 4, 3, 5, true, "kim : ALI", nullptr, nullptr},
        {"noKitty", 3, 4, 2, 3, true, "Kim : ali", nullptr, nullptr},
        {"noKittyStopped", 3, 4, 2, 3, false, "Kim : ali", "Oyun Durmuşken Kağıt Gömemezsiniz",
         nullptr},
    };
    for (const Durum& d : durumlar) {
        Masa t(d.oyunturu);
        t.el({1, 2, 3, 4, 5, 6});
        for (int s = 1; s <= d.kalkan; ++s)
            t.m.kalkik[size_t(s)] = true;
        t.m.koz = int16_t(d.koz);
        t.m.asama = int16_t(d.asama);
        t.m.oyundevam = d.oyundevam;
        t.m.ihaleyazisi = QString::fromUtf8(d.ihaleci);
        Arbutton1_Click(t.m, t.b, t.o);
        EXPECT_EQ(t.o.sonUyari(), d.uyari ? QString::fromUtf8(d.uyari) : QString()) << d.ad;
        const auto kutular = t.olaylar(Olay::Tur::MesajKutusu);
        EXPECT_EQ(kutular.empty() ? QString() : kutular[0].metin,
                  d.kutu ? QString::fromUtf8(d.kutu) : QString())
            << d.ad;
        const bool gonderir = std::string_view(d.ad) == "batakAnyPhase";
        EXPECT_EQ(t.gonderilen().size(), gonderir ? 1 : 0) << d.ad;
        if (!gonderir) {
            EXPECT_EQ(kalkan(t), d.kalkan) << d.ad;
        }
    }
}

TEST(Kitty, BotBuriesTheFirstSlots)
{
    Masa t = gomme(4);
    t.el({3, 7, 9, 11, 12, 15, 20});
    kagitlarisec(t.m, t.b, t.o);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":456 3 7 9 11 12")});
    // A hand shorter than the bury raises empty slots too: no card codes 0 go out.
    Masa k = gomme(4);
    k.el({3, 7});
    kagitlarisec(k.m, k.b, k.o);
    EXPECT_TRUE(k.gonderilen().isEmpty());
    EXPECT_EQ(k.o.sonUyari(), QStringLiteral("Gömü İçin 5 Kart Seçmelisiniz"));
    // Where nothing is buried the cards stay raised and nothing goes out.
    Masa b = gomme(3);
    b.el({3, 7, 9, 11});
    kagitlarisec(b.m, b.b, b.o);
    EXPECT_TRUE(b.gonderilen().isEmpty());
    EXPECT_EQ(kalkan(b), 4);
}

TEST(Kitty, FromTheKittyToTheBury)
{
    Masa t = gomme(4);
    t.m.elmetni = QStringLiteral(" 1 2 3");
    gomukartlarial(t.m, t.b, u"4 5", t.o);
    for (int s = 1; s <= 5; ++s)
        kagitsec(t.m, t.b, s, t.o);
    Arbutton1_Click(t.m, t.b, t.o);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":456 1 2 3 4 5")});
    EXPECT_EQ(t.m.koz, 2);
}

TEST(KingContracts, OpenContractsAndTicks)
{
    Masa t(6);
    kingoyunturleri(t.m, t.b, u"2 1 0 0 0 0 0 0 0 0 1 0", t.o);
    EXPECT_FALSE(t.m.kingdugmeleri[0]);
    EXPECT_TRUE(t.m.kingisaretleri[1]);
    EXPECT_FALSE(t.m.kingisaretleri[0]);
    EXPECT_TRUE(t.m.kingdugmeleri[1]);
    EXPECT_TRUE(t.m.kingisaretleri[2]);
    EXPECT_FALSE(t.m.kingisaretleri[3]);
    for (int i = 2; i < 10; ++i)
        EXPECT_TRUE(t.m.kingdugmeleri[size_t(i)]) << i;
    EXPECT_TRUE(t.o.empty());

    // Field 11 of 0 closes the trump contracts whatever field 12 says, 3 the penalty
    // ones; field 12 of 2 closes the trump contracts.
    auto acik = [](QStringView alanlar, int tur = 6) {
        Masa m(tur);
        kingoyunturleri(m.m, m.b, alanlar, m.o);
        return m.m.kingdugmeleri;
    };
    const std::array<bool, 10> cezasiz{true, true,  true,  true,  true,
                                       true, false, false, false, false};
    EXPECT_EQ(acik(u"0 0 0 0 0 0 0 0 0 0 0 1"), cezasiz);
    EXPECT_EQ(acik(u"0 0 0 0 0 0 0 0 0 0 1 2"), cezasiz);
    const std::array<bool, 10> kozsuz{false, false, false, false, false,
                                      false, true,  true,  true,  true};
    EXPECT_EQ(acik(u"0 0 0 0 0 0 0 0 0 0 3 0"), kozsuz);
    // "2" in a trump field counts only in King(Kanlı).
    EXPECT_TRUE(acik(u"0 0 0 0 0 0 0 2 0 0 1 0")[7]);
    EXPECT_FALSE(acik(u"0 0 0 0 0 0 0 2 0 0 1 0", 7)[7]);
    // Short or garbled lists leave the panel usable.
    for (QStringView kotu : {u"", u"x y", u"2 2 2", u"a b c d e f g h i j k l m"}) {
        const auto d = acik(kotu);
        EXPECT_TRUE(std::any_of(d.begin(), d.end(), [](bool b) { return b; }));
    }

    // The clicked contract goes out; the panel stays.
    Olaylar o;
    Command8_Click(t.m, 3, o);
    Command8_Click(t.m, 10, o);
    EXPECT_EQ(o.gonderilenler(), QStringList{QStringLiteral(":437 4")});
}

TEST(KingContracts, KanliChoosesOnlyForTheChooser)
{
    // The chooser's window: ":430" names the user; the first open contract goes at once.
    Masa t(7);
    t.m.asama = Teklif;
    kingoyunturleri(t.m, t.b, u"2 0 0 0 0 0 0 0 0 0 1 0", t.o); // before the panel opens
    EXPECT_TRUE(t.gonderilen().isEmpty());
    teklifkontrol(t.m, t.b, u"4 -1 1 2 0 0 0 0 0 0 0 0 0 1 0", t.o);
    EXPECT_EQ(t.gorunur(Kontrol::Frame4), true);
    EXPECT_TRUE(t.m.saatler.Timer12);
    EXPECT_EQ(t.m.siradakikoltuk, 1);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":437 2")});
    // ":442" refreshes the list and, for the chooser, chooses again.
    kingoyunturleri(t.m, t.b, u"2 2 0 0 0 0 0 0 0 0 1 0", t.o);
    EXPECT_EQ(t.gonderilen().last(), QStringLiteral(":437 3"));

    // Another player's window and a watcher's see the ticks but send nothing.
    Masa baska(7);
    baska.m.asama = Teklif;
    teklifkontrol(baska.m, baska.b, u"4 -1 2 2 0 0 0 0 0 0 0 0 0 1 0", baska.o);
    kingoyunturleri(baska.m, baska.b, u"2 2 0 0 0 0 0 0 0 0 1 0", baska.o);
    EXPECT_TRUE(baska.gonderilen().isEmpty());
    EXPECT_TRUE(baska.m.kingisaretleri[1]);
    Masa izleyen(7);
    izleyen.m.seyirci = true;
    teklifkontrol(izleyen.m, izleyen.b, u"4 -1 1 0 0 0 0 0 0 0 0 0 0 1 0", izleyen.o);
    kingoyunturleri(izleyen.m, izleyen.b, u"0 0 0 0 0 0 0 0 0 0 1 0", izleyen.o);
    EXPECT_TRUE(izleyen.gonderilen().isEmpty());

    // Once the contract is announced the chooser's window chooses no more.
    kingoyunturu(t.m, t.b, u"2 0 1 ali", t.o);
    const int once = int(t.gonderilen().size());
    kingoyunturleri(t.m, t.b, u"0 0 0 0 0 0 0 0 0 0 1 0", t.o);
    EXPECT_EQ(t.gonderilen().size(), once);

    // Nor once the server has named another chooser.
    Masa gecen(7);
    gecen.m.asama = Teklif;
    teklifkontrol(gecen.m, gecen.b, u"4 -1 1 2 0 0 0 0 0 0 0 0 0 1 0", gecen.o);
    ASSERT_EQ(gecen.gonderilen().size(), 1);
    teklifkontrol(gecen.m, gecen.b, u"1 -1 2 2 0 0 0 0 0 0 0 0 0 1 0", gecen.o);
    kingoyunturleri(gecen.m, gecen.b, u"0 0 0 0 0 0 0 0 0 0 1 0", gecen.o);
    EXPECT_EQ(gecen.gonderilen().size(), 1);
}

TEST(KingContracts, TheContractOfTheHand)
{
    Masa t(6);
    t.m.asama = Teklif;
    t.m.siradakikoltuk = 2;
    t.m.koz = 0;
    kingoyunturu(t.m, t.b, u"9 1 3 veli", t.o);
    EXPECT_EQ(t.yazi(Kontrol::Label6, 0), QStringLiteral("Oyun : Koz Kupa"));
    EXPECT_EQ(t.m.kingoyunu, 9);
    EXPECT_EQ(t.m.koz, 3);
    EXPECT_TRUE(t.m.kupakirildi);
    EXPECT_EQ(t.yazi(Kontrol::Label6, 5), QStringLiteral("Kozcu : veli"));
    EXPECT_EQ(t.gorunur(Kontrol::Frame4), false);
    EXPECT_EQ(t.gorunur(Kontrol::Frame3), true);
    EXPECT_EQ(t.m.asama, Oyun);
    EXPECT_EQ(t.m.siradakikoltuk, 3);
    EXPECT_TRUE(t.m.saatler.Timer11);

    // Penalty contracts keep the trump; a contract off the list changes no contract
    // but the rest still happens; play already running is not started again.
    struct Durum {
        const char16_t* govde;
        int kingoyunu, koz;
        const char* etiket;
    };
    for (const Durum& d :
         {Durum{u"1 0 1 x", 1, 0, "Oyun : El Almaz"}, Durum{u"2 0 1 x", 2, 0, "Oyun : Kupa Almaz"},
          Durum{u"3 0 1 x", 3, 0, "Oyun : Kız Almaz"},
          Durum{u"4 0 1 x", 4, 0, "Oyun : Erkek Almaz"}, Durum{u"5 0 1 x", 5, 0, "Oyun : Son İki"},
          Durum{u"6 0 1 x", 6, 0, "Oyun : Rıfkı"}, Durum{u"7 0 1 x", 7, 1, "Oyun : Koz Karo"},
          Durum{u"8 0 1 x", 8, 2, "Oyun : Koz Maça"}, Durum{u"10 0 1 x", 10, 4, "Oyun : Koz Sinek"},
          Durum{u"11 0 1 x", 4, 0, ""}, Durum{u"05 0 1 x", 4, 0, ""}}) {
        Masa k(7);
        k.m.kingoyunu = 4;
        kingoyunturu(k.m, k.b, d.govde, k.o);
        EXPECT_EQ(k.m.kingoyunu, d.kingoyunu);
        EXPECT_EQ(k.m.koz, d.koz);
        EXPECT_EQ(k.yazi(Kontrol::Label6, 0), QString::fromUtf8(d.etiket));
        EXPECT_TRUE(k.olaylar(Olay::Tur::Panel).empty()); // already in play
        EXPECT_EQ(k.m.siradakikoltuk, 1);
    }
    // A short body: the fields it lacks leave the forbidden suit, the chooser's caption
    // and the seat to move as they were; play still starts.
    struct Kisa {
        const char16_t* govde;
        bool kirildi;
        int sira;
    };
    for (const Kisa& d : {Kisa{u"", true, 2}, Kisa{u"9", true, 2}, Kisa{u"9 0", false, 2},
                          Kisa{u"9 0 4", false, 4}}) {
        Masa k(6);
        k.m.asama = Teklif;
        k.m.kupakirildi = true;
        k.m.siradakikoltuk = 2;
        k.m.ihaleyazisi = QStringLiteral("Kim : veli");
        kingoyunturu(k.m, k.b, d.govde, k.o);
        EXPECT_EQ(k.m.kupakirildi, d.kirildi) << QString::fromUtf16(d.govde).toStdString();
        EXPECT_EQ(k.m.siradakikoltuk, d.sira) << QString::fromUtf16(d.govde).toStdString();
        EXPECT_EQ(k.yazi(Kontrol::Label6, 5), QString());
        EXPECT_EQ(k.m.ihaleyazisi, QStringLiteral("Kim : veli"));
        EXPECT_EQ(k.m.asama, Oyun);
        EXPECT_TRUE(k.m.saatler.Timer11);
    }
}

} // namespace

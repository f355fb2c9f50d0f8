#pragma once

// Form24: the card-table window, one per table number, for the card games and, on its
// backgammon board frame, backgammon. Its state (cards::KartMasasi) outlives the
// window; the window is built on first use and again after a close.
//
// Its parts:
//   cards/ui/card_table_window.cpp          the load and the layout
//   cards/ui/card_table_window_seats.cpp    player or watcher, settings, hand slots,
//                                           welcome text, seat labels, colours
//   cards/ui/card_table_window_buttons.cpp  the button column and the chat-area buttons
//   cards/ui/card_table_window_play.cpp     the members the card games and backgammon
//                                           fill in (router targets, game flow)

#include "cards/card_table_model.h"
#include "tables/table_routers.h"
#include "tables/ui/table_object.h"
#include "tables/ui/table_window.h"

#include <array>

class FlatButton;
class PictureCanvas;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class Form24;

using KartMasasiNesnesi = tables::MasaNesnesi<cards::KartMasasi, Form24>;

class Form24 : public MasaPenceresi, public tables::KartMasasiHedefi
{
    Q_OBJECT
public:
    explicit Form24(KartMasasiNesnesi& nesne);
    ~Form24() override;

    cards::KartMasasi& d;

    // ---- Controls (objectName = designer name) -----------------------------------
    std::array<QLabel*, cards::elSlotu + 1> Image1{};    // hand slots 1..30
    std::array<QLabel*, cards::arkaSayisi + 1> Image6{}; // right seat's backs 1..13
    std::array<QLabel*, cards::arkaSayisi + 1> Image8{}; // top seat's backs
    std::array<QLabel*, cards::arkaSayisi + 1> Image9{}; // left seat's backs
    PictureCanvas* Picture2 = nullptr;                   // the table centre
    QFrame* Frame2 = nullptr;                            // the settings labels
    QPushButton* Command5_8 = nullptr;                   // "Masa Ayarları"
    QPushButton* Command6 = nullptr;                     // "x" of the score frame
    std::array<QLabel*, 5> Label11{}; // seat scores: bottom, right, top, left (4 backgammon)
    QLabel* Label3 = nullptr;         // "Sira Sizde"
    QLabel* Label6_6 = nullptr;       // "Teklif : "
    std::array<FlatButton*, 11> Flatbutton1{}; // the button column
    FlatButton* Arbutton1 = nullptr;           // "Yere Göm"
    QFrame* Frame7 = nullptr;                  // "Oyuncu" / "Bot"
    std::array<QRadioButton*, 2> Option2{};
    QCheckBox* Check4 = nullptr; // "Oto Oyna"
    QFrame* Frame8 = nullptr;    // the backgammon board frame (game type 12)
    QTimer* Timer13 = nullptr;   // 1 s, started by ":481"

    // ---- Player, watcher, settings and seats (card_table_window_seats.cpp) --------
    void izleyici(int tur) override;
    void masaozellikleri() override;
    void Label7_Change();
    void girismesaji();
    void oyuncunicki(const QString& ad, int yer) override;
    void Form_Paint();
    void Timer6_Timer() override;
    QString elimdeki() const override { return d.elimdekikagitlar(); }
    QString elimdekikagitlar() const { return d.elimdekikagitlar(); }

    // ---- Buttons (card_table_window_buttons.cpp) ----------------------------------
    void Flatbutton1_Click(int index);
    void Command5_Click(int index);
    void Command6_Click();

    // ---- Router targets, game flow and backgammon (card_table_window_play.cpp) ----
    void oyunkartkontrol(const QString& metin) override;
    void teklifkontrol(const QString& metin) override;
    void oyunelkartciz(const QString& metin) override;
    void kozbelirle(const QString& metin) override;
    void oyuneldondu(const QString& metin, int mod) override;
    void sirakontrol(const QString& metin) override;
    void cntvisiblekontrol(int panel) override;
    void oyunoyunabasla() override;
    void oyunherkesineli(const QString& metin) override;
    void gomukartlarial(const QString& metin) override;
    void oyunelpuanhesap() override;
    void timer13Baslat() override;
    void kingoyunturu(const QString& metin) override;
    void kingoyunturleri(const QString& metin) override;
    void kartsil(int16_t slot) override;
    void kozbilgileri(const QString& metin) override;
    void eslikagitlari(const QString& metin, int mod) override;
    void taslaridiz(const QString& metin) override;
    void zarbelirle(const QString& metin) override;
    void tavlapuan(const QString& metin) override;
    void startkontrol(int n) override;
    void oyundurdur(int k) override;
    void oyunyonetimkontrol(int k) override;

protected:
    void kapanirken() override;
    QString kayitEtiketi() const override;
    QString temizlikAfisi() const override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void duzenle(); // the layout in twips
};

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
//   cards/ui/card_table_window_panels.cpp   the card controls: trick picture's
//                                           labels, phase panels, bid and contract
//                                           panels, timers
//   cards/ui/card_table_window_steps.cpp    carries out the card rules' steps and
//                                           runs the timers as the state says
//   cards/ui/card_table_window_painting.cpp the hand, the trick, the last trick, the
//                                           other places' backs and face-up cards
//   cards/ui/card_table_window_play.cpp     router targets, the hand's clicks, the
//                                           move clock, the notice, game flow
//   cards/ui/card_table_window_bidding.cpp  bids, trump, the kitty, King's contracts,
//                                           the hand-end reveal
//   cards/ui/card_table_window_backgammon.cpp the backgammon board frame's panel; the
//                                           frame itself comes from the table hooks

#include "cards/card_events.h"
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
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class Form24;
namespace backgammon
{
class BackgammonPanel;
}

using KartMasasiNesnesi = tables::MasaNesnesi<cards::KartMasasi, Form24>;

// Shows or hides a control only when that changes anything: the card steps repeat
// the same visibility often, and Qt's own show and hide are not free.
inline void gorunur(QWidget* w, bool acik)
{
    if (w->isHidden() == acik) w->setVisible(acik);
}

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
    QLabel* Image4 = nullptr;                            // the pointer marker under the hand
    PictureCanvas* Picture2 = nullptr;                   // the table centre
    QFrame* Frame2 = nullptr;                            // the settings labels
    QPushButton* Command5_8 = nullptr;                   // "Masa Ayarları"
    QPushButton* Command6 = nullptr;                     // "x" of the score frame
    std::array<QLabel*, 5> Label11{}; // seat scores: bottom, right, top, left (4 backgammon)
    QLabel* Label3 = nullptr;         // "Sira Sizde"
    std::array<FlatButton*, 11> Flatbutton1{}; // the button column
    FlatButton* Arbutton1 = nullptr;           // "Yere Göm"
    QFrame* Frame7 = nullptr;                  // "Oyuncu" / "Bot"
    std::array<QRadioButton*, 2> Option2{};
    QCheckBox* Check4 = nullptr; // "Oto Oyna"
    QFrame* Frame8 = nullptr;    // the backgammon board frame (game type 12)
    QTimer* Timer13 = nullptr;   // 1 s, started by ":481"

    // ---- The card controls (card_table_window_panels.cpp) -------------------------
    PictureCanvas* Picture4 = nullptr;       // the last-trick box inside the trick picture
    QLabel* Label1 = nullptr;                // the two-second notice
    QLabel* Label15 = nullptr;               // the backgammon board's notice
    std::array<QLabel*, 4> Image2{};         // turn arrows by place
    std::array<QLabel*, 9> Label6{};         // 0 trump, 1..4 bids, 5 bidder, 6 bid, 7 clock,
                                             // 8 the points box's clock
    std::array<QLabel*, 5> Label9{};         // 1..4 counts taken by place + 1
    std::array<QLabel*, 4> Label2{};         // points under the reveal, seats 1..4
    std::array<QLabel*, 4> Label8{};         // names under the reveal, seats 1..4
    std::array<QFrame*, 4> Frame1{};         // 0 points bid, 1 trump, 2 scores, 3 Batak bid
    QFrame* Frame3 = nullptr;                // trump, bidder and bid
    QFrame* Frame4 = nullptr;                // King's contracts
    QLineEdit* Text1 = nullptr;              // Text1(0): the points bid
    std::array<QLabel*, 4> Label4{};         // 0 the points box's line, 1 "Teklifiniz :",
                                             // 3 the trump panel's caption
    std::array<QPushButton*, 4> Command4{};  // 0 "Tamam", 1 "Pas", 3 the trump's "Tamam"
    std::array<QPushButton*, 14> Command1{}; // 3..12 Batak bids "4".."13", 13 "Pas"
    std::array<QRadioButton*, 4> Option1{};  // trump suits
    std::array<QPushButton*, 10> Command8{}; // King's contracts 1..10
    std::array<QCheckBox*, 12> Check2{};     // contracts played
    QTimer* Timer1 = nullptr;                // 2 s: hides the notice
    QTimer* Timer2 = nullptr;                // 10 s: "START" after "Başlat"
    QTimer* Timer4 = nullptr;                // 10 s: "Devam" and ":796" after ":412"
    QTimer* Timer5 = nullptr;                // 15 s: the owner's go-on after the reveal
    QTimer* Timer7 = nullptr;                // 1 s: the move clock
    QTimer* Timer8 = nullptr;                // 100 ms: the trick end
    QTimer* Timer10 = nullptr;               // 5 s: started by the resume; its tick does nothing
    QTimer* Timer11 = nullptr;               // 50 ms: the turn display
    QTimer* Timer12 = nullptr;               // 1 s: the bidding clock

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

    // ---- The rules' steps (card_table_window_steps.cpp) ----------------------------
    // What the rules read beside the card state, afresh.
    cards::Baglam baglam() const;
    // Carries out the steps in order, then runs the timers as the state says. The
    // steps after a message box run once the box is closed, if this window is still
    // the table's then.
    void uygula(const cards::Olaylar& o);
    // Runs one rule with the window's context and carries out its steps, also those
    // taken before a failure that ends it (the failure then goes on to the caller).
    template <typename F> void kural(F&& f);
    // The control that a step names; null for an index it lacks.
    QWidget* kontrol(cards::Kontrol k, int indeks) const;

    // ---- Painting (card_table_window_painting.cpp) --------------------------------
    void elCiz();                    // the hand slots from elkartlari and kalkik
    void yuzuAsagi(int n);           // slots 1..n face down at rest
    void eslikagitlar53(int bosYer); // the other places' backs; bosYer left empty
    void kagitciz(int yerNo, int kart);
    void kucukkagitciz(const std::array<int16_t, 14>& kartlar);
    void yerekartciz(int sutun, int kart, int satir);
    void kartkontrol(const std::array<int16_t, 14>& kartlar, int ilkSutun, int satir);
    void yuzuAcik(int yerNo, const std::array<int16_t, 14>& kartlar);
    void siraGoster(int yer, bool kendi); // the arrows, the seat names, "Sira Sizde"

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
    void ihalecikartciz(const QString& liste);
    void Image1_MouseDown(int slot, Qt::MouseButton button);
    // The mouse moved over hand slot `slot`: the marker goes to the slot's left edge
    // plus isaretciPayi pixels.
    void Image1_MouseMove(int slot);
    static constexpr int isaretciPayi = 8;
    void uyari(const QString& metin);
    void Timer1_Timer();
    void Timer7_Timer();
    void Timer8_Timer();
    void Timer11_Timer();
    void Check4_Click();
    void Option2_Click(int index);

    // ---- Bids, trump, kitty, contracts, reveal (card_table_window_bidding.cpp) -----
    void Command1_Click(int index);
    void Command4_Click(int index);
    void Option1_Click(int index);
    void Command8_Click(int index);
    void Arbutton1_Click();
    void Timer12_Timer();
    void Timer5_Timer();
    void Timer2_Timer();
    void Timer4_Timer();

    // ---- Backgammon (card_table_window_backgammon.cpp) ----------------------------
    // The board frame's panel, made with the table's state the first time it is asked.
    backgammon::BackgammonPanel& tavlaPaneli();
    void taslaridiz(const QString& metin) override;
    void zarbelirle(const QString& metin) override;
    void tavlapuan(const QString& metin) override;
    void startkontrol(int n) override;
    void oyundurdur(int k) override;
    void oyunyonetimkontrol(int k) override;

    // The move clock, the bidding clock and the delayed "START", ":796" and ":436"
    // stop, in the state and on the window, with the backgammon board's clocks.
    void oyunSaatleriniDurdur() override;

protected:
    void kapanirken() override;
    QString kayitEtiketi() const override;
    QString temizlikAfisi() const override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void duzenle();         // the layout in twips
    void kartKontrolleri(); // the card controls (card_table_window_panels.cpp)
    void saatleriEsle();    // the QTimers as d.saatler says
    // A clock that plays or sends for the user ticks only while he is at the table;
    // otherwise it stops, in the state and on the window, and the tick does nothing.
    bool saatMasada(bool cards::KartMasasi::Saatler::*saat);
    void kontrolleriEsle(); // the buttons, contracts, trump and timers as the state says
    // The turn display and the trick's end run for a table the user has yet to join
    // too, but not for one he has left, where a bot's trump would go out: true when the
    // table has been left and the timer stopped.
    bool ayrilanMasadaDurdu(bool cards::KartMasasi::Saatler::*saat);
    // The buttons whose enabled state the rules decide are read into the state before
    // a rule runs, so that a change from outside them (":796" enabling "Titreşim") is
    // what the rules see.
    void kontrolleriOku();

    // The window's object in its registry: the backgammon panel finds the window
    // through it while the window is built.
    KartMasasiNesnesi& nesne_;
};

template <typename F> void Form24::kural(F&& f)
{
    cards::Olaylar o;
    const cards::Baglam b = baglam();
    kontrolleriOku();
    try {
        f(b, o);
    } catch (...) {
        uygula(o);
        throw;
    }
    uygula(o);
}

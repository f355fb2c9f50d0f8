#pragma once

// Form20: the tile-table window, one per table number, for 101, Okey, 51, Banko and
// dominoes. Its state (tiles::TasMasasi) outlives the window; the window is built on
// first use and again after a close. Every picture on it follows that state: the
// window changes the state through the tile rules and then draws what it holds.
//
// One name per member. The state's names and the other words for them are listed in
// tiles/tile_table_model.h. Of the window's own members, Command1_Click ("Geri
// Bırak") is also known as Command1_Event15 and Flatbutton2_Click (the button column)
// as Flatbutton2_Event15.
//
// Its parts, by concern:
//   tiles/ui/tile_table_window.cpp          the load and the layout (every control)
//   tiles/ui/tile_table_window_seats.cpp    player or watcher, settings and the two
//                                           arrangements, seat labels, welcome text,
//                                           the notice, the hall button, the options
//   tiles/ui/tile_table_window_rack.cpp     the rack: its places, the deal and the
//                                           restore, clicks and moves, "Geri Bırak",
//                                           the piles, the new-hand reset
//   tiles/ui/tile_table_window_buttons.cpp  the button column, the chat-area buttons,
//                                           the start and continue handshakes, the
//                                           colour, the meeting mode, the blink
//   tiles/ui/tile_table_window_play.cpp     the turn, the discard reported, finishing,
//                                           the move clock, stop and resume
//   tiles/ui/tile_table_window_areas.cpp    the runs and pairs areas: laying and taking
//                                           back, the laid melds of every player
//   tiles/ui/tile_table_window_dominoes.cpp the domino board and its moves

#include "tables/table_routers.h"
#include "tables/ui/table_object.h"
#include "tables/ui/table_window.h"
#include "tiles/tile_table_model.h"

#include <array>
#include <optional>

class FlatButton;
class PictureCanvas;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class TasResmi;
class Form20;
namespace tiles
{
struct Akis;
struct RafSonucu;
struct SiraGosterimi;
struct Tepki;
struct YiginDegisimi;
} // namespace tiles

using TasMasasiNesnesi = tables::MasaNesnesi<tiles::TasMasasi, Form20>;

namespace tiles
{
struct DominoCizimi;
struct DominoSonucu;
} // namespace tiles

class Form20 : public MasaPenceresi, public tables::TasMasasiHedefi
{
    Q_OBJECT
public:
    explicit Form20(TasMasasiNesnesi& nesne);
    ~Form20() override;

    tiles::TasMasasi& d;

    // ---- Controls (objectName = designer name; arrays as Name_index) ---------------
    // The rack: places 1..40 (2..40, or 2..24 at dominoes, built by yuklemeayarlari),
    // 41 the side tile, 42 the own discard, 43 the centre pile.
    std::array<TasResmi*, 44> Image1{};
    QFrame* Shape2 = nullptr;                  // frames a selected place
    QFrame* Shape3 = nullptr;                  // frames the side tile when it is selected
    FlatButton* Command1 = nullptr;            // "Geri Bırak"
    std::array<QLabel*, 3> Image3{};           // 1 the right neighbour's pile, 2 the opposite's
    TasResmi* Image4 = nullptr;                // the indicator
    QLabel* Image2 = nullptr;                  // the marker beside the pile (blinks)
    QLabel* Label4 = nullptr;                  // tiles left in the centre pile
    QLabel* Label8 = nullptr;                  // "Taş Toplam :  ", the points of the lays
    std::array<QLabel*, 4> Label11{};          // opened kind by position: bottom, right, top, left
    QLabel* Label13 = nullptr;                 // the points box of "Puan Hesapla"
    QLabel* Image9 = nullptr;                  // its background
    QLabel* Label6_8 = nullptr;                // the move clock, "00:00"
    std::array<QLabel*, 7> Image5{};           // the right player's dominoes, face down
    std::array<QLabel*, 7> Image6{};           // the opposite player's
    std::array<QLabel*, 7> Image8{};           // the left player's
    QLabel* Image10 = nullptr;                 // the pot picture ("Çanak")
    PictureCanvas* Picture2 = nullptr;         // the board: runs area, finished hand, dominoes
    PictureCanvas* Picture1 = nullptr;         // the pairs area ("Çift Açma Alanı")
    std::array<QLabel*, 2> Label1{};           // the areas' titles
    QFrame* Line1 = nullptr;                   // above the rack
    QFrame* Line2 = nullptr;                   // divides the board
    QFrame* Line3 = nullptr;                   // the pairs area's left edge
    std::array<QFrame*, 4> Line4{};            // the pairs area's columns
    QListWidget* List1 = nullptr;              // hidden: the domino move log
    QFrame* Frame2 = nullptr;                  // the settings labels
    QPushButton* Command6_8 = nullptr;         // "Masa Ayarları"
    QPushButton* Command6_0 = nullptr;         // "x" of the score frame
    std::array<FlatButton*, 17> Flatbutton2{}; // the button column
    QLabel* Label14 = nullptr;                 // "Pot : 0"
    QLabel* Label2 = nullptr;                  // the two-second notice
    QLabel* Label3 = nullptr;                  // "Sıra Sizde"
    QCheckBox* Check2 = nullptr;               // "Puan Hesapla"
    QCheckBox* Check3 = nullptr;               // "Oto Oyna"
    QFrame* Frame7 = nullptr;                  // "Oyuncu" / "Bot"
    std::array<QRadioButton*, 2> Option2{};
    QTimer* Timer1 = nullptr;  // 2 s: hides the notice
    QTimer* Timer2 = nullptr;  // 10 s after ":410": "Başlat" usable
    QTimer* Timer4 = nullptr;  // 10 s after ":412": "Devam" usable, ":796"
    QTimer* Timer7 = nullptr;  // 1 s: the move clock
    QTimer* Timer10 = nullptr; // 2 s: the window is silent after its load
    QTimer* Timer12 = nullptr; // 0.5 s: blinks Image2 while a refusal shows
    QTimer* Timer13 = nullptr; // 1 s after a restore: the rack drawn again

    // ---- Player, watcher, settings, seats and helpers (tile_table_window_seats.cpp)
    void izleyici(int tur) override;
    void masaozellikleri() override;
    void oyun_masa_duzeni(int duzen);
    // The table number was written into Label7 (the seat and watch replies).
    void Label7_Change();
    void oyuncunicki(const QString& ad, int yer) override;
    void girismesaji();
    void uyari(const QString& metin);
    void salondegisme(int bayrak);
    void chatresimciz() {} // the meeting mode's redraw: nothing to do
    int oyuncusirasi(int koltuk) const;
    QString elimdeki() const override { return d.elimdekitaslar(); }
    QString elimdekitaslar() const { return d.elimdekitaslar(); }
    void Check2_Click();
    void Check3_Click();
    void Option2_Click(int index);
    void Timer1_Timer();
    void Timer10_Timer();
    void Form_Paint();
    // The nick as the user typed it at the login.
    static QString girisNicki();

    // ---- The rack (tile_table_window_rack.cpp) ---------------------------------------
    // Builds the rack's places for the table's game once the table number is known
    // (at once when Label7 holds it, else right after the handler that writes it) and
    // draws the rack. A rack text that comes before the number waits with them.
    void yuklemeayarlari();
    bool rafKurulu() const { return rafKurulu_; }
    void oyuntasdiz(const QString& metin) override;
    void iskartataslaridiz(const QString& metin) override;
    void oyuntasislemleri(const QString& metin, int tur) override;
    void startkontrol(int n) override;
    void Image1_MouseDown(int slot, Qt::MouseButton tus);
    void iskartahareket(int s, int t);
    void Command1_Click();
    void Timer13_Timer();
    // Draws every place, pile, the indicator, the counts and the opened labels from
    // the state; and the selection frames.
    void rafiCiz();
    void secimiCiz();
    // A discard pile by the discarding seat's screen position.
    void yiginGoster(const tiles::YiginDegisimi& y);
    // Carries out what a tile rule asks: its notice, the blink, its messages in
    // order, the small tiles and the cleared areas, its sounds.
    void tepkiyiUygula(const tiles::Tepki& t);
    // Clears the area pictures the rules name: 2 is Picture2, 3 Picture1.
    void alanlariTemizle(const std::vector<int>& alanlar);
    void rafSonucunuUygula(const tiles::RafSonucu& r);
    // Plays a sound unless "Sesi Kapat" is ticked.
    void sesCal(int ses);
    // Form20.elsayitoplam: the points box while "Puan Hesapla" is ticked.
    void elsayitoplam();

    // ---- The button column and the game-flow signals (tile_table_window_buttons.cpp)
    void Flatbutton2_Click(int index);
    void Command6_Click(int index);
    void oyunyonetimkontrol(int k) override;
    void Timer2_Timer();
    void Timer4_Timer();
    void Timer12_Timer();

    // ---- The turn, the discard reported, finishing and the clock
    //      (tile_table_window_play.cpp) ---------------------------------------------------
    void sirakontrol(const QString& metin) override;
    void kazananiskarta(const QString& metin) override;
    void biteneltas(const QString& metin) override;
    void potYazisi(const QString& metin) override;
    void oyundurdur(int k) override;
    void sirabelirt(int koltuk);
    // Shows what the turn rule decided: the labels, "Sıra Sizde", the flash, the
    // sounds and the clock.
    void siraGoster(const tiles::SiraGosterimi& g);
    void Image4_Click();
    void Timer7_Timer();
    // The time is up: the automatic play, then the local notice when it played.
    void sureDoldu();
    // The move clock runs while the state says so.
    void saatiEsitle();

    // ---- The runs and pairs areas (tile_table_window_areas.cpp) ----------------------
    std::array<QFrame*, 2> Shape4{}; // the cursor over the runs area (0), the pairs area (1)
    void yereacilantaslar(const QString& metin, int tur) override;
    void okeyyerleri(const QString& metin) override;
    void taslarigeriduzenle() override;
    // Paints a small tile into the runs area (2) or the pairs area (3); 55 blanks a cell.
    void kucuktasciz(int sutun, int satir, int kod, int alan);
    void oyunotoseriackontrol();
    void oyunotociftackontrol();
    void oyunsontasialkontrol();
    void oyungeritoplakontrol();
    // Clicks and moves on the board and the pairs area, in twips of the picture.
    void Picture2_MouseDown(Qt::MouseButton tus, int x, int y);
    void Picture1_MouseDown(Qt::MouseButton tus, int x, int y);
    void Picture2_MouseMove(int x, int y);
    void Picture1_MouseMove(int x, int y);
    // Draws the laid areas (or the domino line) again from the state: for a window
    // built again on the state of an earlier visit, and after the server's ":783" has
    // cleared the pictures of a 101 or 51 table.
    void alanlariCiz();

    // ---- Dominoes (tile_table_window_dominoes.cpp) -----------------------------------
    void dominosirakontrol(const QString& metin) override;
    void dominosirakontrol2(const QString& metin) override;
    // "Pas" (1) and the automatic move of the move clock (2).
    void dominooyunkontrol(int tur);
    // Carries out what a domino rule did: its messages and notices, the dominoes laid
    // on the board, the emptied rack place and the penalty line. The move clock's
    // automatic play, which makes its domino move in the rules, shows it through this.
    void dominoSonucunuUygula(const tiles::DominoSonucu& s);
    // Paints one domino on the board from the strips of domino faces.
    void dominotasresim(const tiles::DominoCizimi& c);

    // The move clock and the start and continue waits stop: the user left his seat.
    void oyunSaatleriniDurdur() override;

protected:
    QString kayitEtiketi() const override;
    QString temizlikAfisi() const override;
    void sohbetEnter() override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void duzenle();
    void rafKur();
    // Rack place k, made when it does not exist yet.
    TasResmi* rafYeri(int k);
    void akisUygula(const tiles::Akis& a);
    void toplantiModu();
    // The texts of the member list's rows.
    QStringList uyeSatirlari() const;

    // What waits for the table number: the rack's places, and the last rack text
    // that came before it.
    void bekleyeniKur();
    bool rafKurulu_ = false;
    bool rafBekliyor_ = false;
    // Timer4 runs the continue wait that ":412" started (not one that only Enter in
    // the chat started): its end sends ":796".
    bool onikidenBekleme_ = false;
    std::optional<QString> bekleyenRaf_;
};

#pragma once

// Form20: the tile-table window, one per table number, for 101, Okey, 51, Banko and
// dominoes. Its state (tiles::TasMasasi) outlives the window; the window is built on
// first use and again after a close.
//
// Its parts:
//   tiles/ui/tile_table_window.cpp        the load and the layout
//   tiles/ui/tile_table_window_seats.cpp  player or watcher, settings, seat labels,
//                                         welcome text, the notice, the options
//   tiles/ui/tile_table_window_play.cpp   the members the tile games fill in (router
//                                         targets, the rack, game flow)

#include "tables/table_routers.h"
#include "tables/ui/table_object.h"
#include "tables/ui/table_window.h"
#include "tiles/tile_table_model.h"

#include <array>

class FlatButton;
class PictureCanvas;
class QCheckBox;
class QFrame;
class QLabel;
class QRadioButton;
class QTimer;
class Form20;

using TasMasasiNesnesi = tables::MasaNesnesi<tiles::TasMasasi, Form20>;

class Form20 : public MasaPenceresi, public tables::TasMasasiHedefi
{
    Q_OBJECT
public:
    explicit Form20(TasMasasiNesnesi& nesne);
    ~Form20() override;

    tiles::TasMasasi& d;

    // ---- Controls (objectName = designer name) -----------------------------------
    PictureCanvas* Picture2 = nullptr;         // the runs area ("Seri Açma Alanı")
    PictureCanvas* Picture1 = nullptr;         // the pairs area ("Çift Açma Alanı")
    std::array<QLabel*, 2> Label1{};           // the areas' titles
    QFrame* Frame2 = nullptr;                  // the settings labels
    std::array<FlatButton*, 17> Flatbutton2{}; // the button column
    QLabel* Label14 = nullptr;                 // "Pot : 0"
    QLabel* Label2 = nullptr;                  // the two-second notice
    QLabel* Label3 = nullptr;                  // "Sıra Sizde"
    QCheckBox* Check2 = nullptr;               // "Puan Hesapla"
    QCheckBox* Check3 = nullptr;               // "Oto Oyna"
    QFrame* Frame7 = nullptr;                  // "Oyuncu" / "Bot"
    std::array<QRadioButton*, 2> Option2{};
    QTimer* Timer1 = nullptr;  // 2 s: hides the notice
    QTimer* Timer10 = nullptr; // 2 s: the window is silent after its load

    // ---- Player, watcher, settings, seats and helpers (tile_table_window_seats.cpp)
    void izleyici(int tur) override;
    void masaozellikleri() override;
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

    // ---- Router targets, the rack and game flow (tile_table_window_play.cpp) -------
    void oyuntasdiz(const QString& metin) override;
    void oyuntasislemleri(const QString& metin, int tur) override;
    void sirakontrol(const QString& metin) override;
    void kazananiskarta(const QString& metin) override;
    void yereacilantaslar(const QString& metin, int tur) override;
    void okeyyerleri(const QString& metin) override;
    void biteneltas(const QString& metin) override;
    void iskartataslaridiz(const QString& metin) override;
    void taslarigeriduzenle() override;
    void dominosirakontrol(const QString& metin) override;
    void dominosirakontrol2(const QString& metin) override;
    void potYazisi(const QString& metin) override;
    void yuklemeayarlari();
    void startkontrol(int n) override;
    void oyundurdur(int k) override;
    void oyunyonetimkontrol(int k) override;
    void Flatbutton2_Click(int index);

protected:
    QString kayitEtiketi() const override;
    QString temizlikAfisi() const override;
    void sohbetEnter() override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void duzenle();
};

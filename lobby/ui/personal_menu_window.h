#pragma once

// Form8, "Özel Menü": the balance (time in the system, waiting and game credits, gold
// days), songs to listen to for a credit, songs to dedicate to another user, the
// radio list and credits to points. Created hidden at start-up, only hidden when
// closed, so its fields and its minute tick live as long as the program.
//   lobby/ui/personal_menu_window.cpp        the controls, tabs, balance and credits
//   lobby/ui/personal_menu_window_songs.cpp  the song lists, buying and requesting

#include <QUrl>
#include <QWidget>
#include <array>
#include <memory>

class ClickLabel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabBar;
class QTimer;
class SarkiCalar;
class WebPane;

class Form8 : public QWidget
{
    Q_OBJECT
public:
    Form8();
    ~Form8() override;

    // Shows the three balances of the connection state.
    void kredihesap();
    // ":157": "Kalan Gün : " and the text.
    void goldkalangun(const QString& text);
    // ":731" answered: starts the song chosen on "Mp3 Dinle", or reports missing credit.
    void dinlemebaslat(const QString& text);
    // Hides the tab frames.
    void framesifirla();

    // Events of the controls, callable from tests.
    void TabStrip1_Click(int index);
    // A document of list pane 0 ("Mp3 İstek") or 1 ("Mp3 Dinle") loaded.
    void WebBrowser2_DocumentComplete(int pane, const QUrl& address);
    void Command3_Click(); // "Dinle"
    void Command2_Click(); // "İstek Gönder"
    void Command5_Click(); // waiting credits to points
    void Command6_Click(); // game credits to points
    void Timer1_Timer();   // ":491" once a minute
    // ":490": the minute tick runs from now on.
    void dakikaSayaciniBaslat();

    QTabBar* TabStrip1 = nullptr;
    QGroupBox* krediCercevesi = nullptr;    // "Kredi Bilgileriniz"
    std::array<QGroupBox*, 4> sekmeler{};   // the tab frames, in the tabs' order
    std::array<QLabel*, 4> Label2{};        // 1 waiting, 2 game credits, 3 time
    std::array<QLabel*, 3> Label1{};        // 2 "Kalan Gün : "
    std::array<WebPane*, 2> WebBrowser2{};  // 0 request list, 1 listen list
    std::array<QLabel*, 4> Label8{};        // 0/1 request, 2/3 listen: artist, song
    std::array<QPushButton*, 1> Command3{}; // "Dinle"
    QSlider* Slider1 = nullptr;
    std::array<ClickLabel*, 2> Image1{};
    WebPane* WebBrowser3 = nullptr; // the player page, out of sight
    QLineEdit* Text2 = nullptr;     // the nick to dedicate to
    QPushButton* Command2 = nullptr;
    WebPane* WebBrowser1 = nullptr; // the radio list
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    std::array<QLabel*, 6> Label10{}; // 2 and 5: "Kazanılacak Puan : "
    QTimer* Timer1 = nullptr;
    SarkiCalar* calar() { return calar_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void kontrolleriKur();
    void krediSekmesiniKur(QGroupBox* frame);
    void sarkiSekmeleriniKur();
    void cevir(QLineEdit* kutu, QLabel* bakiye, const QString& anahtar);

    std::unique_ptr<SarkiCalar> calar_;
};

// The program's one special menu: created on first use, gone with the lobby window.
Form8& form8();
// Whether it exists now (nothing is created).
Form8* form8Varsa();
void form8Sil();

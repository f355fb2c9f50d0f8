#pragma once

// salon sohbeti: the lobby window's hall chat. The pane with its input and buttons,
// the red warning strip over the table list, the two top panes (the ticker and the
// announcements) and the message strip, with the timers that beat them and the gates
// that pace the user's lines, complaints and friend operations. The lobby window
// holds it; its controls stand in the lobby window's layout, as its children.

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class HtmlPane;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;
class WebPane;
namespace lobby
{
class KullaniciTablosu;
}

class SalonSohbeti : public QObject
{
public:
    // Builds the controls in the lobby window and the private windows' registry; the
    // right button on any chat pane pops up `mesajbolumu`.
    SalonSohbeti(QWidget& lobi, lobby::KullaniciTablosu& kullanicilar, QMenu* mesajbolumu);
    ~SalonSohbeti() override;

    // Appends HTML to the hall chat pane and scrolls it to the bottom.
    void chatEkle(const QString& html);
    // Ends the pane's write stream and empties its body.
    void chatTemizle();

    HtmlPane* chatpanel = nullptr;         // hall chat pane
    std::array<WebPane*, 2> WebBrowser1{}; // top panes: ticker and announcements
    WebPane* mesaj_panel = nullptr;        // message strip
    QWidget* Picture1 = nullptr;           // holds the chat pane and its input
    QLineEdit* Text1 = nullptr;            // chat input, 150 characters
    QPushButton* Command1 = nullptr;       // opens the emoticon picker
    QFrame* Frame1 = nullptr;              // red warning bar
    QLabel* Label4_0 = nullptr;            // "Uyarı : " on the warning bar

    // Renderers and pane modes the dispatcher's chat actions reach.
    void kanalamesaj(const QString& body); // "SECNMSG"
    void salonuyari(const QString& body);  // "ALERT"
    void salonnotu(const QString& body);   // "ZLERT"
    void mesajlaritemizle(int mode);       // "SCLEAR", ":996".. ":999", ":988", ":989"
    void resimciz(int mode, int pattern);  // ":108" and the pattern menu
    void uyariGoster(const QString& text); // ":220": the red strip for 10 s
    void ekraniTemizle();                  // empties the pane and writes the banner
    void Timer4_Timer();                   // the banner beat and the top lists
    // The input as the headcount opens (true) or closes (false) the hall chat.
    void girisAcik(bool acik);

    // Events of the chat controls, callable from tests and other windows.
    void Text1_Change();
    void Text1_KeyDown(int key);
    void Command1_Click();
    void Command2_Click(int index);
    void Command3_Click(int index);
    void Command4_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer10_Timer();
    void sahtecopykont_Click(); // "Sahte Kayıt Kontrol"

    std::array<QPushButton*, 3> Command2{}; // 1 "k" save, 2 enlarge
    std::array<QPushButton*, 5> Command3{}; // 2 "x" clear; 0, 1, 3, 4 off screen
    QPushButton* Command4 = nullptr;        // "x" on the warning bar
    QTimer* Timer1 = nullptr;               // complaint gate, 10 s
    QTimer* Timer2 = nullptr;               // chat gate, 2 s
    QTimer* Timer3 = nullptr;               // friend gate, 10 s
    QTimer* Timer4 = nullptr;               // banner beat, 30 s
    QTimer* Timer10 = nullptr;              // warning bar, 10 s
    bool konusmakapisi = false;             // a chat line may be sent
    bool sikayetkapisi = false;             // a complaint may be opened
    bool arkadaskapisi = false;             // a friend operation may run

    // The second half of Timer4's beat: the lobby's two top lists take turns in their
    // one place. The lobby window sets it.
    std::function<void()> ustListeler;

private:
    QWidget& lobi_;
    lobby::KullaniciTablosu& kullanicilar_;
};

// The running program's hall chat; null until the lobby window has built it.
SalonSohbeti* salonSohbeti();

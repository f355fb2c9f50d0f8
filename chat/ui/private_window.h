#pragma once

// Form10: the private-message window, one per peer. Its object lives in the registry
// (chat/ui/private_registry.h) as OzelDurum; the widget is built when the registry
// first touches it and destroyed when the user closes it, and the next touch builds it
// afresh from its design. The window's work is split by concern:
//   chat/ui/private_window.cpp          controls, layout, activation, closing, pane upkeep
//   chat/ui/private_window_send.cpp     the input, sending and the own lines
//   chat/ui/private_window_buttons.cpp  buzz, ignore and allow, complaint, save, staff,
//                                        the peer's pictures and pages, the shake

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class Form10;
class HtmlPane;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QFrame;
class WebPane;
class ClickLabel;

// What a private window keeps beyond its controls, for as long as the registry does.
struct OzelDurum {
    int16_t numara = 0;       // the window's number for the emoticon picker (Label2)
    bool aktifmi = false;     // from activation to deactivation
    QString kayanbaslik;      // the scrolling caption's text
    QString profilkimligi;    // the peer's picture and profile identifier
    bool gonderkapisi = true; // reopened by Timer1; sends are not held back by it
    QPointer<Form10> pencere; // the loaded window, or null
};

class Form10 : public QWidget
{
    Q_OBJECT
public:
    // The window shares its state with the registry, so that a window closing after the
    // registry has gone still finds it.
    explicit Form10(std::shared_ptr<OzelDurum> durum);
    ~Form10() override;

    OzelDurum& durum;

    // ---- Members other windows call --------------------------------------------------
    // Sends `text` to the peer by the sending rules; `b1` marks a notice of the window's
    // own, which is never echoed.
    void mesajgonder(bool b1, const QString& text);
    // Renders a line of the user's own side: a nick, one blank and a styled text.
    void ozelmesaj(const QString& gelenmesaj);
    // Sends the input as it stands and echoes it, past every rule.
    void mesajyolayak();
    // The taskbar notice, while the window is not the active one.
    void Flash();
    bool aktifde() const { return durum.aktifmi; }
    // Loads the peer's picture page for his picture identifier.
    void avataryukle(const QString& id1);
    // Sets the scrolling caption's text.
    void captions(const QString& capt);
    void sikayetkutusu();
    // A buzz from the peer: the sound, the shake and the buzz line.
    void titresim();
    void secilikopyala();
    void tumunusec();
    void flashkapat();

    // The registry writes the peer's nick here; a new nick asks for his picture and
    // draws his rank and avatar pictures.
    void nickYaz(const QString& nick);
    // The conversation pane after it loaded its empty page: the background and the
    // line breaks the first lines start under.
    void paneliYukle();
    // The lobby window's background colour on the window and both picture boxes.
    void lobiRenginiAl();
    // Appends to the pane and scrolls to its end.
    void panelEkle(const QString& html);
    // The input disabled with "Konuşma penceresi kapandı...".
    void konusmaKapandi();

    // ---- Events ----------------------------------------------------------------------
    void Command1_Click();          // emoticon picker
    void Command2_Click();          // "Titreşim"
    void Command3_Click();          // "x": clear
    void Command4_Click();          // "ş": complaint
    void Command5_Click(int index); // "k": save
    void Command6_Click(int index); // ignore (0) and allow (1)
    void Command7_Click();          // "i": staff menu
    void Picture1_Click(int index);
    void Text1_Change();
    void Text1_KeyDown(int key);
    void Timer1_Timer();
    void Timer2_Timer();
    // One step of a shake; the timer runs it, tests call it.
    void titresimAdimi();
    int titresimKalan() const { return titresimKalan_; }

    // ---- Controls (objectName as named here, arrays as "Name_index") ------------------
    QLabel* Label1 = nullptr;        // hidden: the peer's nick
    QLabel* Label2 = nullptr;        // hidden: the window's number
    QLabel* Label3 = nullptr;        // hidden: "[Nick : ...]"
    QLabel* Label6 = nullptr;        // hidden: the peer's id
    std::array<QLabel*, 7> Label4{}; // row names; 5 authority title, 6 rating title
    std::array<QLabel*, 6> Label5{}; // values: points, played, won, unfinished, lost, extra
    QFrame* Frame1 = nullptr;
    WebPane* WebBrowser1 = nullptr; // the peer's picture page
    QLabel* Image1 = nullptr;       // gold
    QLabel* Image2 = nullptr;       // kind picture
    QLabel* Image3 = nullptr;       // rank picture
    QLabel* Image4 = nullptr;       // avatar
    std::array<ClickLabel*, 2> Picture1{};
    std::array<QPushButton*, 2> Command6{};
    QPushButton* Command2 = nullptr;
    HtmlPane* chatweb = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    std::array<QPushButton*, 1> Command5{};
    QPushButton* Command7 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;   // send gate, 3 s
    QTimer* Timer2 = nullptr;   // scrolling caption, 200 ms, off at start
    QTimer* Timer3 = nullptr;   // 500 ms, off at start, no tick action
    QTimer* sarsinti = nullptr; // the shake's steps

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void kontrolleriKur();
    void baglantilariKur();
    void Label1_Change();
    // The echo of a typed text as an own line.
    void yankila(const QString& t);

    std::shared_ptr<OzelDurum> durumSahibi_;
    int titresimKalan_ = 0;
    int titresimSatirlari_ = 0;
};

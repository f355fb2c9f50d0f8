#pragma once

// Form7: the login window: the hall list, nick and password, "Bağlan", and the
// status line that the link and the login replies write. Its members live in:
//   app/login_window.cpp          controls, opening, links, quitting, the hall
//   app/login_window_halllist.cpp the hall-list fetch and its timers
//   app/login_window_login.cpp    "Bağlan", the saved login and the login replies

#include "core/hall_list.h"
#include "core/password_store.h"

#include <QString>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QSettings;
class QTimer;
class Form6;
class WebPane;

class Form7 : public QWidget {
    Q_OBJECT
public:
    explicit Form7(QWidget* parent = nullptr);
    ~Form7() override;

    QLabel* Label5 = nullptr;           // status line
    std::array<QLineEdit*, 2> Text1{};  // 0 nick, 1 password
    QPushButton* Command1 = nullptr;    // "Bağlan"
    QTimer* Timer4 = nullptr;           // one-shot reconnect, 10 s
    QTimer* Timer5 = nullptr;           // hall-list refresh, 60 s

    QPushButton* Command2 = nullptr;       // "Çıkış"
    QCheckBox* Check1 = nullptr;           // "Beni Hatırla"
    QLabel* Label3_3 = nullptr;            // chosen hall's caption, never visible
    QPushButton* ARButton1 = nullptr;      // "» <hall> «": opens the chooser
    std::array<QPushButton*, 4> ARButton3{}; // floor buttons: open the chooser
    std::array<QLabel*, 4> Label4{};         // "1.Kat" .. "4.Kat"
    std::array<QPushButton*, 5> ARButton2{}; // each opens a web window on "/facebook.html"
    std::array<QLabel*, 5> Label7{};         // links 1..4 (0 unused)
    std::array<QCheckBox*, 4> Check2{};      // shown, read by nobody
    WebPane* WebBrowser2 = nullptr;          // the web host's "/reklam1.html"
    QTimer* Timer2 = nullptr;                // 1 s, started by a link failure; stops itself
    QTimer* Timer6 = nullptr;                // one-shot list retry, 3 s
    QTimer* Timer7 = nullptr;                // page reload, 60 s
    Form6* Form6_ = nullptr;                 // the hall chooser

    // The status line: shows the text and makes the line visible.
    void durum(const QString& text);

    // Shows the window; the first time, runs its load (which requests the hall list).
    void ac();

    // The chosen hall.
    QString secilisalonip;
    int32_t secilisalonport = 0;
    QString secilisalonadi;
    int16_t secilisalonno = 0;
    void giris2(const QString& host, int32_t port, const QString& name, int16_t hall);
    void baglanti(const QString& host, int32_t port);
    // The ordered reconnect's tick: connects to the chosen hall again, once.
    void Timer4_Timer();

    // The login replies.
    void compate(bool accepted);
    void Xcompate(bool accepted);
    void icerde();
    void uyelikiptal();
    void giris() {} // no lasting effect

    // The rotation of stream addresses (mode 2; other modes leave the text as it is).
    QString decodeencode(const QString& text, int mode) const;

    // "Bağlan" and the saved login.
    void Command1_Click();
    void bilgilericagir();

    // The hall list.
    halllist::FetchState liste;
    void kanalguncellekontrol(int source);
    void WebBrowser1_DocumentComplete(const QString& pageText);
    void tektekayit(const QString& text);
    void Timer5_Timer();

    // The password store (the system's secret store unless a test sets its own).
    void setPasswordStore(std::unique_ptr<PasswordStore> store);
    PasswordStore& passwordStore() { return *store_; }
    // The settings group of the login: "Software/" and the web host's name without its
    // first and last four characters.
    static QString girisAnahtari();

    // Hooks of neighbouring windows: the splash's close (Form13.benikapat) and a new
    // web window on a page (Form4); without one, the page opens in the browser.
    std::function<void()> splashiKapat;
    std::function<void(const QUrl&)> webPenceresiAc;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void layoutControls();
    void connectHallList();
    void connectLogin();
    void navigate(const QUrl& url);
    void showChooser();
    void kapat(); // the program's end from this window
    void girdileriAc(bool boxes);

    bool yuklendi_ = false;
    bool girisGeriYuklendi_ = false;
    std::unique_ptr<PasswordStore> store_;
    QNetworkAccessManager* nam_ = nullptr;
    QNetworkReply* bekleyen_ = nullptr;
    QUrl sonAdres_;
};

// The program's one login window, created on first use (again after it was deleted).
Form7* loginWindow();
// Deletes the login window, if there is one; the lobby does so as it goes, so that
// the window's web page never outlives the web engine.
void deleteLoginWindow();

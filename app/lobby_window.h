#pragma once

// Form1: the lobby window, the program's first window. Its data outlives every
// interface reset; its hall chat is an object of the chat code (SalonSohbeti) that it
// holds. Its members are defined in:
//   app/lobby_window.cpp         creation and the start-up handler
//   app/lobby_window_frame.cpp   the toolbar, bars and recolouring
//   app/lobby_window_menus.cpp   the pop-up and staff menus
//   app/lobby_window_lists.cpp   the four lists and the seat buttons
//   app/lobby_window_tray.cpp    the tray, keep-alive and quitting
//   app/lobby_window_link.cpp    the socket events
//   app/lobby_window_wiring.cpp  the ties to the windows of the subsystems
//   app/lobby_window_users.cpp   the online-user table and list
//   app/lobby_window_tables.cpp  the table list and the seat buttons
//   app/lobby_window_media.cpp   the radio, the toolbar's presses and the links
//   app/lobby_window_staff.cpp   the authority, the staff menus and their target
//   app/staff_menu_commands.cpp  what the staff menus' items do

#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "core/hall_link.h"
#include "core/sounds.h"
#include "lobby/ui/table_list_view.h"
#include "lobby/user_table.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QFrame;
class QAction;
class QSystemTrayIcon;
class Form13;
class SalonSohbeti;
class WebPane;
class HallActions;

class Form1 : public QWidget, public lobby::KullaniciTablosu, public MasaListesi::Lobi
{
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The link and the dispatcher of the running program.
    HallLink& link() { return *link_; }
    Module1::Dispatcher& dispatcher() { return *dispatcher_; }
    HallActions& actions() { return *actions_; }

    // Form1.sending and Form1.cncserver, forwarded to the link.
    void sending(const QString& text) { link_->sending(text); }
    void cncserver(const QString& host, int port, int mode) { link_->cncserver(host, port, mode); }

    // ---- Connection and dispatch (app) -------------------------------------------
    void Form_Load();
    // Ties the lobby's buttons, the splash and the interface reset to the windows
    // that each subsystem builds.
    void connectWindows();
    // Installs (and, as the window goes, removes) what the windows of the subsystems
    // reach of the lobby through their narrow interfaces: the user table, the sounds,
    // the login boxes, the hall's notices, the lobby's colour and icon.
    void arayuzleriKur();
    void arayuzleriKaldir();
    void tuslariboya(int mode, int32_t colour);

    void server_Connect();
    void server_Close();
    void server_Error();
    // Switches off the bot window's welcome bot and points corrector, as a close by
    // the server does; the bot window installs it.
    std::function<void()> botAnahtarlariniKapat;

    std::array<QPushButton*, 8> Flatbutton1{}; // toolbar
    QLabel* Label2 = nullptr;                  // "? Oyuncu-? Op"
    WebPane* WebBrowser2 = nullptr;            // radio page
    QProgressBar* ProgressBar1 = nullptr;      // radio volume
    QFrame* Frame2 = nullptr;                  // bottom links bar
    std::array<QLabel*, 8> Label5{};           // bottom links
    QFrame* Frame3 = nullptr;                  // floor buttons bar
    std::array<QPushButton*, 4> ARButton3{};   // floor buttons
    QTimer* Timer9 = nullptr;                  // keep-alive, 60 s

    // The window's background colour, a Windows colour number (red in the low byte).
    int32_t BackColor = 0xF0CAA6;
    void setBackColor(int32_t colour);
    void Form_Paint();

    // The sounds: Form1.sescal plays entry `sound` of sestablosu; the second value is
    // ignored. The player is the audio device unless a test puts its own in. A sound
    // waits its turn in sesKuyrugu, 70 ms after the one before, so a burst of sounds
    // never holds the window up.
    sounds::SoundTable sestablosu;
    void sescal(int64_t sound, int ignored = 0);
    void setSoundPlayer(std::unique_ptr<sounds::Player> player);
    sounds::SoundQueue sesKuyrugu{[this](const QByteArray& wav) { sesiCal(wav); }};

    // Tray, keep-alive and quit.
    void Form_Unload();      // the close box: hide to the tray
    void MenuGoster_Click(); // "Aç"
    void MenuKapat_Click();  // "Kapat": the quit request ":363"
    void Timer9_Timer();     // ":PING -" while connected
    QSystemTrayIcon* tepsisimgesi = nullptr;
    // Whether the desktop has a tray; where it has none the lobby is minimised instead
    // of hidden. Tests set it; unset, the platform answers.
    std::optional<bool> tepsiVar;

    // The pop-up menus, never in a menu bar (their items by objectName).
    QMenu* menu = nullptr;                // "manu"
    QMenu* ymanu = nullptr;               // staff menu on a user
    QMenu* adminkomutlari = nullptr;      // "Admin"
    QMenu* Denetmenmenu = nullptr;        // "S-Admin"
    QMenu* webmastermenu = nullptr;       // "Web Menu"
    QMenu* OpenClose = nullptr;           // the tray menu
    QAction* MenuGoster = nullptr;        // "Aç"
    QAction* MenuKapat = nullptr;         // "Kapat"
    QMenu* Mesajbolumu = nullptr;         // copy and select-all on a chat pane
    QMenu* radyos = nullptr;              // "Radyolar"
    QMenu* desenlerim = nullptr;          // "Desenler"
    std::array<QAction*, 17> desenler1{}; // "Desen1".."Desen17"

    // Built by the start-up: the toolbar, bars, links, timers (lobby_window_frame.cpp)
    // and the hidden pop-up menus (lobby_window_menus.cpp).
    void createFrame();
    void createMenus();
    std::unique_ptr<sounds::Player> sesOynatici;
    void sesiCal(const QByteArray& wav);
    std::unique_ptr<Form13> Form13_; // the start-up splash
    // The colours tuslariboya last applied: a repaint that changes nothing restyles
    // nothing (restyling asks for another repaint).
    struct Boyalar {
        int32_t dugmeZemin = -1;     // toolbar buttons' background, border and hover
        int32_t dugmeYazi = 0;       // toolbar buttons' text
        int32_t cubukZemin = -1;     // Frame2, Frame3 and the floor buttons
        int32_t linkYazi = 0xFFFFFF; // bottom links' text
    } boyalar;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public:
    // ---- Lobby: the lists and seat buttons the start-up creates -------------------
    QTreeWidget* ListView1 = nullptr;        // table list
    QTreeWidget* ListView2 = nullptr;        // online users: "Nick", "Puan", "Masa", level
    QTreeWidget* ListView3 = nullptr;        // top list by system time (hidden)
    QTreeWidget* ListView4 = nullptr;        // top ten
    std::array<QPushButton*, 95> Command5{}; // seat and watch buttons
    void createLists();

    // ---- Lobby: online users (lobby_window_users.cpp) -----------------------------
    void setupUsers();
    void tumoyuncularitemizle(); // clear every user record
    // The records and the list rows; built by setupUsers, lives with the window.
    UserList* kullanicilar = nullptr;
    // The user table (lobby/user_table.h) that the other windows read.
    QString onlineuserozellik2(const QString& nick, int attribute) override;
    int onlineuserozellik(const QString& nick) override;
    QString tablodakiNick(const QString& nick) override;
    void onlineusercolor(const QString& kimisil, int is1) override;
    QString yetkiderecesi(const QString& nick) override;
    QString puaninedir(const QString& nick) override;
    bool salontoplamoyuncu() override;
    const std::array<QString, 2001>& girennickler() override;
    QTreeWidget* kullaniciListesi() override { return ListView2; }
    QTreeWidget* sistemSuresiListesi() override { return ListView3; }
    void onlineuserdelete(const QString& kimisil);
    QString asciyap(const QString& s1, int) { return s1; }
    // ":156": a user's new avatar.
    void avatargoldayar(const QString& s1);
    // The first user-list row whose text is the nick exactly, or null. The table
    // list writes the "Masa" column (2) of it.
    class QTreeWidgetItem* kullaniciSatiri(const QString& nick);
    // A new connection numbers arriving users from 1 again.
    void siranosayaciSifirla();

    // ---- Lobby: tables (lobby_window_tables.cpp) ----------------------------------
    void setupTables();
    // A table's settings record, stored and read by table number 0..5000.
    void masaayar(int table, const QString& record);
    QString masaayaral(int table);
    QTimer* Timer5 = nullptr; // seat-button layout, once the list scrolled or changed
    QTimer* Timer7 = nullptr; // one-shot, 500 ms
    MasaListesi* masaListesi = nullptr; // the table list's rows by table number
    // What the table list does to the seat buttons and reads of the user list.
    void davetlileriSil() override;
    void koltukDugmesi(int index, bool gorunur) override;
    UserList* kullaniciKayitlari() override { return kullanicilar; }
    int16_t ustmasano = 0; // table number of the row last seen at the list's top
    void Command5_Click(int index);
    // Table number of the list row at (x, y) twips of the list, 0 when none.
    int16_t oyunaotur(int x, int y);
    void Timer5_Timer();
    void Timer7_Timer();
    void butonduzenle();
    // After rows left the list: takes the top row's number again and re-lays the grid.
    void butonlariYenile() override;

    // ---- Lobby: radio, toolbar and links (lobby_window_media.cpp) ----------------
    void setupMedia();
    void radyocal(const QString& yayin); // "RADYO": loads the radio page
    void radyoislem(int mode);           // 1 "BtnPlay", 2 "BtnStop"
    // The volume bar's mouse: Button and Shift as the mouse gives them (1 left, 2
    // right, 4 middle, added up), x and y in twips from the bar's top left corner.
    void ProgressBar1_MouseDown(int button, int shift, double x, double y);
    void ProgressBar1_MouseMove(int button, int shift, double x, double y);
    double sesDegeri = 50; // the volume bar's value, 0.1 to 100
    void salonradyoac_Click();
    void radyoyukapat_Click();
    void radyoadresi_Click();
    void radyoistekhattiekle_Click();
    void Flatbutton1_Click(int index);
    void desenler1_Click(int index);
    void Label5_Click(int index);
    void Label4_Click();
    // The staff panel (Form16) on an operation: code, operation text, field label and
    // prefilled value. The moderation code sets it.
    std::function<void(const QString& kod, const QString& islem, const QString& etiket,
                       const QString& deger)>
        yonetimPaneliAc;

    // ---- Chat and messaging --------------------------------------------------------
    // The hall chat (chat/ui/hall_chat.h): its pane, input, strips and top panes.
    SalonSohbeti* sohbet = nullptr;
    void ozelmesajlarikapat();
    // Opens the private-message window for `nick`, or raises it when it is open.
    void privatemessage(const QString& nick);
    // The two top lists share one place and take turns at the hall chat's beat.
    void ustListeleriDegistir();

    // ---- Moderation (lobby_window_staff.cpp, staff_menu_commands.cpp) -------------
    // Builds the staff menus under ymanu, all that the start-up hides still hidden.
    void createStaffMenus();
    // Ties the staff windows to the lobby: the bot window's switches, the resets.
    void connectStaffWindows();
    // Applies one authority code: the popup flag, the staff flag, the submenus.
    void yetkibelirle(int yetkikodu);
    // Shows the staff menu elements of the reply ":996" to ":999".
    void yetkiYaniti(int yanit);
    // 1 while the staff popup is offered on users.
    int16_t yetkisorgu() const;
    // Stores the target of the next staff command.
    void islemnickim(const QString& nick);
    QString islemnick;
    // Opens the staff popup at a point of the screen (the user list, a private
    // window's "i" button, a table window's member list).
    void ymanuAc(const QPoint& global);
    // Mouse-down on the user list at `pos` of its viewport.
    void ListView2_MouseDown(Qt::MouseButton button, const QPoint& pos);
    // Whether a nick joined the hall during this run, letter case ignored.
    bool offlinebanoyuncu(const QString& nick);
    // A staff menu item was chosen (by its objectName).
    void staffMenuClick(const QString& name);
    // The colour dialog's colour, kept from one colour item to the next.
    int32_t renkSecimi = 0;

private:
    void dogrudanKomut(const QString& name);
    std::unique_ptr<HallActions> actions_;
    std::unique_ptr<Module1::Dispatcher> dispatcher_;
    HallLink* link_ = nullptr;
};

// The program's one lobby window; null before it is created and in unit tests that
// build none.
Form1* lobbyWindow();

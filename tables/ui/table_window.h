#pragma once

// MasaPenceresi: what the card-table window (Form24) and the tile-table window (Form20)
// share: the hidden table number, the settings labels, the seat labels and the
// seating, the member list, the score list and its frame, the table chat area (pane,
// input, save, complaint and clear buttons), the treat pictures, the nudge, and the
// close that only the server's word lets through. Each window builds its own layout
// around these controls and adds its game's members.
//
// Its parts:
//   tables/ui/table_window.cpp          the frame, seating, close, timers and the nudge
//   tables/ui/table_window_chat.cpp     the chat area and the treats
//   tables/ui/table_window_members.cpp  the member list and the score list

#include "tables/table_window_state.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class FlatButton;
class HtmlPane;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
namespace cards
{
struct ToplantiDuzeni;
}
class RotatedLabel;

class MasaPenceresi : public QWidget
{
    Q_OBJECT
public:
    ~MasaPenceresi() override;

    tables::MasaDurumu& durum() { return d_; }
    const tables::MasaDurumu& durum() const { return d_; }
    // The table whose registry slot holds this window: the checked number.
    int16_t masa() const { return masa_; }
    // The number in Label7, as the window's messages read it (0 when none).
    int16_t masaNo() const;

    // ---- Controls shared by both windows (objectName = designer name) -------------
    QLabel* Label7 = nullptr;               // hidden: the table number
    std::array<QLabel*, 10> Label5{};       // the settings labels
    std::array<QLabel*, 4> Label10{};       // the totals under the score list
    QFrame* puanCercevesi = nullptr;        // "Paun Tablosu": Frame1(2) / Frame1
    QTreeWidget* ListView1 = nullptr;       // members: "Nick", "Puan"
    QTreeWidget* ListView2 = nullptr;       // scores: "Sonuçlar" and the four seats
    QWidget* Picture3 = nullptr;            // the chat area
    HtmlPane* chatweb = nullptr;            // the table chat pane
    QLineEdit* Text2 = nullptr;             // the chat input, 150 characters
    QPushButton* ifadeDugmesi = nullptr;    // Command5(7) / Command6(7): the picker
    std::array<QPushButton*, 2> Command2{}; // 0 "ş" complaint, 1 "k" save
    QPushButton* Command3_2 = nullptr;      // "x": clear the pane
    std::array<QLabel*, 4> Image7{};       // treats: bottom left, top left, bottom right, top right
    std::array<RotatedLabel*, 4> oyuncu{}; // seat labels: bottom, right, top, left
    QCheckBox* Check1 = nullptr;           // "Sesi Kapat"
    QTimer* Timer3 = nullptr;              // 60 s: clears the treats
    QTimer* Timer6 = nullptr;              // 1 s: the chat gate
    QTimer* Timer9 = nullptr;              // 10 s: the complaint gate
    FlatButton* titresimDugmesi = nullptr; // "Titreşim"
    FlatButton* esimEliDugmesi = nullptr;  // "Eşimin Eli"

    // ---- Members both windows offer to the table management ------------------------
    virtual void izleyici(int tur) = 0; // 0 player, -1 watcher
    virtual void masaozellikleri() = 0;
    virtual void startkontrol(int n) = 0;
    virtual void oyundurdur(int k) = 0;
    virtual void oyunyonetimkontrol(int k) = 0;
    virtual QString elimdeki() const = 0; // the own hand as the partner's request gets it
    // Seats the four names of the table's seat record with the own seat at the bottom;
    // a seat above 0 becomes the own seat, 0 keeps it.
    void oyunoyuncukontrol(int koltuk);
    // Writes a blank, the name and a blank into the seat label of place `yer`.
    virtual void oyuncunicki(const QString& ad, int yer);
    // The member list: 1 adds (or renames) a row, 2 removes it.
    void oyunculistkontrol(const QString& nick, int islem, int ikon);
    // Removes the rows of a player who left the table (nick or "@" + nick).
    void uyeleriCikar(const QString& nick);
    // The nudge: sound 109 unless muted, then 50 shakes stepped by a timer.
    void titresim();
    bool sarsiliyor() const;
    // Milliseconds between two moves of a shake (tests shorten it).
    static int& sarsintiAraligi();
    // ":796" switches the nudge button on with its texts in the nudge colour, ":797"
    // off.
    void titresimDugmesiAc(bool acik);
    // Module1.masasohbetyaz: "setfocus" focuses the input, other text is appended.
    void masasohbetyaz(const QString& metin);
    // Module1.ikramgoster's pictures: the treat in the four corners for a minute.
    void ikramgoster(int tur);
    // Appends a rendered line to the chat pane and scrolls it to its end.
    void sohbetEkle(const QString& html);
    // Whether "Sesi Kapat" is ticked.
    bool sesKapali() const;
    // The server confirmed the close ("ROOMCL"): the window goes, its object stays.
    void kapat();
    // Whether the user is still at this table: the window is open (listed, not
    // closing) and, unless he only watches it, it is still his own table. What the
    // table's clocks play or send for him carries no table number, and the server
    // takes it for whatever table he is at now: they act only while this holds.
    bool masada() const;
    // Whether the user has left this table: a seat or watch reply opened the window
    // once, and he is no longer at the table. A window built for a table he has yet to
    // join has not been left.
    bool masadanAyrildi() const;
    // Stops the clocks that would play or send for the user at this table: his move
    // clocks, automatic plays and delayed sends. The window stays; its close, a
    // watcher's reply, a seat at another table and the interface reset call it.
    virtual void oyunSaatleriniDurdur() {}
    // The window's back colour, a Windows colour number; the hall's table colour
    // (":112") when it sent one, else the design colour.
    int32_t BackColor = 0xAE725B;
    void setBackColor(int32_t colour);
    void masaRenginiAl();

    // ---- Events of the chat area and the lists ---------------------------------
    void Text2_Change();
    void Text2_KeyDown(int key);
    void Command2_Click(int index);
    void Command3_Click(int index);
    void ifadeDugmesi_Click(); // the picker button
    void ListView1_DblClick();
    void ListView1_MouseDown(Qt::MouseButton button, const QPoint& global);
    void Timer3_Timer();
    virtual void Timer6_Timer();
    void Timer9_Timer();

    // Set by the window's object: the window has closed and goes.
    std::function<void()> kapandi;

protected:
    MasaPenceresi(tables::MasaDurumu& d, int16_t masa, bool kart);

    // Builds the shared controls; the windows place them.
    void ortakKontrolleriKur();
    void closeEvent(QCloseEvent* event) override;
    // What a close that goes through clears of the game, beside the window itself.
    virtual void kapanirken() {}
    // The chat log's label part before the table number and the pane's banner after
    // "x"; the card and tile windows differ.
    virtual QString kayitEtiketi() const = 0;
    virtual QString temizlikAfisi() const = 0;
    // The tile window starts its resume timer on every Enter in the chat input.
    virtual void sohbetEnter() {}
    // The meeting mode's places of the chat area, its pane, its input and the picker.
    void toplantiDuzeniniKur(const cards::ToplantiDuzeni& duzen);
    // "Masadan At" on the member chosen in the list: the game's rule says whether the
    // user, with his icon and whether staff are online, may kick now.
    void masadanAt(const std::function<bool(int ikon, bool yoneticiVar)>& izinli);

    tables::MasaDurumu& d_;

private:
    void kapanisTamam();
    void sarsintiAdimi();

    int16_t masa_;
    bool kart_;
    bool kapaniyor_ = false;
    QTimer* sarsinti_ = nullptr;
    int sarsintiAdimi_ = 0;
    QPoint sarsintiYeri_;
};

// The nudge button's colour when the server switches it on (":796").
inline constexpr uint32_t titresimRengi = 131048;

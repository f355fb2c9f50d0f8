#pragma once

// Form15: the two windows of banlamaformlari. The second is the invite and
// active-player list ("Aktif Oyuncu Listesi"), whose invite frame is built here; the
// first is the ban dialog, whose ban frame is built in ban_dialog.cpp. Every Form15
// carries both frames. The table windows open the invite list through their hooks.

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class Form15 : public QWidget
{
    Q_OBJECT
public:
    // banlamaformlari(1): the window, created hidden on first use when `create`.
    static Form15* davetPenceresi(bool create = true);
    // What the table windows' invite buttons do: shows the window with its invite
    // frame and caption, then fills it (davetlistesi).
    static Form15* davetListesiniAc();

    // Shows the invite frame under the caption "Aktif Oyuncu Listesi".
    void davetCercevesiniGoster();
    // Appends the lobby's users who may be invited: invitations open and no table.
    void davetlistesi();
    // Appends one active-player row ("DLIST").
    void aktifOyuncuEkle(const QString& nick, const QString& puan);
    // 0 "Davet Et": invites the selected user and removes the row; 1 "Kapat".
    void Command1_Click(int index);

    QFrame* Frame2 = nullptr;         // "Masaya Davet Et"
    QTreeWidget* ListView1 = nullptr; // "Oyuncu Adı", "Puan"
    std::array<QPushButton*, 2> Command1{};

    // ---- The ban frame (moderation/ui/ban_dialog.cpp) ------------------------------
    // banlamaformlari(0): the ban dialog, created hidden on first use when `create`.
    static Form15* banPenceresi(bool create = true);
    // The openers: "Ban Koy" bans `islemnick` (kind "2"); "Off line-Ban Koy" bans a
    // nick typed into the box (kind "1").
    static Form15* banKoy(const QString& islemnick);
    static Form15* offlineBanKoy();
    // A reason was picked: its hours, and its text into the reason box.
    void Combo1_Click();
    // 0 "Banla", 1 "İptal".
    void Flatbutton1_Click(int index);

    QFrame* Frame1 = nullptr;    // the ban frame
    QLabel* Label1_1 = nullptr;  // "İşlem :"
    QLabel* Label4 = nullptr;    // "Nick :"
    QLineEdit* Text2 = nullptr;  // the nick
    QLineEdit* Text1 = nullptr;  // the reason that goes out
    QComboBox* Combo1 = nullptr; // the reasons
    QCheckBox* Check1 = nullptr; // "Ağırlaştırılmış Ban"
    QLineEdit* Text3 = nullptr;  // hidden: the hours
    QLabel* Label5 = nullptr;    // hidden: the ban kind
    std::array<QPushButton*, 2> Flatbutton1{};

    // One window of its kind: reach it through its accessor above.
    Form15();

private:
    void banCercevesiniKur();
    void banCercevesiniGoster(const QString& baslik);

protected:
    // A closed window is forgotten at once: the next use builds a new one even
    // before this one is deleted.
    void closeEvent(QCloseEvent* event) override;
};

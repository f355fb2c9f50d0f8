#pragma once

// Form15, second instance: the invite and active-player list ("Aktif Oyuncu
// Listesi"). Only its invite frame is built here; the ban dialog that the first
// instance shows is the staff tools' own window.

#include <QWidget>
#include <array>

class QFrame;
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

    // One window of its kind: reach it through its accessor above.
    Form15();

protected:
    // A closed window is forgotten at once: the next use builds a new one even
    // before this one is deleted.
    void closeEvent(QCloseEvent* event) override;
};

#pragma once

// Form6: the hall chooser, a borderless grid of hall captions and user counts over
// the hall table. Mode "0" (its hidden Label2) chooses the hall for the next login;
// mode "1" switches halls from the lobby.

#include "core/hall_list.h"

#include <QWidget>
#include <array>

class QLabel;
class Form7;

class Form6 : public QWidget {
    Q_OBJECT
public:
    explicit Form6(Form7& login, QWidget* parent = nullptr);

    halllist::HallTable salonlar; // salonadlari, salondoluluk, salonportlari, salonsunuculari

    std::array<QLabel*, 101> Label1{}; // "N- Name"
    std::array<QLabel*, 101> Label3{}; // "users/capacity"
    std::array<QLabel*, 101> Image1{}; // the mark beside a listed hall
    QLabel* Label2 = nullptr;          // the mode, "0" or "1"; never visible
    int16_t uzerindekisalon = 100;
    std::array<int32_t, halllist::enBuyukSalon + 1> salonrenkleri{};

    // Creates the label pairs 1..100 and lays out the grid (once).
    void kanallistele();
    // Mode 1 draws halls 0..99 from the table; mode 2 empties the whole table.
    void listeolustur(int mode);
    // One hall line into the table.
    void liste(const QString& line) { halllist::liste(salonlar, line); }
    // Choosing hall i in the current mode, as a click on its caption.
    void Label1_Click(int i);
    void salonsec(int hall) { Label1_Click(hall); }
    // Chooses the first listed hall with fewer than 30 users, if any.
    void randomsalonsec();
    void Label1_MouseMove(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void paintPair(int i, int32_t backColour, int32_t textColour);
    Form7& login_;
};

// The program's hall chooser: the login window's.
Form6* hallChooser();

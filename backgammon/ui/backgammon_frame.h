#pragma once

// Frame8: the backgammon panel of the card-table window, the widget side of a
// BackgammonPanel: the board picture, the buttons, the dice, the clock and the turn
// and score labels. Built on demand; the panel keeps the state.

#include <QFrame>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace backgammon
{

class BackgammonPanel;
class BoardCanvas;

class BackgammonFrame : public QFrame
{
public:
    explicit BackgammonFrame(BackgammonPanel& panel, QWidget* parent = nullptr);

    BoardCanvas* tPicture1 = nullptr;
    std::array<QPushButton*, 5> ARButton2{};
    std::array<QLabel*, 2> tImage5{};
    std::array<QLabel*, 4> Image5{};
    QCheckBox* Check3 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label11_4 = nullptr;

    // Shows what the panel holds.
    void yenile();

private:
    BackgammonPanel& panel_;
};

} // namespace backgammon

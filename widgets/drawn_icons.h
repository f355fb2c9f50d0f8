#pragma once

#include <QIcon>

// Pictures the program draws for itself at start-up.
namespace drawn
{

// The program's icon (window, tray): a spade on a card.
QIcon programIcon();
// The toolbar's picture buttons: radio play, radio stop, the TV/radio window.
QIcon playIcon();
QIcon stopIcon();
// The song players' pause picture.
QIcon pauseIcon();
QIcon radioIcon();

} // namespace drawn

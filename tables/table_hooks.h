#pragma once

// What the table windows need of windows that other parts of the program build,
// beside what the chat code's hooks already offer (the settings window's state, the
// staff target). Each hook does nothing until the lobby window's wiring sets it when
// the program starts.

#include <QList>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class HtmlPane;
class QFrame;
class QLabel;
class QWidget;
namespace backgammon
{
class BackgammonPanel;
}

namespace tables
{

struct Hooks {
    // The staff pop-up menu on a member-list row (right button, staff only), at a
    // global position.
    std::function<void(const QPoint& global)> yoneticiMenusu = [](const QPoint&) {};
    // Form8.kredihesap: the credit display, after the user's own points rose.
    std::function<void()> kredihesap = [] {};
    // "Davet": the lobby's invitation list (the second window of banlamaformlari),
    // shown with its list frame and filled.
    std::function<void()> davetListesi = [] {};
    // "Masa Ayarları": the table settings dialog in its change mode with the table's
    // record, read-only unless the user owns the table.
    std::function<void(int16_t masa, bool sahibi)> masaAyarlari = [](int16_t, bool) {};
    // Saves a table window's chat pane as a log on the desktop, under the log's label
    // and hall number, and shows the notice: the chat code's log saver.
    std::function<void(const HtmlPane& pane, const QString& etiket, const QString& notu,
                       const QString& salon)>
        sohbetKaydet = [](const HtmlPane&, const QString&, const QString&, const QString&) {};
    // The four seat cells of every row of the lobby's table list whose "Masa No" is
    // `masaNo`, in the list's order; none while there is no lobby.
    std::function<QList<std::array<QString, 4>>(const QString& masaNo)> masaSatirlari =
        [](const QString&) { return QList<std::array<QString, 4>>(); };
    // The backgammon board frame (Frame8) of a card-table window over the table's
    // panel, with its label of the own score (Label11(4)): the backgammon code builds
    // it. Unset, the window holds a bare frame and label in their places.
    std::function<std::pair<QFrame*, QLabel*>(backgammon::BackgammonPanel& panel, QWidget* pencere)>
        tavlaTahtasi;
    // The lobby toolbar's "Kanallar" (the hall chooser) enabled or disabled: a player
    // at a tile table may not change halls while the game runs.
    std::function<void(bool acik)> kanallarDugmesi = [](bool) {};
};

Hooks& hooks();

} // namespace tables

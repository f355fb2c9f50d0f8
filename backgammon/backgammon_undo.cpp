// The backgammon panel: taking the last own move back, playing for the user when the
// clock runs out, and keeping the undo record right across a board rebuild.
#include "backgammon/backgammon_panel.h"

#include "backgammon/board_geometry.h"
#include "core/step_failure.h"

#include <algorithm>

namespace backgammon
{

namespace
{

constexpr int solTus = 1;

} // namespace

// Takes back the last own move from gerialkaydi, but only while it is the user's turn in a running
// game and a record is held. It puts the image, the two places, their count labels and any hit
// checker back. Then it sends the board, returns the played die to a free slot, sends that die as
// ":885" and an empty ":882". The record is cleared at the end, so a second call does nothing.
void BackgammonPanel::tavlagerial()
{
    guarded([&] {
        if (!host_.sirabende() || !host_.oyunbasladi() || gerialkaydi.tasresmi <= 0) return;
        Gerialkaydi& g = gerialkaydi;
        // A record that the board no longer bears out takes nothing back.
        const bool image = g.tasresmi <= BoardSprites::imageCount;
        const bool hitImage =
            !g.kirildi || (g.kirilanresim >= 1 && g.kirilanresim <= BoardSprites::imageCount);
        const bool fromPlace = isPoint(g.nereden) || g.nereden == benimBar;
        const bool toPlace = isPoint(g.nereye) || g.nereye == benimKale;
        // The destination must still hold an own checker and, after a hit, the opponent's bar one
        // of theirs; otherwise the record is dropped without touching the board.
        if (!image || !hitImage || !fromPlace || !toPlace ||
            tavlatahtasi.count(g.nereye, renkler.benimrenk) == 0 ||
            (g.kirildi && tavlatahtasi.count(rakipBar, renkler.rakiprenk) == 0)) {
            g.tasresmi = 0;
            return;
        }
        CheckerImage& im = sprites.image(g.tasresmi);
        im.visible = true;
        im.picture = renkler.benimrenk;
        im.pos = QPoint(g.eskisol, g.eskiust);

        Hanedurumu& from = tavlatahtasi.at(g.nereden);
        Hanedurumu& to = tavlatahtasi.at(g.nereye);
        // The colour is set because the place may have been emptied, which leaves a stale renk.
        from.renk = renkler.benimrenk;
        from.adet += 1;
        to.adet -= 1;
        const int a1 = from.adet, a2 = to.adet;
        sprites.label(g.nereden).visible = false;
        sprites.label(g.nereye).visible = false;
        auto show = [&](int h, int caption) {
            CountLabel& l = sprites.label(h);
            l.caption = QString::number(caption);
            l.visible = true;
        };
        // On a point a count shows only above six, captioned with the count minus 5: eight
        // checkers show "3".
        if (a1 > 6 && g.nereden < benimBar) show(g.nereden, a1 - 5);
        if (a2 > 6 && g.nereye < benimBar) show(g.nereye, a2 - 5);
        // Here a single checker back on the own bar shows no count.
        if (g.nereden == benimBar && a1 > 1) show(benimBar, a1);
        if (g.nereye == benimBar && a2 > 1) show(benimBar, a2);

        // The hit checker returns to its old spot, its place turns back to the opponent's colour
        // with one more checker, and the opponent's bar loses one and gets its label redrawn.
        if (g.kirildi) {
            sprites.image(g.kirilanresim).pos = QPoint(g.kirilansol, g.kirilanust);
            to.renk = renkler.rakiprenk;
            to.adet += 1;
            Hanedurumu& bar = tavlatahtasi.at(rakipBar);
            bar.adet -= 1;
            sprites.sayiEtiketi(rakipBar, bar.adet);
        }
        // The board goes out before the dice change, so the ":880" and ":881" texts carry the
        // restored places.
        taslarial();
        // The die goes into the first empty slot of 1 to 4: with slots {3, 0, 0, 0} and oynananzar
        // 5 the second slot becomes 5. With no empty slot it is not returned.
        for (int i = 1; i <= 4; ++i) {
            if (zarlar[size_t(i)] == 0) {
                zarlar[size_t(i)] = g.oynananzar;
                break;
            }
        }
        zarlarigoster();
        host_.gonder(QStringLiteral(":885 %1").arg(g.oynananzar));
        g.tasresmi = 0;
        g.kirildi = false;
        host_.gonder(QStringLiteral(":882 "));
    });
    emit changed();
}

// Makes at most one move per call, pressing, moving and dropping the first own checker, in image
// order, that has a target. With no move left the turn is handed over; with every die slot empty
// it returns without that.
void BackgammonPanel::tavlaotooyna()
{
    guarded([&] {
        if (!oyunyerivarmi()) {
            turnOver();
            return;
        }
        if (std::all_of(zarlar.begin() + 1, zarlar.end(), [](int16_t d) { return d == 0; })) return;
        const int first = BoardSprites::firstImage(renkler.benimrenk);
        otomatikhamle = true;
        for (int i = first; i < first + 15; ++i) {
            // Cleared for each candidate so that a target found for an earlier checker is not
            // reused.
            hedefler = {};
            const CheckerImage& im = sprites.image(i);
            if (im.pos.x() > 5400 || !im.visible) continue;
            tImage1_MouseDown(i, solTus);
            if (!MouseMove(i, solTus, 0, 0, 0)) continue;
            int t = 0;
            // The target is the first non-zero one over slots 1 to 4.
            for (int k = 1; k <= 4 && t == 0; ++k)
                t = hedefler[size_t(k)];
            if (t == 0) {
                // No target: the image is shown again and the next checker is tried.
                sprites.image(i).visible = true;
                continue;
            }
            // For example t 3 gives (1060, 2297).
            const auto drop = geometry::autoDropPoint(t);
            if (!drop) continue;
            tImage1_MouseUp(i, solTus);
            tPicture1_DragDrop(i, drop->x(), drop->y());
            return;
        }
    });
    emit changed();
}

// Re-finds the record's images after a rebuild handed them out afresh. The record is cleared
// first, so any failed step leaves nothing to undo, and a change of colours keeps it cleared. The
// moved checker is the visible own image at the top of the destination's stack. For example,
// nereye 3 holding two gives checkerPlace (910, 600). A hit checker is the visible opponent image
// on rakipBarSpot.
void BackgammonPanel::afterRebuild(Renkler before)
{
    Gerialkaydi& g = gerialkaydi;
    if (g.tasresmi <= 0) return;
    // The rebuild handed the images out afresh: the moved checker is now the own image
    // on top of the place it went to, the hit one the image on the opponent's bar.
    g.tasresmi = 0;
    if (before != renkler) return;
    const int me = renkler.benimrenk;
    const int n = tavlatahtasi.count(g.nereye, me);
    if (n == 0) return;
    const auto top = geometry::checkerPlace(g.nereye, n);
    if (!top) return;
    int moved = 0;
    const int first = BoardSprites::firstImage(me);
    for (int k = first; k < first + 15 && moved == 0; ++k)
        if (sprites.image(k).visible && sprites.image(k).pos == *top) moved = k;
    if (moved == 0) return;
    if (g.kirildi) {
        int hit = 0;
        const int rivalFirst = BoardSprites::firstImage(renkler.rakiprenk);
        for (int k = rivalFirst; k < rivalFirst + 15 && hit == 0; ++k)
            if (sprites.image(k).visible && sprites.image(k).pos == geometry::rakipBarSpot) hit = k;
        if (hit == 0) return;
        g.kirilanresim = int16_t(hit);
    }
    g.tasresmi = int16_t(moved);
}

} // namespace backgammon

// The backgammon panel: target markers, picking a checker up, dropping it and
// committing the move with its hit, board, messages and the end of the turn.
#include "backgammon/backgammon_panel.h"

#include "backgammon/board_geometry.h"
#include "core/step_failure.h"

#include <cmath>

namespace backgammon
{

namespace
{

constexpr int solTus = 1; // the left mouse button
// Sound number handed to host_.sescal after every committed move, unless sound is off.
constexpr int sesHamle = 111;

// True when a checker's top-left lies strictly inside x 2480–2580, y 3200–3320; MouseMove treats a
// checker there as on the user's bar.
bool onOwnBarSpot(QPoint p)
{
    return p.x() > 2480 && p.x() < 2580 && p.y() > 3200 && p.y() < 3320;
}

} // namespace

// Images first..first+14 of the user's colour; any colour other than 1 or 2 owns no image.
bool BackgammonPanel::ownImage(int k) const
{
    const int first = BoardSprites::firstImage(renkler.benimrenk);
    return (renkler.benimrenk == 1 || renkler.benimrenk == 2) && k >= first && k < first + 15;
}

// Hides every marker, recomputes hedefler for the checker at hane, then places marker i-1 for each
// nonzero target i with a marker place; the markers show only when goster is 1.
void BackgammonPanel::hareketkontrol(int hane, int renk, int goster)
{
    for (Marker& m : tShape1)
        m.visible = false;
    hedefler = backgammon::hareketkontrol(tavlatahtasi, renkler, zarlar, hane, renk);
    for (int i = 1; i <= 4; ++i) {
        const auto at = geometry::markerPlace(hedefler[size_t(i)]);
        if (hedefler[size_t(i)] == 0 || !at) continue;
        tShape1[size_t(i - 1)].pos = *at;
        tShape1[size_t(i - 1)].visible = goster == 1;
    }
}

// The targets found here replace hedefler, so a later drop is checked against them until the next
// pick-up recomputes them.
bool BackgammonPanel::oyunyerivarmi()
{
    for (Marker& m : tShape1)
        m.visible = false;
    const Oyunyeri r = backgammon::oyunyerivarmi(tavlatahtasi, renkler, zarlar);
    hedefler = r.hedefler;
    // The markers stand where the last checker examined would go, hidden.
    for (int i = 1; i <= 4; ++i)
        if (const auto at = geometry::markerPlace(hedefler[size_t(i)]))
            tShape1[size_t(i - 1)].pos = *at;
    return r.var;
}

// Only records the drag icon: 2 for images 1..15, 3 for the rest.
void BackgammonPanel::tImage1_MouseDown(int index, int)
{
    if (!host_.oyunbasladi() || !host_.sirabende()) return;
    suruklemeSimgesi = index <= 15 ? 2 : 3;
}

void BackgammonPanel::tImage1_MouseMove(int index, int button, int shift, double x, double y)
{
    guarded([&] {
        // A checker already on the opponent's bar spot never starts a drag.
        if (sprites.image(index).pos == geometry::rakipBarSpot) return;
        MouseMove(index, button, shift, int(std::lround(x)), int(std::lround(y)));
    });
}

// Returns whether a checker was picked up; changed is emitted either way.
bool BackgammonPanel::MouseMove(int index, int button, int, int x, int y)
{
    bool taken = false;
    guarded([&] {
        if (!host_.oyunbasladi() || !host_.sirabende()) return;
        const CheckerImage& im = sprites.image(index);
        // Only own checkers that show can be taken.
        if (!im.visible || !im.enabled || !ownImage(index)) return;
        const bool onBar = onOwnBarSpot(im.pos);
        if (tavlatahtasi.at(benimBar).adet > 0 && !onBar) return;
        if (button != solTus) return;
        // Any positive offset marks a hand move and clears otomatikhamle; tLabel1_MouseDown passes
        // 100,100, so a label click counts as one.
        if (x > 0 || y > 0) otomatikhamle = false;

        const int left = im.pos.x(), top = im.pos.y();
        int place = 0, stackPos = 0;
        if (onBar) {
            place = benimBar;
        } else {
            int column = 0;
            // With left 500: (860-130)/416+1 = 2; with left 3000: (3360-2970)/416+7 = 7. A left
            // from 2140 to 2590 falls in the gap and keeps column 0.
            if (left + 360 < 2500)
                column = (left + 360 - 130) / 416 + 1;
            else if (left + 360 > 2950)
                column = (left + 360 - 2970) / 416 + 7;
            // The trays lie right of the twelfth column: borne-off checkers stay there.
            if (column < 1 || column > 12) return;
            // Upper points are 1..12 with stackPos counted down from 240 in steps of 360; lower
            // points 13..24 count up from 4320, e.g. top 600 gives stackPos 1.
            if (top < 2300) {
                place = column;
                stackPos = (top - 240) / 360;
            } else {
                place = column + 12;
                stackPos = (4320 - top) / 360;
            }
        }
        if (tavlatahtasi.count(place, renkler.benimrenk) == 0) return;
        // Only the top checker of a stack; the sixth spot, where a tall stack's
        // surplus lies, and the bar always give one.
        if (!onBar && stackPos < 5 && stackPos + 1 < tavlatahtasi.at(place).adet) return;
        // The drop accepts only kaldirilan_, and commit moves from kaynakhane.
        kaynakhane = int16_t(place);
        kaldirilan_ = index;
        hareketkontrol(place, renkler.benimrenk, 1);
        // An automatic move does not enter the drag state, so MouseUp and suruklemeIptal leave it
        // alone.
        if (!otomatikhamle) surukleniyor = index;
        taken = true;
    });
    emit changed();
    return taken;
}

void BackgammonPanel::tImage1_MouseUp(int index, int button)
{
    guarded([&] {
        // The drag ends only when the left button releases the image being dragged.
        sprites.image(index).visible = true;
        if (button == solTus && surukleniyor == index) surukleniyor = 0;
    });
    emit changed();
}

void BackgammonPanel::tImage1_DragDrop(int index, int source)
{
    guarded([&] {
        const QPoint at = sprites.image(index).pos;
        // A drop on a checker counts as a drop on its point: one step right of its Left
        // still falls in the same column.
        const double x = at.x() >= 5400 ? at.x() : at.x() + 390;
        tPicture1_DragDrop(source, x, at.y());
    });
}

void BackgammonPanel::tLabel1_MouseDown(int n, int button)
{
    if (button != solTus) return;
    guarded([&] {
        // tasibul gives 0 when label n has no checker, and then nothing is picked.
        const int k = sprites.tasibul(n);
        if (k == 0) return;
        tImage1_MouseDown(k, solTus);
        tImage1_MouseMove(k, solTus, 0, 100, 100);
    });
}

void BackgammonPanel::suruklemeIptal()
{
    guarded([&] {
        // The dragged checker shows again in place; its position is untouched.
        if (surukleniyor != 0) refuseDrop(surukleniyor);
    });
    emit changed();
}

int BackgammonPanel::imageAt(QPointF at) const
{
    // Scans from the highest index, so the highest-numbered visible, enabled image under the point
    // wins; 0 when none.
    for (int k = BoardSprites::imageCount; k >= 1; --k) {
        const CheckerImage& im = sprites.image(k);
        if (im.visible && im.enabled && QRectF(im.rect()).contains(at)) return k;
    }
    return 0;
}

void BackgammonPanel::birak(int source, QPointF at)
{
    if (const int k = imageAt(at))
        tImage1_DragDrop(k, source);
    else
        tPicture1_DragDrop(source, at.x(), at.y());
    // Whatever the drop made of it, the drag is over.
    surukleniyor = 0;
    emit changed();
}

void BackgammonPanel::refuseDrop(int source)
{
    CheckerImage& im = sprites.image(source);
    im.visible = true;
    // Restores the colour picture, which a tray drop may have turned into benimrenk + 2.
    if (renkler.benimrenk == 1 || renkler.benimrenk == 2) im.picture = renkler.benimrenk;
    surukleniyor = 0;
}

void BackgammonPanel::tPicture1_DragDrop(int source, double x, double y)
{
    guarded([&] {
        host_.bannerGizle();
        if (source < 1 || source > BoardSprites::imageCount) return;
        // Only the checker that was picked up can be dropped.
        if (source != kaldirilan_) return;
        // Cleared before any check, so a refused checker must be picked up again before it can
        // drop.
        kaldirilan_ = 0;
        constexpr int step = geometry::checkerSide + 30;
        int t = 0;
        // x below 2500 is the left half, 2950..5400 the right. With x 1000: c = floor(870/416) =
        // 2, so y below 2300 gives t 3, and x snaps to step*2+130.
        if (x < 2500 || (x > 2950 && x < 5400)) {
            const bool left = x < 2500;
            const int c = int(std::floor((x - (left ? 130 : 2970)) / 416));
            // Left of the first column or of the right half's first: no point there.
            if (c >= 0) {
                const int column = left ? c : c + 6;
                x = step * c + (left ? 130 : 2970);
                if (y < 2300) {
                    t = column + 1;
                    y = *geometry::updowndegeri(tavlatahtasi, t, 1);
                } else {
                    t = column + 13;
                    y = *geometry::updowndegeri(tavlatahtasi, t, 2);
                }
            }
        } else if (x > 5400) {
            if (y > 150 && y < 2200) {
                t = birakmaAlani;
            } else if (y > 2600 && y < 4680) {
                t = benimKale;
                y = *geometry::updowndegeri(tavlatahtasi, benimKale, 4);
            }
            if (x > 5800) x = 5500;
        }
        // No point found, e.g. x in the bar gap 2500..2950, exactly 5400, or y between 2200 and
        // 2600 on the tray side.
        if (t == 0) {
            refuseDrop(source);
            return;
        }
        if (x >= 5400 && x <= 5800) {
            x = geometry::trayLeft;
            // The borne-off picture is set before the target check; refuseDrop puts the colour
            // picture back.
            sprites.image(source).picture = renkler.benimrenk + 2;
        }
        bool target = false;
        // The drop must hit one of the four targets computed at pick-up.
        for (int i = 1; i <= 4; ++i)
            target = target || hedefler[size_t(i)] == t;
        if (!target) {
            refuseDrop(source);
            return;
        }
        commit(source, t, x, y);
    });
    emit changed();
}

void BackgammonPanel::commit(int source, int t, double x, double y)
{
    surukleniyor = 0;
    const int k = oynanacakZar(renkler, zarlar, hedefler, kaynakhane, t);
    // No die fits, so nothing is sent and the board stays as it was.
    if (k == 0) throw StepFailure("no die for the target");
    // gerialkaydi collects what ":882" sends: die, checker image, old place, source, target and
    // any hit.
    gerialkaydi.oynananzar = zarlar[size_t(k)];
    zarlar[size_t(k)] = 0;
    zarlarigoster();
    host_.gonder(QStringLiteral(":884 %1").arg(t));

    const Hanedurumu& target = tavlatahtasi.at(t);
    // A lone opponent checker on a point is hit; the moving checker takes the y of the place it
    // held.
    if (isPoint(t) && target.adet == 1 && target.renk == renkler.rakiprenk)
        y = taskirildi(t, int(std::lround(x)), int(std::lround(y)));
    else
        gerialkaydi.kirildi = false;

    CheckerImage& im = sprites.image(source);
    gerialkaydi.tasresmi = int16_t(source);
    gerialkaydi.eskisol = int16_t(im.pos.x());
    gerialkaydi.eskiust = int16_t(im.pos.y());
    im.pos = QPoint(int(std::lround(x)), int(std::lround(y)));
    im.visible = true;
    gerialkaydi.nereden = kaynakhane;

    // Source loses one, target gains one and becomes the user's colour.
    tavlatahtasi.at(kaynakhane).adet -= 1;
    tavlatahtasi.at(t).adet += 1;
    tavlatahtasi.at(t).renk = renkler.benimrenk;
    gerialkaydi.nereye = int16_t(t);
    sprites.sayiEtiketi(kaynakhane, tavlatahtasi.at(kaynakhane).adet);
    sprites.sayiEtiketi(t, tavlatahtasi.at(t).adet);

    taslarial();
    if (!host_.sesKapali()) host_.sescal(sesHamle);
    ARButton2[2].enabled = false;
    // Counts moves so Timer14 reports only turns the computer really played.
    ++otomatikHamleler_;
    // With another move possible the undo record goes out and undo is enabled; otherwise the turn
    // ends with ":883 0".
    if (oyunyerivarmi()) {
        host_.gonder(QStringLiteral(":882 ") + gerialkaydi.metin());
        ARButton2[0].enabled = true;
    } else {
        turnOver();
    }
}

int BackgammonPanel::taskirildi(int hane, int x, int y)
{
    int spot = 0;
    // Upper half gives y-360, lower half y+360, the gap 0; e.g. y 600 gives spot 240.
    if (y < 2500)
        spot = y - 360;
    else if (y > 2950)
        spot = y + 360;
    tavlatahtasi.at(hane).adet = 0;
    gerialkaydi.kirildi = true;
    gerialkaydi.kirilansol = int16_t(x);
    gerialkaydi.kirilanust = int16_t(spot);
    Hanedurumu& bar = tavlatahtasi.at(rakipBar);
    bar.adet += 1;
    bar.renk = renkler.rakiprenk;
    const int first = BoardSprites::firstImage(renkler.rakiprenk);
    for (int k = first; k < first + 15; ++k) {
        CheckerImage& im = sprites.image(k);
        // Opponent checkers within 100 of x at that height move to the bar; the last one found is
        // recorded for undo.
        if (im.visible && im.pos.x() > x - 100 && im.pos.x() < x + 100 && im.pos.y() == spot) {
            im.pos = geometry::rakipBarSpot;
            gerialkaydi.kirilanresim = int16_t(k);
        }
    }
    sprites.sayiEtiketi(rakipBar, bar.adet);
    return spot;
}

} // namespace backgammon

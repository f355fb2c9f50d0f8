// The checker images and count labels of the backgammon board, placed from a board.
#include "backgammon/board_sprites.h"

#include "core/step_failure.h"

namespace backgammon
{

// The size comes from the picture number, so a change of picture also changes what tasibul hits;
// the top left corner is the image's twips place.
QRect CheckerImage::rect() const
{
    return QRect(pos, geometry::pictureSize(picture));
}

BoardSprites::BoardSprites()
{
    tavlahazirla();
}

void BoardSprites::tavlahazirla()
{
    // Index 0 of both arrays stays untouched; element numbers run from 1 to 30, as in the checked
    // accessors.
    for (int n = 1; n <= imageCount; ++n) {
        images_[size_t(n)] = CheckerImage{};
        labels_[size_t(n)] = CountLabel{geometry::labelPlace(n), QString(), false};
    }
}

CheckerImage& BoardSprites::image(int k)
{
    if (k < 1 || k > imageCount) throw StepFailure("no such checker image");
    return images_[size_t(k)];
}

const CheckerImage& BoardSprites::image(int k) const
{
    // The const overload calls the checked one, so the range check and its StepFailure live in one
    // place; nothing is written through the cast.
    return const_cast<BoardSprites*>(this)->image(k);
}

CountLabel& BoardSprites::label(int n)
{
    if (n < 1 || n > imageCount) throw StepFailure("no such count label");
    return labels_[size_t(n)];
}

const CountLabel& BoardSprites::label(int n) const
{
    return const_cast<BoardSprites*>(this)->label(n);
}

void BoardSprites::rebuild(const TahtaDizilimi& board)
{
    // Records which images some entry used, so leftovers can be hidden at the end; hidden images
    // keep their old place and picture.
    std::array<bool, imageCount + 1> placed{};
    for (int n = 1; n <= imageCount; ++n) {
        images_[size_t(n)].enabled = true;
        labels_[size_t(n)].visible = false;
    }
    // Holds the next free image per colour. For example, colour 2 entries of 3 and then 2 checkers
    // take images 16 to 18, then 19 and 20.
    int next[3] = {0, firstImage(1), firstImage(2)};
    for (const HaneKaydi& k : board.kayitlar) {
        // The parser keeps each colour at fifteen checkers, so its images suffice.
        for (int j = 1; j <= k.adet; ++j) {
            const int image = next[k.renk]++;
            // j is the stack position counted from 1; tasyerlestir folds high positions on a point
            // onto the sixth spot.
            tasyerlestir(k.hane, j, image, k.renk, board.renkler.rakiprenk);
            placed[size_t(image)] = true;
        }
        sayiEtiketi(k.hane, k.adet);
    }
    for (int n = 1; n <= imageCount; ++n)
        if (!placed[size_t(n)]) images_[size_t(n)].visible = false;
}

void BoardSprites::tasyerlestir(int h, int s, int k, int c, int rakiprenk)
{
    CheckerImage& im = image(k);
    // Below place 28, positions past the fifth all use the sixth spot: a point with 8 checkers
    // draws checkers 6, 7 and 8 there. Places 28 and up keep their own position.
    if (h < 28 && s > 5) s = 6;
    // A nullopt place leaves pos unchanged.
    if (const auto at = geometry::checkerPlace(h, s)) im.pos = *at;
    // Only the opponent's colour is disabled; rebuild enables every image before this runs.
    if (c == rakiprenk) im.enabled = false;
    // Places below 28 get the round picture 1 or 2; the others get the edge-on picture c + 2.
    im.picture = h < 28 ? c : c + 2;
    im.visible = true;
}

void BoardSprites::sayiEtiketi(int h, int adet)
{
    // Out-of-range places are ignored quietly, unlike label(), which throws.
    if (h < 1 || h > imageCount) return;
    CountLabel& l = labels_[size_t(h)];
    // With 8 checkers the sixth spot carries 3, so the caption is "3". Exactly 6 needs no label,
    // because that spot holds one checker.
    if (isPoint(h) && adet > 6) {
        l.caption = QString::number(adet - 5);
        l.visible = true;
    } else if ((h == benimBar || h == rakipBar) && adet > 0) {
        l.caption = QString::number(adet);
        l.visible = true;
    } else {
        l.visible = false;
    }
}

int BoardSprites::kindexbul(int left, int top) const
{
    for (int k = 1; k <= imageCount; ++k) {
        const QPoint p = images_[size_t(k)].pos;
        // Bounds are strict, so an image exactly 100 twips away is missed; the lowest index wins.
        if (images_[size_t(k)].visible && left - 100 < p.x() && p.x() < left + 100 &&
            top - 100 < p.y() && p.y() < top + 100)
            return k;
    }
    return 0;
}

int BoardSprites::tasibul(int n) const
{
    const QPoint corner = label(n).pos;
    for (int k = 1; k <= imageCount; ++k) {
        const QRect r = images_[size_t(k)].rect();
        // Right and bottom are x + width and y + height, one past QRect::right() and bottom().
        const int right = r.x() + r.width(), bottom = r.y() + r.height();
        if (images_[size_t(k)].visible && r.x() < corner.x() && corner.x() < right &&
            r.y() < corner.y() && corner.y() < bottom)
            return k;
    }
    return 0;
}

} // namespace backgammon

#pragma once

// A card-table window on the fake hall for the window's tests: the user seated at a
// table of a game type, the window's clocks left to the test's own ticks, a snapshot
// body built from a hand, and whether a canvas holds paint.

#include "cards/card_fixture.h"
#include "cards/ui/card_table_window.h"
#include "tables/table_fixture.h"
#include "widgets/picture_canvas.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace cardtest
{

// A "STONES" body after the table number: the hand (padded with 0 to 25 fields), the
// highest bid, the counts taken, the table's cards by seat, the seat to move, the
// trump, the phase, the bidder and the led card.
inline QString stones(int masa, std::initializer_list<int> el, std::array<int, 4> yerde, int sira,
                      int koz, int asama, const QString& ihaleci, int acilan, int teklif = 0)
{
    QStringList f;
    for (int k : el)
        f << QString::number(k);
    while (f.size() < 25)
        f << QStringLiteral("0");
    f << QString::number(teklif) << QStringLiteral("0") << QStringLiteral("0")
      << QStringLiteral("0") << QStringLiteral("0");
    for (int k : yerde)
        f << QString::number(k);
    f << QString::number(sira) << QString::number(koz) << QString::number(asama) << ihaleci
      << QString::number(acilan);
    return QStringLiteral("STONES %1 ").arg(masa) + f.join(u' ');
}

// Whether anything but the background was painted into a canvas's area.
inline bool boyali(PictureCanvas* p, QRect alan = {})
{
    const QImage img = p->picture().toImage();
    if (alan.isNull()) alan = img.rect();
    const QRgb zemin = p->background().rgb();
    for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x)
            if (img.pixel(x, y) != zemin) return true;
    return false;
}

class CardWindowTest : public TableTest
{
protected:
    // The user seated at table `t` of game type `tur` (the seats as given), the
    // window's clocks left to the test's own ticks.
    Form24* otur(int t, int tur, const QString& koltuklar, int koltuk)
    {
        masa(t, QStringLiteral("Keyifli,11,1,1,0,0,1,%1,0,0,0").arg(tur), koltuklar);
        in(QStringLiteral("GAMER%1 %2").arg(t).arg(koltuk));
        Form24* w = kart(t);
        if (!w) return nullptr;
        for (QTimer* timer : {w->Timer1, w->Timer2, w->Timer4, w->Timer5, w->Timer7, w->Timer8,
                              w->Timer11, w->Timer12})
            timer->setInterval(3600 * 1000);
        return w;
    }
};

} // namespace cardtest

using cardtest::CardWindowTest;

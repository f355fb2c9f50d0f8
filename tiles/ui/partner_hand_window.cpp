// Form21: the partner's-hand viewer.
#include "tiles/ui/partner_hand_window.h"

#include "tiles/tile_codes.h"
#include "widgets/drawn_icons.h"
#include "widgets/form_building.h"
#include "widgets/game_pictures.h"

#include <QLabel>
#include <QPointer>

namespace
{

using forms::twips;

// The first picture's place and size, in twips; the others step 450 twips to the
// right, so that neighbours overlap a little.
constexpr int ilkSol = 120, resimG = 495, resimY = 615, adim = 450;
QPointer<Form21> theViewer;

} // namespace

Form21::Form21()
{
    setObjectName(QStringLiteral("Form21"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Eşinin Eli"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x2E, 0x6B, 0x3E));
    setPalette(p);
    setAutoFillBackground(true);
    const QRect r = twips(7170, 3660, 9315, 1290);
    setFixedSize(r.size());
    move(r.topLeft());
    Form_Load();
}

void Form21::Form_Load()
{
    setWindowIcon(drawn::programIcon());
    // Picture 0 is part of the layout; 1..19 follow it in the first row, 20..39 make
    // the second row below it, stepping as the first row does so that the partner's
    // last tiles stay inside the window.
    for (int k = 0; k < 40; ++k) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Image1_%1").arg(k));
        l->setScaledContents(true);
        const int j = k % 20;
        const int sol = j == 0 && k == 0 ? ilkSol : 170 + adim * j;
        const int ust = k < 20 ? 0 : resimY + 10;
        l->setGeometry(twips(sol, ust, resimG, resimY));
        Image1[size_t(k)] = l;
    }
}

void Form21::resimKoy(int yer, ResimSeti set, int kod)
{
    if (yer < 0 || yer >= int(Image1.size())) return;
    QPixmap pm;
    switch (set) {
    case ResimSeti::Taslar:
        // The viewer's tile pictures: 1..52, the false joker and the okey face.
        if (kod >= 1 && kod <= tiles::okeyYuzu) pm = resimler::tas(kod);
        break;
    case ResimSeti::PelvatKartlari:
        pm = resimler::kart(kod, cards::Deste::Pelvat);
        break;
    case ResimSeti::Kartlar:
        pm = resimler::kart(kod, cards::Deste::Elliiki);
        break;
    }
    if (pm.isNull()) return;
    Image1[size_t(yer)]->setPixmap(pm);
}

Form21& form21()
{
    if (!theViewer) theViewer = new Form21;
    return *theViewer;
}

void form21Kaldir()
{
    delete theViewer.data();
}

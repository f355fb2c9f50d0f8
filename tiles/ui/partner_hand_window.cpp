// Form21: the partner's-hand viewer.
#include "tiles/ui/partner_hand_window.h"

#include "core/ui/drawn_icons.h"
#include "widgets/game_pictures.h"

#include <QLabel>
#include <QPointer>

namespace
{

constexpr int resimG = 30, resimY = 41;
QPointer<Form21> theViewer;

} // namespace

Form21::Form21()
{
    setObjectName(QStringLiteral("Form21"));
    setWindowTitle(QStringLiteral("Eşinin Eli"));
    setWindowIcon(drawn::programIcon());
    setFixedSize(20 * (resimG + 2) + 8, 2 * (resimY + 4) + 8);
    for (int i = 0; i < 40; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Image1_%1").arg(i));
        l->setGeometry(4 + (i % 20) * (resimG + 2), 4 + (i / 20) * (resimY + 4), resimG, resimY);
        Image1[size_t(i)] = l;
    }
}

void Form21::resimKoy(int yer, ResimSeti set, int kod)
{
    if (yer < 0 || yer >= int(Image1.size())) return;
    QPixmap pm;
    switch (set) {
    case ResimSeti::Taslar:
        pm = resimler::tas(kod);
        break;
    case ResimSeti::PelvatKartlari:
        pm = resimler::kart(kod, cards::Deste::Pelvat);
        break;
    case ResimSeti::Kartlar:
        pm = resimler::kart(kod, cards::Deste::Elliiki);
        break;
    }
    if (pm.isNull()) return;
    Image1[size_t(yer)]->setPixmap(
        pm.scaled(resimG, resimY, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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

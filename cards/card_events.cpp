// The card-table rules' steps for the window: the messages and the last notice.
#include "cards/card_events.h"

namespace cards
{

QStringList Olaylar::gonderilenler() const
{
    QStringList out;
    for (const Olay& o : *this)
        if (o.tur == Olay::Tur::Gonder) out << o.metin;
    return out;
}

QString Olaylar::sonUyari() const
{
    for (auto it = rbegin(); it != rend(); ++it)
        if (it->tur == Olay::Tur::Uyari) return it->metin;
    return {};
}

} // namespace cards

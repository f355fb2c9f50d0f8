#pragma once

// What a tile rule asks of the window: a short notice, the blink, the messages to send
// in order, the small tiles to paint and the sounds to play. The rules change the
// table's state themselves; the window only carries this out.

#include "tiles/tile_codes.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tiles
{

// One small tile for Form20.kucuktasciz: area 2 is the runs area (Picture2), area 3
// the pairs area (Picture1); code 55 paints a blank cell.
struct KucukTas {
    int alan = 2;
    int sutun = 0;
    int satir = 0;
    int kod = 0;
    bool operator==(const KucukTas&) const = default;
};

struct Tepki {
    QString uyari;           // the two-second notice (uyari); empty for none
    bool yanipsonme = false; // start the blink Timer12
    QStringList mesajlar;    // through Module1.gonder, in this order
    std::vector<KucukTas> cizimler;
    std::vector<int> sesler;  // sound resources, skipped while "Sesi Kapat" is ticked
    std::vector<int> temizle; // area pictures to clear first: 2 Picture2, 3 Picture1

    void gonder(const QString& mesaj) { mesajlar << mesaj; }
    // A sound for each tile a message names, but no more than a hand can hold: a
    // message that names more is heard as a full hand.
    void tasSesi(int ses)
    {
        if (sesler.size() < size_t(enCokElTasi)) sesler.push_back(ses);
    }
    void ciz(int alan, int sutun, int satir, int kod)
    {
        cizimler.push_back({alan, sutun, satir, kod});
    }
    void ekle(const Tepki& sonra)
    {
        if (!sonra.uyari.isEmpty()) uyari = sonra.uyari;
        yanipsonme = yanipsonme || sonra.yanipsonme;
        mesajlar << sonra.mesajlar;
        cizimler.insert(cizimler.end(), sonra.cizimler.begin(), sonra.cizimler.end());
        sesler.insert(sesler.end(), sonra.sesler.begin(), sonra.sesler.end());
        temizle.insert(temizle.end(), sonra.temizle.begin(), sonra.temizle.end());
    }
};

} // namespace tiles

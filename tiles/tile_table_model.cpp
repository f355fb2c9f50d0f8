#include "tiles/tile_table_model.h"

namespace tiles
{

void TasMasasi::yuklemeVarsayilanlari()
{
    kapatmaonayi = false;
    molakullanildi = false;
    kalanhamlesuresi = oyunturu == dominoTuru ? 30 : 50;
    otooynaseviyesi = 1;
}

QString TasMasasi::elimdekitaslar() const
{
    QString out;
    out.reserve(rafSlotu * 3);
    for (int i = 1; i <= rafSlotu; ++i) {
        if (i > 1) out += u' ';
        out += QString::number(iskarta[size_t(i)]);
    }
    return out;
}

} // namespace tiles

#pragma once

// The hall's settings as ":114" carries them (which tables and games the hall
// allows, and two point limits), the message that sends them back, and the text of
// the hall details answer ":813".

#include <QString>
#include <QStringView>
#include <array>

namespace moderation
{

inline constexpr int salonAyarBayraklari = 19; // items 0..18

struct SalonAyarlari {
    std::array<bool, salonAyarBayraklari> izin{}; // "1" allowed
    QString girisSiniri = QStringLiteral("0");    // item 19
    QString konusmaSiniri = QStringLiteral("0");  // item 20
};

// The settings of a ":114" text. Items that are missing or are no number read as not
// allowed, a missing limit as "0".
SalonAyarlari salonAyarlariOku(QStringView salonayarlari);

// ":114 0 " and the 21 items; each limit as the number its text starts with, 0 when
// it starts with none.
QString salonAyarMesaji(const std::array<bool, salonAyarBayraklari>& izin, QStringView giris,
                        QStringView konusma);

// The captions of the 19 flags, in the order of the items.
const std::array<const char16_t*, salonAyarBayraklari>& salonAyarYazilari();

// Form22.detay: each part of the ":813" text (cut at the byte 0xFE) followed by two
// line breaks.
QString salonDetayMetni(QStringView s1);

} // namespace moderation

#pragma once

// The user's own settings as the settings window holds them: six switches, the text
// and nick colours and the avatar. One copy lives for the whole run; the window is
// only a view of it, so closing the window or an interface reset loses nothing.

#include <QString>
#include <QStringView>
#include <cstdint>

namespace lobby {

struct UserSettings {
    // Switches: 1 checked, 0 not; the start values are the window's.
    int16_t Check1 = 1; // "Davetler Açık"
    int16_t Check2 = 1; // "Özel Mesajlar Açık"
    int16_t Check3 = 0; // "Windows Açılışında Program Çalışsın"
    int16_t Check4 = 1; // "Sesli Mesaj Alımı Açık"
    int16_t Check5 = 0; // "Özel Mesajlardaki Uyarı Sesi Açık"
    int16_t Check6 = 1; // "Açılışta Radyo Çalsın"
    int32_t yaziRengi = 0; // Label2: the colour of every chat line the user sends
    int32_t nickRengi = 0; // Label3
    int16_t avatar = 0;    // the chooser's selected item, 0 for none

    // ":150" and the eight values: invitations closed, private messages closed,
    // Check3..Check6, nick colour, text colour.
    QString kullaniciayari() const;

    // Applies a ":151" body: nick colour, text colour, Check6, Check4, Check5, up to
    // the first token that is not a number.
    void ayarkontrol(QStringView body);

    // The two "closed" flags of the user's own line in the hall's user list: the
    // switches follow them, so the next ":150" repeats what the server knows.
    void kendiSatiri(int16_t davetkapali, int16_t ozelkapali);

    bool operator==(const UserSettings&) const = default;
};

// The one copy of the running program.
UserSettings& kullaniciAyarlari();

// The 44 swatches: 0..21 text colour, 22..43 nick colour, k and k + 22 alike.
inline constexpr int renkOrnegiSayisi = 44;
int32_t renkOrnegi(int index);

// A click on swatch `index`: a gold user gets the colour; anybody else is refused
// (the caller shows the refusal) and the text colour goes back to black.
enum class RenkSecimi { Yazi, Nick, Reddedildi };
RenkSecimi renkSec(UserSettings& s, int index, bool gold);
inline const QString sadeceGoldMetni = QStringLiteral("Sadece Gold Üyeler Renk Seçebilir.");

// ":156" and the avatar number just chosen, 1..233.
inline constexpr int avatarSayisi = 233;
QString avatarMesaji(int avatar);

} // namespace lobby

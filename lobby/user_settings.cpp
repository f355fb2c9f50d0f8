/*
 * Holds the user's own settings in one shared copy and turns them into server messages.
 * kullaniciayari writes them out as ":150" and ayarkontrol reads a ":151" body back into them.
 * kendiSatiri sets the two invitation and private-message switches from the user's own line in the
 * hall list. renkSec applies a swatch click through renkOrnegi, and avatarMesaji builds the ":156"
 * line.
 */
#include "lobby/user_settings.h"

#include "core/numbers.h"
#include "core/step_failure.h"

namespace lobby {

QString UserSettings::kullaniciayari() const
{
    // The first two go out inverted: the server keeps "closed" flags.
    const int a = Check1 == 1 ? 0 : 1;
    const int b = Check2 == 1 ? 0 : 1;
    return QStringLiteral(":150 %1 %2 %3 %4 %5 %6 %7 %8")
        .arg(a)
        .arg(b)
        .arg(Check3)
        .arg(Check4)
        .arg(Check5)
        .arg(Check6)
        .arg(nickRengi)
        .arg(yaziRengi);
}

void UserSettings::ayarkontrol(QStringView body)
{
    // Blank to blank: an empty token between two blanks ends the reading as any
    // other token that is not a number does.
    const QString text = u' ' + body.trimmed().toString() + u' ';
    qsizetype from = 0;
    for (int token = 1; token <= 5; ++token) {
        const qsizetype next = text.indexOf(u' ', from + 1);
        if (next < 0)
            return;
        const QStringView t = QStringView(text).mid(from + 1, next - from - 1);
        from = next;
        // A token that fails to read ends the reading, but values already set by earlier tokens
        // stay as they are.
        try {
            if (t.isEmpty())
                return;
            switch (token) {
            case 1: nickRengi = numbers::whole32(t); break;
            case 2: yaziRengi = numbers::whole32(t); break;
            case 3: Check6 = numbers::whole16(t); break;
            case 4: Check4 = numbers::whole16(t); break;
            case 5: Check5 = numbers::whole16(t); break;
            }
        } catch (const StepFailure&) {
            return;
        }
    }
}

void UserSettings::kendiSatiri(int16_t davetkapali, int16_t ozelkapali)
{
    // The server's flag is "closed", so a flag of 0 checks the switch and any other value clears
    // it.
    Check1 = davetkapali == 0 ? 1 : 0;
    Check2 = ozelkapali == 0 ? 1 : 0;
}

UserSettings& kullaniciAyarlari()
{
    // Created on the first call and kept for the rest of the run.
    static UserSettings s;
    return s;
}

int32_t renkOrnegi(int index)
{
    static constexpr int32_t renkler[22] = {
        0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x0000FF, 0xC0C0C0,
        0x0080FF, 0xFF00FF, 0x808080, 0x000040, 0x0000C0, 0x00C000, 0xC00000, 0xC000C0,
        0xC0C000, 0x8080FF, 0xFF8080, 0x80C0FF, 0xFFFF80, 0x000000,
    };
    // An index outside 0..43 gives 0.
    if (index < 0 || index >= renkOrnegiSayisi)
        return 0;
    // The text and nick halves share one table: index 30 gives the same entry as 8.
    return renkler[index % 22];
}

RenkSecimi renkSec(UserSettings& s, int index, bool gold)
{
    if (!gold) {
        s.yaziRengi = 0;
        return RenkSecimi::Reddedildi;
    }
    // Indexes 22 and above count as nick swatches, so a number past 43 sets the nick colour to 0.
    if (index > 21) {
        s.nickRengi = renkOrnegi(index);
        return RenkSecimi::Nick;
    }
    s.yaziRengi = renkOrnegi(index);
    return RenkSecimi::Yazi;
}

QString avatarMesaji(int avatar) { return QStringLiteral(":156 ") + QString::number(avatar); }

} // namespace lobby

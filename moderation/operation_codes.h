#pragma once

// The staff operation dialog's codes: what each menu item that opens the dialog
// writes into it, and the one message that "Tamam" builds from a code and the
// dialog's boxes.

#include "moderation/staff_commands.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace moderation
{

// What an opener puts into the dialog. The dialog starts from its design state for
// every opener, then takes these. The radio items (codes 38 and 47) are the lobby's
// own openers, which give their texts themselves.
struct IslemAcici {
    const char* menu; // objectName of the menu item
    int kod;
    QString islemMetni; // Label6(2); for code 6 the window caption instead
    QString ilkEtiket;  // Label6(1)
    enum Dolgu { Bos, IslemNick, Sabit } dolgu = Bos;
    QString sabit;        // the fixed prefill ("http://")
    QString degerEtiketi; // Label6(0); empty: the value row stays hidden
    int degerSiniri = 6;  // the value box's length limit
    QString sure;         // a super ban's hours
    bool sifre = false;   // the value box holds a password
};

// Every opener, in the order of the codes.
const std::vector<IslemAcici>& islemAcicilari();
// The opener of a menu item, or null.
const IslemAcici* islemAcici(QStringView menu);

// The hours that "RS Banı At" bans for: the longest super ban.
inline constexpr const char16_t* rsBanSuresi = u"24";

// The message of code `kod` (the hidden code label's text, compared exactly) for
// the first box, the value box (empty becomes "0") and the duration; the id is
// looked up for the first box's text. Nothing for a text that is no code.
std::optional<QString> islemMesaji(QStringView kod, const QString& ilkKutu, const QString& deger,
                                   const QString& sure, const IdBul& idBul);

} // namespace moderation

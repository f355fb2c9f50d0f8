#pragma once

// The new-table dialog's state and rules, free of widgets: which game is chosen,
// which boxes are shown, enabled and ticked, the hands list, the hall's check and
// the "OPEN " / "MOPEN " request. The dialog window (Form3) mirrors this state.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lobby
{

struct Kutu {
    bool checked = false;
    bool visible = true;
    bool enabled = true;
};

class YeniMasa
{
public:
    static constexpr int optionCount = 15;
    static const QString baslik; // "Yeni Masa Aç"

    // The option captions, indices 0..14.
    static QString secenekAdi(int index);

    // Form_Load: the four hands entries and the rules of "101 Oyunu".
    YeniMasa();

    // Option1_Click: selects the option and applies its game rules.
    void oyunSec(int index);
    // Ticking "Turnuva" locks the hands list on its fourth entry; unticking frees it.
    void turnuvaSec(bool checked);
    // "Tek El" (never shown): locks or frees the hands list.
    void tekElSec(bool checked);
    void elSec(int position); // a hands entry chosen by the user, -1 for none

    // The chosen option: the selected one of 0..12, "101 Oyunu (Çanak)" as 7 and
    // "Okey (Çanak)" as 8, 0 when none is selected.
    int secilenOyun() const;
    // Hands (or points) as sent; `okeyPuani` false gives the value the hall check uses.
    int elDegeri(bool okeyPuani = true) const;

    // salonayar: checks the choice against the hall's allowed-settings list. On a
    // refusal sets the caption to the refusal text and returns false.
    bool salonayar(const QString& salonayarlari);

    // ayarlar / ayarlar1: the hall check, then the request text ("OPEN " or
    // "MOPEN " and the ten fields). Empty on a refusal (caption set, nothing to send).
    std::optional<QString> istek(const QString& anahtar, const QString& salonayarlari);

    // ayarlar2: preload from a stored record (with or without its trailing comma).
    void ayarlar2(const QString& kayit);
    // kilitle: read-only view; only "İptal" and the two Çanak options stay usable.
    void kilitle();

    // Controls, as the window shows them.
    QString caption = baslik;
    QString mode = QStringLiteral("0");         // Label2
    QString name = QStringLiteral("Yeni Masa"); // Text1
    bool nameEnabled = true;
    int option = -1; // the selected Option1, -1 for none
    std::array<bool, optionCount> optionEnabled{};
    std::array<bool, optionCount> optionVisible{};
    Kutu check1, check2, check3, check4, check5, check6, check7, check8;
    QString label1_0 = QStringLiteral("Cezali");    // beside Check1
    QString label1_9 = QStringLiteral("El Sayısı"); // beside the hands list
    QStringList comboEntries;
    int comboIndex = -1; // -1: no entry selected; the list shows comboText
    QString comboText;
    bool comboEnabled = true;
    bool tamamEnabled = true;
};

} // namespace lobby

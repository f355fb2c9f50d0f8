// The staff operation dialog's codes, openers and messages.
#include "moderation/operation_codes.h"

namespace moderation
{
namespace
{

using D = IslemAcici;

const QString nickEtiketi = QStringLiteral("Nickname :");
const QString salonNo = QStringLiteral("Salon No:");
const QString mesajEtiketi = QStringLiteral("Mesaj : ");
const QString gun = QStringLiteral("Gün :");

// With no extra arguments an opener leaves the dialog empty, labels its first box as the nickname
// box, and has no value box.
D ac(const char* menu, int kod, const QString& metin, D::Dolgu dolgu = D::Bos,
     const QString& ilk = nickEtiketi, const QString& deger = {})
{
    D d;
    d.menu = menu;
    d.kod = kod;
    d.islemMetni = metin;
    d.ilkEtiket = ilk;
    d.dolgu = dolgu;
    d.degerEtiketi = deger;
    return d;
}

// Builds every staff menu item that opens the operation dialog, mapped to the code whose message
// the dialog later sends. Several items share a code: "operkaldir" and "offlineoperiptal" both use
// 2, and "denetmenata2_0" and "denetmenatama_2" both use 26. Those items differ only in caption or
// opener settings and send the same keyword.
std::vector<IslemAcici> acicilar()
{
    std::vector<IslemAcici> v = {
        ac("operata", 1, QStringLiteral("İşlem : Salona Oper Ata"), D::IslemNick),
        ac("operkaldir", 2, QStringLiteral("İşlem : Salon Yöneticiliğini İptal Et"), D::IslemNick),
        ac("offlineoperiptal", 2, QStringLiteral("İşlem : Salon yöneticiliğini iptal et"),
           D::IslemNick),
        ac("offlineadminata", 3, QStringLiteral("İşlem : Salona Admin Ata "), D::IslemNick,
           nickEtiketi, salonNo),
        ac("adminiptal", 4, QStringLiteral("İşlem : Salona Admin İptal"), D::Bos, nickEtiketi,
           salonNo),
        ac("offlineadminsil", 4, QStringLiteral("İşlem : Görevini iptal et")),
        ac("sistembanned", 6, QStringLiteral("Üyeliği askıya al / Askıdan indir"), D::IslemNick,
           nickEtiketi, QStringLiteral("Sebep : ")),
        ac("golduyedencikar", 12, QStringLiteral("İşlem : Salon detay"), D::Bos, salonNo),
        ac("seviyecezasiver", 13, QStringLiteral("İşlem : Salon kira süresini 1 gün uzat"), D::Bos,
           salonNo),
        ac("popupreklamdegis", 19,
           QStringLiteral("İşlem : Salona girişte açılacak pencerede gösterilecek web sayfasının "
                          "adresi: (Adres http:// ile başlamalıdır)"),
           D::Sabit, QStringLiteral("Site : ")),
        ac("yoneticimesajdegis", 20,
           QStringLiteral("İşlem : Yöneticilere gösterilecek açılış mesajı"), D::Bos, mesajEtiketi),
        ac("genelmesajdegis", 21, QStringLiteral("İşlem : Açılış Mesajı."), D::Bos, mesajEtiketi),
        ac("enteredothernicks", 22, QStringLiteral("İşlem : Bilgisayardan Girilen Diğer Nickler"),
           D::IslemNick),
        ac("enteredothernicks2", 22, QStringLiteral("İşlem : Bilgisayardan Girilen Diğer Nickler"),
           D::IslemNick),
        ac("denetmenatama_0", 24, QStringLiteral("İşlem : Yetkili Ataması Yap")),
        ac("denetmenatama_1", 25, QStringLiteral("İşlem : Koordinatör Ataması yap")),
        ac("denetmenata2_1", 25, QStringLiteral("İşlem : Koordinatör Ataması yap")),
        ac("denetmenatama_2", 26, QStringLiteral("İşlem : Denetmen Ataması yap")),
        ac("denetmenata2_0", 26, QStringLiteral("İşlem : Denetmen Ataması yap")),
        ac("denetmenatama_3", 27, QStringLiteral("İşlem : Goldluk Ver"), D::Bos, nickEtiketi, gun),
        ac("denetmenatama_4", 28, QStringLiteral("İşlem : Uyenin Gold Bilgileri")),
        ac("yetkiiptal_0", 29, QStringLiteral("İşlem : Yetkili İptal Et")),
        ac("yetkiiptal_1", 30, QStringLiteral("İşlem : Goldluk İptal et")),
        ac("offlineyoneticiseviye2", 32,
           QStringLiteral("İşlem : Seviyesi düşürülecek yöneticiniz.")),
        ac("zozozorad_adminata", 33, QStringLiteral("İşlem : Yardımcı admin ata"), D::IslemNick),
        ac("zozozorad_adminiptal", 35, QStringLiteral("İşlem : Yardımcı adminin görevini al"),
           D::IslemNick),
        ac("ustmesajkontrol", 37, QStringLiteral("İşlem : Salon sponsor mesajı"), D::Bos,
           mesajEtiketi),
        ac("yoneticisifresidegis", 40, QStringLiteral("İşlem : Yönetici Özel Şifresi Değiştirme"),
           D::Bos, nickEtiketi, QStringLiteral("Şifre :")),
        ac("nicktemizleme", 41, QStringLiteral("İşlem : Oyuncu Geçmişini Temizleme")),
        ac("puanekle", 42, QStringLiteral("İşlem : Oyuncu Puan Ekleme"), D::Bos, nickEtiketi,
           QStringLiteral("Puan :")),
        ac("tumsalonlaramesaj", 43, QStringLiteral("İşlem : Tüm Salon Ve Masalara Mesaj Yolla"),
           D::Bos, mesajEtiketi),
        ac("denetmenata2_2", 44, QStringLiteral("İşlem : Admin Power Yetkisini 3 Yap")),
        ac("denetmenatama_5", 45, QStringLiteral("İşlem : Avatar Goldluk Ver"), D::Bos, nickEtiketi,
           gun),
        ac("denetmenatama_6", 46, QStringLiteral("İşlem : Uyenin Avatar Gold Bilgileri")),
    };
    // These extras are set by code rather than by menu name, so any opener given one of these
    // codes gets them.
    for (IslemAcici& d : v) {
        if (d.kod == 6) d.degerSiniri = 250;
        if (d.kod == 19) d.sabit = QStringLiteral("http://");
        if (d.kod == 40) d.sifre = true;
    }
    static const char* const saatler[] = {"3", "6", "12", "24"};
    // The four super-ban hour items share code 36 and differ only in the duration each carries: 3,
    // 6, 12 or 24.
    for (int i = 0; i < 4; ++i) {
        D d = ac(nullptr, 36, QStringLiteral("İslem : Super ban"), D::IslemNick);
        static const char* const adlar[] = {"superbansaat_0", "superbansaat_1", "superbansaat_2",
                                            "superbansaat_3"};
        d.menu = adlar[i];
        d.sure = QLatin1String(saatler[i]);
        v.push_back(d);
    }
    // The "rsbaniat" item also uses code 36; its duration is the `rsBanSuresi` text.
    D rs = ac("rsbaniat", 36, QStringLiteral("İslem : R-Super Oyuncu Banlama"), D::IslemNick);
    rs.sure = QString::fromUtf16(rsBanSuresi);
    v.push_back(rs);
    return v;
}

// How a code's message is made.
enum class Bicim {
    IdNick,      // keyword, id, nick
    IdNickDeger, // keyword, id, nick, value
    IdNickSure,  // keyword, id, nick, duration
    Salon,       // keyword, "0", first box
    DegerNick,   // keyword, value, nick
};

struct Kod {
    int kod;
    const char16_t* anahtar;
    Bicim bicim;
};

// The keyword and message form for each code the dialog can send. `islemMesaji` looks codes up
// here, not in the openers, so a code listed here with no opener can still be sent.
constexpr Kod kodlar[] = {
    {1, u"ADDOPER", Bicim::IdNick},      {2, u"RMVOPER", Bicim::IdNick},
    {3, u"ADDGRND", Bicim::IdNickDeger}, {4, u"RMVGRND", Bicim::IdNickDeger},
    {6, u"ASKAL", Bicim::IdNickDeger},   {12, u":813", Bicim::IdNick},
    {13, u":814", Bicim::IdNick},        {19, u":152", Bicim::Salon},
    {20, u"YNTMSG", Bicim::Salon},       {21, u"SLNMSG", Bicim::Salon},
    {22, u":113", Bicim::IdNick},        {24, u":834", Bicim::IdNick},
    {25, u":835", Bicim::IdNick},        {26, u":836", Bicim::IdNick},
    {27, u":837", Bicim::DegerNick},     {28, u":838", Bicim::IdNick},
    {29, u":839", Bicim::IdNick},        {30, u":840", Bicim::IdNick},
    {32, u":819", Bicim::IdNick},        {33, u":841", Bicim::IdNick},
    {35, u":843", Bicim::IdNick},        {36, u":844", Bicim::IdNickSure},
    {37, u":109", Bicim::Salon},         {38, u"YENRADYO", Bicim::Salon},
    {40, u":847", Bicim::IdNickDeger},   {41, u":848", Bicim::IdNick},
    {42, u":849", Bicim::IdNickDeger},   {43, u":850", Bicim::IdNick},
    {44, u":852", Bicim::IdNick},        {45, u":853", Bicim::DegerNick},
    {46, u":854", Bicim::IdNick},        {47, u"ISTEKHAT", Bicim::Salon},
};

} // namespace

const std::vector<IslemAcici>& islemAcicilari()
{
    // Built once on first call; the pointers `islemAcici` returns stay valid for the rest of the
    // run.
    static const std::vector<IslemAcici> v = acicilar();
    return v;
}

// Linear search on the menu objectName; null for a menu item that does not open the dialog, such
// as "bankoy".
const IslemAcici* islemAcici(QStringView menu)
{
    for (const IslemAcici& d : islemAcicilari())
        if (menu == QLatin1String(d.menu)) return &d;
    return nullptr;
}

std::optional<QString> islemMesaji(QStringView kod, const QString& ilkKutu, const QString& deger,
                                   const QString& sure, const IdBul& idBul)
{
    // An empty value box is sent as "0". The duration is passed through as given.
    const QString d = deger.isEmpty() ? QStringLiteral("0") : deger;
    for (const Kod& k : kodlar) {
        // The code text must be the plain decimal form, so "06" or " 6" does not match 6.
        if (kod != QString::number(k.kod)) continue;
        switch (k.bicim) {
        case Bicim::IdNick:
            // The id comes from `idBul` for whatever the first box holds.
            return kullanicikomutu(k.anahtar, idBul(ilkKutu), ilkKutu);
        case Bicim::IdNickDeger:
            return kullanicikomutu(k.anahtar, idBul(ilkKutu), ilkKutu, d);
        case Bicim::IdNickSure:
            return kullanicikomutu(k.anahtar, idBul(ilkKutu), ilkKutu, sure);
        // Hall-wide forms send only the first box after the keyword, with no id or nick lookup.
        case Bicim::Salon:
            return salonkomutu(k.anahtar, ilkKutu);
        case Bicim::DegerNick:
            // Only codes 27 and 45 take this form; the value, such as the day count, goes before
            // the nick.
            return QString::fromUtf16(k.anahtar) + u' ' + yazilan(d) + u' ' + yazilan(ilkKutu);
        }
    }
    // A code with no row, such as 5, gives no message, so the caller can tell the code was
    // unknown.
    return std::nullopt;
}

} // namespace moderation

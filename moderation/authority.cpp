// The authority state and the tree of the staff menus.
#include "moderation/authority.h"

#include "core/connection_state.h"
#include "core/numbers.h"
#include "core/step_failure.h"

#include <array>

namespace moderation
{
namespace
{

// The last two fields of each row read as M or I (submenu or item), then S or N (separator before
// it or not).
constexpr bool M = true;  // a submenu
constexpr bool I = false; // an item
constexpr bool S = true;  // a separator stands before it
constexpr bool N = false;

// Rows are in the order the menus show them. Every `ust` names "ymanu" or the `ad` of another row,
// so `erisilebilir` climbing from any row reaches "ymanu". For example, "superbansaat_0" goes to
// "superban", then "banislemleri", then "adminkomutlari", then "ymanu".
const std::vector<MenuOgesi> agac = {
    // The popup on a user.
    {"sistemdenat", u"Sistemden At", "ymanu", I, N},
    {"bankoy", u"Ban Koy", "ymanu", I, N},
    {"removeban1", u"Ban Kaldır", "ymanu", I, N},
    {"sustur", u"Sustur", "ymanu", I, N},
    {"ipogren", u"Ip Öğren", "ymanu", I, S},
    {"ipdetay", u"İp Detay", "ymanu", I, N},
    {"bansayisi", u"Ban Sayısı", "ymanu", I, N},
    {"cafegold", u"Cafe Gold mu?", "ymanu", I, N},
    {"yoneticimesaj1", u"Yöneticilere Mesaj", "ymanu", I, S},
    {"puanisifirla", u"Puanı 2000 Yap", "ymanu", I, N},
    {"offlinebankoy", u"Off line-Ban Koy", "ymanu", I, S},
    {"karsilamabotuac", u"Karşılama Botu", "ymanu", I, N},
    {"genelsohbetackapat", u"Genel Sohbeti Aç/Kapat", "ymanu", I, S},
    {"genelsohbetsil", u"Genel Sohbeti Sil", "ymanu", I, N},
    {"adminkomutlari", u"Admin", "ymanu", M, N},
    {"Denetmenmenu", u"S-Admin", "ymanu", M, N},
    {"webmastermenu", u"Web Menu", "ymanu", M, N},
    {"yoneticikurallari", u"Yönetici Kuralları", "ymanu", I, S},
    {"yoneticiliktenayril", u"Yöneticilikten Ayrıl", "ymanu", I, S},

    // Admin.
    {"uyeislemleri", u"Üye İşlemleri", "adminkomutlari", M, N},
    {"masaislemleri", u"Masa İşlemleri", "adminkomutlari", M, N},
    {"banislemleri", u"Ban İşlemleri", "adminkomutlari", M, N},
    {"salonislemleri", u"Salon İşlemleri", "adminkomutlari", M, N},
    {"yoneticiislemleri", u"Yönetici İşlemleri", "adminkomutlari", M, N},

    {"enteredothernicks2", u"Off Line-Diğer Nickleri", "uyeislemleri", I, N},
    {"enteredothernicks", u"Diğer Nickleri", "uyeislemleri", I, N},

    {"butunmasalaramesaj", u"Bütün Masalara Mesaj", "masaislemleri", I, N},
    {"masadevam", u"Masa Devam", "masaislemleri", I, N},
    {"masarengi", u"Masa Rengi", "masaislemleri", I, N},

    {"superban", u"Süper Ban", "banislemleri", M, N},
    {"superbansaat_0", u"3 Saat", "superban", I, N},
    {"superbansaat_1", u"6 Saat", "superban", I, N},
    {"superbansaat_2", u"12 Saat", "superban", I, N},
    {"superbansaat_3", u"24 Saat", "superban", I, N},

    {"radyoislemleri", u"Radyo İşlemleri", "salonislemleri", M, N},
    {"genelmesajdegis", u"Açılış Mesajını Belirle", "salonislemleri", I, S},
    {"yoneticimesajdegis", u"Yöneticilere Açılış Mesajını Belirle", "salonislemleri", I, N},
    {"popupreklamdegis", u"Popup Reklamı Değiştir", "salonislemleri", I, N},
    {"ustmesajkontrol", u"Salon Sponsor Yazısını Değiştir", "salonislemleri", I, N},
    {"salonayardegis", u"Salon Ayarlarını Değiştir", "salonislemleri", I, N},
    {"tekiloyuncu", u"Tekil Oyuncu Sayısı", "salonislemleri", I, N},
    {"salonbonusu", u"Salon Bonusu", "salonislemleri", I, S},
    {"zemindeseni", u"Zemin Deseni", "salonislemleri", I, N},
    {"salonzeminrengi", u"Salon Zemin Rengi", "salonislemleri", I, N},
    {"salonyazirengi", u"Salon Yazı Rengi", "salonislemleri", I, N},
    {"orjinalrenk", u"Orjinal Renge Dön", "salonislemleri", I, S},

    {"salonradyoac", u"Radyoyu Aç", "radyoislemleri", I, N},
    {"radyoyukapat", u"Radyoyu Kapat", "radyoislemleri", I, N},
    {"radyoistekhattiekle", u"Radyo İstek Hattı Ekle", "radyoislemleri", I, N},
    {"radyoadresi", u"Radyo Değiştir", "radyoislemleri", I, N},
    {"yeniradyoekle", u"Radyo Ekle", "radyoislemleri", I, N},

    {"zozozorad_adminata", u"Admin Ata", "yoneticiislemleri", I, N},
    {"zozozorad_adminiptal", u"Admin İptal", "yoneticiislemleri", I, N},
    {"operata", u"Yönetici Ata", "yoneticiislemleri", I, S},
    {"operkaldir", u"Yöneticilikten Al", "yoneticiislemleri", I, N},
    {"yoneticiseviyesi", u"Yönetici Seviyesi Öğren", "yoneticiislemleri", I, N},
    {"golduyeyapbunu", u"Admin-Yönetici Listesi", "yoneticiislemleri", I, N},
    {"offlineoperiptal", u"Off line Yöneticilikten Al", "yoneticiislemleri", I, S},
    {"offlineyoneticiseviye2", u"Off line Yönetici Seviyesi Düşür", "yoneticiislemleri", I, N},
    {"salon_botu", u"Bot Yönetimi", "yoneticiislemleri", I, N},

    // S-Admin.
    {"asilinickisistemdenkurtar", u"Asılı Nicki Sistemden Kurtar", "Denetmenmenu", I, N},
    {"sistembanned", u"Nicki Askıya Al", "Denetmenmenu", I, N},
    {"openhalfgames", u"Sistem Banlarını Aç", "Denetmenmenu", I, N},
    {"sahtecopykont", u"Sahte Kayıt Kontrol", "Denetmenmenu", I, N},
    {"tumsalonlaramesaj", u"Tüm Salon ve Masalara Mesaj", "Denetmenmenu", I, N},
    {"ustyonetimpanel", u"Üst Yönetim Mesaj Paneli", "Denetmenmenu", I, N},
    {"denetmenata2_0", u"Denetmen Atama", "Denetmenmenu", I, S},
    {"denetmenata2_1", u"Koordinatör Atama", "Denetmenmenu", I, N},
    {"denetmenata2_2", u"Admin Power Yetkisi Ver", "Denetmenmenu", I, N},
    {"seviyecezasiver", u"Salon Süresini 1 Gün Uzat", "Denetmenmenu", I, S},
    {"offlineadminata", u"Admin Ata", "Denetmenmenu", I, N},
    {"adminiptal", u"Admin İptal", "Denetmenmenu", I, N},
    {"golduyedencikar", u"Salon Detay", "Denetmenmenu", I, N},
    {"offlineadminsil", u"Yetki Al", "Denetmenmenu", I, N},
    {"showallsistembans", u"Salonu Kapat/Aç", "Denetmenmenu", I, S},
    {"showallban", u"Salon Devir", "Denetmenmenu", I, N},

    // Web Menu.
    {"denetmenatama_0", u"Yetkili Ata", "webmastermenu", I, N},
    {"denetmenatama_1", u"Koordinatör Ata", "webmastermenu", I, N},
    {"denetmenatama_2", u"Denetmen Ata", "webmastermenu", I, N},
    {"denetmenatama_3", u"Goldluk Ver", "webmastermenu", I, N},
    {"denetmenatama_4", u"Gold Bilgileri", "webmastermenu", I, N},
    {"denetmenatama_5", u"Avatar Goldluk Ver", "webmastermenu", I, N},
    {"denetmenatama_6", u"Avatar Goldluk Bilgileri", "webmastermenu", I, N},
    {"yoneticisifresidegis", u"Yonetici Sifre Değiş", "webmastermenu", I, N},
    {"nicktemizleme", u"Nick Temizle", "webmastermenu", I, S},
    {"puanekle", u"Puan Ekleme", "webmastermenu", I, N},
    {"rsbaniat", u"RS Banı At", "webmastermenu", I, S},
    {"yetkiiptal_0", u"Yetkili İptal", "webmastermenu", I, N},
    {"yetkiiptal_1", u"Goldluk İptal", "webmastermenu", I, N},
    {"nickgizle", u"Nicki Gizle/Göster", "webmastermenu", I, S},
};

// Entry i is the name of the Gizli value i, so the index `gizliSirasi` returns doubles as the bit
// index in `gosterilen`. Adding or reordering an enum value means changing this list the same way.
constexpr std::array<const char*, size_t(Gizli::Sayi)> gizliAdlari = {
    "adminkomutlari", "Denetmenmenu",    "webmastermenu",   "asilinickisistemdenkurtar",
    "sistembanned",   "openhalfgames",   "seviyecezasiver", "offlineadminata",
    "adminiptal",     "golduyedencikar", "offlineadminsil", "showallsistembans",
    "showallban"};

// Linear search; -1 means the start-up never hides this element, and `gorunur` treats it as shown.
int gizliSirasi(QStringView ad)
{
    for (size_t i = 0; i < gizliAdlari.size(); ++i)
        if (ad == QLatin1String(gizliAdlari[i])) return int(i);
    return -1;
}

// Gives the first row of that name, or null for a name with no row; "ymanu" has no row, which is
// why the climb in `erisilebilir` stops before looking it up.
const MenuOgesi* ogeBul(QStringView ad)
{
    for (const MenuOgesi& o : agac)
        if (ad == QLatin1String(o.ad)) return &o;
    return nullptr;
}

} // namespace

const std::vector<MenuOgesi>& menuAgaci()
{
    return agac;
}

const MenuOgesi* menuOgesi(QStringView ad)
{
    return ogeBul(ad);
}

// Indexes the name table directly, so `g` must be one of the thirteen real values and not `Sayi`.
const char* gizliAdi(Gizli g)
{
    return gizliAdlari[size_t(g)];
}

// Only adds bits and never clears any, so calling it again with a lower code keeps what an earlier
// call showed. Code 2, for example, sets `yetkidurumu` 1, shows S-Admin and Admin, and sets the
// staff flag. Code 5 sets the staff flag but `yetkidurumu` 0, so `erisilebilir` refuses
// everything. Code 4 offers the popup with no hidden submenu and without the staff flag.
void YetkiMenuleri::yetkibelirle(int kod, Module1::ConnectionState& s)
{
    s.yetkidurumu = (kod == 0 || kod == 5) ? 0 : 1;
    switch (kod) {
    case 1:
        gosterilen.set(size_t(Gizli::SAdmin));
        gosterilen.set(size_t(Gizli::Admin));
        gosterilen.set(size_t(Gizli::WebMenu));
        break;
    case 2:
        gosterilen.set(size_t(Gizli::SAdmin));
        gosterilen.set(size_t(Gizli::Admin));
        break;
    case 3:
        gosterilen.set(size_t(Gizli::Admin));
        break;
    default:
        break;
    }
    if (kod == 1 || kod == 2 || kod == 3 || kod == 5) s.yoneticibayragi = 1;
}

// Reply 997 shows five items inside S-Admin but not S-Admin itself. Those items become reachable
// only once S-Admin is also shown, by code 1 or 2 or by reply 996.
void YetkiMenuleri::yanit(int yanitNo)
{
    auto goster = [&](std::initializer_list<Gizli> ogeler) {
        for (Gizli g : ogeler)
            gosterilen.set(size_t(g));
    };
    switch (yanitNo) {
    case 996:
        goster({Gizli::SAdmin, Gizli::AsiliNick, Gizli::NickAskiya, Gizli::SistemBanlari});
        break;
    case 997:
        goster({Gizli::SalonSuresi, Gizli::AdminAta, Gizli::AdminIptal, Gizli::SalonDetay,
                Gizli::YetkiAl});
        break;
    case 998:
        goster({Gizli::SalonKapat, Gizli::SalonDevir});
        break;
    case 999:
        goster({Gizli::WebMenu});
        break;
    default:
        break;
    }
}

bool YetkiMenuleri::gorunur(QStringView ad) const
{
    const int i = gizliSirasi(ad);
    // A name outside the hidden list is always shown. A hidden one is shown only once its bit has
    // been set.
    return i < 0 || gosterilen.test(size_t(i));
}

// Example: with code 3, `erisilebilir` is true for "superbansaat_1", because the Admin bit is set
// and nothing else on the way is hidden. It is false for "sistembanned", because its parent
// S-Admin stays hidden.
bool YetkiMenuleri::erisilebilir(QStringView ad, const Module1::ConnectionState& s) const
{
    if (s.yetkidurumu != 1) return false;
    // Up the tree to the popup: every element on the way must be shown.
    QString yer = ad.toString();
    // Each step moves to the holding menu. An element with no row, or any hidden element on the
    // way, ends the climb with false.
    while (yer != u"ymanu") {
        const MenuOgesi* o = ogeBul(yer);
        if (!o || !gorunur(yer)) return false;
        yer = QLatin1String(o->ust);
    }
    return true;
}

// A function-local static, created on first call; all callers share one bitset.
YetkiMenuleri& yetkiMenuleri()
{
    static YetkiMenuleri y;
    return y;
}

int16_t seviyeOku(QStringView seviye)
{
    int16_t n = 0;
    // A parse that `guarded` reports as failed reads as 9, and so does any value outside 1..9. For
    // example, "3" gives 3, while "0", "12" and "x" all give 9.
    if (!guarded([&] { n = numbers::whole16(seviye); }) || n < 1 || n > 9) return 9;
    return n;
}

} // namespace moderation

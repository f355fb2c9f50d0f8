// The radio, song and credit rules of the lobby's media windows.
#include "lobby/media.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "core/wire.h"

#include <QSize>
#include <QStringDecoder>
#include <cmath>

namespace medya
{

bool acilabilirAdres(const QString& address)
{
    const QUrl url(address.trimmed());
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == u"http" || url.scheme() == u"https");
}

QUrl radyoSayfasi(const QString& host, const QString& yayin, const QString& salon)
{
    if (yayin.isEmpty())
        return Module1::webAdresiKodlu(host, QStringLiteral("/rd2.php"),
                                       Module1::kodluSorgu({{QStringLiteral("salon"), salon}}));
    return Module1::webAdresiKodlu(
        host, QStringLiteral("/rd2.php"),
        Module1::kodluSorgu({{QStringLiteral("radyo"), yayin}, {QStringLiteral("salon"), salon}}));
}

std::optional<double> sesSeviyesi(double y)
{
    double v = std::trunc(y / 8.0);
    if (v >= 100) v = 99.9;
    // Tenths only: 100 − 99.9 is 0.1, not the binary neighbour below it.
    const double value = std::round((100.0 - v) * 10.0) / 10.0;
    if (value > 100.0) return std::nullopt;
    return value;
}

QString sesMetni(double value)
{
    // A single-precision reading, written with a point.
    return QString::number(double(float(value)), 'g', 7);
}

void krediBilgisi(Module1::ConnectionState& s, const QString& body)
{
    const qsizetype p1 = body.indexOf(u' ');
    const qsizetype p2 = p1 < 0 ? -1 : body.indexOf(u' ', p1 + 1);
    s.oyunkredisi = numbers::whole32(p1 < 0 ? body : body.left(p1));
    if (p1 < 0 || p2 < 0) throw StepFailure("credits without their second blank");
    s.bekleyenkredi = numbers::whole32(body.mid(p1 + 1, p2 - p1 - 1));
    s.kredidakika = numbers::whole32(body.mid(p2 + 1));
}

QString kalmaSuresi(int32_t dakika)
{
    const int32_t d = dakika / 1440;
    const int32_t h = (dakika - d * 1440) / 60;
    const int32_t m = dakika - d * 1440 - h * 60;
    return QStringLiteral("%1 Gün , %2 Saat , %3 Dakika").arg(d).arg(h).arg(m);
}

std::optional<QString> kazanilacakPuan(const QString& kutu)
{
    try {
        return QStringLiteral("Kazanılacak Puan : ") + QString::number(numbers::whole32(kutu) / 10);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

KrediCevirme krediCevir(const QString& kutu, const QString& gosterilen, const QString& anahtar)
{
    KrediCevirme out;
    // The box keeps the number its beginning reads as ("12abc" 12, "abc" 0); a number
    // beyond any reading ("9e99") fails that step and the box keeps what was typed.
    out.kutu = kutu;
    guarded([&] { out.kutu = numbers::leadText(kutu.isEmpty() ? QStringLiteral("0") : kutu); });
    const QString enFazla = QStringLiteral("Kullanabileceğiniz En Fazla Kredi Sayısı ") +
                            gosterilen + QStringLiteral(" Kredidir");
    const double istenen = numbers::leadingValue(out.kutu);
    if (istenen < 1) {
        // Nothing to convert: zero and negative amounts never reach the server.
        out.ret = enAzBirKredi;
        return out;
    }
    int32_t sayi = 0;
    int32_t bakiye = 0;
    try {
        sayi = numbers::lead32(out.kutu);
        bakiye = numbers::lead32(gosterilen);
    } catch (const StepFailure&) {
        out.ret = enFazla; // more than any balance
        return out;
    }
    if (bakiye < sayi) {
        out.ret = enFazla;
        return out;
    }
    out.gonderilecek = anahtar + u' ' + out.kutu;
    return out;
}

namespace
{

// The bytes of a percent-escaped value as the service's pages write them: UTF-8 when
// they read as UTF-8, otherwise the hall's code page ("G%FCl" and "G%C3%BCl" are both
// "Gül").
QString sayfaMetni(const QByteArray& escaped)
{
    const QByteArray bytes = QByteArray::fromPercentEncoding(escaped);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    return wire::decode(bytes);
}

// The value after the first "id=" of the address, up to the next "&".
QString kimlikDegeri(const QString& address)
{
    const qsizetype at = address.indexOf(QLatin1String("id="));
    if (at < 0) return {};
    const qsizetype from = at + 3;
    const qsizetype end = address.indexOf(u'&', from);
    const QString raw = end < 0 ? address.mid(from) : address.mid(from, end - from);
    return sayfaMetni(raw.toLatin1());
}

} // namespace

ListeEtiketleri listeSecimi(const QUrl& address, const QString& sanatciEtiketi)
{
    const QString text = address.toString(QUrl::FullyEncoded);
    ListeEtiketleri out;
    if (text.contains(QLatin1String("&op=2"))) out.sanatci = sanatciOnEki + kimlikDegeri(text);
    if (text.contains(QLatin1String("&op=3"))) {
        out.sanatci = sanatciEtiketi;
        out.parca = parcaOnEki + kimlikDegeri(text);
    }
    return out;
}

QUrl sarkiAdresi(const QString& host, const QString& sanatci, const QString& parca)
{
    return Module1::webAdresiKodlu(host, QStringLiteral("/judgebox.php"),
                                   QStringLiteral("radyo=") + Module1::sorguDegeri(sanatci) + u'/' +
                                       Module1::sorguDegeri(parca) + QStringLiteral(".mp3"));
}

QString istekAlani(QString text)
{
    return text.replace(u' ', QStringLiteral("%20"));
}

QString istekMetni(QString field)
{
    return field.replace(QStringLiteral("%20"), QStringLiteral(" "));
}

QUrl tvSayfasi(const QString& host)
{
    return Module1::webAdresi(host, QStringLiteral("/tv.htm"));
}

QUrl adresSorgusu(const QString& ip)
{
    QUrl url(QStringLiteral("https://www.ripe.net/perl/whois"));
    url.setQuery(QStringLiteral("form_type=simple&full_query_string=&searchtext=") +
                     Module1::sorguDegeri(ip),
                 QUrl::StrictMode);
    return url;
}

std::optional<QSize> tvTarayicisi(QSize pencere)
{
    const QSize s(pencere.width() - 100, pencere.height() - 100);
    if (s.width() < 0 || s.height() < 0) return std::nullopt;
    return s;
}

std::optional<QSize> webTarayicisi(QSize pencere)
{
    const QSize s(pencere.width() - 200, pencere.height() - 500);
    if (s.width() < 0 || s.height() < 0) return std::nullopt;
    return s;
}

} // namespace medya

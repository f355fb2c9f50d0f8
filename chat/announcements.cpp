/*
 * Keeps announcements in a queue, shows the head one as a scrolling banner with letter codes
 * turned into pictures, keeps a rolling list of scrolling texts, and splits song dedications into
 * fields. Both lists live in ConnectionState and use slots 1 to their size; index 0 is never read.
 * kuyrugaEkle fills the queue, and each bannerVurusu call takes one entry off it. A song body with
 * fewer than three spaces throws StepFailure.
 */
#include "chat/announcements.h"

#include "core/step_failure.h"
#include "core/web_address.h"

namespace duyuru
{

void kuyrugaEkle(Module1::ConnectionState& s, const QString& text)
{
    // The text goes into the first empty slot. When all kuyrukBoyu slots are full, it is dropped
    // without notice.
    for (int i = 1; i <= kuyrukBoyu; ++i) {
        if (s.duyurukuyrugu[size_t(i)].isEmpty()) {
            s.duyurukuyrugu[size_t(i)] = text;
            return;
        }
    }
}

QString harfResimleri(QString text, const QString& host)
{
    for (char16_t c = u'a'; c <= u'z'; ++c) {
        const QString picture = QStringLiteral("<img src=") + Module1::hostRoot(host) +
                                QStringLiteral("/harf/") + QChar(c) +
                                QStringLiteral(".gif height=30 width=30>");
        text.replace(u'[' + QString(QChar(c)) + u']', picture);
        // [a] and [A] both become the picture of the lowercase letter.
        text.replace(u'[' + QString(QChar(c - u'a' + u'A')) + u']', picture);
    }
    return text;
}

std::optional<QString> bannerVurusu(Module1::ConnectionState& s, const QString& host)
{
    auto& q = s.duyurukuyrugu;
    const QString text = harfResimleri(q[1], host);
    const bool bos = q[1].isEmpty();
    // The queue moves up one place even when the head is empty, so the last slot is always
    // cleared.
    for (int i = 1; i < kuyrukBoyu; ++i)
        q[size_t(i)] = q[size_t(i) + 1];
    q[kuyrukBoyu].clear();
    if (bos) return std::nullopt;
    return QStringLiteral("<marquee><font color=black size=5> ") + text +
           QStringLiteral("</font></marquee>");
}

QString kayanYaziEkle(Module1::ConnectionState& s, const QString& text, const QString& host)
{
    auto& k = s.kayanyazilar;
    int slot = 0;
    for (int i = 1; i <= kayanBoyu && !slot; ++i)
        if (k[size_t(i)].isEmpty()) slot = i;
    // When the list is full, slot 1 is dropped, the rest move up, and the new text takes the last
    // slot.
    if (!slot) {
        for (int i = 1; i < kayanBoyu; ++i)
            k[size_t(i)] = k[size_t(i) + 1];
        slot = kayanBoyu;
    }
    k[size_t(slot)] = text;

    QString html = QStringLiteral("<marquee scrolldelay=130>");
    // Every non-empty text is shown, in slot order.
    for (int i = 1; i <= kayanBoyu; ++i) {
        if (k[size_t(i)].isEmpty()) continue;
        html += QStringLiteral("&nbsp;&nbsp;<img src=") + Module1::hostRoot(host) +
                QStringLiteral("/default.gif>&nbsp;&nbsp;<font color=black font=verdana>") +
                k[size_t(i)] + QStringLiteral("</font>");
    }
    return html + QStringLiteral("</marquee>");
}

SarkiIstegi sarkiIstegi(const QString& body)
{
    const qsizetype b1 = body.indexOf(u' ');
    const qsizetype b2 = b1 < 0 ? -1 : body.indexOf(u' ', b1 + 1);
    const qsizetype b3 = b2 < 0 ? -1 : body.indexOf(u' ', b2 + 1);
    if (b3 < 0) throw StepFailure("song dedication without its fields");
    // The word between the first and second spaces is skipped. For example, "a b c d e" gives a, c
    // and "d e".
    return {body.left(b1), body.mid(b2 + 1, b3 - b2 - 1), body.mid(b3 + 1)};
}

} // namespace duyuru

// MasaPenceresi: the table chat area of both windows: sending a line, the log, the
// complaint, clearing the pane, the emoticon picker and the treats.
#include "tables/ui/table_window.h"

#include "chat/chat_hooks.h"
#include "chat/chat_lines.h"
#include "chat/chat_notices.h"
#include "chat/styled_text.h"
#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/user_table.h"
#include "tables/table_hooks.h"
#include "widgets/form_building.h"
#include "widgets/game_pictures.h"
#include "widgets/html_pane.h"
#include "widgets/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace
{

// Sent by Module1::salonuyari when a complaint comes before the 10-second gate opens.
const QString sikayetSiniri =
    QStringLiteral("255 1Sistem : Sikayetlerinizi En Az 10 Sn Aralıklarla Yapabilirsiniz");
const QString hareketliSiniri =
    QStringLiteral("Hareketli İconlarda Sadece 5 Tane Kullanabilirsiniz");
const QString sikayetYok = QStringLiteral("Şikayet penceresi şu anda açılamıyor.");
const QString kayitNotu = QStringLiteral("Masaüstüne, masanın mesajlaşma kaydı alındı !");

// The animated codes of a text, repeats counted.
int hareketliKodlar(const QString& text)
{
    // A slash and three digits: "/123 a /123" gives two matches, both counted.
    static const QRegularExpression kod(QStringLiteral("/(\\d{3})"));
    int n = 0;
    for (auto it = kod.globalMatch(text); it.hasNext();) {
        const int c = it.next().captured(1).toInt();
        // Only codes from hareketliIlkKod to sonKod are animated; others are not counted.
        if (c >= chat::hareketliIlkKod && c <= chat::sonKod) ++n;
    }
    return n;
}

} // namespace

void MasaPenceresi::sohbetEkle(const QString& html)
{
    chatweb->appendHtml(html);
    chatweb->scrollToBottom();
}

void MasaPenceresi::Text2_Change()
{
    forms::satirSonlariniSil(Text2);
}

void MasaPenceresi::Text2_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    // sohbetEnter runs before the gate test, so the tile window's resume timer starts even when
    // the line is held back.
    sohbetEnter();
    // While the gate is closed the line stays in the input and nothing is sent.
    if (!d_.sohbetizni) return;
    QString text = Text2->text();
    text.remove(u'\r');
    text = chat::ifadeleriKodla(text, kart_);
    // The input is rewritten after each step, so a refused line is shown as coded and filtered.
    Text2->setText(text);
    double gold = 0;
    // gold is the user's column 11 in the user table; without a table or on a failed read it stays
    // 0 and the filter gets false.
    if (lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu())
        guarded([&] {
            gold = numbers::leadingValue(
                kullanicilar->onlineuserozellik2(Module1::state().benimnick, 11));
        });
    text = chat::goldFiltre(text, gold != 0);
    Text2->setText(text);
    // Only the tile window limits animated codes; past the limit a box appears and the line stays
    // in the input.
    if (!kart_ && hareketliKodlar(text) > chat::hareketliSiniri) {
        prompts().bilgi(this, programTitle, hareketliSiniri);
        return;
    }
    // An empty line is cleared without sending.
    if (text.isEmpty() || text.startsWith(u'\r') || text.startsWith(u'\n')) {
        Text2->clear();
        return;
    }
    // The line goes out as "TABLEMSG", the table number, a blank and the text styled in Tahoma 9
    // in the user's text colour.
    Module1::gonder(QStringLiteral("TABLEMSG ") + Label7->text() + u' ' +
                    chat::bicimlimetin(QStringLiteral("Tahoma"), QStringLiteral("9"),
                                       chathooks::hooks().yaziRengi(), text));
    Text2->clear();
    d_.sohbetizni = false;
}

void MasaPenceresi::Command2_Click(int index)
{
    if (index == 1) {
        // The log's name comes from the checked table and hall numbers, never from a
        // caption or a text that the server wrote.
        int32_t salon = 0;
        // salon stays 0 when the hall number cannot be read.
        guarded([&] { salon = numbers::lead32(Module1::state().salonnumarasi); });
        // For table 12 the label is kayitEtiketi() followed by "12) ".
        tables::hooks().sohbetKaydet(
            *chatweb, kayitEtiketi() + QString::number(masa()) + QStringLiteral(") "), kayitNotu,
            QString::number(salon));
        return;
    }
    if (index != 0) return;
    if (!d_.sikayetizni) {
        Module1::salonuyari(sikayetSiniri);
        return;
    }
    // The last eleven lines of the pane, each ended by a line break, whatever the
    // letter case of the pane's breaks.
    static const QRegularExpression satirSonu(QStringLiteral("<br>"),
                                              QRegularExpression::CaseInsensitiveOption);
    // With 20 parts, i runs from 9 to 19: eleven parts, each followed by "<br>"; fewer than eleven
    // parts are all taken.
    const QStringList parcalar = chatweb->bodyHtml().split(satirSonu);
    QString metin;
    for (qsizetype i = std::max<qsizetype>(0, parcalar.size() - 11); i < parcalar.size(); ++i)
        metin += parcalar[i] + QStringLiteral("<br>");
    // When the complaint window cannot open, a box says so and the gate stays open for another
    // try.
    if (!chathooks::hooks().sikayetAc(QString::number(masaNo()), metin)) {
        prompts().bilgi(this, programTitle, sikayetYok);
        return;
    }
    d_.sikayetizni = false;
}

void MasaPenceresi::Command3_Click(int index)
{
    if (index != 2) return;
    // The pane is emptied, given the window's banner and its background picture from the web
    // server and pattern number; then ":436" is sent.
    chatweb->clearBody();
    chatweb->appendHtml(temizlikAfisi());
    const Module1::ConnectionState& s = Module1::state();
    guarded([&] { chatweb->setBackground(webadres::arkaplanResmi(s.websunucusu, s.desenno)); });
    Module1::gonder(QStringLiteral(":436"));
}

void MasaPenceresi::ifadeDugmesi_Click()
{
    chathooks::hooks().ifadeSeciciAc(QStringLiteral("form24"), masaNo());
}

void MasaPenceresi::masasohbetyaz(const QString& metin)
{
    // Only the exact lowercase text "setfocus" focuses the input.
    if (metin == u"setfocus") {
        Text2->setFocus();
        return;
    }
    Text2->setText(Text2->text() + metin);
}

void MasaPenceresi::ikramgoster(int tur)
{
    const QPixmap resim = resimler::ikram(tur);
    // The same picture fills all four corners above the other controls.
    for (QLabel* l : Image7) {
        l->setPixmap(resim);
        l->raise();
    }
    // A second treat within the minute restarts the 60 seconds.
    Timer3->start();
}

void MasaPenceresi::Timer3_Timer()
{
    for (QLabel* l : Image7)
        l->clear();
    // Stopping here makes each treat clear once, not every minute.
    Timer3->stop();
}

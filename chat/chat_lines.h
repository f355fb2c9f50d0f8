#pragma once

// The HTML of the lines that the chat panes show: hall chat lines ("SECNMSG"), the
// four kinds of system lines ("ALERT", "ZLERT", "MALERT", "ZALERT"), the banners,
// and the hall pane's length limit. Each renderer throws StepFailure on a body it
// cannot read; the caller then shows nothing of that line.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <functional>

namespace chat {

// The hall pane is cut back to this many characters by every hall chat line.
inline constexpr qsizetype panelSiniri = 15000;

// The program's version as the banner shows it.
inline constexpr char16_t surum[] = u"1.31";

// A sender's list icon number (user attribute 1) by nick.
using IkonBulucu = std::function<QString(const QString& nick)>;

// One hall chat line: the sender's rank icon and nick, then the text in the sender's
// colour with emoticons (at most five animated ones), broken and bold-flagged.
// Everything the sender typed is escaped.
QString salonSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu);

// "ALERT": the system icon and the text (server markup) in the given colour.
QString salonUyarisi(QStringView body, const QString& host);
// "ZLERT": the text (server markup, all emoticons) in one of the hall styles, then
// "<br>".
QString salonNotu(QStringView body, const QString& host);

// A line for a table window's chat pane.
struct MasaSatiri {
    int16_t masa = 0;
    QString html;
};
// "MALERT": the system icon and the text in bold blue.
MasaSatiri masaUyarisi(QStringView body, const QString& host);
// "ZALERT": the text in one of the table styles, then "<br>".
MasaSatiri masaNotu(QStringView body, const QString& host);

// One "TABLEMSG" line: the table number, then the sender's nick and styled text. The
// nick part and the text part are written to the table's pane one after the other.
// The line also counts the tea ("/010") and lemonade ("/011") codes of its text.
struct MasaSohbetSatiri {
    int16_t masa = 0;
    QString nick; // escaped
    QString nickHtml;
    QString metinHtml;
    int cay = 0;
    int limonata = 0;
};
// Fails (StepFailure) on a body without its table number, nick or separators, and on
// a table number outside 0..500. A colour that is not a whole number shows black.
MasaSohbetSatiri masaSohbetSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu);

// A treat offered at a table: kind 1 tea, 2 coffee, 3 lemonade, 4 cola. More than this
// many codes of one kind in a line offer it.
inline constexpr int ikramSiniri = 3;
// The treat's sentence (" Herkese Çay Ismarladı" ...); empty for another kind.
QString ikramCumlesi(int tur);
// The local notice that announces it in the table's pane.
QString ikramBildirimi(int16_t masa, const QString& nick, int tur);

// What "x", "Temizle" and "SCLEAR" write into the emptied hall pane; staff also get
// the note on their rights.
QString temizlikAfisi(bool yonetici);
// What the hall pane shows when the program starts.
QString acilisAfisi(int year);

// Where the hall pane's HTML is cut when it is longer than `limit`: the index right
// behind the first ">" at or after length - limit, so the pane starts behind a tag's
// end and keeps at most `limit` characters. 0 when nothing is cut.
qsizetype kesimNoktasi(QStringView html, qsizetype limit = panelSiniri);

} // namespace chat

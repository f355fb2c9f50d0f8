#pragma once

// Announcements (":730", queued and shown one per 30-second beat in the banner), the
// ticker (":734", the ten newest texts scrolling at the top left) and song
// dedications (":733"). The queue and the ticker live in the connection state for
// the whole run. The server's texts are markup and stay markup.

#include "core/connection_state.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace duyuru
{

inline constexpr int kuyrukBoyu = 40;
inline constexpr int kayanBoyu = 10;

// Puts the text into the first free slot of the queue; dropped when all are taken.
void kuyrugaEkle(Module1::ConnectionState& s, const QString& text);

// One banner beat: takes slot 1 off the queue and returns the banner's body for it,
// or nothing when slot 1 was empty (the banner then keeps what it shows).
std::optional<QString> bannerVurusu(Module1::ConnectionState& s, const QString& host);

// "[a]" and "[A]" become the letter's picture under "/harf/", 30 by 30.
QString harfResimleri(QString text, const QString& host);

// Adds a ticker text (the oldest goes when all ten are taken) and returns the
// ticker's body.
QString kayanYaziEkle(Module1::ConnectionState& s, const QString& text, const QString& host);

// A song dedication: nick, an unused field, artist and song ("%20" for blanks).
struct SarkiIstegi {
    QString nick;
    QString sanatci;
    QString parca;
};
// Throws StepFailure for a body with fewer than three blanks.
SarkiIstegi sarkiIstegi(const QString& body);

} // namespace duyuru

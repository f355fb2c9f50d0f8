#pragma once

// What a complaint copy ("SRIVMSG") may show: the HTML of a chat pane's last lines,
// cleaned down to line breaks, bold, font attributes and the web host's emoticon and
// system-icon pictures. Everything else is dropped, the contents of scripts and styles
// included, so a copy can neither run nor fetch anything.

#include <QString>
#include <QStringView>

namespace chat
{

QString sikayetHtmlTemizle(QStringView html, const QString& host);

} // namespace chat

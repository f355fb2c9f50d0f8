#pragma once
// The update program's command line: the web host, the client's folder and its file.

#include <QString>
#include <QUrl>
#include <optional>

namespace updater
{

// One argument of three parts joined by "*", each taken as it stands (blanks belong
// to the part); parts after the third are ignored.
struct guncellemeparametresi {
    QString indirmesunucusu; // the web host ("host" or "host:port")
    QString indirmeklasoru;  // the folder that holds the client, no closing separator
    QString indirmedosyasi;  // the client's file name
};

// The parts of the argument; nothing when it has fewer than three.
std::optional<guncellemeparametresi> parseArgument(const QString& argument);

// The whole command line after the program's name: the arguments joined by one blank,
// as the caller wrote them without quotes.
QString commandLine(const QStringList& argumentsAfterProgram);

// "/oyun.exe" on the web host over HTTP, whatever the local file is called; an
// invalid address when the host part is not a host.
QUrl downloadAddress(const guncellemeparametresi& p);

// The folder and the name joined with the system's separator: written, then started.
QString targetPath(const guncellemeparametresi& p);

} // namespace updater

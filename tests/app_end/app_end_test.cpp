// Applications built and taken down one after another while the chat panes' picture
// cache still waits for a picture: each application must take its cache (and the
// network manager's worker thread) down with it, and the next one must fetch anew.
// Its own main, since every other test program keeps one application for its run.
#include "core/connection_state.h"
#include "support/spin_until.h"
#include "widgets/remote_pictures.h"

#include <QApplication>
#include <QTcpServer>
#include <QUrl>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    RemotePictures* onceki = nullptr;
    for (int tur = 0; tur < 12; ++tur) {
        QApplication app(argc, argv);
        // A web host that takes the connection and never answers: the fetch is still
        // under way when the application goes.
        QTcpServer sessiz;
        if (!sessiz.listen(QHostAddress::LocalHost)) {
            std::fprintf(stderr, "no loopback port\n");
            return 1;
        }
        const QString host = QStringLiteral("127.0.0.1:%1").arg(sessiz.serverPort());
        Module1::state().websunucusu = host;
        RemotePictures& resimler = RemotePictures::instance();
        if (&resimler == onceki) {
            std::fprintf(stderr, "round %d: the cache of a gone application was reused\n", tur);
            return 1;
        }
        onceki = &resimler;
        const QUrl adres(QStringLiteral("http://%1/zicons/%2.gif").arg(host).arg(tur + 1, 3, 10,
                                                                                  QLatin1Char('0')));
        if (resimler.bytes(adres) != nullptr) return 1;
        if (!spinUntil([&] { return sessiz.hasPendingConnections(); })) {
            std::fprintf(stderr, "round %d: the picture was never asked for\n", tur);
            return 1;
        }
    }
    return 0;
}

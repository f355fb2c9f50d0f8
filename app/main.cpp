// hallclient: the game hall client.
#include "core/ui/lobby_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hallclient"));
    QApplication::setOrganizationName(QStringLiteral("hallclient"));
    Form1 lobby; // starts hidden; the splash and the login window come first
    return app.exec();
}

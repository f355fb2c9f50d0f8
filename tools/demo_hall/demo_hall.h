#pragma once

#include "demo_extras.h"
#include "support/fake_hall.h"
#include "support/fake_web_host.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

// A local stand-in for the service: a web host with the hall list, pages, pictures
// and a new client for the update program, and a hall server that lets any nick in,
// fills the lobby with a few users and tables, opens the hall chat and echoes it.
class DemoHall : public QObject {
    Q_OBJECT
public:
    DemoHall(quint16 webPort, quint16 hallPort, QObject* parent = nullptr);

    bool listening() const { return web_.port() != 0 && hall_.port() != 0; }
    quint16 webPort() const { return web_.port(); }
    quint16 hallPort() const { return hall_.port(); }

    // The hall list's text: a header line, then one hall a line.
    QByteArray hallList() const;
    // "/oyun.exe": a small shell script standing in for a new client, which says
    // that it runs (for trying the update program).
    static QByteArray newClient();

private:
    void onConnect();
    void onMessage(const QString& message);
    void welcome();
    void chatter();
    // The table requests: sitting down, watching, table chat, leaving.
    bool masaIstegi(const QString& message);
    void koltuklariGonder(int masa);

    FakeWebHost web_;
    FakeHall hall_;
    QTimer chatter_;
    QString nick_;
    int chatterLine_ = 0;
    int guests_ = 0;
    // Each demo table's four seats while a user is in the hall.
    QHash<int, QStringList> koltuklar_;
    demo::Credits credits_;
};

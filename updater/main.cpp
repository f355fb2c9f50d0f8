// updater: downloads the new client over its program file, starts it and ends.
#include "updater/ui/update_window.h"

#include <QApplication>
#include <QProcess>
#include <cstdio>

int main(int argc, char** argv)
{
    // The command line as it was given, before Qt takes its own options out of it.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto parameters = updater::parseArgument(updater::commandLine(arguments));
    if (!parameters) {
        std::fprintf(stderr, "updater: expected one argument, WEBHOST*FOLDER*FILE (the web "
                             "host, the client's folder and its file name); nothing was done\n");
        return 2;
    }

    QApplication app(argc, argv);
    form1 window(
        *parameters,
        [](const QString& program, const QStringList& args) {
            return QProcess::startDetached(program, args);
        },
        [](int status) { QCoreApplication::exit(status); });
    window.show();
    return app.exec();
}

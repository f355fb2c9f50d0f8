// The built update program against the demo hall, as a user would run it.
#include "demo_hall/demo_hall.h"
#include "updater_fixture.h"

#include <QFileInfo>
#include <QProcess>

namespace
{

// Runs the built update program as a separate process, with its output kept in a folder of its own
// so that folderEntries still sees only the program.
class UpdaterProgramTest : public UpdaterTest
{
protected:
    // Runs the program with these arguments, its output into a file of the folder's.
    int run(const QStringList& arguments)
    {
        QProcess updater;
        updater.setProgram(QStringLiteral(UPDATER_PROGRAM));
        updater.setArguments(arguments);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window come up with no display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        updater.setProcessEnvironment(env);
        updater.setStandardOutputFile(output.filePath(QStringLiteral("stdout")));
        updater.setStandardErrorFile(output.filePath(QStringLiteral("stderr")));
        updater.start();
        spinUntil([&] { return updater.state() == QProcess::NotRunning; });
        // A crash or kill reports -1 instead of an exit code.
        return updater.exitStatus() == QProcess::NormalExit ? updater.exitCode() : -1;
    }

    QString outputText(const char* name) const
    {
        QFile file(output.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir output;
};

} // namespace

TEST_F(UpdaterProgramTest, ReplacesTheProgramFromTheDemoHallAndStartsTheNewOne)
{
    DemoHall demo(0, 0);
    ASSERT_TRUE(demo.listening());
    const QString argument =
        QStringLiteral("127.0.0.1:%1*%2*oyun istemcisi").arg(demo.webPort()).arg(folder.path());
    // On failure, the program's error output is shown with the exit code.
    EXPECT_EQ(run({argument}), 0) << outputText("stderr").toStdString();
    EXPECT_EQ(targetBytes(), DemoHall::newClient());
    EXPECT_TRUE(QFileInfo(target()).isExecutable());
    // The new program says so on the output it inherits.
    EXPECT_TRUE(spinUntil([&] { return outputText("stdout").contains("yeni sürüm"); }))
        << outputText("stdout").toStdString();
}

TEST_F(UpdaterProgramTest, EndsAtOnceOnAnUnusableCommandLine)
{
    for (const QStringList& arguments :
         {QStringList{}, QStringList{QStringLiteral("127.0.0.1:1*%1").arg(folder.path())}}) {
        // No argument, or one with only two parts, ends with code 2. The usage goes to stderr and
        // the old program is left as it was.
        EXPECT_EQ(run(arguments), 2);
        EXPECT_TRUE(outputText("stderr").contains("WEBHOST*FOLDER*FILE"));
        EXPECT_EQ(targetBytes(), oldProgram);
        EXPECT_EQ(folderEntries().size(), 1);
    }
}

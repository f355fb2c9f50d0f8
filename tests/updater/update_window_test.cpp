// form1: the window's make-up, and the update run through it to the program's start.
#include "updater/ui/update_window.h"

#include "updater_fixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace
{

class UpdateWindowTest : public UpdaterTest
{
protected:
    // The window gets the fake host, the fixture folder and the fixture's program name. Starting a
    // program is recorded and returns startWorks; ending records its status.
    std::unique_ptr<form1> makeWindow()
    {
        const updater::guncellemeparametresi p{web.hostAndPort(), folder.path(),
                                               QStringLiteral("oyun istemcisi")};
        return std::make_unique<form1>(
            p,
            [this](const QString& program, const QStringList& arguments) {
                started.append({program, arguments});
                return startWorks;
            },
            [this](int status) { ends.append(status); });
    }

    QList<std::pair<QString, QStringList>> started;
    QList<int> ends;
    bool startWorks = true;
};

QByteArray header(const QByteArray& head, const QByteArray& name)
{
    // Finds the first head line whose name matches case-insensitively and returns its value
    // trimmed, which drops the trailing carriage return. It returns empty if there is none.
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith(name.toLower() + ':'))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

} // namespace

TEST_F(UpdateWindowTest, LoadsWithItsCaptionLabelAndAHiddenBarThenStartsInHalfASecond)
{
    auto w = makeWindow();
    EXPECT_EQ(w->objectName(), QStringLiteral("form1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Yeni Versiyon İndiriliyor. Lütfen Bekleyin"));
    EXPECT_EQ(w->size(), QSize(389, 66));
    auto* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Yeni versiyon indiriliyor. Lütfen Bekleiyn..."));
    EXPECT_EQ(label->geometry(), QRect(8, 32, 377, 25));
    auto* bar = w->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 393, 25));
    EXPECT_TRUE(bar->isHidden());
    auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    // The download begins half a second after the window is built.
    EXPECT_EQ(timer->interval(), 500);
    // The button sits below what the window shows and takes no focus.
    auto* button = w->findChild<QPushButton*>(QStringLiteral("cmdDownload"));
    ASSERT_NE(button, nullptr);
    // The button lies at or below the window's height, so it is out of sight.
    EXPECT_GE(button->y(), w->height());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
}

TEST_F(UpdateWindowTest, DownloadsFromTheHostThenStartsTheNewProgramWithNoArguments)
{
    const QByteArray body = program(2500);
    serveProgram(body);
    auto w = makeWindow();
    auto* bar = w->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    QList<int> shown;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) { shown.append(v); });

    // Calls the timer slot directly instead of waiting. It stops the timer, shows the bar and sets
    // the wait cursor.
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_FALSE(bar->isHidden());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    w->cmdDownload_Click(); // a second click while it runs changes nothing

    ASSERT_TRUE(spinUntil([&] { return !ends.isEmpty(); }));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(targetBytes(), body);
    // The bar shows 0 first and then the download's values. The second 100 adds no change, so it
    // does not appear.
    EXPECT_EQ(shown, (QList<int>{0, 41, 82, 100}));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].first, target());
    EXPECT_TRUE(started[0].second.isEmpty());
    // After a successful update, the new program starts with no arguments and the window ends with
    // status 0.
    EXPECT_EQ(ends, QList<int>{0});

    // One request: "/oyun.exe" on the given host, from the first byte on.
    ASSERT_EQ(web.requestHeads().size(), 1);
    const QByteArray head = web.requestHeads()[0];
    EXPECT_TRUE(head.startsWith("GET /oyun.exe HTTP/1.1\r\n")) << head.toStdString();
    EXPECT_EQ(header(head, "Host"), web.hostAndPort().toLatin1());
    // A single request for the whole file, asking from byte 0.
    EXPECT_EQ(header(head, "Range"), QByteArray("bytes=0-"));
}

TEST_F(UpdateWindowTest, StartsTheOldProgramWhenTheDownloadFailsAndEndsEvenIfNothingStarts)
{
    web.serve(QStringLiteral("/oyun.exe"), "<html>Sayfa yok</html>", "text/html", 404);
    // Starting a program fails here. After the 404, the old program is kept and started, and the
    // window still ends, with status 1.
    startWorks = false;
    auto w = makeWindow();
    w->cmdDownload->click();
    ASSERT_TRUE(spinUntil([&] { return !ends.isEmpty(); }));
    EXPECT_EQ(targetBytes(), oldProgram);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].first, target());
    EXPECT_EQ(ends, QList<int>{1});
    // The wait cursor is restored even on the failing path.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

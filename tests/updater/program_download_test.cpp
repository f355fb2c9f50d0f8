// ProgramDownload: the new program streamed in whole or the old one kept byte for byte.
#include "updater/program_download.h"

#include "updater_fixture.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTcpServer>

using updater::DownloadResult;
using updater::ProgramDownload;

namespace
{

// Runs one ProgramDownload per call against the fixture's fake web host and old program,
// collecting every progress value across calls until a test clears them.
class ProgramDownloadTest : public UpdaterTest
{
protected:
    // Connects to both signals before starting. It then spins the event loop until finished
    // arrives, and returns an empty result if it never does.
    std::optional<DownloadResult> download(const QUrl& url, const QString& destination)
    {
        ProgramDownload d(&network);
        // The downloader's own stall time-out stays in place unless a test sets a shorter one.
        if (stallMs) d.setStallTimeout(*stallMs);
        std::optional<DownloadResult> result;
        QObject::connect(&d, &ProgramDownload::DownloadProgress,
                         [&](int p) { progress.append(p); });
        QObject::connect(&d, &ProgramDownload::finished, [&](DownloadResult r) { result = r; });
        d.DownloadFile(url, destination);
        spinUntil([&] { return result.has_value(); });
        return result;
    }

    std::optional<DownloadResult> download(const QUrl& url) { return download(url, target()); }
    // The default download fetches /oyun.exe from the fake host into the fixture's program file.
    std::optional<DownloadResult> download() { return download(webAddress()); }
    QUrl webAddress() const
    {
        return QUrl(QStringLiteral("http://%1/oyun.exe").arg(web.hostAndPort()));
    }

    QNetworkAccessManager network;
    QList<int> progress;
    // The program's own stall time-out unless a test shortens it for an answer that
    // never comes: a download that should succeed is never cut short by a slow run.
    std::optional<int> stallMs;
};

} // namespace

TEST_F(ProgramDownloadTest, ShowsProgressPerChunkAndOnceMoreAtTheEnd)
{
    const QByteArray body = program(2500);
    serveProgram(body);
    EXPECT_EQ(download(), DownloadResult::Replaced);
    // For 2500 bytes, 41 and 82 are 1024 and 2048 bytes as rounded percentages. The stream end
    // gives 100, and the finish reports 100 once more.
    EXPECT_EQ(progress, (QList<int>{41, 82, 100, 100}));
    EXPECT_EQ(targetBytes(), body);
    // Only the program file remains, so no temporary file is left behind after the replace.
    EXPECT_EQ(folderEntries(), QStringList{QFileInfo(target()).fileName()});
}

TEST_F(ProgramDownloadTest, ReplacesWithTheWholeProgramHoweverItArrives)
{
    struct Row {
        const char* name;
        qsizetype size;
        QList<qsizetype> pieces;
    };
    const Row rows[] = {
        // The last chunk is one byte; it is written before the loop ends.
        {"2049 bytes at once", 2049, {}},
        // A single byte in the middle of the stream is no end of the program.
        {"one byte mid-stream", 2600, {1024, 1, 700}},
        {"small pieces", 2100, {300, 300, 1, 600, 2}},
        // Shorter than the old file: nothing of the old tail is kept.
        {"shorter than the old program", 100, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rewrites the old 3000-byte program before each row, and clears progress because it
        // gathers across calls.
        SetUp();
        progress.clear();
        // Seed 3 differs from the old program's seed 7, so any kept old byte would make the
        // comparison fail.
        const QByteArray body = program(row.size, 3);
        serveProgram(body, row.pieces);
        EXPECT_EQ(download(), DownloadResult::Replaced);
        EXPECT_EQ(targetBytes(), body);
        EXPECT_EQ(progress.last(), 100);
        // Progress is expected never to go down, whatever the piece sizes.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    }
    // Still runnable, and nothing else in the folder.
    EXPECT_TRUE(QFileInfo(target()).isExecutable());
    EXPECT_EQ(folderEntries().size(), 1);
}

TEST_F(ProgramDownloadTest, MakesANewProgramFileRunnable)
{
    // With no file to replace, the download has to create the program file itself.
    QFile::remove(target());
    serveProgram(program(1500));
    EXPECT_EQ(download(), DownloadResult::Replaced);
    EXPECT_EQ(targetBytes(), program(1500));
    const auto perms = QFile::permissions(target());
    EXPECT_TRUE(perms & QFile::ExeOwner);
    // Execute for others is expected to follow read for others on the new file.
    EXPECT_EQ(bool(perms & QFile::ExeOther), bool(perms & QFile::ReadOther));
}

TEST_F(ProgramDownloadTest, KeepsTheOldProgramByteForByteOnABadAnswer)
{
    const QByteArray page = "<!DOCTYPE html><html><body>Bakim calismasi</body></html>";
    struct Row {
        const char* name;
        FakeWebHost::Answer answer;
        DownloadResult expected;
    };
    const Row rows[] = {
        {"404", {404, "not found", "text/plain"}, DownloadResult::BadStatus},
        {"500 with a body",
         {500, program(2000), "application/octet-stream"},
         DownloadResult::BadStatus},
        {"HTML page as text/html", {200, page}, DownloadResult::HtmlPage},
        {"HTML page under a program's type",
         {200, "\r\n  " + page + QByteArray(1500, ' '), "application/octet-stream"},
         DownloadResult::HtmlPage},
        {"cut midway",
         {.body = program(5000), .contentType = "application/octet-stream", .cutAfter = 2500},
         DownloadResult::Incomplete},
        {"cut after a piece",
         {.body = program(5000),
          .contentType = "application/octet-stream",
          .pieces = {1024},
          .cutAfter = 1500},
         DownloadResult::Incomplete},
        {"no Content-Length",
         {.body = program(2500), .contentType = "application/octet-stream", .withLength = false},
         DownloadResult::NoLength},
        {"empty", {200, "", "application/octet-stream"}, DownloadResult::NoLength},
    };
    // No SetUp between rows: each failure must already have left the old program in place byte for
    // byte.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        web.serve(QStringLiteral("/oyun.exe"), row.answer);
        EXPECT_EQ(download(), row.expected);
        EXPECT_EQ(targetBytes(), oldProgram);
        EXPECT_EQ(folderEntries(), QStringList{QFileInfo(target()).fileName()});
    }
}

TEST_F(ProgramDownloadTest, GivesUpOnAHostThatIsDownOrSilent)
{
    QTcpServer silent; // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // The probe's port is kept after the probe closes, so connecting to it is refused.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    // A short stall time-out, so that the silent host is given up on quickly.
    stallMs = 150;
    for (const QString& url :
         {QStringLiteral("http://127.0.0.1:%1/oyun.exe").arg(closedPort),
          QStringLiteral("http://127.0.0.1:%1/oyun.exe").arg(silent.serverPort()), QString()}) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(download(QUrl(url)), DownloadResult::Unreachable);
        EXPECT_EQ(targetBytes(), oldProgram);
        EXPECT_TRUE(progress.isEmpty());
    }
}

TEST_F(ProgramDownloadTest, FailsWithoutAFolderToWriteIn)
{
    serveProgram(program(2000));
    // The "yok" subfolder does not exist. The write fails, and neither the file nor the folder is
    // created.
    const QString missing = folder.filePath(QStringLiteral("yok/oyun"));
    EXPECT_EQ(download(webAddress(), missing), DownloadResult::WriteFailed);
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(targetBytes(), oldProgram);
}

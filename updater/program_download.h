#pragma once
// Downloads the new client over the old program file, whole and checked, or not at all.

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QSaveFile;

namespace updater
{

// What became of one download.
enum class DownloadResult {
    Replaced,    // the program file now holds the new program, whole, runnable
    Unreachable, // no answer: bad address, host down, connection refused, stalled
    BadStatus,   // an answer other than 200 or 206
    NoLength,    // no usable "Content-Length" (or zero)
    HtmlPage,    // an HTML page where the program should be
    Incomplete,  // more or fewer bytes than "Content-Length", or the link broke off
    WriteFailed, // the new file could not be written or put in place
};

// A short English reason for standard error.
QString describe(DownloadResult result);

// GETs the program with "Range: bytes=0-" and streams it into a temporary file beside
// the target. Only an answer with status 200 or 206, a "Content-Length" and exactly
// that many bytes, that is no HTML page, replaces the target, in one rename; the
// target is then runnable. Any other outcome removes the temporary file and leaves
// the old program as it was, byte for byte. Plain HTTP proves nothing about where
// the bytes came from; the web host publishes nothing to check them against.
class ProgramDownload : public QObject
{
    Q_OBJECT
public:
    // The body is read in chunks of at most this many bytes, one progress step each.
    static constexpr qint64 chunkSize = 1024;

    explicit ProgramDownload(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~ProgramDownload() override;

    // How long the transfer may stand still before it counts as failed.
    void setStallTimeout(int ms) { stallTimeoutMs_ = ms; }

    // Starts the download of strURL over strDestination; a second call while one
    // runs changes nothing.
    void DownloadFile(const QUrl& strURL, const QString& strDestination);
    bool running() const { return reply_ != nullptr; }

signals:
    // The percentage received, 0 to 100, after every chunk and once more at the end.
    void DownloadProgress(int intPercent);
    void finished(updater::DownloadResult result);

private:
    void onHeaders();
    void onData();
    void onFinished();
    bool checkHeaders();
    bool writeChunk(const QByteArray& chunk);
    int percent() const;
    void fail(DownloadResult result);
    void done(DownloadResult result);

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    std::unique_ptr<QSaveFile> file_;
    QString destination_;
    int stallTimeoutMs_ = 60000;
    bool headersChecked_ = false;
    qint64 total_ = 0;
    qint64 received_ = 0;
};

} // namespace updater

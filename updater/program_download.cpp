// ProgramDownload: the new client streamed into a temporary file, kept only when whole.
#include "updater/program_download.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace updater
{

namespace
{

// A page of markup where a program should be: after a byte order mark and blanks,
// it opens with "<" ("<html", "<!DOCTYPE", "<?xml"); a program never does.
bool looksLikeMarkup(const QByteArray& start)
{
    qsizetype i = start.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < start.size() &&
           (start[i] == ' ' || start[i] == '\t' || start[i] == '\r' || start[i] == '\n'))
        ++i;
    return i < start.size() && start[i] == '<';
}

// The program stays runnable by whoever could read the old one.
QFileDevice::Permissions runnable(const QString& path)
{
    using P = QFileDevice::Permission;
    QFileDevice::Permissions perms = QFileInfo::exists(path)
                                         ? QFile::permissions(path)
                                         : P::ReadOwner | P::WriteOwner | P::ReadUser |
                                               P::WriteUser | P::ReadGroup | P::ReadOther;
    perms |= P::ExeOwner | P::ExeUser;
    if (perms & P::ReadGroup) perms |= P::ExeGroup;
    if (perms & P::ReadOther) perms |= P::ExeOther;
    return perms;
}

} // namespace

QString describe(DownloadResult result)
{
    switch (result) {
    case DownloadResult::Replaced:
        return QStringLiteral("the new program is in place");
    case DownloadResult::Unreachable:
        return QStringLiteral("the web host did not answer");
    case DownloadResult::BadStatus:
        return QStringLiteral("the web host refused the program");
    case DownloadResult::NoLength:
        return QStringLiteral("the answer gave no length");
    case DownloadResult::HtmlPage:
        return QStringLiteral("the answer was a web page");
    case DownloadResult::Incomplete:
        return QStringLiteral("the program did not arrive whole");
    case DownloadResult::WriteFailed:
        return QStringLiteral("the program file could not be written");
    }
    return {};
}

ProgramDownload::ProgramDownload(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), network_(network)
{
}

ProgramDownload::~ProgramDownload()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
    // An unfinished QSaveFile removes its temporary file; the target is untouched.
}

void ProgramDownload::DownloadFile(const QUrl& strURL, const QString& strDestination)
{
    if (reply_) return;
    destination_ = strDestination;
    headersChecked_ = false;
    total_ = 0;
    received_ = 0;
    file_.reset();
    if (!strURL.isValid() || strURL.host().isEmpty()) {
        // Reported after this call returns, as every other outcome is.
        QTimer::singleShot(0, this, [this] { emit finished(DownloadResult::Unreachable); });
        return;
    }

    QNetworkRequest request(strURL);
    request.setRawHeader("Range", "bytes=0-");
    // The bytes as the host keeps them, so that "Content-Length" counts what is read.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(stallTimeoutMs_);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &ProgramDownload::onHeaders);
    connect(reply_, &QNetworkReply::readyRead, this, &ProgramDownload::onData);
    connect(reply_, &QNetworkReply::finished, this, &ProgramDownload::onFinished);
}

void ProgramDownload::onHeaders()
{
    if (!reply_ || headersChecked_) return;
    // A redirect is followed or, when it is not, judged at the end.
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400) return;
    checkHeaders();
}

bool ProgramDownload::checkHeaders()
{
    headersChecked_ = true;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200 && status != 206) {
        fail(DownloadResult::BadStatus);
        return false;
    }
    bool ok = false;
    total_ = reply_->rawHeader("Content-Length").trimmed().toLongLong(&ok);
    if (!ok || total_ <= 0) {
        fail(DownloadResult::NoLength);
        return false;
    }
    const QByteArray type = reply_->rawHeader("Content-Type").trimmed().toLower();
    if (type.startsWith("text/html") || type.startsWith("application/xhtml")) {
        fail(DownloadResult::HtmlPage);
        return false;
    }
    // Beside the target, so that putting it in place is one rename.
    file_ = std::make_unique<QSaveFile>(destination_);
    if (!file_->open(QIODevice::WriteOnly)) {
        fail(DownloadResult::WriteFailed);
        return false;
    }
    return true;
}

void ProgramDownload::onData()
{
    if (!reply_) return;
    if (!headersChecked_ && !checkHeaders()) return;
    // Whole chunks only while more may come; the last short one at the end. A short
    // read in the middle is not the end of the program.
    while (reply_ && reply_->bytesAvailable() >= chunkSize)
        if (!writeChunk(reply_->read(chunkSize))) return;
}

bool ProgramDownload::writeChunk(const QByteArray& chunk)
{
    if (received_ == 0 && looksLikeMarkup(chunk)) {
        fail(DownloadResult::HtmlPage);
        return false;
    }
    if (received_ + chunk.size() > total_) {
        fail(DownloadResult::Incomplete);
        return false;
    }
    if (file_->write(chunk) != chunk.size()) {
        fail(DownloadResult::WriteFailed);
        return false;
    }
    received_ += chunk.size();
    emit DownloadProgress(percent());
    return true;
}

int ProgramDownload::percent() const
{
    // Rounded to the nearest whole percent, in whole numbers (no division by zero:
    // the total is positive once the headers passed).
    return int((received_ * 200 + total_) / (2 * total_));
}

void ProgramDownload::onFinished()
{
    if (!reply_) return;
    if (reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0) {
        fail(DownloadResult::Unreachable);
        return;
    }
    if (!headersChecked_ && !checkHeaders()) return;
    while (reply_ && reply_->bytesAvailable() > 0)
        if (!writeChunk(reply_->read(chunkSize))) return;
    if (reply_->error() != QNetworkReply::NoError || received_ != total_) {
        fail(DownloadResult::Incomplete);
        return;
    }
    // The read after the last chunk finds nothing: the bar shows the whole once more.
    emit DownloadProgress(percent());
    if (!file_->setPermissions(runnable(destination_)) || !file_->commit()) {
        fail(DownloadResult::WriteFailed);
        return;
    }
    file_.reset();
    done(DownloadResult::Replaced);
}

void ProgramDownload::fail(DownloadResult result)
{
    if (file_) {
        file_->cancelWriting();
        file_.reset(); // removes the temporary file
    }
    done(result);
}

void ProgramDownload::done(DownloadResult result)
{
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        reply->disconnect(this);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
    }
    emit finished(result);
}

} // namespace updater

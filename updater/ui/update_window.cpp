// form1, the update program's window: it runs the update half a second after it loads.
#include "updater/ui/update_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace
{

// Twips to pixels at 15 twips per pixel, truncated: the window's 5835 by 990 twips become 389 by
// 66 pixels.
constexpr int px(int twips)
{
    return twips / 15;
}

} // namespace

// Builds every child first and only then calls Form_Load, which uses Timer1 and ProgressBar1; the
// flags keep a title and a close button but no minimise or maximise button.
form1::form1(updater::guncellemeparametresi parameters, Starter start, Ender end, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      parameters_(std::move(parameters)), start_(std::move(start)), end_(std::move(end))
{
    setObjectName(QStringLiteral("form1"));
    setFixedSize(px(5835), px(990));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setGeometry(0, 0, px(5895), px(375));

    Label1 = new QLabel(QStringLiteral("Yeni versiyon indiriliyor. Lütfen Bekleiyn..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("Tahoma"), 12));
    Label1->setGeometry(px(120), px(480), px(5655), px(375));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Half a second passes between the window's load and the start of the update; Timer1_Timer
    // stops the timer, so it fires once.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &form1::Timer1_Timer);

    Inet1 = new QNetworkAccessManager(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));
    download_ = new updater::ProgramDownload(Inet1, this);
    // The percentage passes through a string because DownloadProgress takes one; toInt turns it
    // back.
    connect(download_, &updater::ProgramDownload::DownloadProgress, this,
            [this](int percent) { DownloadProgress(QString::number(percent)); });
    connect(download_, &updater::ProgramDownload::finished, this, &form1::downloaded);

    // Below the window's visible part, as in the design; it never takes the focus, so
    // no key can start a second update.
    cmdDownload = new QPushButton(QStringLiteral("Download"), this);
    cmdDownload->setObjectName(QStringLiteral("cmdDownload"));
    cmdDownload->setFocusPolicy(Qt::NoFocus);
    // At 1200 twips, 80 pixels down, the button lies below the 66-pixel window.
    cmdDownload->setGeometry(px(2040), px(1200), px(1215), px(375));
    connect(cmdDownload, &QPushButton::clicked, this, &form1::cmdDownload_Click);

    // Centred on the primary screen's free area; with no screen the window keeps its default
    // place.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Form_Load();
}

form1::~form1()
{
    // The wait cursor is set in cmdDownload_Click and cleared in downloaded; this restores it only
    // when the window goes while a download still runs.
    if (busy_) QGuiApplication::restoreOverrideCursor();
}

void form1::Form_Load()
{
    Timer1->start();
    setWindowTitle(QStringLiteral("Yeni Versiyon İndiriliyor. Lütfen Bekleyin"));
    // Hidden until the update starts, where it is reset to 0 and shown.
    ProgressBar1->hide();
}

void form1::Timer1_Timer()
{
    Timer1->stop();
    cmdDownload_Click();
}

void form1::cmdDownload_Click()
{
    // A second click while busy changes nothing, as a second DownloadFile call would.
    if (busy_) return;
    busy_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // Every outcome, a bad address included, comes back later through finished to downloaded.
    download_->DownloadFile(updater::downloadAddress(parameters_),
                            updater::targetPath(parameters_));
}

void form1::DownloadProgress(const QString& intPercent)
{
    ProgressBar1->setValue(intPercent.toInt());
}

void form1::downloaded(updater::DownloadResult result)
{
    // Cleared before the cursor is restored, so that the destructor does not restore it a second
    // time.
    busy_ = false;
    QGuiApplication::restoreOverrideCursor();
    const QString target = updater::targetPath(parameters_);
    if (result != updater::DownloadResult::Replaced)
        std::fprintf(stderr, "updater: %s; %s is left as it was\n",
                     qPrintable(updater::describe(result)), qPrintable(target));
    // Whatever came of the download, the program at the target path runs: the new one,
    // or the old one untouched.
    if (!start_(target, {}))
        std::fprintf(stderr, "updater: %s could not be started\n", qPrintable(target));
    // The target is started first either way; the exit status is 0 only when the new program was
    // put in place, 1 otherwise.
    end_(result == updater::DownloadResult::Replaced ? 0 : 1);
}

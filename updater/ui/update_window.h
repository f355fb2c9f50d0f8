#pragma once
// form1, the update program's one window: a progress bar and a line of text.

#include "updater/program_download.h"
#include "updater/update_parameters.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;
class QTimer;

class form1 : public QWidget
{
    Q_OBJECT
public:
    // Starts a program by path with these arguments; whether it started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;
    // Ends the updater with this exit status.
    using Ender = std::function<void(int status)>;

    form1(updater::guncellemeparametresi parameters, Starter start, Ender end,
          QWidget* parent = nullptr);
    ~form1() override;

    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QTimer* Timer1;
    QPushButton* cmdDownload;

    void Form_Load();
    void Timer1_Timer();
    // The update: download over the target, then start the target and end.
    void cmdDownload_Click();
    void DownloadProgress(const QString& intPercent);

private:
    void downloaded(updater::DownloadResult result);

    updater::guncellemeparametresi parameters_;
    Starter start_;
    Ender end_;
    QNetworkAccessManager* Inet1;
    updater::ProgramDownload* download_;
    bool busy_ = false;
};

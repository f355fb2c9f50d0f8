#pragma once

// One request to a page of the service's web host whose answer the client reads as
// text (the nick and password changes): fetched without a browser, read as code page
// 1254, and taken only when the final answer (after any redirect) comes from the web
// host itself.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
#include <QNetworkReply>

// What the windows say when the page could not be had.
inline const QString sayfaYuklenemedi =
    QStringLiteral("Sunucudan cevap alınamadı, lütfen daha sonra tekrar deneyin.");

class SayfaIstegi : public QObject
{
    Q_OBJECT
public:
    explicit SayfaIstegi(QObject* parent = nullptr);
    ~SayfaIstegi() override;

    // The answer's text, from the web host.
    std::function<void(const QString& text)> cevap;
    // The page could not be had: no answer, an error, or an answer from elsewhere.
    std::function<void()> basarisiz;

    // Starts a request, stopping one still running (which then reports nothing).
    void baslat(const QUrl& url);
    void durdur();
    bool suruyor() const { return reply_ != nullptr; }

private:
    void bitti(QNetworkReply* reply);

    QNetworkAccessManager* nam_;
    QPointer<QNetworkReply> reply_;
};

/*
 * Reads, writes and removes one secret, named by service and key, through QtKeychain jobs that run
 * after these calls return, with the insecure fallback off. A read answers through its callback
 * with the text, or with no value on any error; writes and removals report nothing back.
 */
#include "app/keychain_password_store.h"

#include <QObject>
#include <qt6keychain/keychain.h>

void KeychainPasswordStore::read(const QString& service, const QString& key, ReadDone done)
{
    auto* job = new QKeychain::ReadPasswordJob(service);
    job->setInsecureFallback(false);
    job->setKey(key);
    // done is moved into the handler so that it outlives this call; the answer comes only when the
    // job finishes.
    QObject::connect(job, &QKeychain::Job::finished, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(job->textData());
        else
            done(std::nullopt);
    });
    job->start(); // deletes itself when finished
}

void KeychainPasswordStore::write(const QString& service, const QString& key,
                                  const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(secret);
    job->start();
}

void KeychainPasswordStore::remove(const QString& service, const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
}

#pragma once

// Where the remembered password lives: the system's secret store, never the settings
// file. Reads answer later (the secret store is asynchronous); a store that cannot
// answer gives nothing, and then the password is simply not kept.

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class PasswordStore {
public:
    using ReadDone = std::function<void(std::optional<QString>)>;
    virtual ~PasswordStore() = default;
    virtual void read(const QString& service, const QString& key, ReadDone done) = 0;
    virtual void write(const QString& service, const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& service, const QString& key) = 0;
};

// A store in memory, answering at once: for tests and for runs without a secret store.
class MemoryPasswordStore final : public PasswordStore {
public:
    void read(const QString& service, const QString& key, ReadDone done) override
    {
        const auto it = secrets_.constFind(service + u'/' + key);
        done(it == secrets_.constEnd() ? std::nullopt : std::optional<QString>(*it));
    }
    void write(const QString& service, const QString& key, const QString& secret) override
    {
        secrets_.insert(service + u'/' + key, secret);
    }
    void remove(const QString& service, const QString& key) override
    {
        secrets_.remove(service + u'/' + key);
    }
    const QHash<QString, QString>& secrets() const { return secrets_; }

private:
    QHash<QString, QString> secrets_;
};

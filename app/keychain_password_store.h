#pragma once

#include "core/password_store.h"

// The password in the system's secret store through QtKeychain. No insecure
// fallback: where no secret store answers, nothing is written anywhere.
class KeychainPasswordStore final : public PasswordStore {
public:
    void read(const QString& service, const QString& key, ReadDone done) override;
    void write(const QString& service, const QString& key, const QString& secret) override;
    void remove(const QString& service, const QString& key) override;
};

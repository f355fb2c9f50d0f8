#pragma once

// The identification reply to the hall's ":701" challenge: the challenge answer, the
// identity scrambler, the two escape passes, the marker file that keeps the machine
// id, and the reply text itself.

#include "core/login_constants.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <cstdint>

namespace identification {

// The client's version text in the reply.
inline constexpr char16_t surum[] = u"2.04";

// The answer to a challenge: the first eight characters count, each decimal digit d
// adds (d * f1 + f2) * f3.
int16_t challengeAnswer(QStringView challenge, const Module1::LoginConstants& c);

// Module2.karistir: code c of the i-th character (from 1) in code page 1254 becomes
// c + i + k, less l when above l. A code that lands beyond 255 fails the step.
QString karistir(QStringView text, const Module1::LoginConstants& c);

// Form7.decodeencode in mode 2: every code rotated upwards by `shift` within 1..255.
// Any other mode returns the text unchanged.
QString decodeencode(QStringView text, int mode, int shift);

// The escapes of the ids: the first pass (both ids, before the marker file) and the
// second (machine id, just before sending).
QString firstPass(QString text);
QString secondPass(QString text);

// The system's text for a date followed directly by its text for the time.
QString dateTimeText(const QDateTime& when);

// The computer's readings (see identity_probes.h for the Linux ones).
class Probes {
public:
    virtual ~Probes() = default;
    virtual QString macadresi() = 0;      // adapter address, blanks removed
    virtual QString agecidiadresi() = 0;  // default gateway's IPv4 address or empty
    virtual bool arpmac(const QString& ip, QString& out) = 0; // gateway's hardware address
    virtual QString diskserisi() = 0;     // first disk's serial, blanks removed
};

// Where the machine id is kept between runs.
class MarkerFile {
public:
    virtual ~MarkerFile() = default;
    virtual QString firstLine() = 0;               // empty when missing or unreadable
    virtual void remove() = 0;                     // clears the protection and deletes
    virtual void write(const QString& line) = 0;   // one line, then protected
};

// The marker file "config.sdk" in a folder: written through the file API, then made
// read-only for its owner alone; never through a shell.
class MarkerFileOnDisk final : public MarkerFile {
public:
    explicit MarkerFileOnDisk(QString path) : path_(std::move(path)) {}
    // The file in the user's application-data folder.
    static QString defaultPath();
    QString firstLine() override;
    void remove() override;
    void write(const QString& line) override;
    const QString& path() const { return path_; }

private:
    QString path_;
};

struct Inputs {
    QString challenge;
    QString nick;     // the login window's nick box, already folded
    QString password; // the password box
    QString now;      // dateTimeText() of the moment
};

// Module1.kimlikbildir without the sending: the whole reply, five parts separated by
// CR. Each step that fails is skipped as the reply's rules have it.
QString kimlikyaniti(const Inputs& in, Probes& probes, MarkerFile& marker,
                     const Module1::LoginConstants& c);

} // namespace identification

#pragma once

// A program folder with an old program in it, and a web host to fetch a new one from.

#include "support/fake_web_host.h"
#include "support/qt_printers.h"
#include "support/spin_until.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class UpdaterTest : public ::testing::Test
{
protected:
    // Bytes 0, 1, 2, ... 255, 0, ...: a program's worth of binary data.
    static QByteArray program(qsizetype size, char seed = 0)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = char(seed + i);
        return bytes;
    }

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(target());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(oldProgram);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString target() const { return folder.filePath(QStringLiteral("oyun istemcisi")); }

    QByteArray targetBytes() const
    {
        QFile file(target());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The folder holds the program file and nothing else: no temporary file is left.
    QStringList folderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // Served as a program is, in these pieces (none: at once).
    void serveProgram(const QByteArray& body, const QList<qsizetype>& pieces = {})
    {
        web.serve(QStringLiteral("/oyun.exe"),
                  {.body = body, .contentType = "application/octet-stream", .pieces = pieces});
    }

    QTemporaryDir folder;
    const QByteArray oldProgram = program(3000, 7);
    FakeWebHost web;
};

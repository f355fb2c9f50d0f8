#pragma once

// The chat code's dialogs as a script: the file to "choose", and every box and notice
// written down instead of shown.

#include "chat/ui/chat_dialogs.h"

#include <QString>
#include <QStringList>

class ScriptedDialogs final : public ChatDialogs
{
public:
    QString file;
    QStringList shown; // "bilgi: ...", "hata: ...", "uyari: ..."
    QString acilacakDosya(QWidget*) override { return file; }
    void bilgi(QWidget*, const QString& t) override { shown << QStringLiteral("bilgi: ") + t; }
    void hata(QWidget*, const QString& t) override { shown << QStringLiteral("hata: ") + t; }
    void uyari(QWidget*, const QString& t) override { shown << QStringLiteral("uyari: ") + t; }
};

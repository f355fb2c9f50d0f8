#pragma once

// The prompts of the chat code: the file chooser of the log check, its two verdict
// boxes and the notice after saving a log. The program uses the real dialogs; tests
// install a script of their own so that nothing ever blocks.

#include <QString>

class QWidget;

class ChatDialogs {
public:
    virtual ~ChatDialogs() = default;
    // A file to open; empty when the user chose none.
    virtual QString acilacakDosya(QWidget* parent) = 0;
    // A box with the information icon, or with the error icon.
    virtual void bilgi(QWidget* parent, const QString& text) = 0;
    virtual void hata(QWidget* parent, const QString& text) = 0;
    // The small notice window "Uyarı !" (uyarilarform), shown without blocking.
    virtual void uyari(QWidget* parent, const QString& text) = 0;
};

// The dialogs in use; the real ones unless a test installed its own.
ChatDialogs& chatDialogs();
// Installs `dialogs` (null: back to the real ones). The caller keeps ownership.
void setChatDialogs(ChatDialogs* dialogs);

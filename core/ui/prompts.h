#pragma once

// The modal questions and notices of the login and link replies, behind one small
// interface so that tests script the answers. The program's one uses QMessageBox,
// texts always as plain text.

#include <QMessageBox>
#include <QString>

// The program's title, borne by every message box without a title of its own.
inline const QString programTitle = QStringLiteral("Pelvat");

// A modal message box whose text is always plain text; returns the button pressed.
QMessageBox::StandardButton mesajKutusu(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

class Prompts
{
public:
    enum class Icon { Information, Warning, Critical, None };
    virtual ~Prompts() = default;
    // A Yes/No question; true for Yes.
    virtual bool evetHayir(const QString& caption, const QString& text) = 0;
    // A notice with one OK button.
    virtual void bilgi(const QString& caption, const QString& text) = 0;
    // A notice with one OK button and the given icon; a script that does not tell the
    // icons apart takes it as bilgi.
    virtual void mesaj(Icon icon, const QString& caption, const QString& text)
    {
        (void)icon;
        bilgi(caption, text);
    }
};

// The prompts in use; a test installs its own (nullptr restores the message boxes).
Prompts& prompts();
void installPrompts(Prompts* p);

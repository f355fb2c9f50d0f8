#pragma once

// The modal questions and notices of the program (the login and link replies, the
// staff commands), behind one small interface so that tests script the answers. The
// program's one uses QMessageBox, QInputDialog and QColorDialog, texts always as
// plain text.

#include "widgets/program_title.h"

#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <optional>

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
    // A Yes/No question with the given icon; a script that does not tell the icons
    // apart takes it as evetHayir.
    virtual bool soru(Icon icon, const QString& caption, const QString& text)
    {
        (void)icon;
        return evetHayir(caption, text);
    }
    // An input box with a prompt and a default answer; nothing when it is cancelled.
    // A script that does not answer cancels.
    virtual std::optional<QString> girdi(const QString& caption, const QString& prompt,
                                         const QString& varsayilan)
    {
        (void)caption, (void)prompt, (void)varsayilan;
        return std::nullopt;
    }
    // The colour dialog, opened on `renk` (a Windows colour number, red in the low
    // byte); the chosen colour, nothing when it is cancelled.
    virtual std::optional<int32_t> renkSec(int32_t renk)
    {
        (void)renk;
        return std::nullopt;
    }
};

// The prompts in use; a test installs its own (nullptr restores the message boxes).
Prompts& prompts();
void installPrompts(Prompts* p);

#pragma once

// The modal questions and notices of the login and link replies, behind one small
// interface so that tests script the answers. The program's one uses QMessageBox,
// texts always as plain text.

#include <QString>

class Prompts {
public:
    enum class Icon { Information, Warning };
    virtual ~Prompts() = default;
    // A Yes/No question; true for Yes.
    virtual bool evetHayir(const QString& caption, const QString& text) = 0;
    // A notice with one OK button.
    virtual void bilgi(const QString& caption, const QString& text) = 0;
};

// The prompts in use; a test installs its own (nullptr restores the message boxes).
Prompts& prompts();
void installPrompts(Prompts* p);

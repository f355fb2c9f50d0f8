#pragma once

// uyarilarform, "Uyarı !": the client's small notice that blocks nothing: one line
// of text and "Tamam", kept above the other windows. One shared window serves every
// caller; a notice while one is open replaces its text.

#include <QWidget>

class QLabel;
class QPushButton;

class uyarilarform : public QWidget
{
    Q_OBJECT
public:
    uyarilarform();
    ~uyarilarform() override;

    // Shows `text` (plain text) in the shared window, creating and centring it when
    // it is not open.
    static uyarilarform* goster(const QString& text);
    // The shared window when it is open.
    static uyarilarform* acik();

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

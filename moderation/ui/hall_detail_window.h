#pragma once

// Form22, "Salon detay": the server's hall details (":813"), appended part by part.

#include <QWidget>
#include <array>

class QPlainTextEdit;
class QPushButton;

class Form22 : public QWidget
{
    Q_OBJECT
public:
    // The one window; created on first use when `create`.
    static Form22* instance(bool create = true);

    // Appends each part of the text, followed by two line breaks.
    void detay(const QString& s1);

    QPlainTextEdit* Text1 = nullptr;
    std::array<QPushButton*, 2> FlatButton1{}; // "Tamam", "İptal": both close

    // One window of its kind: reach it through its accessor above.
    Form22();

protected:
    void closeEvent(QCloseEvent* event) override;
};

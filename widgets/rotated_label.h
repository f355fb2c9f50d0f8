#pragma once

// RotatedLabel (ctlRotLabel): a caption in one colour turned by any angle, on a filled
// background with an optional flat or 3-D border, that can size itself to the turned
// text. The table windows' seat labels are four of them. Colours are the system's
// colour values: &H80000000 plus an index names a system colour, anything else is a
// Windows colour number (red in the low byte).

#include <QWidget>
#include <cstdint>

class RotatedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit RotatedLabel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    uint32_t ForeColor() const { return foreColor_; }
    void setForeColor(uint32_t colour);
    uint32_t BackColor() const { return backColor_; }
    void setBackColor(uint32_t colour);
    float Angle() const { return angle_; }
    void setAngle(float degrees);
    int Appearance() const { return appearance_; }
    void setAppearance(int appearance); // 0 flat, 1 3-D, 2 thin 3-D
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style); // 0 none, 1 sunken, other raised
    int Alignment() const { return alignment_; }
    void setAlignment(int alignment); // 0 left, 1 right, 2 centre
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // TranslateColor: a system colour value as the palette gives it, any other as is.
    QColor ceviri(uint32_t colour) const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Applies a change: with AutoSize the control takes the turned text's size at
    // once, so a caller reads the new size right after the write.
    void degisti();
    QSize olcum() const; // the unturned text, in pixels
    int bicim() const;   // Qt's alignment and wrap flags

    QString caption_;
    uint32_t foreColor_ = 0x80000012u;
    uint32_t backColor_ = 0x8000000Fu;
    float angle_ = 0;
    int appearance_ = 0;
    int borderStyle_ = 0;
    int alignment_ = 0;
    bool wordWrap_ = false;
    bool autoSize_ = false;
};

// The rotated seat label and the balloon tip as widgets.
#include "support/qt_printers.h"
#include "widgets/balloon_tip.h"
#include "widgets/rotated_label.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

TEST(RotatedLabelWidget, AutoSizeFollowsTheTurnedTextAtOnce)
{
    RotatedLabel l;
    l.setFont(QFont(QStringLiteral("DejaVu Sans"), 12, QFont::Bold));
    l.setAppearance(1);
    l.setBorderStyle(2);
    l.setAutoSize(true);
    l.setAngle(90);
    l.setCaption(QStringLiteral(" Çağla "));
    // The expected size is measured from the same caption and font, in an unbounded rect aligned
    // top left.
    const QSize text = QFontMetrics(l.font())
                           .boundingRect(QRect(0, 0, 1 << 20, 1 << 20),
                                         Qt::AlignLeft | Qt::AlignTop, QStringLiteral(" Çağla "))
                           .size();
    // With a border, each side gets 4 pixels of inset. Turned by 90 degrees, the width comes from
    // the text's height and the height from its width.
    EXPECT_EQ(l.width(), text.height() + 4);
    EXPECT_EQ(l.height(), text.width() + 4);
    l.setAngle(0);
    EXPECT_EQ(l.width(), text.width() + 4);
    l.setBorderStyle(0); // no border: no inset
    EXPECT_EQ(l.width(), text.width());

    // Without AutoSize the control keeps its size.
    l.setAutoSize(false);
    l.resize(10, 10);
    l.setCaption(QStringLiteral("uzun bir isim"));
    EXPECT_EQ(l.size(), QSize(10, 10));
}

TEST(RotatedLabelWidget, ColoursAndPainting)
{
    RotatedLabel l;
    // Colours with the top bit set and a low value of 0x0F or 0x12 pick palette roles. Plain
    // values read as 0x00BBGGRR, so 0xFF is red, and 0xFFFFFFFF still gives white.
    EXPECT_EQ(l.ceviri(0x8000000Fu), l.palette().color(QPalette::Button));
    EXPECT_EQ(l.ceviri(0x80000012u), l.palette().color(QPalette::ButtonText));
    EXPECT_EQ(l.ceviri(0x000000FFu), QColor(255, 0, 0));
    EXPECT_EQ(l.ceviri(0xFFFFFFFFu), QColor(255, 255, 255));

    l.setAutoSize(true);
    l.setBackColor(0x00FF0000u); // blue
    l.setForeColor(0x0000FFFFu); // yellow
    l.setCaption(QStringLiteral("Ali"));
    QImage img(l.size(), QImage::Format_ARGB32);
    l.render(&img);
    // The corner pixel shows the back colour, and the loop below looks for any yellow pixel drawn
    // by the caption.
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(0, 0, 255));
    bool sari = false;
    for (int y = 0; y < img.height() && !sari; ++y)
        for (int x = 0; x < img.width() && !sari; ++x)
            sari = QColor(img.pixel(x, y)).red() > 200 && QColor(img.pixel(x, y)).green() > 200;
    EXPECT_TRUE(sari);
}

TEST(BalloonTipWidget, BuiltShownUpdatedAndDestroyed)
{
    QWidget parent;
    parent.resize(100, 40);
    BalloonTip tip;
    // The flag word is 17 before building and 289 once built with style 1 and popup-on-demand.
    EXPECT_EQ(tip.bayraklar(), 17);
    tip.setStyle(1);
    tip.setPopupOnDemand(true);
    tip.setTipText(QStringLiteral("Sıra sizde"));
    // CreateToolTip returns 0 and leaves the window hidden until Show is called.
    EXPECT_EQ(tip.CreateToolTip(&parent), 0);
    EXPECT_EQ(tip.bayraklar(), 289);
    ASSERT_TRUE(tip.pencere());
    EXPECT_FALSE(tip.pencere()->isVisible());
    tip.Show(5, 5, &parent);
    EXPECT_TRUE(tip.pencere()->isVisible());

    // On a live tip the title waits for its icon; colours apply at once.
    tip.setTitle(QStringLiteral("Bilgi"));
    EXPECT_TRUE(tip.gosterilenBaslik().isEmpty());
    tip.setIcon(1);
    EXPECT_EQ(tip.gosterilenBaslik(), QStringLiteral("Bilgi"));
    tip.setBackColor(0);
    // A back colour of 0 set on a live tip applies as black at once.
    EXPECT_EQ(tip.zeminRengi(), QColor(Qt::black));

    tip.Destroy();
    // Destroy drops the window, so pencere() returns null afterwards.
    EXPECT_FALSE(tip.pencere());
    tip.Destroy(); // a second call does nothing

    // Colours of 0 at building keep the system's.
    BalloonTip plain;
    plain.CreateToolTip(&parent);
    EXPECT_NE(plain.zeminRengi(), QColor(Qt::black));
}

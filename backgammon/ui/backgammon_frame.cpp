// The backgammon panel's widget (Frame8) and its controls, laid out in twips.
#include "backgammon/ui/backgammon_frame.h"

#include "backgammon/backgammon_panel.h"
#include "backgammon/board_geometry.h"
#include "backgammon/ui/board_canvas.h"
#include "backgammon/ui/board_pictures.h"
#include "core/step_failure.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

namespace backgammon
{

namespace
{

QRect twips(int left, int top, int width, int height)
{
    constexpr int t = geometry::twipsPerPixel;
    // Integer division truncates: 8520 twips becomes 568 pixels, and 1335 becomes 89.
    return QRect(left / t, top / t, width / t, height / t);
}

QFont tahoma(double points, bool bold)
{
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The window's blue behind the buttons, their text yellow or the grey of disabled
// text. A disabled button keeps its text colour, only paler.
QString buttonStyle(bool yellow)
{
    // The same components fill both rgb() and rgba(), so disabled text is the normal colour at
    // alpha 120.
    const QString text = yellow ? QStringLiteral("255,255,0") : QStringLiteral("128,128,128");
    // The hover rule repeats the background so that hovering leaves the button's look unchanged.
    return QStringLiteral("QPushButton{background-color:#5b72ae;color:rgb(%1);border:1px solid "
                          "#34456e;}QPushButton:hover{background-color:#5b72ae;}"
                          "QPushButton:disabled{color:rgba(%1,120);}")
        .arg(text);
}

} // namespace

BackgammonFrame::BackgammonFrame(BackgammonPanel& panel, QWidget* parent)
    : QFrame(parent), panel_(panel)
{
    setObjectName(QStringLiteral("Frame8"));
    // 11415 by 7200 twips is 761 by 480 pixels.
    resize(twips(0, 0, 11415, 7200).size());

    tPicture1 = new BoardCanvas(panel, this);
    // Only the position is set here; BoardCanvas fixes its own size.
    tPicture1->move(twips(2280, 720, 0, 0).topLeft());

    struct Button {
        const char16_t* caption;
        QRect place;
    } const buttons[5] = {
        {u"Geri Al", twips(8400, 5280, 975, 375)},
        {u"Zar At", twips(9360, 1920, 855, 375)},
        {u"Bu Eli Pas Geç", twips(8520, 4680, 1335, 375)},
        {u"Mars Kabul", twips(8520, 3360, 1095, 375)},
        {u"Oyun Kabul", twips(8520, 3840, 1095, 375)},
    };
    // The index i is what ARButton2_Click receives. It must line up with panel_.ARButton2, which
    // yenile reads by the same index.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(buttons[i].caption), this);
        b->setObjectName(QStringLiteral("ARButton2_%1").arg(i));
        b->setFont(tahoma(8.25, true));
        // The buttons never take keyboard focus from a click.
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(buttons[i].place);
        // i is captured by value, so each button reports its own slot.
        connect(b, &QPushButton::clicked, this, [this, i] { panel_.ARButton2_Click(i); });
        ARButton2[size_t(i)] = b;
    }
    // "Bu Eli Pas Geç" is never shown.
    ARButton2[2]->hide();

    for (int i = 0; i < 2; ++i) {
        tImage5[size_t(i)] = new QLabel(this);
        tImage5[size_t(i)]->setObjectName(QStringLiteral("tImage5_%1").arg(i));
        // The two dice sit 360 twips apart, at Left 8520 and 8880.
        tImage5[size_t(i)]->setGeometry(twips(8520 + i * 360, 1920, 330, 330));
    }
    for (int i = 0; i < 4; ++i) {
        Image5[size_t(i)] = new QLabel(this);
        Image5[size_t(i)]->setObjectName(QStringLiteral("Image5_%1").arg(i));
        // The four die slots share the row at Top 2520 and are shown or hidden one by one in
        // yenile.
        Image5[size_t(i)]->setGeometry(twips(8520 + i * 360, 2520, 345, 330));
    }

    Check3 = new QCheckBox(QStringLiteral("Oto. Zar At"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setFont(tahoma(8.25, false));
    Check3->setGeometry(twips(8520, 1440, 1215, 255));
    // A user toggle is written straight into the panel; yenile writes back only when the two
    // differ.
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) { panel_.Check3 = on; });

    // Plain-text labels, bold Tahoma.
    auto label = [this](const char* name, const QString& text, double points, QRect place,
                        const QString& style) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        // PlainText keeps panel strings from being read as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setFont(tahoma(points, true));
        l->setStyleSheet(style);
        l->setGeometry(place);
        return l;
    };
    Label14 = label("Label14", QString(), 9.75, twips(8400, 840, 975, 255),
                    QStringLiteral("color:#ffffff;background:transparent;"));
    Label14->setAlignment(Qt::AlignCenter);
    Label13 = label("Label13", QStringLiteral("Sıra Sizde"), 8.25, twips(2280, 5520, 6015, 255),
                    QStringLiteral("color:#ffffff;background-color:#ff0000;"));
    Label13->setAlignment(Qt::AlignCenter);
    // Label11_4 gets an empty style sheet and so keeps the default look.
    Label11_4 = label("Label11_4", QString(), 8.25, twips(4920, 6000, 1215, 375), QString());

    // Every panel change refreshes all controls. The board canvas also repaints itself on the same
    // signal.
    connect(&panel_, &BackgammonPanel::changed, this, &BackgammonFrame::yenile);
    // This first call brings the new widgets in line with the panel before it changes.
    yenile();
}

void BackgammonFrame::yenile()
{
    guarded([&] {
        for (size_t i = 0; i < ARButton2.size(); ++i) {
            const BackgammonPanel::Button& b = panel_.ARButton2[i];
            ARButton2[i]->setEnabled(b.enabled);
            // The acceptance buttons are grey until they are first offered.
            const bool yellow = i < 3 || b.yellow;
            // The "yellow" property remembers the last style applied, so the style sheet is set
            // again only when the colour flips. It is invalid on the first call.
            const QVariant was = ARButton2[i]->property("yellow");
            if (!was.isValid() || was.toBool() != yellow) {
                ARButton2[i]->setStyleSheet(buttonStyle(yellow));
                ARButton2[i]->setProperty("yellow", yellow);
            }
        }
        for (size_t i = 0; i < tImage5.size(); ++i)
            tImage5[i]->setPixmap(pictures::die(panel_.tImage5[i]));
        for (size_t i = 0; i < Image5.size(); ++i) {
            Image5[i]->setPixmap(pictures::die(panel_.Image5[i].picture));
            Image5[i]->setVisible(panel_.Image5[i].visible);
        }
        if (Check3->isChecked() != panel_.Check3) Check3->setChecked(panel_.Check3);
        Label14->setText(panel_.Label14);
        Label13->setVisible(panel_.Label13);
        Label11_4->setText(panel_.Label11_4);
        // The board is repainted together with the controls.
        tPicture1->update();
    });
}

} // namespace backgammon

// Form3: the new-table dialog.
#include "lobby/ui/new_table_window.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "widgets/form_building.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>

using forms::lobiRengi;
using forms::px;
using forms::tekPencere;

namespace
{
// The open dialog, if any. It goes null on deletion and is cleared by closeEvent on close.
QPointer<Form3> theDialog;
} // namespace

Form3* Form3::instance(bool create)
{
    // Hands theDialog to forms::tekPencere along with `create`, so both entry points share one
    // dialog.
    return tekPencere(theDialog, create);
}

void Form3::unload()
{
    // Deletes outright. Deleting a null pointer when no dialog exists does nothing, and the
    // QPointer goes null with the widget.
    delete theDialog.data();
}

Form3* Form3::yeniMasa()
{
    // Shown first, then switched to mode "1". goster() copies the mode into the caption state and
    // the hidden Label2.
    Form3* d = instance();
    d->show();
    d->state_.mode = QStringLiteral("1");
    d->goster();
    return d;
}

Form3* Form3::masaAyarlari(int table, bool sahibi)
{
    Form3* d = instance();
    d->show();
    // ayarlar2 loads the table's record and kilitle locks the controls for a non-owner. Each of
    // them already redraws; the final goster() covers the owner path too.
    d->state_.mode = QStringLiteral("2");
    d->ayarlar2(table);
    if (!sahibi) d->kilitle();
    d->goster();
    return d;
}

Form3::Form3() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(7200), px(5400));
    lobiRengi(this);

    // Builds one label, registers it in Label1 at `index` and scales the given rectangle with px.
    auto label = [&](QWidget* parent, int index, const QString& text, QRect twips) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QStringLiteral("Label1_%1").arg(index));
        l->setGeometry(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height()));
        Label1[size_t(index)] = l;
        return l;
    };
    // A tick box with its label beside it.
    auto kutu = [&](QWidget* parent, const char* name, int labelIndex, const QString& text, int x,
                    int y, int labelWidth) {
        auto* c = new QCheckBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(px(x), px(y), px(240), px(240));
        label(parent, labelIndex, text, QRect(x + 300, y, labelWidth, 240));
        return c;
    };

    auto* label3 = new QLabel(QStringLiteral("Masa İsmi :"), this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setGeometry(px(120), px(150), px(1100), px(300));
    Text1 = new QLineEdit(QStringLiteral("Yeni Masa"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(px(1260), px(120), px(5800), px(330));

    auto* frame4 = new QGroupBox(QStringLiteral("Oyun Türü"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    frame4->setGeometry(px(120), px(540), px(3300), px(4740));
    auto* frame1 = new QFrame(frame4);
    frame1->setObjectName(QStringLiteral("Frame1_0"));
    frame1->setFrameShape(QFrame::HLine);
    frame1->setGeometry(px(60), px(4020), px(3180), px(30));
    // Button ids equal option indices, so the group and the Option1 array agree.
    options_ = new QButtonGroup(this);
    for (int i = 0; i < lobby::YeniMasa::optionCount; ++i) {
        auto* o = new QRadioButton(lobby::YeniMasa::secenekAdi(i), frame4);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // The two pot games sit under the separator line.
        const int row = i < 13 ? i : i + 1;
        // For example, option 12 sits at 270 + 285×12 = 3690. Option 13 takes row 14, at 270 +
        // 285×14 = 4260, which is below the separator line at 4020.
        o->setGeometry(px(120), px(270 + 285 * row), px(3060), px(270));
        options_->addButton(o, i);
        Option1[size_t(i)] = o;
        connect(o, &QRadioButton::clicked, this, [this, i] { guarded([&] { Option1_Click(i); }); });
    }

    auto* frame3 = new QGroupBox(QStringLiteral("Oyun Ayarları"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    frame3->setGeometry(px(3540), px(540), px(3540), px(2100));
    Check2 = kutu(frame3, "Check2", 1, QStringLiteral("Eşli"), 120, 300, 1300);
    Check1 = kutu(frame3, "Check1", 0, QStringLiteral("Cezali"), 1800, 300, 1300);
    Check6 = kutu(frame3, "Check6", 5, QStringLiteral("Çanak"), 120, 660, 1300);
    Check8 = kutu(frame3, "Check8", 7, QStringLiteral("Turnuva"), 1800, 660, 1300);
    Check7 = kutu(frame3, "Check7", 6, QStringLiteral("Tek El"), 120, 1020, 1300);
    label(frame3, 9, QStringLiteral("El Sayısı"), QRect(120, 1500, 1300, 300));
    Combo1 = new QComboBox(frame3);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setGeometry(px(1500), px(1440), px(1900), px(330));

    auto* frame2 = new QGroupBox(QStringLiteral("Masa Ayarları"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setGeometry(px(3540), px(2760), px(3540), px(2520));
    Check3 = kutu(frame2, "Check3", 2, QStringLiteral("Sohbet Açık"), 120, 300, 3000);
    Check4 = kutu(frame2, "Check4", 3, QStringLiteral("İzleyiciye Açık"), 120, 660, 3000);
    Check5 =
        kutu(frame2, "Check5", 4, QStringLiteral("Oynamak için davet gerekli"), 120, 1020, 3000);
    Command1 = new QPushButton(QStringLiteral("Tamam"), frame2);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(px(240), px(1800), px(1400), px(420));
    Command2 = new QPushButton(QStringLiteral("İptal"), frame2);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(px(1900), px(1800), px(1400), px(420));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->hide();

    // The user's changes go into the state; the rules answer through goster().
    const std::array<std::pair<QCheckBox*, lobby::Kutu*>, 5> plain = {{{Check1, &state_.check1},
                                                                       {Check2, &state_.check2},
                                                                       {Check3, &state_.check3},
                                                                       {Check4, &state_.check4},
                                                                       {Check5, &state_.check5}}};
    // Structured bindings cannot be captured directly in a C++17 lambda, hence `kutu = kutu`.
    // These boxes only record the tick; no rule runs and nothing is redrawn.
    for (auto [widget, kutu] : plain)
        connect(widget, &QCheckBox::toggled, this, [kutu = kutu](bool on) { kutu->checked = on; });
    connect(Check6, &QCheckBox::toggled, this, [this](bool on) { state_.check6.checked = on; });
    // Tournament and single-hand choices change other fields through the rules, so the whole state
    // is shown again.
    connect(Check8, &QCheckBox::toggled, this, [this](bool on) {
        guarded([&] {
            state_.turnuvaSec(on);
            goster();
        });
    });
    connect(Check7, &QCheckBox::toggled, this, [this](bool on) {
        guarded([&] {
            state_.tekElSec(on);
            goster();
        });
    });
    // `activated` and `textEdited` fire only on user action, not on the programmatic
    // setCurrentIndex and setText in goster(), so redrawing does not feed back into the state.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { state_.elSec(i); });
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& t) { state_.name = t; });
    connect(Command1, &QPushButton::clicked, this, [this] { guarded([&] { Command1_Click(); }); });
    // Cancel closes, and WA_DeleteOnClose then deletes the dialog, so the next opening builds a
    // fresh state.
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    goster();
}

void Form3::goster()
{
    const lobby::YeniMasa& s = state_;
    setWindowTitle(s.caption);
    Label2->setText(s.mode);
    {
        // setText is skipped when the text is unchanged, since even equal text would reset the
        // cursor and undo history while the user types.
        const QSignalBlocker block(Text1);
        if (Text1->text() != s.name) Text1->setText(s.name);
        Text1->setEnabled(s.nameEnabled);
    }
    // Exclusivity is lifted while buttons are set, because an exclusive group will not let its
    // checked button be unchecked. Without this, no option could be shown as unselected when
    // s.option matches none.
    options_->setExclusive(false);
    for (int i = 0; i < lobby::YeniMasa::optionCount; ++i) {
        QRadioButton* o = Option1[size_t(i)];
        const QSignalBlocker block(o);
        o->setChecked(i == s.option);
        o->setEnabled(s.optionEnabled[size_t(i)]);
        o->setVisible(s.optionVisible[size_t(i)]);
    }
    options_->setExclusive(true);

    const std::array<std::tuple<QCheckBox*, const lobby::Kutu*, int>, 8> boxes = {
        {{Check1, &s.check1, 0},
         {Check2, &s.check2, 1},
         {Check3, &s.check3, 2},
         {Check4, &s.check4, 3},
         {Check5, &s.check5, 4},
         {Check6, &s.check6, 5},
         {Check7, &s.check7, 6},
         {Check8, &s.check8, 7}}};
    // Each label is hidden along with its box.
    for (auto [widget, kutu, label] : boxes) {
        const QSignalBlocker block(widget);
        widget->setChecked(kutu->checked);
        widget->setEnabled(kutu->enabled);
        widget->setVisible(kutu->visible);
        Label1[size_t(label)]->setVisible(kutu->visible);
    }
    Label1[0]->setText(s.label1_0);
    Label1[9]->setText(s.label1_9);

    // The blocker lasts to the end of the function. The list is rebuilt on every redraw, and the
    // placeholder text shows when comboIndex is -1.
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    Combo1->addItems(s.comboEntries);
    Combo1->setPlaceholderText(s.comboText);
    Combo1->setCurrentIndex(s.comboIndex);
    Combo1->setEnabled(s.comboEnabled);

    // Tamam's availability comes entirely from the rules' state.
    Command1->setEnabled(s.tamamEnabled);
}

void Form3::Option1_Click(int index)
{
    state_.oyunSec(index);
    goster();
}

void Form3::ayarlar2(int table)
{
    // The record comes from the table records for `table`, and the rules fill the state from it.
    state_.ayarlar2(lobby::tableRecords().masaayaral(table));
    goster();
}

void Form3::kilitle()
{
    state_.kilitle();
    goster();
}

bool Form3::salonayar()
{
    // Checks the choice against the hall's settings. goster() shows any caption the rules set, and
    // the answer is returned for the caller to act on.
    const bool allowed = state_.salonayar(Module1::state().salonayarlari);
    goster();
    return allowed;
}

void Form3::gonder(const QString& anahtar)
{
    // istek builds the request from the prefix and the hall settings. It yields nothing when the
    // rules refuse.
    const auto request = state_.istek(anahtar, Module1::state().salonayarlari);
    goster();
    if (!request) return; // refused: the caption says why, the window stays open
    Module1::gonder(*request);
    // Closing after sending also deletes the dialog.
    close();
}

void Form3::ayarlar()
{
    gonder(QStringLiteral("OPEN "));
}
void Form3::ayarlar1()
{
    gonder(QStringLiteral("MOPEN "));
}

void Form3::Command1_Click()
{
    // Any mode other than "1" or "2" sends nothing.
    if (state_.mode == u"1")
        ayarlar();
    else if (state_.mode == u"2")
        ayarlar1();
}

void Form3::closeEvent(QCloseEvent* event)
{
    // Cleared only while the pointer still names this dialog, so a newer one is not forgotten.
    if (theDialog == this) theDialog.clear();
    QWidget::closeEvent(event);
}

// Form16: the staff operation dialog.
#include "moderation/ui/operation_dialog.h"

#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/step_failure.h"
#include "moderation/moderation_hooks.h"
#include "moderation/operation_codes.h"
#include "moderation/ui/staff_list_window.h"
#include "moderation/ui/staff_send.h"
#include "widgets/form_building.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace
{
// Guarded pointer to the single operation dialog. It becomes null when the dialog is deleted,
// whether by close or by unload.
QPointer<Form16> theDialog;

using forms::twips;
} // namespace

Form16* Form16::instance(bool create)
{
    return forms::lobiPenceresi(theDialog, create);
}

// Deletes directly, without closeEvent; the QPointer nulls itself on destruction. With no dialog
// loaded, data() is null and the delete does nothing.
void Form16::unload()
{
    delete theDialog.data();
}

Form16::Form16()
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form16"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(forms::px(6015), forms::px(3270));
    forms::lobiRengi(this);

    Frame1_1 = new QFrame(this);
    Frame1_1->setObjectName(QStringLiteral("Frame1_1"));
    Frame1_1->setGeometry(twips(-120, 0, 6135, 3255));
    forms::lobiRengi(Frame1_1);

    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    // Creates one label and stores it in Label6 at the given index. The index, not the call order
    // 2, 1, 0, 3, decides each label's role.
    auto etiket = [&](int i, QRect r) {
        auto* l = new QLabel(Frame1_1);
        l->setObjectName(QStringLiteral("Label6_%1").arg(i));
        l->setTextFormat(Qt::PlainText);
        l->setFont(tahoma);
        l->setGeometry(r);
        Label6[size_t(i)] = l;
    };
    etiket(2, twips(960, 600, 3855, 615));
    Label6[2]->setWordWrap(true);
    etiket(1, twips(960, 1440, 1215, 255));
    etiket(0, twips(960, 1920, 1215, 255));
    // Label6[3] stays hidden: it carries the operation code as text from ac to Flatbutton1_Click,
    // which reads it back to build the message.
    etiket(3, twips(0, 0, 600, 255));
    QFont kalin = tahoma;
    kalin.setBold(true);
    Label6[3]->setFont(kalin);
    Label6[3]->hide();
    Label1 = new QLabel(Frame1_1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Label1 stays hidden too; its text is passed to islemMesaji as the hours value.
    Label1->hide();

    for (int i = 0; i < 2; ++i) {
        auto* t = new QLineEdit(Frame1_1);
        t->setObjectName(QStringLiteral("Text4_%1").arg(i));
        t->setFont(tahoma);
        t->setGeometry(twips(2280, i == 0 ? 1440 : 1920, 2655, 285));
        Text4[size_t(i)] = t;
    }
    Flatbutton1[0] = new QPushButton(QStringLiteral("Tamam"), Frame1_1);
    Flatbutton1[0]->setObjectName(QStringLiteral("Flatbutton1_4"));
    Flatbutton1[0]->setGeometry(twips(1080, 2400, 1455, 375));
    Flatbutton1[1] = new QPushButton(QStringLiteral("İptal"), Frame1_1);
    Flatbutton1[1]->setObjectName(QStringLiteral("Flatbutton1_5"));
    Flatbutton1[1]->setGeometry(twips(3360, 2400, 1575, 375));
    // Adding 4 maps buttons 0 and 1 onto the element numbers 4 and 5 that Flatbutton1_Click tests.
    for (int i = 0; i < 2; ++i)
        connect(Flatbutton1[size_t(i)], &QPushButton::clicked, this,
                [this, i] { guarded([&] { Flatbutton1_Click(i + 4); }); });
    // The constructor only builds the controls; all captions and box states come from tasarim, the
    // same reset that each opener runs.
    tasarim();
}

void Form16::tasarim()
{
    setWindowTitle(QStringLiteral("Yönetici Paneli"));
    Label6[2]->setText(QStringLiteral("İşlem : "));
    Label6[1]->setText(QStringLiteral("Nickname :"));
    Label6[0]->setText(QStringLiteral("Puan :"));
    Label6[0]->hide();
    Label6[3]->clear();
    Label1->setText(QStringLiteral("Label1"));
    Text4[0]->clear();
    Text4[1]->clear();
    // The value box's limit, echo mode and visibility are reset here because ac may have set a
    // password echo, another limit or a visible row for the previous operation.
    Text4[1]->setMaxLength(6);
    Text4[1]->setEchoMode(QLineEdit::Normal);
    Text4[1]->hide();
}

Form16* Form16::ac(const QString& kod, const QString& islem, const QString& etiket,
                   const QString& deger)
{
    // The dialog is shown before it is reset, and the reset comes before the new values are
    // written. Leftovers of an earlier opening are therefore cleared, then overwritten.
    Form16* w = instance();
    w->show();
    w->raise();
    w->tasarim();
    w->Label6[3]->setText(kod);
    w->Label6[2]->setText(islem);
    w->Label6[1]->setText(etiket);
    w->Text4[0]->setText(deger);
    return w;
}

Form16* Form16::ac(const moderation::IslemAcici& a)
{
    QString deger;
    // The first box's filling depends on dolgu: IslemNick takes the hooks' islemnick, Sabit takes
    // a.sabit, and any other value leaves it empty.
    if (a.dolgu == moderation::IslemAcici::IslemNick) {
        deger = moderation::hooks().islemnick();
    } else if (a.dolgu == moderation::IslemAcici::Sabit) {
        deger = a.sabit;
    }
    // Code 6 names its operation in the window's caption.
    Form16* w = ac(QString::number(a.kod), a.kod == 6 ? QStringLiteral("İşlem : ") : a.islemMetni,
                   a.ilkEtiket, deger);
    if (a.kod == 6) w->setWindowTitle(a.islemMetni);
    // The value row is revealed only when a value label is given. Otherwise it stays hidden from
    // tasarim, although it still receives the limit below.
    if (!a.degerEtiketi.isEmpty()) {
        w->Label6[0]->setText(a.degerEtiketi);
        w->Label6[0]->show();
        w->Text4[1]->show();
    }
    w->Text4[1]->setMaxLength(a.degerSiniri);
    // Password echo is only ever switched on here; tasarim switches it back to Normal at the next
    // opening.
    if (a.sifre) w->Text4[1]->setEchoMode(QLineEdit::Password);
    if (!a.sure.isEmpty()) w->Label1->setText(a.sure);
    return w;
}

void Form16::Flatbutton1_Click(int index)
{
    if (index == 5) {
        close();
        return;
    }
    if (index != 4) return;
    // Without a link this returns before anything is cleared or closed, so the typed values
    // survive for another try.
    if (!moderation::ui::baglantiVar()) return;
    // An empty value box goes out as "0". For example, code 22 with nothing typed sends "0" as its
    // value.
    if (Text4[1]->text().isEmpty()) Text4[1]->setText(QStringLiteral("0"));
    const QString kod = Label6[3]->text();
    // Code 22 asks for a list: the list window is emptied for its answer.
    if (kod == u"22") guarded([] { Form17::instance()->ListView1->clear(); });
    // islemMesaji yields no message for some inputs. Nothing is sent then, yet the dialog still
    // clears its password box and closes below.
    guarded([&] {
        if (const auto m = moderation::islemMesaji(kod, Text4[0]->text(), Text4[1]->text(),
                                                   Label1->text(), moderation::ui::kullaniciId))
            Module1::gonder(*m);
    });
    // A password typed here does not outlive the dialog's controls.
    Text4[1]->clear();
    close();
}

void Form16::closeEvent(QCloseEvent* event)
{
    // Only the registered dialog clears the slot, so a stale instance closing late cannot forget a
    // newer one.
    if (theDialog == this) theDialog.clear();
    QWidget::closeEvent(event);
}

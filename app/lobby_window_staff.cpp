// Form1's staff side: the staff menus built from the authority's tree, the authority
// codes and replies that show them, the target of the next staff command and the
// staff popup on the user list.
#include "app/lobby_window.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "moderation/authority.h"
#include "moderation/ban_rules.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QMenu>
#include <QMouseEvent>
#include <QTreeWidget>

namespace
{

// Passes the user list's mouse-downs to Form1.ListView2_MouseDown; the list goes on
// handling them as usual.
class KullaniciListesiFareSuzgeci final : public QObject
{
public:
    KullaniciListesiFareSuzgeci(Form1& lobi, QObject* parent) : QObject(parent), lobi_(lobi) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* e = static_cast<QMouseEvent*>(event);
            const Qt::MouseButton button = e->button();
            const QPoint pos = e->position().toPoint();
            guarded([&] { lobi_.ListView2_MouseDown(button, pos); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form1& lobi_;
};

// The radio items whose handlers are the lobby's own (lobby_window_media.cpp).
bool lobininOgesi(const QString& ad)
{
    return ad == u"salonradyoac" || ad == u"radyoyukapat" || ad == u"radyoistekhattiekle" ||
           ad == u"radyoadresi";
}

} // namespace

void Form1::createStaffMenus()
{
    // A new lobby starts with nothing of the authority shown.
    moderation::yetkiMenuleri() = {};
    islemnick.clear();

    auto popup = [](QWidget* owner, const char* name, const QString& title) {
        auto* m = new QMenu(title, owner);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };
    ymanu = popup(this, "ymanu", QStringLiteral("ymanu"));
    QHash<QString, QMenu*> menus{{QStringLiteral("ymanu"), ymanu}};
    for (const moderation::MenuOgesi& o : moderation::menuAgaci()) {
        QMenu* ust = menus.value(QLatin1String(o.ust));
        if (!ust) continue;
        if (o.ayracOnce) ust->addSeparator();
        const QString ad = QLatin1String(o.ad);
        const QString yazi = QString::fromUtf16(o.yazi);
        if (o.altMenu) {
            QMenu* m = popup(ust, o.ad, yazi);
            ust->addMenu(m);
            menus.insert(ad, m);
        } else {
            QAction* a = ust->addAction(yazi);
            a->setObjectName(ad);
            if (!lobininOgesi(ad))
                connect(a, &QAction::triggered, this,
                        [this, ad] { guarded([&] { staffMenuClick(ad); }); });
        }
    }
    adminkomutlari = menus.value(QStringLiteral("adminkomutlari"));
    Denetmenmenu = menus.value(QStringLiteral("Denetmenmenu"));
    webmastermenu = menus.value(QStringLiteral("webmastermenu"));

    if (ListView2)
        ListView2->viewport()->installEventFilter(
            new KullaniciListesiFareSuzgeci(*this, ListView2));
}

namespace
{

// Shows what the authority state shows; the state only ever adds to it.
void menuleriUygula(Form1& f)
{
    if (!f.ymanu) return;
    const moderation::YetkiMenuleri& y = moderation::yetkiMenuleri();
    for (size_t g = 0; g < size_t(moderation::Gizli::Sayi); ++g) {
        const QString ad = QLatin1String(moderation::gizliAdi(moderation::Gizli(g)));
        if (!y.gorunur(ad)) continue;
        if (auto* a = f.ymanu->findChild<QAction*>(ad)) a->setVisible(true);
    }
}

} // namespace

void Form1::yetkibelirle(int yetkikodu)
{
    moderation::yetkiMenuleri().yetkibelirle(yetkikodu, Module1::state());
    menuleriUygula(*this);
}

void Form1::yetkiYaniti(int yanit)
{
    moderation::yetkiMenuleri().yanit(yanit);
    menuleriUygula(*this);
}

int16_t Form1::yetkisorgu() const
{
    return Module1::state().yetkidurumu;
}

void Form1::islemnickim(const QString& nick)
{
    islemnick = nick;
}

void Form1::ymanuAc(const QPoint& global)
{
    if (ymanu && yetkisorgu() == 1) ymanu->popup(global);
}

void Form1::ListView2_MouseDown(Qt::MouseButton button, const QPoint& pos)
{
    if (yetkisorgu() != 1 || !ListView2) return;
    // The row under the pointer is the target. Beside the rows there is nobody to
    // act on: no popup, and the earlier target stays for the windows that set it.
    const QTreeWidgetItem* row = ListView2->itemAt(pos);
    if (!row) return;
    islemnickim(row->text(0));
    if (button == Qt::RightButton) ymanuAc(ListView2->viewport()->mapToGlobal(pos));
}

bool Form1::offlinebanoyuncu(const QString& nick)
{
    return moderation::offlinebanoyuncu(girennickler(), nick);
}

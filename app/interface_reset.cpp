#include "app/interface_reset.h"

#include "app/hall_actions.h"
#include "app/lobby_window.h"
#include "app/table_windows.h"
#include "core/step_failure.h"
#include "tables/table_state.h"
#include "widgets/prompts.h"

#include <QHash>
#include <QPushButton>
#include <QTreeWidget>

namespace Module4 {
namespace {

const QStringList& knownTargets()
{
    static const QStringList names{
        QStringLiteral("Form2"),  QStringLiteral("Form3"),  QStringLiteral("Form4"),
        QStringLiteral("Form24"), QStringLiteral("Form9"),  QStringLiteral("Form10"),
        QStringLiteral("Form11"), QStringLiteral("Form14"), QStringLiteral("Form15"),
        QStringLiteral("Form16"), QStringLiteral("Form17"), QStringLiteral("salonyonetim"),
        QStringLiteral("Form19"), QStringLiteral("List1"),  QStringLiteral("List2"),
        QStringLiteral("List3")};
    return names;
}

QHash<QString, std::function<void()>>& steps()
{
    static QHash<QString, std::function<void()>> registered;
    return registered;
}

std::function<void(int16_t)>& tableCloser()
{
    static std::function<void(int16_t)> closer;
    return closer;
}

void run(const QString& target)
{
    const auto it = steps().constFind(target);
    if (it != steps().constEnd() && *it) {
        const auto action = *it; // the action may register again while it runs
        guarded(action);
    }
}

void clearList(QTreeWidget* list)
{
    if (list)
        list->clear();
}

} // namespace

bool sifirlamaAdimi(const QString& target, std::function<void()> action)
{
    if (!knownTargets().contains(target))
        return false;
    steps().insert(target, std::move(action));
    return true;
}

void masaPenceresiKapatici(std::function<void(int16_t)> closer) { tableCloser() = std::move(closer); }

void arayuzusifirla()
{
    Form1* f = lobbyWindow();

    // The server's questions and the staff commands still open belong to the link
    // that ends here: an answer to them must not reach the next one.
    guarded([] { Prompts::baglantiKutulariniKapat(); });

    // 1 to 3: the secondary windows; the hall managers' chat is hidden, not unloaded.
    for (const char* form : {"Form2", "Form3", "Form4", "Form24", "Form9", "Form10", "Form11",
                             "Form14", "Form15", "Form16", "Form17", "salonyonetim", "Form19"})
        run(QLatin1String(form));

    // 4: every seat button.
    if (f)
        guarded([&] {
            for (QPushButton* b : f->Command5)
                if (b)
                    b->hide();
        });

    // 5: every open table window, closed by the program (nothing is sent).
    guarded([&] {
        const std::vector<int16_t> open = Module1::tableState().acikmasaguncelle(1, 0);
        for (const int16_t table : open) {
            // One window that fails to close must not keep the others open: their
            // entries are already gone from the open-table list.
            guarded([&] {
                if (tableCloser())
                    tableCloser()(table);
                else if (f)
                    f->actions().masapenceresikapat(table);
            });
        }
    });
    // The user is at no table now: a window that stays built (one the server's
    // messages built hidden after its close) keeps no clock that plays or sends.
    guarded([] { Module1::masaSaatleriniDurdur(); });

    // The sounds still waiting belong to what was just closed.
    if (f)
        f->sesKuyrugu.clear();

    // 6: the lists, in their order.
    if (f)
        guarded([&] { clearList(f->ListView4); });
    run(QStringLiteral("List1"));
    if (f)
        guarded([&] { clearList(f->ListView1); });
    run(QStringLiteral("List2"));
    if (f)
        guarded([&] { clearList(f->ListView2); });
    run(QStringLiteral("List3"));
    if (f)
        guarded([&] { clearList(f->ListView3); });
}

} // namespace Module4

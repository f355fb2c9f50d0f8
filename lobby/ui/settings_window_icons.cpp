// Form2.iconyap: the user list's badge-and-avatar icons.
#include "lobby/ui/settings_window.h"

#include "core/step_failure.h"
#include "widgets/image_list.h"
#include "widgets/rank_pictures.h"

#include <QPainter>

int Form2::iconyap(int rozet, int avatar)
{
    return imageList2().composed(rozet, avatar, [&] {
        const QPixmap resim = drawn::avatarResmi(avatar);
        if (resim.isNull()) throw StepFailure("no picture for this avatar");
        // Every icon starts from a clear surface, so no badge of an earlier call remains.
        QPixmap yuzey(32, 16);
        yuzey.fill(Qt::transparent);
        QPainter p(&yuzey);
        if (rozet < 13) {
            const QPixmap r = drawn::rozetResmi(rozet);
            if (!r.isNull()) p.drawPixmap(0, 0, r);
        }
        p.drawPixmap(QRect(16, 0, 16, 16), resim, QRect(0, 0, 16, 16));
        p.end();
        return yuzey;
    });
}

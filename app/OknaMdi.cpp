/*
 * Wraps a window's content in a scroll area, and after each resize of the MDI viewport passes the
 * normal windows' geometry through PrizpusobPlose.
 */
#include "app/OknaMdi.h"

#include "document/Nastaveni.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>

QScrollArea* PosuvnyObsah(QWidget* Obsah)
{
    auto* Posuvnik = new QScrollArea(Obsah->parentWidget());
    Posuvnik->setObjectName(Obsah->objectName() + QStringLiteral("Posuvnik"));
    Posuvnik->setFrameShape(QFrame::NoFrame);
    Posuvnik->setWidgetResizable(true);
    // The scroll area becomes the owner and parent of Obsah, which is why the old parent is read
    // first.
    Posuvnik->setWidget(Obsah);
    return Posuvnik;
}

// As a child of the area, the object goes away with it.
TOknaVPlose::TOknaVPlose(QMdiArea& Plocha) : QObject(&Plocha), m_Plocha(Plocha), m_Viewport(Plocha.viewport())
{
    m_Viewport->installEventFilter(this);
}

bool TOknaVPlose::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    // Compared with the viewport kept from the start: the area may be going already.
    if (Objekt == m_Viewport && Udalost->type() == QEvent::Resize) Prizpusob();
    return QObject::eventFilter(Objekt, Udalost);
}

void TOknaVPlose::Prizpusob()
{
    const QRect Plocha = m_Viewport->rect();
    for (QMdiSubWindow* Okno : m_Plocha.subWindowList()) {
        // Minimized and maximized windows have no normal geometry to correct.
        if (Okno->isHidden() || Okno->isMinimized() || Okno->isMaximized()) continue;
        const QRect Misto = PrizpusobPlose(Okno->geometry(), Plocha);
        if (Misto != Okno->geometry()) Okno->setGeometry(Misto);
    }
}

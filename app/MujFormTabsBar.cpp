/*
 * Keeps m_okna and the tabs in step, so that one index means the same window in both. Windows come
 * in through the viewport's child events and are followed by Sleduj; their own show, hide, title
 * and icon events then reach eventFilter, which adds, removes or relabels tabs. Changes made from
 * code run with the bar's signals blocked. Activation comes from the area through AktivniZmeneno
 * and goes back to it only on a click.
 */
#include "app/MujFormTabsBar.h"

#include <QChildEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>

TMujFormTabsBar::TMujFormTabsBar(QMdiArea* oblast, QWidget* parent)
    : QTabBar(parent), m_oblast(oblast), m_plocha(oblast->viewport())
{
    setObjectName(QStringLiteral("MujFormTabsBar1"));
    setDocumentMode(true);
    setExpanding(false);
    setDrawBase(true);
    setElideMode(Qt::ElideRight);
    // Children are added to the area's viewport; every one is followed from then on.
    m_oblast->viewport()->installEventFilter(this);
    // Windows added before the filter was installed sent their child events unnoticed, so they are
    // picked up here.
    for (QMdiSubWindow* okno : m_oblast->subWindowList())
        Sleduj(okno);
    connect(m_oblast, &QMdiArea::subWindowActivated, this, &TMujFormTabsBar::AktivniZmeneno);
    connect(this, &QTabBar::tabBarClicked, this, &TMujFormTabsBar::ZalozkaVybrana);
}

void TMujFormTabsBar::Sleduj(QMdiSubWindow* okno)
{
    // One window can arrive by both ChildAdded and ChildPolished; it must be connected once.
    if (m_sledovana.contains(okno)) return;
    m_sledovana.append(okno);
    okno->installEventFilter(this);
    // Here okno serves only as an address. Its guard in m_okna may already be null, in which case
    // OdeberOkno finds nothing and UklidZnicena removes the tab.
    connect(okno, &QObject::destroyed, this, [this, okno] {
        m_sledovana.removeOne(okno);
        OdeberOkno(okno);
        UklidZnicena();
    });
    if (!okno->isHidden()) Pridej(okno);
}

bool TMujFormTabsBar::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Windows send events while they are being destroyed: only pointers are compared until
    // an event is known to come from a live child.
    if (objekt == m_plocha) {
        // Added once constructed (addSubWindow), or polished before it is first shown.
        if (udalost->type() == QEvent::ChildAdded || udalost->type() == QEvent::ChildPolished) {
            if (auto* okno = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(udalost)->child()))
                Sleduj(okno);
        }
        return false;
    }
    if (!m_sledovana.contains(objekt)) return false;
    switch (udalost->type()) {
    // The ToParent events tell of the window's own showing and hiding, so hiding the whole main
    // window does not drop the tabs.
    case QEvent::ShowToParent:
        Pridej(static_cast<QMdiSubWindow*>(objekt));
        break;
    case QEvent::HideToParent:
        OdeberOkno(objekt);
        break;
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
        if (const int i = ZalozkaOkna(objekt); i >= 0) {
            setTabText(i, OknoZalozky(i)->windowTitle());
            setTabIcon(i, OknoZalozky(i)->windowIcon());
        }
        break;
    default:
        break;
    }
    return false;
}

void TMujFormTabsBar::Pridej(QMdiSubWindow* okno)
{
    if (ZalozkaOkna(okno) >= 0) return;
    const QSignalBlocker blok(this);
    m_okna.append(okno);
    addTab(okno->windowIcon(), okno->windowTitle());
    // The window may have been activated before it had a tab, when AktivniZmeneno found nothing to
    // select.
    if (m_oblast->activeSubWindow() == okno) setCurrentIndex(count() - 1);
}

void TMujFormTabsBar::OdeberOkno(const QObject* okno)
{
    const int i = ZalozkaOkna(okno);
    if (i < 0) return;
    const QSignalBlocker blok(this);
    m_okna.removeAt(i);
    removeTab(i);
}

void TMujFormTabsBar::UklidZnicena()
{
    // Guards emptied before their window's last signal leave nothing behind.
    for (int i = m_okna.size() - 1; i >= 0; --i) {
        // Going from the end keeps the indices still to be visited valid after a removal.
        if (m_okna.at(i)) continue;
        const QSignalBlocker blok(this);
        m_okna.removeAt(i);
        removeTab(i);
    }
}

void TMujFormTabsBar::Odeber(QWidget* Form)
{
    for (int i = 0; i < m_okna.size(); ++i) {
        QMdiSubWindow* okno = OknoZalozky(i);
        if (okno && (okno == Form || okno->widget() == Form)) {
            OdeberOkno(okno);
            return;
        }
    }
}

void TMujFormTabsBar::ZmenaPoradi()
{
    // The stacking order lists the topmost child last; "number 1" is the one below it.
    const QList<QMdiSubWindow*> okna = m_oblast->subWindowList(QMdiArea::StackingOrder);
    if (okna.size() < 2) return;
    // With A, B, C stacked and C on top, this takes index 1, which is B.
    QMdiSubWindow* druhe = okna.at(okna.size() - 2);
    if (ZalozkaOkna(druhe) < 0) return;
    // Tabs B, A, C become A, C, B. The removal can change the current tab, so the active one is
    // selected again below.
    OdeberOkno(druhe);
    Pridej(druhe);
    if (const int i = ZalozkaOkna(m_oblast->activeSubWindow()); i >= 0) {
        const QSignalBlocker blok(this);
        setCurrentIndex(i);
    }
}

QMdiSubWindow* TMujFormTabsBar::OknoZalozky(int index) const
{
    // The cast holds because Pridej appends nothing but QMdiSubWindow objects.
    return index >= 0 && index < m_okna.size() ? static_cast<QMdiSubWindow*>(m_okna.at(index).data())
                                               : nullptr;
}

int TMujFormTabsBar::ZalozkaOkna(const QObject* okno) const
{
    // Without this, null would match an emptied guard.
    if (!okno) return -1;
    for (int i = 0; i < m_okna.size(); ++i) {
        if (m_okna.at(i).data() == okno) return i;
    }
    return -1;
}

void TMujFormTabsBar::AktivniZmeneno(QMdiSubWindow* okno)
{
    const int i = ZalozkaOkna(okno);
    if (i < 0) return;
    const QSignalBlocker blok(this);
    setCurrentIndex(i);
}

void TMujFormTabsBar::ZalozkaVybrana(int index)
{
    QMdiSubWindow* okno = OknoZalozky(index);
    // A click beside the tabs gives index -1 and ends here.
    if (!okno) return;
    if (okno->isMinimized()) okno->showMaximized();
    m_oblast->setActiveSubWindow(okno);
}

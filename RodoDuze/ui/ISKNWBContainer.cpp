/*
 * Passes main-frame navigations, new-window requests and right clicks of a web view to callbacks
 * set by the owning window. A new-window request gets a throwaway page that catches one address,
 * queues it for the callback and deletes itself.
 */
#include "RodoDuze/ui/ISKNWBContainer.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QWebEngineContextMenuRequest>

namespace {

// Lives until its first address is known, hands it on and goes.
class TPrechodnaStranka : public QWebEnginePage
{
public:
    TPrechodnaStranka(QObject* AOwner, std::function<void(const QUrl&)> APrijemce)
        : QWebEnginePage(AOwner), m_prijemce(std::move(APrijemce))
    {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        // The page lives on until deleteLater takes effect and may be asked again; the flag lets
        // just the first address through.
        if (!m_predano) {
            m_predano = true;
            // Handed on from the event loop: the receiver may open windows and boxes.
            QMetaObject::invokeMethod(
                parent(), [p = m_prijemce, url] { p(url); }, Qt::QueuedConnection);
            deleteLater();
        }
        // Refusing keeps the throwaway page from loading anything itself.
        return false;
    }

private:
    std::function<void(const QUrl&)> m_prijemce;
    bool m_predano = false;
};

} // namespace

TISKNWebPage::TISKNWebPage(QObject* AOwner) : QWebEnginePage(AOwner) {}

bool TISKNWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // Frames inside a page load without asking the window.
    if (!isMainFrame || !PredNavigaci) return true;
    return PredNavigaci(url);
}

QWebEnginePage* TISKNWebPage::createWindow(WebWindowType)
{
    if (!NoveOkno) return nullptr;
    return new TPrechodnaStranka(this, NoveOkno);
}

TISKNWebView::TISKNWebView(QWidget* AOwner) : QWebEngineView(AOwner), m_stranka(new TISKNWebPage(this))
{
    setPage(m_stranka);
}

void TISKNWebView::contextMenuEvent(QContextMenuEvent* Udalost)
{
    const QWebEngineContextMenuRequest* Pozadavek = lastContextMenuRequest();
    UkazMenu(Udalost->globalPos(), Pozadavek ? Pozadavek->linkUrl() : QUrl());
    Udalost->accept();
}

void TISKNWebView::UkazMenu(const QPoint& Misto, const QUrl& Odkaz)
{
    // Runs before the popup so that the window can enable the commands that fit this link.
    if (PredMenu) PredMenu(Odkaz);
    if (m_menu) m_menu->popup(Misto);
}

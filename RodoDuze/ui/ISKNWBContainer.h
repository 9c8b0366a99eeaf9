#pragma once
// The browser of a viewer window: the window, not the engine, decides where a link leads and
// what the context menu offers.

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>

class QMenu;

// Hands every navigation to the window before the engine follows it; a new-window request
// gets a transient page whose first address goes to the window.
class TISKNWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit TISKNWebPage(QObject* AOwner);

    // Given the address; false keeps the engine where it is.
    std::function<bool(const QUrl& Adresa)> PredNavigaci;
    // Given the first address of a page that asked for a new window; no handler refuses it.
    std::function<void(const QUrl& Adresa)> NoveOkno;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
};

// Shows the window's own menu on a right click, never the engine's; without a menu none.
class TISKNWebView : public QWebEngineView
{
    Q_OBJECT
public:
    explicit TISKNWebView(QWidget* AOwner);

    TISKNWebPage* Stranka() const { return m_stranka; }
    void SetPopupMenu(QMenu* AMenu) { m_menu = AMenu; }
    // Called with the link under the pointer (empty when none) before the menu shows.
    std::function<void(const QUrl& Odkaz)> PredMenu;
    // Shows the menu as a right click at the point does.
    void UkazMenu(const QPoint& Misto, const QUrl& Odkaz);

protected:
    void contextMenuEvent(QContextMenuEvent* Udalost) override;

private:
    TISKNWebPage* m_stranka;
    QMenu* m_menu = nullptr;
};

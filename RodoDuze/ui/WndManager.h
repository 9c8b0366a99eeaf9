#pragma once
// Keeps a program's windows of one kind in a list, numbers them (numbers are never reused) and
// tells every window when the list changes.

#include <QEvent>
#include <QList>
#include <QWidget>

#include <functional>

class TWndManager
{
public:
    // Posted to every listed window when a window is added or removed.
    static QEvent::Type UdalostSeznamuOken();

    // Makes the windows of the kind with the factory.
    explicit TWndManager(std::function<QWidget*()> AClassName);
    virtual ~TWndManager();
    TWndManager(const TWndManager&) = delete;
    TWndManager& operator=(const TWndManager&) = delete;

    const QList<QWidget*>& WndList() const { return FWndList; }
    // A new window from the factory, shown and listed.
    virtual QWidget* NewForm();
    // A window not listed raises.
    virtual void RemoveForm(QWidget* F);
    // Gives the window the current number (its "Tag"), lists it and notifies.
    void AddForm(QWidget* F);
    void NotifyForms() const;

    // The number the manager gave the window.
    static int Tag(const QWidget* F);

private:
    int FStaticCnt = 0;
    QList<QWidget*> FWndList;
    std::function<QWidget*()> FClassName;
};

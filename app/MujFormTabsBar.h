#pragma once
// The main window's tab bar: one tab per shown MDI child, in the order they were shown,
// following the active child and activating the child whose tab is clicked.

#include <QList>
#include <QPointer>
#include <QTabBar>

class QMdiArea;
class QMdiSubWindow;

class TMujFormTabsBar : public QTabBar
{
    Q_OBJECT
public:
    explicit TMujFormTabsBar(QMdiArea* oblast, QWidget* parent = nullptr);

    // Moves the tab of the child second from the top to the end (the main window calls it
    // once at its first showing, so the input window's tab comes first).
    void ZmenaPoradi();
    // Removes the tab of the child that holds Form (or is Form).
    void Odeber(QWidget* Form);

    QMdiSubWindow* OknoZalozky(int index) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Sleduj(QMdiSubWindow* okno);
    void Pridej(QMdiSubWindow* okno);
    void OdeberOkno(const QObject* okno);
    void UklidZnicena();
    int ZalozkaOkna(const QObject* okno) const;
    void AktivniZmeneno(QMdiSubWindow* okno);
    void ZalozkaVybrana(int index);

    QMdiArea* m_oblast;
    const QObject* m_plocha; // the area's viewport, compared only: it may be mid-destruction
    QList<const QObject*> m_sledovana;
    QList<QPointer<QObject>> m_okna; // parallel to the tabs
};

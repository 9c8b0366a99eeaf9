#pragma once
// What makes the main window's children fit the area they get: their content scrolls where the
// area is smaller than the content needs, and they stay inside the area when it shrinks.

#include <QObject>

class QMdiArea;
class QScrollArea;
class QWidget;

// Obsah inside a scroll area without a frame: it takes all the room the scroll area gets and
// scrolls when it gets less than it needs. The scroll area takes Obsah's place (a page, a
// window's layout).
QScrollArea* PosuvnyObsah(QWidget* Obsah);

// Keeps the windows of an MDI area inside it: when the area shrinks, each window in its normal
// state moves and shrinks so that it lies within the area again. Maximised windows follow the
// area by themselves; minimised ones stay where the area lines them up.
class TOknaVPlose : public QObject
{
public:
    explicit TOknaVPlose(QMdiArea& Plocha);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    void Prizpusob();

    QMdiArea& m_Plocha;
    QWidget* m_Viewport;
};

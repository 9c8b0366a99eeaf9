#pragma once
// The read-only area edit of the query dialogs and the area chooser: it shows the names of the
// checked areas, and typing in it selects areas by the start of their names (the typed part in
// bold). Enter keeps the selection, Esc restores the one from before the typing.

#include "RodoDuze/RychlyVyberKU.h"

#include <QTextEdit>

class TKatuzeEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TKatuzeEdit(QWidget* parent = nullptr);

    void SetKatuzeList(TKatuzeList* AKatuzeList);
    TKatuzeList* KatuzeList() const { return FVyber.KatuzeList(); }
    // Shows the names of the checked areas in normal type.
    void ZobrazNazvy();
    bool Probiha() const { return FVyber.Probiha(); }

    // One line high.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Every change of the shown text: the checks of the list may have changed.
    void VyberKU(TKatuzeList* AKatuzeList);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void ZobrazVyber();
    void Ukonci();

    TRychlyVyberKU FVyber;
};

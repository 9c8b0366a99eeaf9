#pragma once
// The area chooser "Výběr katastrálních území": a list of every area, selected when checked,
// with the type-ahead edit below it. OK checks exactly the selected areas.

#include "RodoDuze/ISKNKatuze.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class TKatuzeEdit;

class TKatuzeDlg : public QDialog
{
    Q_OBJECT
public:
    TKatuzeDlg(QWidget* AOwner, TKatuzeList& AKatuzeList);
    ~TKatuzeDlg() override;

    void accept() override;

    QListWidget* ListBox() const { return m_seznam; }
    TKatuzeEdit* RychlyVyber() const { return m_edit; }
    QPushButton* btnVse() const { return m_btnVse; }
    QPushButton* btnNic() const { return m_btnNic; }

private:
    // The list box selects exactly the checked areas.
    void PrevezmiVyber();
    void UlozVyber();

    TKatuzeList& FKatuzeList;
    QListWidget* m_seznam;
    TKatuzeEdit* m_edit;
    QPushButton* m_btnVse;
    QPushButton* m_btnNic;
};

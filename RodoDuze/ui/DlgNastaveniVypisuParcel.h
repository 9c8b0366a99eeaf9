#pragma once
// The parcel-list settings "Parametry výpisu": the kind of list and whether it has the summary
// and the legal relations.

#include "RodoDuze/ISKNKonfigurace.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

class TNastaveniVypisuParcelDlg : public QDialog
{
    Q_OBJECT
public:
    // OK writes the three values into AKonfigurace; nullptr throws EISKNChyba.
    TNastaveniVypisuParcelDlg(QWidget* AOwner, TNastaveniVypisu* AKonfigurace);

    void accept() override;

    QRadioButton* rbTyp(TTypVypisuParcel Typ) const;
    QCheckBox* chbSumarizace() const { return m_chbSumarizace; }
    QCheckBox* chbPravniVztahy() const { return m_chbPravniVztahy; }

private:
    TNastaveniVypisu& FKonfigurace;
    QButtonGroup* m_typ;
    QCheckBox* m_chbSumarizace;
    QCheckBox* m_chbPravniVztahy;
};

#pragma once
// The viewer's settings dialog "Nastavení": the SQL time-out, how outside addresses open,
// hiding the window and staying on top. OK stores them and saves the configuration.

#include "RodoDuze/ISKNKonfigurace.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

class TNastaveniDlg : public QDialog
{
    Q_OBJECT
public:
    TNastaveniDlg(QWidget* AOwner, TISKNKonfigurace& AKonfigurace);

    void accept() override;

    QLineEdit* edTimeOut() const { return m_edTimeOut; }
    QCheckBox* chkNovyProhlizec() const { return m_chkNovyProhlizec; }
    QCheckBox* chkSkryvatOkno() const { return m_chkSkryvatOkno; }
    QCheckBox* chkStayOnTop() const { return m_chkStayOnTop; }

private:
    TISKNKonfigurace& FKonfigurace;
    QLineEdit* m_edTimeOut;
    QCheckBox* m_chkNovyProhlizec;
    QCheckBox* m_chkSkryvatOkno;
    QCheckBox* m_chkStayOnTop;
};

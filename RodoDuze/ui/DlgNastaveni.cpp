/*
 * Shows four settings in widgets and writes them back only after OK has passed the check of the
 * time-out. The constructor copies the configuration into the widgets; accept() goes the other way
 * and then saves. Cancel runs QDialog::reject, so the configuration stays as it was.
 */
#include "RodoDuze/ui/DlgNastaveni.h"

#include "document/HlaseniVypoctu.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNastaveniDlg::TNastaveniDlg(QWidget* AOwner, TISKNKonfigurace& AKonfigurace)
    : QDialog(AOwner), FKonfigurace(AKonfigurace), m_edTimeOut(new QLineEdit(this)),
      m_chkNovyProhlizec(new QCheckBox(QStringLiteral("Odkazy otevírat v novém prohlížeči"), this)),
      m_chkSkryvatOkno(new QCheckBox(QStringLiteral("Skrývat okno"), this)),
      m_chkStayOnTop(new QCheckBox(QStringLiteral("Vždy navrchu (projeví se při příštím spuštění)"), this))
{
    setWindowTitle(QStringLiteral("Nastavení"));
    m_chkNovyProhlizec->setToolTip(
        QStringLiteral("Odkaz vedoucí na Internet se otevře v samostném prohlížeči."));
    m_chkSkryvatOkno->setToolTip(
        QStringLiteral("Při vyvolání funkce \"Zobrazení parcely\" v ZARNu se skryje okno aplikace."));
    m_edTimeOut->setText(QString::number(FKonfigurace.TimeOut));
    m_chkNovyProhlizec->setChecked(FKonfigurace.OtevritVNovemProhlizeci);
    m_chkSkryvatOkno->setChecked(FKonfigurace.SkryvatOkno);
    m_chkStayOnTop->setChecked(FKonfigurace.StayOnTop);

    auto* limit = new QFormLayout;
    limit->addRow(QStringLiteral("Časový limit SQL dotazy [ms]:"), m_edTimeOut);
    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    tlacitka->addButton(QStringLiteral("&Zrušit"), QDialogButtonBox::RejectRole);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addLayout(limit);
    rozlozeni->addWidget(m_chkNovyProhlizec);
    rozlozeni->addWidget(m_chkSkryvatOkno);
    rozlozeni->addWidget(m_chkStayOnTop);
    rozlozeni->addWidget(tlacitka);
    // The layout keeps the dialog at its size hint, so the user cannot resize it.
    rozlozeni->setSizeConstraint(QLayout::SetFixedSize);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &TNastaveniDlg::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TNastaveniDlg::accept()
{
    bool ok = false;
    // toInt clears ok for an empty text, for "30 s" and for a number beyond int such as
    // 3000000000. The result alone cannot show this, because a failure returns 0.
    const int limit = m_edTimeOut->text().toInt(&ok);
    if (!ok) {
        ZobrazChybu(QStringLiteral("Chybně zadaný časový limit. Opakujte prosím zadání."));
        m_edTimeOut->setFocus();
        // Returns before the first write and without QDialog::accept(), so the dialog stays open
        // and no setting is half stored.
        return;
    }
    FKonfigurace.TimeOut = limit;
    FKonfigurace.OtevritVNovemProhlizeci = m_chkNovyProhlizec->isChecked();
    FKonfigurace.SkryvatOkno = m_chkSkryvatOkno->isChecked();
    FKonfigurace.StayOnTop = m_chkStayOnTop->isChecked();
    // A failed save is only reported: the dialog still closes as accepted, and the new values stay
    // in the configuration object in memory.
    if (!FKonfigurace.SaveConfiguration()) ZobrazChybu(QStringLiteral("Nepodařilo se uložit konfiguraci."));
    QDialog::accept();
}

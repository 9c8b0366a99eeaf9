/*
 * Runs the common life of a query dialog around a private copy of the area list. Showing copies
 * the reference list, hands the copy to the area edit and then calls PriZobrazeni. OK goes through
 * accept, where KontrolaZadani must succeed before UlozDoKonfigurace stores anything, and then
 * through done, which may write the area choice back to the reference list. Cancel reaches done as
 * well, but with a result that writes nothing back.
 */
#include "RodoDuze/ui/DlgBase.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNDB.h"
#include "RodoDuze/ISKNEntity.h"
#include "RodoDuze/UmisteniOkna.h"
#include "RodoDuze/ui/DlgKatuze.h"
#include "RodoDuze/ui/KatuzeEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

// Platne tells whether the text was a parcel number, so callers test it before they use the parts.
TRozborParcCisla::TRozborParcCisla(const QString& Text)
{
    Platne = TISKNParcela::AnalyzaParcCisla(Text, Citatel, Jmenovatel, Dil, StavebniParcelaZadanim,
                                            PKParcelaZadanim, PridelParcelaZadanim);
}

TBaseDlg::TBaseDlg(QWidget* AOwner)
    : QDialog(AOwner), m_obsah(new QVBoxLayout),
      m_skupinaKatuze(new QGroupBox(QStringLiteral("Katastrální území"), this)),
      m_katuzeEdit(new TKatuzeEdit(m_skupinaKatuze)),
      m_btnKatuze(new QPushButton(QStringLiteral("&Vybrat..."), m_skupinaKatuze)),
      m_btnOK(new QPushButton(QStringLiteral("&OK"), this)),
      m_btnZrusit(new QPushButton(QStringLiteral("Zrušit"), this)),
      m_btnNapoveda(new QPushButton(QStringLiteral("Nápověda"), this))
{
    auto* katuze = new QHBoxLayout(m_skupinaKatuze);
    katuze->addWidget(m_katuzeEdit, 1);
    katuze->addWidget(m_btnKatuze);

    m_btnOK->setDefault(true);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(m_btnOK);
    tlacitka->addWidget(m_btnZrusit);
    tlacitka->addWidget(m_btnNapoveda);

    auto* rozlozeni = new QVBoxLayout(this);
    // m_obsah joins the dialog while still empty; a subclass fills it later, from its own
    // constructor.
    rozlozeni->addLayout(m_obsah);
    rozlozeni->addWidget(m_skupinaKatuze);
    rozlozeni->addLayout(tlacitka);
    // The dialog keeps to the size its contents ask for, and the user cannot resize it.
    rozlozeni->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_btnKatuze, &QPushButton::clicked, this, &TBaseDlg::VyberKatuze);
    connect(m_btnOK, &QPushButton::clicked, this, &TBaseDlg::accept);
    connect(m_btnZrusit, &QPushButton::clicked, this, &TBaseDlg::reject);
}

TBaseDlg::~TBaseDlg()
{
    // The edit outlives the dialog's own list and may still show it when it loses the focus.
    m_katuzeEdit->SetKatuzeList(nullptr);
}

void TBaseDlg::setVisible(bool visible)
{
    // Showing a dialog that is already visible keeps the choices made so far. The exception leaves
    // before QDialog::setVisible, so the dialog stays hidden.
    if (visible && !isVisible()) {
        if (!FRefKatuzeList) throw EISKNChyba(QStringLiteral("CHYBA: nebyl přiřazen referenční seznam KÚ"));
        // A fresh copy: choices cancelled with the dialog never reach the window.
        FKatuzeList.Assign(FRefKatuzeList);
        m_katuzeEdit->SetKatuzeList(&FKatuzeList);
        PriZobrazeni();
    }
    QDialog::setVisible(visible);
}

void TBaseDlg::showEvent(QShowEvent* e)
{
    // Placed with its final size, before it appears.
    const QScreen* obrazovka = parentWidget() ? parentWidget()->screen() : screen();
    // Spontaneous events come from the window system, such as restoring a minimised window, and
    // must not move a dialog the user has placed.
    if (obrazovka && !e->spontaneous()) {
        const std::optional<QRect> vlastnik =
            parentWidget() ? std::optional<QRect>(parentWidget()->window()->frameGeometry()) : std::nullopt;
        const QRect umisteni = UmisteniDialogu(frameGeometry(), vlastnik, obrazovka->availableGeometry());
        // resize takes the size without the frame, while umisteni includes it. A 400 wide dialog
        // in a 416 wide frame, placed at 416, gets 400 - 416 + 416 = 400.
        resize(size() - frameGeometry().size() + umisteni.size());
        move(umisteni.topLeft());
    }
    QDialog::showEvent(e);
}

void TBaseDlg::ObnovKatuze()
{
    m_katuzeEdit->ZobrazNazvy();
}

void TBaseDlg::VyberKatuze()
{
    TKatuzeDlg dialog(this, FKatuzeList);
    if (dialog.exec() == QDialog::Accepted) ObnovKatuze();
}

void TBaseDlg::accept()
{
    if (!KontrolaZadani()) return;
    UlozDoKonfigurace();
    QDialog::accept();
}

// The equal counts keep the choice from being carried over to a reference list of another length.
void TBaseDlg::done(int r)
{
    // Exactly one area chosen becomes the window's current area; several only restrict this search.
    if (r == QDialog::Accepted && FRefKatuzeList && FKatuzeList.PraveJednoKU() &&
        FKatuzeList.Count() == FRefKatuzeList->Count())
        FRefKatuzeList->NastavChecked(FKatuzeList);
    QDialog::done(r);
}

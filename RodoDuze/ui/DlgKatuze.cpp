/*
 * Lets the user check areas in a list that belongs to the caller. Rows and FKatuzeList are tied by
 * index: PrevezmiVyber copies the Checked flags to the row selection, and UlozVyber copies them
 * back on confirmation. The quick edit works on the same FKatuzeList, and its signal makes the
 * rows follow the flags again. The caller's list must therefore outlive the dialog and keep its
 * length and order while the dialog is open.
 */
#include "RodoDuze/ui/DlgKatuze.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ui/KatuzeEdit.h"
#include "document/HlaseniVypoctu.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Under this role a row holds the index of its area in FKatuzeList.
constexpr int RoleKatuze = Qt::UserRole;

} // namespace

TKatuzeDlg::TKatuzeDlg(QWidget* AOwner, TKatuzeList& AKatuzeList)
    : QDialog(AOwner), FKatuzeList(AKatuzeList), m_seznam(new QListWidget(this)),
      m_edit(new TKatuzeEdit(this)), m_btnVse(new QPushButton(QStringLiteral("+"), this)),
      m_btnNic(new QPushButton(QStringLiteral("-"), this))
{
    setWindowTitle(QStringLiteral("Výběr katastrálních území"));
    // Several areas can be checked at once, so the list box has to allow more than one selected
    // row.
    m_seznam->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < FKatuzeList.Count(); ++i) {
        auto* polozka = new QListWidgetItem(FKatuzeList.Items(i)->Nazev, m_seznam);
        polozka->setData(RoleKatuze, i);
    }
    PrevezmiVyber();

    auto* rychly = new QLabel(QStringLiteral("&Rychlý výběr"), this);
    rychly->setBuddy(m_edit);
    m_btnVse->setToolTip(QStringLiteral("Vybrat vše"));
    m_btnNic->setToolTip(QStringLiteral("Zrušit výběr"));
    auto* tlacitkaVyberu = new QHBoxLayout;
    tlacitkaVyberu->addWidget(m_btnVse);
    tlacitkaVyberu->addWidget(m_btnNic);
    tlacitkaVyberu->addStretch();

    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    tlacitka->addButton(QStringLiteral("&Zrušit"), QDialogButtonBox::RejectRole);

    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(m_seznam);
    rozlozeni->addLayout(tlacitkaVyberu);
    rozlozeni->addWidget(rychly);
    rozlozeni->addWidget(m_edit);
    rozlozeni->addWidget(tlacitka);

    m_edit->SetKatuzeList(&FKatuzeList);
    // The rows are reset from the Checked flags, so a selection made by hand and not yet stored is
    // replaced.
    connect(m_edit, &TKatuzeEdit::VyberKU, this, &TKatuzeDlg::PrevezmiVyber);
    // These two buttons change only the selection of rows; the Checked flags wait for UlozVyber.
    connect(m_btnVse, &QPushButton::clicked, m_seznam, &QListWidget::selectAll);
    connect(m_btnNic, &QPushButton::clicked, m_seznam, &QListWidget::clearSelection);
    connect(m_seznam, &QListWidget::itemDoubleClicked, this, [this] {
        UlozVyber();
        QDialog::accept();
    });
    connect(tlacitka, &QDialogButtonBox::accepted, this, &TKatuzeDlg::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &TKatuzeDlg::reject);
    resize(360, 420);
}

TKatuzeDlg::~TKatuzeDlg()
{
    // The edit, losing the focus as the dialog goes, must not reach the dialog any more.
    disconnect(m_edit, nullptr, this, nullptr);
}

void TKatuzeDlg::PrevezmiVyber()
{
    for (int i = 0; i < FKatuzeList.Count(); ++i) {
        QListWidgetItem* polozka = i < m_seznam->count() ? m_seznam->item(i) : nullptr;
        // Row i must carry index i. Sorting the list box, or an area added to FKatuzeList after
        // the rows were made, ends in this exception instead of selecting the wrong area.
        if (!polozka || polozka->data(RoleKatuze).toInt() != i)
            throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se přenést výběr."));
        polozka->setSelected(FKatuzeList.Items(i)->Checked);
    }
}

void TKatuzeDlg::UlozVyber()
{
    // Flags are cleared as well as set: with three areas and only row 1 selected, Checked becomes
    // false, true, false.
    for (int i = 0; i < m_seznam->count(); ++i) {
        const QListWidgetItem* polozka = m_seznam->item(i);
        FKatuzeList.Items(polozka->data(RoleKatuze).toInt())->Checked = polozka->isSelected();
    }
}

void TKatuzeDlg::accept()
{
    // Tested before UlozVyber, so a refused OK leaves the Checked flags untouched and the dialog
    // open.
    if (m_seznam->selectedItems().isEmpty()) {
        ZobrazChybu(QStringLiteral("Je třeba vybrat alespoň jedno KÚ."));
        return;
    }
    UlozVyber();
    QDialog::accept();
}

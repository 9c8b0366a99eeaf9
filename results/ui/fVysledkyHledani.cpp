// Find and replace in the active result table.

#include "platform/MessageBox.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fVysledkyImpl.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Keeps a find dialog and a replace dialog open beside the results window and runs both against
// the active table. A button packs the typed text and the two check boxes into a THledani and
// hands it to NajdiDalsi or Nahrad of the window. Those let the grid's Hledej move the current
// cell to a match, so the current cell is the search position that successive clicks share.
// Changed text goes back through the grid's VlozText. Nothing is searched while the descriptive
// field is shown.
void Informace(const QString& Text)
{
    platform::ask(
        {QStringLiteral("Informace"), Text, platform::MessageIcon::Information, platform::MessageButton::Ok});
}

const QString NenalezenoText = QStringLiteral("Hledaný text nenalezen! ");

// The find dialog, and with a replacement text the replace dialog; it stays open beside the
// window and acts on the active table.
class THledaniDialog : public QDialog
{
public:
    // The dialog is a child of the window, so the reference captured by the button handlers stays
    // valid as long as the dialog exists. m_novy is created for the replace form alone and stays
    // null in the find form, whose buttons do not touch it.
    THledaniDialog(TVysledky& Okno, bool Nahrazovat) : QDialog(&Okno)
    {
        setWindowTitle(Nahrazovat ? QStringLiteral("Nahradit") : QStringLiteral("Najít"));
        setObjectName(Nahrazovat ? QStringLiteral("DialogNahrad") : QStringLiteral("DialogHledej"));
        auto* l = new QVBoxLayout(this);
        auto* f = new QFormLayout;
        m_text = new QLineEdit(this);
        f->addRow(QStringLiteral("&Najít:"), m_text);
        if (Nahrazovat) {
            m_novy = new QLineEdit(this);
            f->addRow(QStringLiteral("Nahradit &čím:"), m_novy);
        }
        l->addLayout(f);
        m_velikost = new QCheckBox(QStringLiteral("&Rozlišovat malá a velká písmena"), this);
        m_cele = new QCheckBox(QStringLiteral("&Celý obsah buňky"), this);
        l->addWidget(m_velikost);
        l->addWidget(m_cele);
        auto* tlacitka = new QDialogButtonBox(this);
        auto* dalsi = tlacitka->addButton(QStringLiteral("Najít &další"), QDialogButtonBox::ActionRole);
        dalsi->setDefault(true);
        connect(dalsi, &QPushButton::clicked, this, [this, &Okno] { Okno.NajdiDalsi(Hledani(true)); });
        if (Nahrazovat) {
            auto* jeden = tlacitka->addButton(QStringLiteral("Na&hradit"), QDialogButtonBox::ActionRole);
            auto* vse = tlacitka->addButton(QStringLiteral("Nahradit &vše"), QDialogButtonBox::ActionRole);
            connect(jeden, &QPushButton::clicked, this,
                    [this, &Okno] { Okno.Nahrad(Hledani(false), m_novy->text(), false); });
            connect(vse, &QPushButton::clicked, this,
                    [this, &Okno] { Okno.Nahrad(Hledani(false), m_novy->text(), true); });
        }
        tlacitka->addButton(QStringLiteral("Zavřít"), QDialogButtonBox::RejectRole);
        connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
        l->addWidget(tlacitka);
    }

private:
    THledani Hledani(bool Dalsi) const
    {
        THledani h;
        h.Text = m_text->text();
        h.RozlisovatVelikost = m_velikost->isChecked();
        h.CelaSlova = m_cele->isChecked();
        // True from the find button and false from both replace buttons, so that a replacement may
        // take the cell that is already current.
        h.DalsiVyskyt = Dalsi;
        return h;
    }

    QLineEdit* m_text = nullptr;
    QLineEdit* m_novy = nullptr;
    QCheckBox* m_velikost = nullptr;
    QCheckBox* m_cele = nullptr;
};

} // namespace

void TVysledky::UkazHledani(bool Nahrazovat)
{
    if (AktualniStrana() == StranaPopPol) return;
    // The two dialogs are made on first use and kept. Closing one merely hides it, so the text and
    // the check boxes are still there when it is shown again.
    QPointer<QDialog>& dialog = Nahrazovat ? d->DialogNahrad : d->DialogHledej;
    if (!dialog) dialog = new THledaniDialog(*this, Nahrazovat);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void TVysledky::ZavriHledani()
{
    for (QDialog* dialog : {d->DialogHledej.data(), d->DialogNahrad.data()})
        if (dialog) dialog->hide();
}

bool TVysledky::NajdiDalsi(const THledani& Hledani)
{
    // The page is tested besides the pointer because AktGrid can point at a table while the
    // descriptive field is shown: printing from that page sets it to GridVykaz.
    if (!AktGrid || AktualniStrana() == StranaPopPol) return false;
    if (AktGrid->Hledej(Hledani)) return true;
    Informace(NenalezenoText);
    return false;
}

int TVysledky::Nahrad(const THledani& Hledani, const QString& Novy, bool Vse)
{
    if (!AktGrid || AktualniStrana() == StranaPopPol) return 0;
    TMujGrid& g = *AktGrid;
    TTabulkaVysledku& t = g.Tabulka();
    const Qt::CaseSensitivity velikost = Hledani.RozlisovatVelikost ? Qt::CaseSensitive : Qt::CaseInsensitive;
    THledani h = Hledani;
    h.DalsiVyskyt = false;
    // Moves the current cell one to the right, or to the start of the next row. With 5 columns,
    // column 4 of row 2 leads to column 0 of row 3. Past the last row it returns to the first cell
    // when Dokola is set; otherwise it returns false and leaves the current cell where it was.
    const auto naDalsi = [&g, &t](bool Dokola) {
        int c = g.currentIndex().column() + 1;
        int r = g.currentIndex().row();
        if (c >= t.ColCount()) {
            c = 0;
            ++r;
        }
        if (r >= t.RowCount()) {
            if (!Dokola) return false;
            r = 0;
        }
        g.setCurrentIndex(g.model()->index(r, c));
        return true;
    };
    if (!Vse) {
        if (!g.Hledej(h)) {
            Informace(NenalezenoText);
            return 0;
        }
        const QModelIndex b = g.currentIndex();
        QString text = t.Text(b.column(), b.row());
        // Just the first occurrence is replaced here: "1" by "3" turns "1/2/1" into "3/2/1", while
        // the pass over the whole table below would give "3/2/3".
        const qsizetype kde = text.indexOf(h.Text, 0, velikost);
        if (kde >= 0) g.VlozText(text.replace(kde, h.Text.size(), Novy));
        // Steps off the changed cell, so the next click goes on from the following one.
        naDalsi(true);
        return 1;
    }
    // One pass from the first cell to the last: every matching cell once.
    g.setCurrentIndex(g.model()->index(0, 0));
    int pocet = 0;
    while (g.Hledej(h)) {
        const QModelIndex b = g.currentIndex();
        g.VlozText(QString(t.Text(b.column(), b.row())).replace(h.Text, Novy, velikost));
        ++pocet;
        // Without this step a replacement that contains the searched text, such as "a" by "aa",
        // would match the same cell again and the loop would not end.
        if (!naDalsi(false)) break;
    }
    if (pocet > 0)
        Informace(QStringLiteral("Nahrazen text v ") + QString::number(pocet) + QStringLiteral(" buňkách."));
    else
        Informace(NenalezenoText);
    g.viewport()->update();
    return pocet;
}

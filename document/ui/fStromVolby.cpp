/*
 * Shows a two-level tree modally and turns the chosen node into a text for a combo box, the
 * clipboard or both. Vyber leads the way: Spust runs the dialog, VybranyText finds the current
 * node and its parent, and the derived class's TextVolby decides how the two are written. The
 * static helpers split and join node texts so that derived classes can build their lists and their
 * texts from them.
 */
#include "document/ui/fStromVolby.h"
#include "platform/ui/ModalniBeh.h"

#include "document/ui/DeseTextu.h"
#include "platform/Clipboard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tree closes the chooser with OK on a double click of the left button only.
class TStromSDvojklikem : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;
    // May stay empty; the handler tests it before calling.
    std::function<void()> PriDvojkliku;

protected:
    void mouseDoubleClickEvent(QMouseEvent* Udalost) override
    {
        QTreeWidget::mouseDoubleClickEvent(Udalost);
        if (Udalost->button() == Qt::LeftButton && PriDvojkliku) PriDvojkliku();
    }
};

} // namespace

TStromVolby::TStromVolby(const QString& Titulek, const TStrom& Strom, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Titulek);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* strom = new TStromSDvojklikem(this);
    // Capturing this is sound because the tree is a child of the dialog and goes with it.
    strom->PriDvojkliku = [this] { accept(); };
    TreeView1 = strom;
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    // Otherwise a double click on a type would also unfold or fold its branch while choosing it.
    TreeView1->setExpandsOnDoubleClick(false);
    TreeView1->setUniformRowHeights(true);
    for (const auto& [druh, vyuziti] : Strom) {
        auto* uzel = new QTreeWidgetItem(TreeView1, {druh});
        for (const QString& v : vyuziti)
            new QTreeWidgetItem(uzel, {v});
    }
    TreeView1->setMinimumSize(fontMetrics().averageCharWidth() * 36, fontMetrics().height() * 22);

    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(TreeView1);
    rozvrzeni->addWidget(TlacitkaOKStorno(this));
}

// "3 bez čp/če" gives the code "3" and the name "bez čp/če". Without leading digits the code is
// empty and the whole trimmed text is the name.
void TStromVolby::RozdelUzel(const QString& Text, QString& Kod, QString& Nazev)
{
    qsizetype i = 0;
    while (i < Text.size() && Text.at(i).isDigit())
        ++i;
    Kod = Text.left(i);
    Nazev = Text.mid(i).trimmed();
}

// An empty Rodic marks a level-0 node: "2 č.e." gives "č.e.". The use "garáž" under it gives
// "2/garáž" with the code and "č.e./garáž" with the name.
QString TStromVolby::TextUzlu(const QString& Uzel, const QString& Rodic, TPredpona Predpona)
{
    QString kod, nazev;
    if (Rodic.isEmpty()) {
        RozdelUzel(Uzel, kod, nazev);
        return nazev;
    }
    RozdelUzel(Rodic, kod, nazev);
    return (Predpona == TPredpona::Kod ? kod : nazev) + QLatin1Char('/') + Uzel;
}

QStringList TStromVolby::Vyuziti(std::initializer_list<const char*> Polozky)
{
    QStringList seznam;
    for (const char* p : Polozky)
        seznam.append(QString::fromUtf8(p));
    return seznam;
}

void TStromVolby::NastavSpusteni(TSpusteni Funkce)
{
    TModalniBeh<TStromVolby>::Nastav(std::move(Funkce));
}

int TStromVolby::Spust()
{
    // Clears the result of an earlier run, as the same dialog object can be run repeatedly.
    setResult(QDialog::Rejected);
    TreeView1->setFocus(Qt::OtherFocusReason);
    return TModalniBeh<TStromVolby>::Spust(*this);
}

// The tree is built once and keeps its current node, so a later run starts from the previous
// choice.
QString TStromVolby::VybranyText() const
{
    const QTreeWidgetItem* uzel = TreeView1->currentItem();
    if (!uzel) return {};
    const QTreeWidgetItem* rodic = uzel->parent();
    return TextVolby(uzel->text(0), rodic ? rodic->text(0) : QString());
}

bool TStromVolby::Vyber(QComboBox* AControl, bool DoClipboardu)
{
    if (Spust() != QDialog::Accepted) return false;
    // OK without a node still counts as confirmed, but the control and the clipboard stay
    // untouched.
    if (!TreeView1->currentItem()) return true;
    const QString text = VybranyText();
    if (AControl) {
        // A combo box that is not editable can only select an existing item; a text missing from
        // its list changes nothing there.
        if (AControl->isEditable())
            AControl->setEditText(text);
        else
            AControl->setCurrentText(text);
    }
    if (DoClipboardu) platform::setClipboardText(text);
    return true;
}

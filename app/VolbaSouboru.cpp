/*
 * Answers requests for a file name through one replaceable chooser. VolbaSouboru returns the
 * installed chooser, or the file dialog when the pointer is null. The scripted chooser installs
 * itself in its constructor and puts the earlier one back in its destructor, so nested ones must
 * be destroyed in reverse order of creation.
 */
#include "app/VolbaSouboru.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

class TDialogSouboru : public TVolbaSouboru
{
public:
    QString Vyber(QWidget* Rodic, const TDotazNaSoubor& Dotaz) override
    {
        QFileDialog dialog(Rodic, Dotaz.Titulek);
        const bool ulozit = Dotaz.Druh == TDotazNaSoubor::TDruh::Ulozit;
        dialog.setAcceptMode(ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(Dotaz.Filtry);
        // IndexFiltru counts from 1 and the list from 0; an index outside the list selects
        // nothing.
        if (Dotaz.IndexFiltru >= 1 && Dotaz.IndexFiltru <= Dotaz.Filtry.size())
            dialog.selectNameFilter(Dotaz.Filtry.at(Dotaz.IndexFiltru - 1));
        if (!Dotaz.VychoziPripona.isEmpty()) dialog.setDefaultSuffix(Dotaz.VychoziPripona);
        const QFileInfo jmeno(Dotaz.Jmeno);
        // An absolute Jmeno brings its own folder and Slozka is then ignored.
        if (!Dotaz.Jmeno.isEmpty() && jmeno.isAbsolute()) {
            dialog.setDirectory(jmeno.absolutePath());
            dialog.selectFile(jmeno.fileName());
        } else {
            if (!Dotaz.Slozka.isEmpty()) dialog.setDirectory(Dotaz.Slozka);
            if (!Dotaz.Jmeno.isEmpty()) dialog.selectFile(Dotaz.Jmeno);
        }
        if (dialog.exec() != QDialog::Accepted) return {};
        const QStringList vybrane = dialog.selectedFiles();
        return vybrane.isEmpty() ? QString() : vybrane.first();
    }
};

TDialogSouboru g_dialog;
TVolbaSouboru* g_volba = nullptr;

} // namespace

TVolbaSouboru& VolbaSouboru()
{
    return g_volba ? *g_volba : g_dialog;
}

void NastavVolbuSouboru(TVolbaSouboru* Volba)
{
    g_volba = Volba;
}

TSkriptovanaVolbaSouboru::TSkriptovanaVolbaSouboru(QStringList Odpovedi)
    : m_Odpovedi(std::move(Odpovedi)), m_Predchozi(g_volba)
{
    // The initialiser has already saved the earlier pointer, which this line overwrites.
    g_volba = this;
}

TSkriptovanaVolbaSouboru::~TSkriptovanaVolbaSouboru()
{
    g_volba = m_Predchozi;
}

QString TSkriptovanaVolbaSouboru::Vyber(QWidget*, const TDotazNaSoubor& Dotaz)
{
    // Recorded before answering, so requests that meet an empty queue are kept too.
    m_Dotazy.append(Dotaz);
    return m_Odpovedi.isEmpty() ? QString() : m_Odpovedi.takeFirst();
}

/*
 * Lets the user edit a plain list of lines and exchange it with a text file. The editor's text is
 * the only state: Uloz reads it through Seznam, as a caller does, and Nacti replaces it whole. In
 * a saved file each line ends in CR LF, in the editor lines are parted by LF, and the two methods
 * convert between these forms. A cancelled file choice or a failed read leaves the editor as it
 * was.
 */
#include "RodoDuze/ui/DlgSeznamParcel.h"

#include "app/VolbaSouboru.h"
#include "document/HlaseniVypoctu.h"
#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QDir>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QStringList FiltrySeznamu = {QStringLiteral("Textové soubory (*.txt)"),
                                   QStringLiteral("Všechny soubory (*)")};

} // namespace

TSeznamParcelDlg::TSeznamParcelDlg(QWidget* AOwner, const QStringList* ASeznamParcel)
    : QDialog(AOwner), m_memo(new QPlainTextEdit(this)),
      m_btnUlozit(new QPushButton(QStringLiteral("Uložit..."), this)),
      m_btnNacist(new QPushButton(QStringLiteral("Načíst..."), this))
{
    setWindowTitle(QStringLiteral("Seznam parcel"));
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The lines are copied into the editor and the caller's list is never written to, so a changed
    // list has to be fetched with Seznam. Null opens an empty editor.
    if (ASeznamParcel) m_memo->setPlainText(ASeznamParcel->join(QLatin1Char('\n')));

    auto* tlacitka = new QDialogButtonBox(this);
    QPushButton* ok = tlacitka->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    tlacitka->addButton(QStringLiteral("&Zrušit"), QDialogButtonBox::RejectRole);
    auto* soubor = new QHBoxLayout;
    soubor->addWidget(m_btnUlozit);
    soubor->addWidget(m_btnNacist);
    soubor->addStretch();

    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(m_memo);
    rozlozeni->addLayout(soubor);
    rozlozeni->addWidget(tlacitka);

    connect(m_btnUlozit, &QPushButton::clicked, this, &TSeznamParcelDlg::Uloz);
    connect(m_btnNacist, &QPushButton::clicked, this, &TSeznamParcelDlg::Nacti);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(300, 360);
}

QStringList TSeznamParcelDlg::Seznam() const
{
    const QString text = m_memo->toPlainText();
    // Splitting an empty text would give one empty string, so an empty editor is answered here
    // with an empty list.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void TSeznamParcelDlg::Uloz()
{
    TDotazNaSoubor dotaz;
    dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    dotaz.Titulek = QStringLiteral("Uložit seznam parcel");
    dotaz.Filtry = FiltrySeznamu;
    dotaz.VychoziPripona = QStringLiteral("txt");
    const QString jmeno = VolbaSouboru().Vyber(this, dotaz);
    if (jmeno.isEmpty()) return;
    QStringList radky = Seznam();
    // The line end is added to each line, not put between lines, so the last one gets it too: "12"
    // and "13/1" are written as "12\r\n13/1\r\n". Nacti counts on that closing line end.
    for (QString& radek : radky)
        radek += QStringLiteral("\r\n");
    platform::AtomicFile soubor(jmeno);
    // The steps run in this order and the first failure skips the rest, so nothing is committed
    // after a failed write.
    if (!soubor.open() || soubor.write(platform::toAnsi(radky.join(QString()))) < 0 || !soubor.commit())
        ZobrazChybu(QStringLiteral("Soubor %1 nelze uložit: %2")
                        .arg(QDir::toNativeSeparators(jmeno), soubor.errorString()));
}

void TSeznamParcelDlg::Nacti()
{
    TDotazNaSoubor dotaz;
    dotaz.Druh = TDotazNaSoubor::TDruh::Otevrit;
    dotaz.Titulek = QStringLiteral("Načíst seznam parcel");
    dotaz.Filtry = FiltrySeznamu;
    const QString jmeno = VolbaSouboru().Vyber(this, dotaz);
    if (jmeno.isEmpty()) return;
    // A list of parcel numbers is small; a larger file is not a list.
    constexpr qint64 NejvetsiSeznam = qint64(16) * 1024 * 1024;
    QByteArray data;
    const QString chyba = platform::readRegularFile(jmeno, NejvetsiSeznam, data);
    // A non-empty message means failure; returning here keeps the edited text.
    if (!chyba.isEmpty()) {
        ZobrazChybu(
            QStringLiteral("Soubor %1 nelze otevřít: %2").arg(QDir::toNativeSeparators(jmeno), chyba));
        return;
    }
    QString text = platform::fromAnsi(data);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Just one closing line end goes. A list of "12" and an empty line is stored as "12\r\n\r\n",
    // becomes "12\n" here and is split into the same two lines again.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    m_memo->setPlainText(text);
}

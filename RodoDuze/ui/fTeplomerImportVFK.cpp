/*
 * Shows how far an import has got and takes the user's request to cancel it. Zobraz opens the
 * window without a loop of its own, so painting and clicks rely on the processEvents calls there
 * and in NastavProcenta. Storno merely sets a flag, which the importer has to read through
 * Zruseno.
 */
#include "RodoDuze/ui/fTeplomerImportVFK.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormTeplomerImportVFK::TFormTeplomerImportVFK(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_label1(new QLabel(QStringLiteral("Průběh"), this)),
      m_label2(new QLabel(QStringLiteral("importu"), this)), m_bar(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Import dat ze souboru *.VFK"));
    // Nothing else can be used while the import runs, so no second import can start.
    setWindowModality(Qt::ApplicationModal);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(tlacitka, &QDialogButtonBox::rejected, this, &TFormTeplomerImportVFK::reject);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(m_label1);
    rozvrzeni->addWidget(m_bar);
    rozvrzeni->addWidget(m_label2);
    rozvrzeni->addWidget(tlacitka);
    // Reserves room for a long status text, so the fixed-size window keeps its width as shorter
    // texts change.
    m_label2->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("Probíhá načtení dat...  XXXXXXXXXXXXXXXXXXXX")));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TFormTeplomerImportVFK::~TFormTeplomerImportVFK()
{
    if (m_kurzor) QApplication::restoreOverrideCursor();
}

void TFormTeplomerImportVFK::Zobraz()
{
    adjustSize();
    const QWidget* nad = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect oblast = nad ? nad->frameGeometry() : screen()->availableGeometry();
    // Needs the final size from adjustSize: a 300x120 window over an area centred at (959, 539)
    // moves to (810, 480).
    move(oblast.center() - rect().center());
    show();
    raise();
    // Override cursors stack up, so the flag allows one push, matched by the one restore in the
    // destructor.
    if (!m_kurzor) QApplication::setOverrideCursor(Qt::WaitCursor);
    m_kurzor = true;
    QApplication::processEvents();
}

void TFormTeplomerImportVFK::NastavText(const QString& Text)
{
    m_label2->setText(Text);
}

// The bar ignores a value outside 0 to 100, while the label shows any number. Processing events
// here also paints the last NastavText.
void TFormTeplomerImportVFK::NastavProcenta(int Procenta)
{
    m_bar->setValue(Procenta);
    m_label1->setText(QString::number(Procenta) + QLatin1Char('%'));
    QApplication::processEvents();
}

bool TFormTeplomerImportVFK::Zruseno()
{
    return m_zruseno;
}

// Escape and closing the window end here too.
void TFormTeplomerImportVFK::reject()
{
    // The window stays until the import has removed what it built.
    m_zruseno = true;
}

void InstalujTeplomerImportuVFK()
{
    NastavTvurcePrubehuImportuVFK([]() -> std::unique_ptr<TPrubehImportuVFK> {
        return std::make_unique<TFormTeplomerImportVFK>(QApplication::activeWindow());
    });
}

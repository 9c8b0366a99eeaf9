#include "platform/ui/Hlaseni.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

THlaseni::THlaseni(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_zprava(new QLabel(this))
{
    setObjectName(QStringLiteral("Hlaseni"));
    m_zprava->setAlignment(Qt::AlignCenter);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(m_zprava);
}

THlaseni::~THlaseni()
{
    if (platform::busyBox() == this) platform::setBusyBox(nullptr);
}

void THlaseni::showBusy(const QString& text)
{
    setWindowTitle(text);
    m_zprava->setText(text);
    const int sirka = std::max(320, m_zprava->fontMetrics().horizontalAdvance(text) + 60);
    resize(sirka, minimumSizeHint().height());
    // Centred on the window the user works in, else on the screen.
    const QWidget* aktivni = QApplication::activeWindow();
    const QRect nad = aktivni && aktivni != this ? aktivni->frameGeometry()
                      : screen()                 ? screen()->availableGeometry()
                                                 : QRect();
    if (nad.isValid()) move(nad.center() - rect().center());
    show();
    raise();
    // The program is busy and runs no event loop until the box hides: paint it now.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void THlaseni::hideBusy()
{
    hide();
}

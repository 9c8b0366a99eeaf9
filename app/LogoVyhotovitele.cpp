/*
 * Both functions treat the memo's text as the only record of the logo: VyberLogo just writes the
 * chosen path there, and ZobrazLogo works the path out from that text and loads the picture.
 */
#include "app/LogoVyhotovitele.h"

#include "app/VolbaSouboru.h"
#include "document/Logo.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>

QImage ZobrazLogo(QPlainTextEdit& Memo, QLabel& Obrazek)
{
    Obrazek.clear();
    const QString cesta = CestaLoga(Memo.toPlainText());
    if (cesta.isEmpty()) return {};
    // Text that is already the bare path is left alone, since setPlainText() would reset the
    // cursor and undo history.
    if (Memo.toPlainText() != cesta) {
        // The file's name becomes the memo's only line; the maker did not change.
        const QSignalBlocker ticho(&Memo);
        Memo.setPlainText(cesta);
    }
    const QImage obrazek = NactiLogo(cesta);
    if (!obrazek.isNull())
        Obrazek.setPixmap(QPixmap::fromImage(
            obrazek.scaled(Obrazek.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return obrazek;
}

bool VyberLogo(QPlainTextEdit& Memo, QWidget* Rodic)
{
    TDotazNaSoubor dotaz;
    dotaz.Titulek = QStringLiteral("Logo");
    dotaz.Filtry = {QStringLiteral("Obrázky (*.bmp *.jpg *.jpeg *.png)")};
    dotaz.Jmeno = CestaLoga(Memo.toPlainText());
    const QString jmeno = VolbaSouboru().Vyber(Rodic, dotaz).trimmed();
    if (jmeno.isEmpty()) return false;
    // Signals are not blocked here, so whoever listens to the memo learns of the change.
    Memo.setPlainText(jmeno);
    return true;
}

#pragma once
// The links of the viewer's pages: what kind of page a link asks for, its parameter, and the
// addresses of the public cadastral viewer and map that the context menu opens.

#include <QString>
#include <QUrl>

// The link kinds in the order in which the keywords are tried (the order decides).
enum class TDruhOdkazu
{
    Http,
    AboutBlank,
    Parcela,
    Budova,
    LV,
    Mapa,
    DlgParcely,
    DlgLV,
    Zadny
};

// The kind of a link as the page wrote it: the first keyword found in it, case-sensitive.
TDruhOdkazu LinkKind(const QString& Odkaz);

// The link as the page wrote it: the file name of a "file:" address (the engine resolves
// "parcela,123" against the page's folder), else the whole address. A folder or user name
// never takes part.
QString OdkazJakoNapsany(const QUrl& Adresa);

// The text after the first comma, cut at the next comma; empty when there is no comma.
QString ParametrOdkazu(const QString& Odkaz);
bool MaParametr(const QString& Odkaz);

// "budova,<id>,<par_id>" gives the parcel, other links the text after the first comma.
QString IdProMapu(const QString& Odkaz);

// The hosts of the public cadastral viewer and map: the stored ones, else the public ones.
QString HostNahlizeni();
QString HostMapy();

// The object page of a parcel or building link on the public cadastral viewer; the id is
// URL-encoded. Any other link raises.
QUrl AdresaInformaciCUZK(const QString& Odkaz);
// The public cadastral map centred on a parcel or building link. Any other link raises.
QUrl AdresaMapyCUZK(const QString& Odkaz);

// A building link "budova,<id>,<par_id>" as a "mapa" link of its parcel.
QString UpravLinkProBudovu(const QString& Odkaz);
// A parcel or building link as the "mapa" link of its parcel.
QString OdkazProZARN(const QString& Odkaz);

// The browser program given by absolute path in the settings; empty for the desktop's own.
QString ProgramProhlizece();

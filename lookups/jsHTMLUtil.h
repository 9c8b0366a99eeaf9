#pragma once
// Text helpers of the HTML parser: tag names, attributes and the parts of a link.

#include <QChar>
#include <QString>

// The first N characters of a character buffer as a text.
QString CopyChars(const QChar* Buffer, qsizetype N);

// The name of a tag (the text between the angle brackets): leading tabs, blanks and "<" skipped,
// then everything up to a blank, ">" or the end.
QString ExtractTagName(const QString& Tag);

// The attribute as written in the tag, from its name to the end of its value ("href='x'");
// empty when the name does not occur. The name is found without regard to case.
QString TagAttribute(const QString& Tag, const QString& Attribute);

// The value of what TagAttribute returned: between the quotation marks when quoted, else up
// to the first blank; empty when there is none.
QString AttributeValue(const QString& Attribute);

// The parts of a link.
struct TURLParts
{
    QString Protocol; // the text before "://", "MAILTO:", or "http"
    QString Path;     // every part up to and including a "/"
    QString Query;    // what follows "?" in the file part
    QString FileName; // the last part when it holds a "."
};
TURLParts SplitURL(const QString& URL);

// XML dumps of node trees and the base text dump.
#include <QFile>
#include <QTextStream>

#include "qzynffnode.h"

// Both kinds of quote are replaced too, so the result can stand in an attribute value, as in
// dumpXML, as well as in text. The input is walked once, so an ampersand brought in by a
// replacement is not escaped again.
QString QZYNff::xmlEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // Control characters are not allowed in XML 1.0 text.
            if (c.unicode() < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += QString("&#xFFFD;");
            else
                out += c;
        }
    }
    return out;
}

static QString elementName(const QByteArray &name)
{
    // Node names may hold blanks and other characters that XML names cannot.
    QString n = QString::fromLatin1(name);
    for (int i = 0; i < n.size(); ++i) {
        const QChar c = n.at(i);
        const bool ok = c.isLetterOrNumber() || c == '_' || c == '-' || c == '.';
        // A digit, hyphen or dot may follow but not lead, so the name "2 a" becomes "__a": the
        // digit fails as first character, the blank fails anywhere.
        if (!ok || (i == 0 && !(c.isLetter() || c == '_')))
            n[i] = '_';
    }
    return n.isEmpty() ? QStringLiteral("_") : n;
}

void QZYNffNode::dumpXML(QTextStream &out, unsigned int limit, const char *attrName, const char *attrValue)
{
    const QByteArray path = *nodepath();
    const bool root = path == "/";
    const QString element = root ? QString::fromLatin1(FFName) : elementName(name());
    // One blank per slash in the path, so "/OTF/CPAL" is indented by two and the root by none.
    const QString indent(root ? 0 : path.count('/'), QLatin1Char(' '));
    const QList<QZYNffNode *> children = childNodes(3);
    if (root)
        out << "<?xml version=\"1.0\"?>\n";
    out << indent << "<" << element;
    if (attrName && attrValue)
        out << " " << attrName << "=\"" << xmlEscape(QString::fromLatin1(attrValue)) << "\"";
    out << ">\n";
    for (QZYNffNode *c : children)
        c->dumpXML(out, limit, nullptr, nullptr);
    out << indent << "</" << element << ">\n";
}

void QZYNffList::dumpXML(QTextStream &out, unsigned int limit, const char *, const char *)
{
    if (limit <= 7)
        limit = 8;
    const unsigned n = m_count;
    // With 20 elements and a limit of 8, elements 0 to 3 and 16 to 19 are written and the note
    // counts 12 left out. An odd limit of 9 gives the same halves.
    const unsigned h = limit / 2;
    auto writeElement = [&](unsigned i) {
        // The list's child nodes show one element at a time, so the element must be loaded before
        // the node dump walks them.
        if (!load(i))
            return false;
        const QByteArray index = QByteArray::number(i);
        QZYNffNode::dumpXML(out, limit, "index", index.constData());
        return true;
    };
    if (limit < n) {
        for (unsigned i = 0; i < h; ++i)
            if (!writeElement(i))
                break;
        out << "<!-- ...\n.\n.\n.\n"
            << tr("... left out %1 out of %2 <%3> nodes ...").arg(n - 2 * h).arg(n).arg(QString::fromLatin1(name()))
            << "\n.\n.\n.\n ...-->\n";
        for (unsigned i = n - h;; ++i)
            if (!writeElement(i))
                break;
    } else {
        // The loop has no bound of its own: it ends at the first index that load refuses.
        for (unsigned i = 0;; ++i)
            if (!writeElement(i))
                break;
    }
}

void QZYNffNode::dumpToFile(const char *fileName)
{
    QFile f(QString::fromLocal8Bit(fileName ? fileName : ""));
    // Appending keeps what the file already holds. If it cannot be opened, the method returns
    // without output.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream ts(&f);
    ts << tr("[NOTE] Don't know how to dump node \"%1\".").arg(QString::fromLatin1(*nodepath()));
}

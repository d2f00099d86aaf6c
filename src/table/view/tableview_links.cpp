/*
 * Turns the texts of selected cells into URLs and passes them to the desktop, as links to follow,
 * as one mail to several addresses, or as web and map searches. For links, linkUrlFromText tries
 * the possible readings of a text in a fixed order, and followSelectedHyperlinks asks before it
 * opens a scheme outside a short list. For searches, the user's setting is checked by
 * isWebSearchSetting, made into a prefix by searchPrefix and completed with the encoded cell text.
 * Host names are judged by one set of helpers, shared by links and service addresses.
 */
#include "core/utilities_appinfo.h"
#include "platform/platformdesktop.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Beyond this many links one question comes first, so that a selected column of links cannot
// open a window for each of them unasked.
constexpr int maxLinksWithoutAsking = 10;

struct SearchService
{
    int option; // index into Utilities::searchEngineOptions()
    // Ends where the encoded search text can follow directly.
    const char *webPath;
    const char *mapPath; // null: not a map service
};

// searchPrefix tries these in order and takes the first whose name occurs in the setting.
const SearchService searchServices[] = {
    { 0, "/?q=", "/?ia=maps&iaxm=maps&q=" },
    { 1, "/search?q=", "/maps?q=" },
    { 2, "/search?q=", "/maps/place/" },
    { 3, "/search;?p=", nullptr },
};

// The part of the option before its first dot, or an empty text when the list has no such option,
// which makes searchPrefix skip the service.
QString serviceNameWord(int option)
{
    const QStringList options = Utilities::searchEngineOptions();
    return option < options.size() ? options.at(option).section(u'.', 0, 0) : QString();
}

bool isIpv4Address(const QString &host)
{
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part) {
            // isDigit also accepts digits of other scripts, so the code point is limited to ASCII
            // as well.
            if (!c.isDigit() || c.unicode() > 0x7f)
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

} // namespace

bool TableView::containsWhitespace(const QString &text)
{
    for (QChar c : text) {
        if (c.isSpace())
            return true;
    }
    return false;
}

// Cuts a text without a scheme down to its lower-case host: "//Host.org:8080/a?b" gives
// "host.org". An empty result means that no host could be read.
QString TableView::hostFromLinkText(const QString &text)
{
    QString rest = text.startsWith(QLatin1String("//")) ? text.mid(2) : text;
    static const QRegularExpression cut(QStringLiteral("[/?#]"));
    const qsizetype end = rest.indexOf(cut);
    if (end >= 0)
        rest.truncate(end);
    rest = rest.trimmed();
    // Texts with user information before the host and bracketed IPv6 addresses do not count as
    // hosts here.
    if (rest.isEmpty() || rest.contains(u'@') || rest.startsWith(u'['))
        return QString();
    const qsizetype colon = rest.lastIndexOf(u':');
    if (colon >= 0) {
        const QString port = rest.mid(colon + 1);
        // An empty port fails too. Since what follows the colon must be a number, a text such as
        // "mailto:name" does not pass as a host with a port.
        bool ok = !port.isEmpty();
        for (QChar c : port)
            ok = ok && c >= u'0' && c <= u'9';
        // The length is tested first, so that toInt only sees numbers it can hold.
        if (!ok || port.size() > 5 || port.toInt() > 65535)
            return QString();
        rest.truncate(colon);
    }
    return rest.toLower();
}

// Needs at least two labels of 1 to 63 characters with no hyphen at either end. Letters of any
// script are accepted, but an underscore is not.
bool TableView::isDomainName(const QString &host)
{
    if (!host.contains(u'.') || host.size() > 253)
        return false;
    const QStringList labels = host.split(u'.');
    for (const QString &label : labels) {
        if (label.isEmpty() || label.size() > 63 || label.startsWith(u'-') || label.endsWith(u'-'))
            return false;
        for (QChar c : label) {
            if (!c.isLetterOrNumber() && c != u'-')
                return false;
        }
    }
    const QString &last = labels.constLast();
    // Requiring a letter in the last label keeps decimal numbers such as 3.14 from being taken for
    // hosts.
    return last.size() >= 2
        && std::any_of(last.begin(), last.end(), [](QChar c) { return c.isLetter(); });
}

// Whitespace is tested on the whole text, path included, before hostFromLinkText trims the host.
bool TableView::looksLikeHostAddress(const QString &text)
{
    if (text.isEmpty() || containsWhitespace(text))
        return false;
    const QString host = hostFromLinkText(text);
    if (host.isEmpty())
        return false;
    return host == QLatin1String("localhost") || isIpv4Address(host) || isDomainName(host);
}

bool TableView::isSchemeOpenedDirectly(const QUrl &url)
{
    // A file link can start a program, so it asks like any other scheme.
    const QString scheme = url.scheme().trimmed().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("mailto");
}

// Reads the text as an existing file, a known scheme, a bare host and any other scheme, in that
// order. Use url only when the result is true; after a failure it may be empty or invalid.
bool TableView::linkUrlFromText(const QString &cellText, QUrl &url) const
{
    const QString text = cellText.trimmed();
    url = QUrl();
    if (text.isEmpty())
        return false;
    // Relative texts name files beside the table, never in whatever folder the process runs in.
    QString path;
    if (QDir::isAbsolutePath(text))
        path = text;
    else if (hasFilePath())
        path = QDir(fileDirectory()).absoluteFilePath(text);
    // Comes first because a file name such as "report.csv" also has the form of a domain name, and
    // because file names may contain spaces, which are refused further down.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
        return true;
    }

    QString slashed = text;
    slashed.replace(u'\\', u'/');
    // A drive path that names no existing file ends here. Otherwise the letter in "C:/data" would
    // match anyScheme and pass for a URL scheme.
    if (slashed.size() > 2 && slashed.at(0).isLetter() && slashed.at(1) == u':'
        && slashed.at(2) == u'/')
        return false;
    if (containsWhitespace(slashed))
        return false;

    static const QRegularExpression knownScheme(QStringLiteral("^(?:https?|mailto|file):"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anyScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (knownScheme.match(slashed).hasMatch()) {
        url = QUrl::fromUserInput(slashed);
        return url.isValid();
    }
    // Must come before the test for any scheme, because in "localhost:8080" the host would match
    // as a scheme.
    if (looksLikeHostAddress(slashed)) {
        // A text that starts with "//" already has the slashes, so it only gets "http:" in front.
        url = QUrl::fromUserInput((slashed.startsWith(QLatin1String("//"))
                                       ? QStringLiteral("http:")
                                       : QStringLiteral("http://"))
                                  + slashed);
        return url.isValid();
    }
    // Other schemes are returned as links too; followSelectedHyperlinks asks before it opens them.
    if (anyScheme.match(slashed).hasMatch()) {
        url = QUrl::fromUserInput(slashed);
        return url.isValid() && !url.scheme().trimmed().isEmpty();
    }
    url = QUrl();
    return false;
}

// Collects links row by row. Cells without a link are skipped, and a link that occurs twice is
// listed twice.
QList<QUrl> TableView::selectedCellLinks() const
{
    QList<QUrl> links;
    const TableModel *m = tableModel();
    if (!m)
        return links;
    std::vector<RangeVector> rows;
    m->getSelectedCellsRowWise(rows, true, false);
    for (const RangeVector &row : rows) {
        for (const Range &cell : row) {
            QUrl url;
            if (linkUrlFromText(cell.value.toString(), url))
                links.append(url);
        }
    }
    return links;
}

void TableView::followSelectedHyperlinks()
{
    const QList<QUrl> links = selectedCellLinks();
    if (links.isEmpty()) {
        MsgBox::showMessage(this, tr("Follow Selected Hyperlink(s)"), tr("No valid links found."),
                            QMessageBox::Ok);
        return;
    }
    // Ten links open without this question, eleven bring it up. The size is tested first, so the
    // message box appears only above the limit, and any answer other than Yes opens nothing.
    if (links.size() > maxLinksWithoutAsking
        && MsgBox::showMessage(this, tr("Open Link"), tr("Open %1 links?").arg(links.size()),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    for (const QUrl &url : links) {
        if (isSchemeOpenedDirectly(url)) {
            PlatformDesktop::openUrl(url);
            continue;
        }
        const QString scheme = url.scheme().trimmed();
        const QString text
            = tr("Open link with the \"%1\" scheme?").arg(scheme.isEmpty() ? tr("(none)") : scheme)
            + QStringLiteral("\n\n")
            + tr("This link uses a URL scheme that is not opened automatically. Opening it can "
                 "launch another application. Only continue if you trust this CSV content.")
            + QStringLiteral("\n\n") + url.toDisplayString();
        // Each such link gets its own question, with Cancel as the default button. Declining skips
        // this link only and the loop goes on with the next.
        if (MsgBox::showMessage(this, tr("Open Link"), text,
                                QMessageBox::Open | QMessageBox::Cancel, QMessageBox::Cancel)
            == QMessageBox::Open)
            PlatformDesktop::openUrl(url);
    }
}

// Asks for text before the @ and for a dot with text on both sides after it, so "a@b" fails. The
// text is not trimmed: a leading or trailing space makes it fail as well.
bool TableView::isSafeEmailAddress(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^.+@.+\\..+$"));
    if (!address.match(text).hasMatch())
        return false;
    // Anything that could end the address and start a header field of the message is refused.
    for (QChar c : text) {
        // The comma is refused because mailtoUrl uses it to separate addresses.
        if (c == u'?' || c == u'&' || c == u',' || c.isSpace()
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QUrl TableView::mailtoUrl(const QStringList &addresses)
{
    QStringList encoded;
    // Encoded one by one before joining, so that only the commas added below act as separators. A
    // plus sign becomes %2B while the @ stays readable.
    for (const QString &address : addresses)
        encoded.append(QString::fromLatin1(QUrl::toPercentEncoding(address, "@")));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The path is already percent-encoded. The default mode of setPath would encode each percent
    // sign again.
    url.setPath(encoded.join(u','), QUrl::TolerantMode);
    return url;
}

// Opens one message addressed to all matching cells. Cells that do not match are left out
// silently; the user gets a message only when none is left.
void TableView::emailSelectedAddresses()
{
    const TableModel *m = tableModel();
    if (!m)
        return;
    std::vector<RangeVector> rows;
    m->getSelectedCellsRowWise(rows, true, false);
    QStringList addresses;
    for (const RangeVector &row : rows) {
        for (const Range &cell : row) {
            const QString text = cell.value.toString();
            if (isSafeEmailAddress(text))
                addresses.append(text);
        }
    }
    if (addresses.isEmpty()) {
        MsgBox::showMessage(this, tr("Email Selected Email Addresses"),
                            tr("No valid email addresses found."), QMessageBox::Ok);
        return;
    }
    PlatformDesktop::openUrl(mailtoUrl(addresses));
}

// Builds the start of a search address, to which the encoded text is appended. The setting may be
// a full address with a query, the name or host of a listed service, or some other name or host,
// and is tried in that order.
QString TableView::searchPrefix(const QString &setting, bool map)
{
    const QString s = setting.trimmed().toLower();
    const auto withScheme = [&s]() -> QString {
        if (s.startsWith(QLatin1String("www")))
            return QStringLiteral("https://") + s;
        if (s.startsWith(QLatin1String("http")))
            return s;
        return QStringLiteral("https://www.") + s;
    };
    // A question mark means that the user supplied the query part, so no path is added and the
    // search text follows the setting directly.
    if (s.contains(u'?'))
        return withScheme();
    for (const SearchService &service : searchServices) {
        const char *path = map ? service.mapPath : service.webPath;
        const QString word = serviceNameWord(service.option);
        // A map search skips a service without a map path, so its setting falls through to the
        // general form at the end.
        if (!path || word.isEmpty())
            continue;
        const qsizetype at = s.indexOf(word);
        if (at < 0)
            continue;
        const QString rest = s.mid(at + word.size());
        QString base = QStringLiteral("https://www.") + word
            + (rest.isEmpty() ? QStringLiteral(".com") : rest);
        // The paths in the table begin with a slash, so one left at the end of the setting would
        // be doubled.
        while (base.endsWith(u'/'))
            base.chop(1);
        return base + QLatin1String(path);
    }
    const QString base = s.contains(u'.')
        ? withScheme()
        : QString(QStringLiteral("https://www.") + s + QLatin1String(".com"));
    return base + (map ? QLatin1String("/maps?q=") : QLatin1String("/search?q="));
}

// Tells whether a setting can lead to a web page. Settings without a scheme pass, since
// searchPrefix puts https in front where needed; with a scheme, only http and https followed by
// "//" do.
bool TableView::isWebSearchSetting(const QString &setting)
{
    const QString s = setting.trimmed().toLower();
    static const QRegularExpression named(QStringLiteral("^([a-z][a-z0-9+.-]*):"));
    const QRegularExpressionMatch scheme = named.match(s);
    if (!scheme.hasMatch())
        return true;
    // "host:8080/..." names a port, not a scheme.
    static const QRegularExpression port(QStringLiteral("^[0-9]+(?:[/?#]|$)"));
    // For "host:8080/x" the pattern above captures "host", and the digits up to the slash show
    // that it is a port.
    if (port.match(QStringView(s).mid(scheme.capturedLength())).hasMatch())
        return true;
    const QString name = scheme.captured(1);
    return (name == QLatin1String("http") || name == QLatin1String("https"))
        && QStringView(s).mid(scheme.capturedLength()).startsWith(QLatin1String("//"));
}

bool TableView::isWebServiceAddress(const QString &text)
{
    QString rest = text;
    for (const QLatin1String scheme : { QLatin1String("http://"), QLatin1String("https://") }) {
        // Removes one scheme at most. A second one stays in the text and fails the host test.
        if (rest.startsWith(scheme, Qt::CaseInsensitive)) {
            rest = rest.mid(scheme.size());
            break;
        }
    }
    // hostFromLinkText would accept leading slashes and cut the text off at a "#", so both are
    // refused before it is asked.
    if (rest.startsWith(u'/') || rest.contains(u'#') || !looksLikeHostAddress(rest))
        return false;
    // The host test looks at the characters only up to the first slash, question mark or "#", so
    // the rest is checked here for control characters.
    return std::none_of(rest.begin(), rest.end(),
                        [](QChar c) { return c.category() == QChar::Other_Control; });
}

namespace {

// The page a search opens; an address that the desktop would not show as a web page is
// opened not at all.
void openWebPage(const QString &address)
{
    const QUrl url = QUrl::fromUserInput(address);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        PlatformDesktop::openUrl(url);
}

} // namespace

// Encodes text for a query, with spaces written as plus signs: "a b+c" becomes "a+b%2Bc".
QString TableView::encodeQueryValue(const QString &text)
{
    // Spaces are exempt from encoding so that the next step can find them. A plus sign in the text
    // is already %2B by then and stays distinct from a space.
    QByteArray encoded = QUrl::toPercentEncoding(text, " ");
    encoded.replace(' ', '+');
    return QString::fromLatin1(encoded);
}

// Opens one page per selected cell, unlike the map search, which opens one per row.
void TableView::searchForSelectedTerms()
{
    const TableModel *m = tableModel();
    if (!m)
        return;
    // A setting with another scheme ends the search without a message.
    if (!isWebSearchSetting(searchEngineSetting))
        return;
    const QString prefix = searchPrefix(searchEngineSetting, false);
    std::vector<RangeVector> rows;
    m->getSelectedCellsRowWise(rows, true, false);
    for (const RangeVector &row : rows) {
        for (const Range &cell : row)
            openWebPage(prefix + encodeQueryValue(cell.value.toString()));
    }
}

// Treats a row as one place, so an address spread over several columns is looked up as a whole.
void TableView::searchSelectedPlacesInMap()
{
    const TableModel *m = tableModel();
    if (!m)
        return;
    if (!isWebSearchSetting(onlineMapSetting))
        return;
    const QString prefix = searchPrefix(onlineMapSetting, true);
    std::vector<RangeVector> rows;
    m->getSelectedCellsRowWise(rows, true, false);
    for (const RangeVector &row : rows) {
        QStringList terms;
        for (const Range &cell : row)
            terms.append(encodeQueryValue(cell.value.toString()));
        // The plus signs stand for spaces in the query: the cells "Main St" and "Springfield" give
        // "Main+St+Springfield".
        if (!terms.isEmpty())
            openWebPage(prefix + terms.join(u'+'));
    }
}
